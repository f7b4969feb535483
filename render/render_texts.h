/*
 * Compile-time views onto string literals, so using a text allocates and copies nothing, and
 * inline lets several sources share one definition. The string numbers stand only in comments;
 * code cannot look a text up by them.
 */
#pragma once
// Texts of the render job shown to the user, with their string numbers.

#include "core/scene/user_prompt.h"

#include <string_view>

namespace ot::render_text {

inline constexpr std::string_view ErrorCaption = "Fehler";                                      // 1480
inline constexpr std::string_view LoadingBitmaps = "Laden der Mappingbitmaps";                  // 1302
inline constexpr std::string_view MakingImage = "Generiere Bild";                               // 1305
// Carries one integer placeholder in printf notation, so it must go through a formatter, unlike
// MakingImage, which is complete as it stands.
inline constexpr std::string_view MakingFrame = "Generiere Bild %i";                            // 1316
inline constexpr std::string_view BuildingOctree = "Generieren des Octrees";                    // 1306
inline constexpr std::string_view Making8Bit = "Erzeuge 8Bit-Bitmap";                           // 1307
// The umlaut lies outside ASCII, so in UTF-8 size() counts one more than the visible characters.
inline constexpr std::string_view PreparingBodies = "Initialisieren der Körper";                // 1308
inline constexpr std::string_view CameraParameters = "Berechnen der Kameraparameter";           // 1309
inline constexpr std::string_view Finishing = "Beenden des Raytracers!";                        // 1310
inline constexpr std::string_view TooManyHandles = "Nicht genügend Filehandles!";               // 1154
// The placeholder takes a C string, set in quotes within the message.
inline constexpr std::string_view BitmapNotLoaded = "Bitmap \"%s\" kann nicht geladen werden!"; // 1492
// The camera holds a value beyond the range scenes may hold.
inline constexpr std::string_view OutOfRange = scene_text::OutOfRange;
inline constexpr std::string_view WriteError = "Fehler beim Schreiben (evtl. voller Datenträger)!"; // 1577

} // namespace ot::render_text

#pragma once
// TUserPrompt: how the scene model asks the user for a text and shows a message; the window
// layer implements it with the common input and message dialogs.

#include "platform/system/message_icon.h"

#include <optional>
#include <string>
#include <string_view>

namespace ot {

class TUserPrompt {
public:
    virtual ~TUserPrompt() = default;
    // The input dialog preset with a text; the entry on OK, null on Cancel.
    virtual std::optional<std::string> AskText(std::string_view title, std::string_view prompt,
                                               std::string_view preset) = 0;
    // The message dialog with an OK button.
    virtual void ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) = 0;
};

// Texts of the scene model shown to the user.
namespace scene_text {
inline constexpr std::string_view ErrorCaption = "Fehler";         // 1480
inline constexpr std::string_view NameTitle = "Körperbezeichnung"; // 1082
inline constexpr std::string_view NamePrompt =
    "Bitte geben Sie eine eindeutige Bezeichnung für den Körper ein:";           // 1083
inline constexpr std::string_view EmptyEntry = "Leere Eingabe!";                 // 1486
inline constexpr std::string_view NameExists = "Bezeichnung existiert bereits!"; // 1488
inline constexpr std::string_view UnstorableName =
    "Die Bezeichnung enthält Zeichen, die sich nicht speichern lassen!"; // 1581
// A step or change would move an object beyond the range scenes may hold (no number of its own).
inline constexpr std::string_view OutOfRange = "Werte außerhalb des darstellbaren Bereichs!";
inline constexpr std::string_view DefaultBodyName = "Körper";                                         // 1465
inline constexpr std::string_view ResolutionRange = "Auflösung muß zwischen 2x2 und 800x600 liegen!"; // 1555
inline constexpr std::string_view BitmapNotLoaded = "Bitmap \"%s\" kann nicht geladen werden!";       // 1492
inline constexpr std::string_view NewSceneName = "Welt";                                              // 1470
inline constexpr std::string_view CameraName = "Kamera";                                              // 1468
inline constexpr std::string_view LightName = "Lichtquelle";                                          // 1469
} // namespace scene_text

} // namespace ot

#pragma once
// The script window's texts and pictures: its caption, the messages of its commands, recording
// and preview, and the cells, bar pieces and folders of its timeline.

#include "platform/gui/string_table.h"

#include <string_view>

namespace ot::scenova {

namespace ScriptText {
inline constexpr int OccupiedTitle = 1086; // "Fehler"
inline constexpr int Occupied = 1087; // "Dieses Frame ist bereits von einer anderen Translation besetzt!"
inline constexpr int Overlap = 1129;  // "Überschneidung mit einem anderen Animationsereignis"
inline constexpr int BadFrame = 1130; // "Unzulässiger Framewert"
inline constexpr int ParametersTitle = 1131; // "Scriptparameter"
inline constexpr int FrameCount = 1132;      // "Zahl der Frames"
inline constexpr int CutOff = 1133;      // "Aktionen, die über die neue Grenze gehen, werden abgeschnitten!"
inline constexpr int CutOffTitle = 1134; // "Achtung"
inline constexpr int AviError = 1245;    // "Fehler beim Schreiben der AVI-Datei!"
inline constexpr int AnimationTitle = 1247;  // "Animation"
inline constexpr int AviFile = 1248;         // "preview.avi"
inline constexpr int BackupExtension = 1300; // ".bak"
inline constexpr int ScriptExtension = 1314; // ".scr"
inline constexpr int PreviewCaption = 1319;  // "Preview-Animation"
inline constexpr int Error = 1480;           // "Fehler"
inline constexpr int FileAccess = 1482;      // "Fehler bei Dateizugriff!"
inline constexpr int DiscardTitle = 1485;    // "Achtung"
inline constexpr int DiscardScript = 1499;   // "Aktuelles Script verwerfen?"
inline constexpr int Caption = 1530;         // "ScriptFenster"
inline constexpr int ResolutionRange = 1555; // "Auflösung muß zwischen 2x2 und 800x600 liegen!"
inline constexpr int WriteError = 1577;      // "Fehler beim Schreiben (evtl. voller Datenträger)!"
} // namespace ScriptText

TStringTable ScriptStrings();

// The pictures of the timeline by their numbers: header and plain cell 293, bar start 301,
// middle 302 and end 303, the kinds' icons 210 (translation), 212 (scaling) and 211 (rotation),
// the closed folder 290, the open folder 291 and the button face 236.
namespace ScriptPicture {
inline constexpr int Cell = 293;
inline constexpr int BarStart = 301;
inline constexpr int BarMiddle = 302;
inline constexpr int BarEnd = 303;
inline constexpr int Translation = 210;
inline constexpr int Scaling = 212;
inline constexpr int Rotation = 211;
inline constexpr int FolderClosed = 290;
inline constexpr int FolderOpen = 291;
inline constexpr int Face = 236;
} // namespace ScriptPicture

// The artwork name of a timeline picture; empty for any other number.
std::string_view ScriptPictureName(int number);

// The script window's icon.
inline constexpr std::string_view ScriptIcon = "ANIMATIONSSKRIPT";

} // namespace ot::scenova

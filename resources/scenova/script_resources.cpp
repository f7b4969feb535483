/*
 * Supplies the script window's texts and finds the artwork names of its timeline pictures. Strings
 * merges the texts into the designer's table, so their numbers must fit in with the other tables.
 * Pictures that the timeline shares with the tool bars are looked up through PictureName.
 */
#include "resources/scenova/script_resources.h"

#include "resources/scenova/scenova_resources.h"

namespace ot::scenova {

TStringTable ScriptStrings() {
    // Some equal texts have separate numbers: "Fehler" is 1086 and 1480, "Achtung" is 1134 and
    // 1485. Either of a pair can be reworded without touching the other.
    return {
        {ScriptText::OccupiedTitle, "Fehler"},
        {ScriptText::Occupied, "Dieses Frame ist bereits von einer anderen Translation besetzt!"},
        {ScriptText::Overlap, "Überschneidung mit einem anderen Animationsereignis"},
        {ScriptText::BadFrame, "Unzulässiger Framewert"},
        {ScriptText::ParametersTitle, "Scriptparameter"},
        {ScriptText::FrameCount, "Zahl der Frames"},
        {ScriptText::CutOff, "Aktionen, die über die neue Grenze gehen, werden abgeschnitten!"},
        {ScriptText::CutOffTitle, "Achtung"},
        {ScriptText::AviError, "Fehler beim Schreiben der AVI-Datei!"},
        {ScriptText::AnimationTitle, "Animation"},
        {ScriptText::AviFile, "preview.avi"},
        {ScriptText::BackupExtension, ".bak"},
        {ScriptText::ScriptExtension, ".scr"},
        {ScriptText::PreviewCaption, "Preview-Animation"},
        {ScriptText::Error, "Fehler"},
        {ScriptText::FileAccess, "Fehler bei Dateizugriff!"},
        {ScriptText::DiscardTitle, "Achtung"},
        {ScriptText::DiscardScript, "Aktuelles Script verwerfen?"},
        {ScriptText::Caption, "ScriptFenster"},
        {ScriptText::ResolutionRange, "Auflösung muß zwischen 2x2 und 800x600 liegen!"},
        {ScriptText::WriteError, "Fehler beim Schreiben (evtl. voller Datenträger)!"},
    };
}

std::string_view ScriptPictureName(int number) {
    switch (number) {
    case ScriptPicture::Cell:
        return "SKRIPT_ZELLE";
    case ScriptPicture::BarStart:
        return "SKRIPT_BALKEN_ANFANG";
    case ScriptPicture::BarMiddle:
        return "SKRIPT_BALKEN_MITTE";
    case ScriptPicture::BarEnd:
        return "SKRIPT_BALKEN_ENDE";
    case ScriptPicture::FolderClosed:
        return "SKRIPT_ORDNER_ZU";
    case ScriptPicture::FolderOpen:
        return "SKRIPT_ORDNER_AUF";
    // These four numbers come from the tool bars: 210 is also on the move button, and 236 is
    // Picture::ButtonFace. Naming them once in PictureName keeps both places on the same artwork.
    case ScriptPicture::Translation:
    case ScriptPicture::Scaling:
    case ScriptPicture::Rotation:
    case ScriptPicture::Face:
        // The tool bars' pictures of moving, scaling, rotating and their button face.
        return PictureName(number);
    // The empty view has a null data pointer, so callers test for empty before using the name.
    default:
        return {};
    }
}

} // namespace ot::scenova

/*
 * Keeps the German wording of the import's and export's captions, status lines and messages as
 * compile-time constants, each tied to a resource id. The constants are plain data: a text with a
 * placeholder is stored unfilled, and whoever shows it has to put the name in first.
 */
#pragma once
// The texts that the DXF import and export show, each with the id of its string resource.

#include <string_view>

namespace ot {

// The view does not own its characters; the constants below point at string literals, which live
// as long as the program.
struct TDxfText {
    int Id;
    std::string_view Text;
};

namespace dxf_text {
inline constexpr TDxfText ImportCaption{1400, "Importieren"};
inline constexpr TDxfText ExportCaption{1401, "Exportieren"};
inline constexpr TDxfText SceneEmpty{1402, "Szene leer! Exportieren unnötig!"};
// The ids have gaps (1402 is followed by 1404), so an id cannot be derived from its neighbour's.
inline constexpr TDxfText UndefinedBlocks{
    1404, "Undefinierte Blöcke vorhanden! Teile der Zeichnung können nicht vorhanden sein!"};
inline constexpr TDxfText ExternalBlock{
    1405, "Externe Blockreferenz! Teile der Zeichnung können nicht vorhanden sein!"};
inline constexpr TDxfText ScanningHeader{1406, "Durchsuche HEADER-Sektion!"};
inline constexpr TDxfText ScanningTables{1407, "Durchsuche TABLES-Sektion!"};
inline constexpr TDxfText ScanningEntities{1408, "Durchsuche ENTITIES-Sektion!"};
inline constexpr TDxfText DeletingEmptyBodies{1409, "Lösche leere Körper!"};
// "%s" stands for the body's name.
inline constexpr TDxfText CheckingConsistency{1410, "Prüfe Konsistenz von %s!"};
inline constexpr TDxfText SwappingAxes{1411, "Vertausche y- und z-Achse!"};
inline constexpr TDxfText CentringScene{1412, "Zentriere Szene!"};
inline constexpr TDxfText ScanningBlocks{1413, "Durchsuche BLOCKS-Sektion!"};
inline constexpr TDxfText LoadErrorCaption{1414, "Fehler beim Laden!"};
inline constexpr TDxfText OutOfMemory{1415, "Nicht genügend Speicher!"};
inline constexpr TDxfText FileDamaged{1417, "Die DXF-Datei ist fehlerhaft!"};
// "%s" stands for the file's name.
inline constexpr TDxfText Exporting{1446, "Exportiere %s"};
inline constexpr TDxfText FileAccessError{1482, "Fehler bei Dateizugriff!"};
// Adds the hint that the disk may be full, which the general file access error does not give.
inline constexpr TDxfText WriteError{1577, "Fehler beim Schreiben (evtl. voller Datenträger)!"};
} // namespace dxf_text

} // namespace ot

/*
 * Supplies the viewer's texts, menu, about box and pictures as data without behaviour. The string
 * table is put together on every call, while menu and dialog are built on first use and shared by
 * reference afterwards. The about box only names its picture, which RegisterArtwork provides.
 */
#include "resources/pixoram/pixoram_resources.h"

#include "resources/common/common_resources.h"

namespace ot {
void Register_ot_res_pixoram_Artwork();
}

namespace ot::pixoram {

TStringTable Strings() {
    TStringTable table = CommonStrings();
    // The numbers repeat the constants of Text in the header, such as 3008 for Compressed. Only
    // their equal values tie the two lists together, so both must change at once; neither has 3002
    // or 3006.
    table.Merge({
        {3000, "Bitmapdatei kann nicht geöffnet werden!"},
        {3001, "Bitmap nicht in Windows 3.0 Format!"},
        {3003, "Nicht genügend Speicher!"},
        {3004, "Speicher kann nicht freigegeben werden!"},
        {3005, "Kann DIB Bibliothek nicht schliessen!"},
        {3007, "Bitmapdatei kann nicht geladen werden!"},
        {3008, "Komprimierte Bitmap kann nicht geladen werden!"},
        {3009, "Pixoram"},
    });
    return table;
}

const TMenuDef& Menu() {
    static const TMenuDef menu{{
        MenuPopup("&Datei",
                  {MenuItem(Cmd::FileOpen, "Ö&ffnen..."), MenuSeparator(), MenuItem(Cmd::Exit, "&Beenden")}),
        MenuPopup("Optionen", {MenuItem(Cmd::OriginalSize, "Originalgröße wiederherstellen")}),
        MenuPopup("&Info", {MenuItem(Cmd::DeviceCaps, "&Ausgabegerätfähigkeiten"),
                            MenuItem(Cmd::About, "Über Pixoram...")}),
    }};
    return menu;
}

const TDialogDef& AboutDialogDef() {
    static const TDialogDef def{
        "ABOUT", "Über Pixoram",
        Column({
            Row({Picture(-1, "PIXORAM"), Column({Label(-1, "Pixoram 1.1 vom 10.4.1994"),
                                                 Label(-1, "Der Bildbetrachter von Orvalis Tavo"),
                                                 Label(-1, "für geräteunabhängige Bitmaps (BMP)")})}),
            HLine(),
            Row({Stretch(), PushButton(IdOk, "&Ok"), Stretch()}),
        })};
    return def;
}

void RegisterArtwork() {
    RegisterCommonArtwork();
    Register_ot_res_pixoram_Artwork();
}

} // namespace ot::pixoram

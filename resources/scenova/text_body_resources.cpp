/*
 * Holds the texts and the dialog layout for making a body from text.
 */
#include "resources/scenova/text_body_resources.h"

namespace ot::scenova {

TStringTable TextBodyStrings() {
    using namespace TextBodyText;
    // MakingBase and MakingSides end in a blank because the character is appended: with "A" the
    // first reads "Erzeuge Grundfläche von A".
    return {
        {Caption, "Textkörper"},
        {MakingBase, "Erzeuge Grundfläche von "},
        {MakingCovers, "Erzeuge Deckflächen"},
        {MakingSides, "Erzeuge Seitenfläche von "},
        {NoFont, "Kein Font geladen!"},
    };
}

const TDialogDef& TextKoerperDialogDef() {
    using namespace TextBodyControl;
    // Built on the first call and then shared, so the returned reference stays valid. Groups that
    // no code addresses have the number -1; the preview frame has a real one. The access keys
    // differ: "&Text" takes T, so "T&iefe" takes I.
    static const TDialogDef def{
        "TEXTKOERPER", "Textkörper",
        Column({
            Group(-1, "&Text", {EditField(TextEdit).Width(40).Limit(256)}),
            Row({
                Group(-1, "Schriftart",
                      {Row({Label(FaceName, "-----").Width(20), Stretch(),
                            PushButton(ChooseFont, "&Schriftart ändern")})}),
            }),
            Row({
                Group(-1, "Unterteilung",
                      {Row({Stretch(), EditField(PrecisionEdit).Width(4).AlignRight(), Stretch()}),
                       Row({Label(PrecisionMin, "1").AlignRight().Width(2), ScrollBar(PrecisionBar).Width(14),
                            Label(PrecisionMax, "5").Width(2)})}),
                Group(-1, "T&iefe", {EditField(DepthEdit).Width(10).Limit(256), Stretch()}),
            }),
            Group(PreviewFrame, "Testansicht", {}),
            OkCancelRow(),
        })};
    return def;
}

} // namespace ot::scenova

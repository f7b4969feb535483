#include "resources/shell/shell_resources.h"

namespace ot {
namespace {

TControlDef Field(const char* label, int id) {
    return Row({Label(-1, label), EditField(id).Width(10).Limit(80)});
}

TControlDef Slider(int edit, int bar, int minLabel, int maxLabel) {
    return Column({Row({Stretch(), EditField(edit).Width(7).AlignRight(), Stretch()}),
                   Row({Label(minLabel, "0").AlignRight().Width(4), ScrollBar(bar).Width(16),
                        Label(maxLabel, "99").Width(4)})});
}

} // namespace

TStringTable ShellStrings() {
    return {
        {ShellText::Error, "Fehler"},
        {ShellText::BadInput, "Fehlerhafte Eingabe!"},
        {ShellText::FocalRange, "Brennweite muß im Bereich [10..1000] liegen!!"},
        {ShellText::ResolutionRange, "Auflösung muß zwischen 2x2 und 800x600 liegen!"},
        {ShellText::BadFrame, "Unzulässiger Framewert"},
        {ShellText::PreviewAnimation, "Preview-Animation"},
    };
}

const TDialogDef& KameraParameterDialogDef() {
    static const TDialogDef def{
        "KAMERAPARAMETER", "Kameraparameter",
        Column({
            Row({Group(-1, "Position", {Grid({Field("&x", 101), Field("&y", 102), Field("&z", 103)})}),
                 Group(-1, "Referenzpunkt", {Grid({Field("&a", 104), Field("&b", 105), Field("&c", 106)})})}),
            Row({Group(-1, "Brennweite", {Grid({Field("&f", 107)})}),
                 Group(-1, "Auflösung", {Grid({Field("x", 108), Field("y", 109)})})}),
            OkCancelRow(),
        })};
    return def;
}

const TDialogDef& ScriptPreviewDialogDef() {
    static const TDialogDef def{"SCRIPTPREVIEW", "Animationsparameter",
                                Column({
                                    Group(-1, "Startframe", {Slider(102, 103, 104, 105)}),
                                    Group(-1, "Endframe", {Slider(112, 113, 114, 115)}),
                                    Group(-1, "Auflösung",
                                          {Row({Label(-1, "x"), EditField(131).Width(6).Limit(256),
                                                Label(-1, "y"), EditField(132).Width(6).Limit(256)})}),
                                    OkCancelRow(),
                                })};
    return def;
}

} // namespace ot

/*
 * Lays out the dialog in which a body type and its measures are chosen, and supplies the captions,
 * messages and type names that go with it. Two helpers build the framed inputs, a plain value and
 * a step count with scroll bar, each used twice with its own set of ids. The dialog table is made
 * on first use and then shared, the string table is made per call.
 */
#include "resources/scenova/new_body_resources.h"

namespace ot::scenova {
namespace {

using namespace NewBodyControl;

// Mind the order of the ids, which isn't numeric: the first slider passes frame 145, edit 141, bar
// 144, then the range labels 142 and 143. The bounds "3" and "100" are only the starting texts;
// both labels have ids so that they can be replaced.
TControlDef Slider(int frame, const char* title, int edit, int bar, int minLabel, int maxLabel) {
    return Group(frame, title,
                 {Row({Stretch(), EditField(edit).Width(6).AlignRight(), Stretch()}),
                  Row({Label(minLabel, "3").AlignRight().Width(4), ScrollBar(bar).Width(16),
                       Label(maxLabel, "100").Width(4)})});
}

// Unlike a purely decorative group, the frame has an id of its own, so a caption such as "Eingabe
// 1" can be exchanged for one that suits the body type.
TControlDef Value(int frame, const char* title, int edit) {
    return Group(frame, title, {EditField(edit).Width(12).Limit(256)});
}

} // namespace

// The type names don't run in the order of the dialog's buttons, so an id can't be had by adding
// an offset. Button 105 is the Dodekaeder, yet 1450 + (105 - 102) = 1453 is the Ikosaeder; the
// Dodekaeder has 1454. The numbers have gaps as well, for example after 1460.
TStringTable NewBodyStrings() {
    return {
        {NewBodyText::Radius, "Radius"},
        {NewBodyText::Steps, "Schrittweite"},
        {NewBodyText::ValueRange, "Wert muss  größer 0 und kleiner 1000 sein!"},
        {NewBodyText::Height, "Höhe"},
        {NewBodyText::WindingsRange, "Eingabe muss zwischen 1 und 5 liegen!"},
        {NewBodyText::Windings, "Windungszahl"},
        {NewBodyText::PyramidRange, "Höhe muß größer (-Radius) und kleiner 1000 sein !"},
        {NewBodyText::Tetraeder, "Tetraeder"},
        {NewBodyText::Quader, "Quader"},
        {NewBodyText::Oktaeder, "Oktaeder"},
        {NewBodyText::Ikosaeder, "Ikosaeder"},
        {NewBodyText::Dodekaeder, "Dodekaeder"},
        {NewBodyText::Kugel, "Kugel"},
        {NewBodyText::Zylinder, "Zylinder"},
        {NewBodyText::Kegel, "Kegel"},
        {NewBodyText::Torus, "Torus"},
        {NewBodyText::Schnecke, "Schnecke"},
        {NewBodyText::Funktionskoerper, "Funktionskörper"},
        {NewBodyText::Labyrinth, "Labyrinth"},
        {NewBodyText::Netzkoerper, "Netzkörper"},
        {NewBodyText::Textkoerper, "Textkörper"},
        {NewBodyText::Gebirge, "Gebirge"},
        {NewBodyText::Pyramide, "Pyramide"},
    };
}

// The sixteen type buttons carry literal ids, which must stay gapless from FirstType (102) to
// LastType (117). Changing those constants doesn't move the buttons, so both places have to be
// edited together.
const TDialogDef& NeuerKoerperDialogDef() {
    static const TDialogDef def{
        "NEUERKOERPER", "Körpertyp",
        Column({
            Row({
                Group(TypeFrame, "",
                      {Row({Column({Group(-1, "Platonische Körper",
                                          {RadioButton(102, "&Tetraeder"), RadioButton(103, "&Quader"),
                                           RadioButton(104, "Okt&aeder"), RadioButton(105, "&Dodekaeder"),
                                           RadioButton(106, "&Ikosaeder")}),
                                    Group(-1, "Rotationskörper",
                                          {RadioButton(107, "&Kegel"), RadioButton(108, "K&ugel"),
                                           RadioButton(109, "&Zylinder"), RadioButton(110, "To&rus")})}),
                            Column(
                                {Group(-1, "Sonstiges",
                                       {RadioButton(111, "&Pyramide"), RadioButton(112, "&Schnecke"),
                                        RadioButton(113, "&Funktionskörper"), RadioButton(114, "Te&xtkörper"),
                                        RadioButton(115, "&Netzkörpereditor")}),
                                 Group(-1, "Just for Fun",
                                       {RadioButton(116, "&Labyrinth"), RadioButton(117, "&Gebirge")}),
                                 Stretch()})})}),
                Column({
                    Value(Value1Frame, "Eingabe 1", Value1Edit),
                    Value(Value2Frame, "Eingabe 2", Value2Edit),
                    Slider(Steps1Frame, "Schrittweite 1", Steps1Edit, Steps1Bar, Steps1Min, Steps1Max),
                    Slider(Steps2Frame, "Schrittweite 2", Steps2Edit, Steps2Bar, Steps2Min, Steps2Max),
                    Stretch(),
                }),
            }),
            OkCancelRow(),
        })};
    return def;
}

} // namespace ot::scenova

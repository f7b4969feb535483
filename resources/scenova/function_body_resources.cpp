/*
 * Supplies the data behind the function-body dialog: the defaults of four modes, 22 ready-made
 * formulas, their names and the dialog table. A mode gives a complete set of eleven texts, and a
 * template names its mode and replaces some of that set, so the mode's defaults have to be written
 * first and the template's texts after them. Both tables use the field order of FunctionField,
 * which FieldControls maps to the edits; a text in the wrong place would land in another edit
 * without any error.
 */
#include "resources/scenova/function_body_resources.h"

namespace ot::scenova {
namespace {

using namespace FunctionBodyControl;

// Texts in the order F, x, y, z, start 1, start 2, end 1, end 2, steps 1, steps 2, scaling.
const std::array<TFunctionModeDefaults, FunctionModeCount> Modes{{
    {{"0", "x", "F", "z", "-10", "-10", "10", "10", "20", "20", "10"}, "x", "z", false},
    {{"10", "F*cos(w2)*cos(w1)", "F*sin(w2)", "F*cos(w2)*sin(w1)", "0", "-pi/2", "2*pi", "pi/2", "20", "10",
      "10"},
     "w1",
     "w2",
     false},
    {{"2", "s", "0", "0", "0", "0", "10", "2*pi", "20", "10", "10"}, "s", "w", true},
    {{"0", "v1", "v1", "v1", "0", "0", "10", "10", "10", "10", "10"}, "v1", "v2", true},
}};

// Entry i has the name 1500 + i, but the modes are not sorted: 1518 to 1520 return to mode 2 and
// 1521 to mode 0. Template 1510, for example, runs s from 0 to 2*pi in 30 steps and w in 8, and
// keeps the limits of w from mode 2. Templates of modes 0 and 1 give no x, y or z, as those modes
// take no input there. A missing entry would still compile and leave a zeroed one at the end, with
// name 0 and mode 0.
const std::array<TFunctionTemplate, FunctionBodyText::TemplateCount> TemplateTable{{
    {1500, 0, {"cos(r)", "", "", "", "", "", "", "", "20", "20", "10"}},
    {1501, 0, {"10/(r+1)", "", "", "", "", "", "", "", "20", "20", "10"}},
    {1502, 0, {"cos(r)*10/(r+1)", "", "", "", "", "", "", "", "20", "20", "10"}},
    {1503, 0, {"sin(x)+sin(z)", "", "", "", "", "", "", "", "20", "20", "10"}},
    {1504, 0, {"cos(r)-1/3*cos(3*r)+1/5*cos(5*r)", "", "", "", "", "", "", "", "20", "20", "10"}},
    {1505, 0, {"sin(10/(x*z))", "", "", "", "", "", "", "", "20", "20", "10"}},
    {1506, 1, {}},
    {1507, 1, {"10*cos(w2)", "", "", "", "", "", "", "", "", "", ""}},
    {1508, 1, {"w1", "", "", "", "", "", "", "", "", "", ""}},
    {1509, 1, {"1+w1", "", "", "", "0", "-pi/2", "4*pi", "0", "80", "10", "7"}},
    {1510, 2, {"5", "20*sin(s)", "20*cos(s)", "0", "0", "", "2*pi", "", "30", "8", "10"}},
    {1511, 2, {"2", "10*sin(s)", "10*cos(s)", "2*s", "-3*pi", "", "3*pi", "", "80", "8", "10"}},
    {1512, 2, {"2", "(1+s)*sin(s)", "(1+s)*cos(s)", "0", "0", "", "6*pi", "", "60", "8", "10"}},
    {1513, 2, {"1", "sin(s)*10/(s+1)", "s", "0", "0", "", "6*pi", "", "60", "10", "10"}},
    {1514, 2, {"2", "10*sin(s)*cos(s)", "-10*sin(s)^2", "10*cos(s)", "0", "", "2*pi", "", "30", "8", "10"}},
    {1515, 3, {"5", "F*cos(v1)", "v2", "F*sin(v1)", "0", "0", "2*pi", "10", "10", "1", "10"}},
    {1516,
     3,
     {"0", "(4+v1*cos(v2))*cos(v2)", "(4+v1*cos(v2))*sin(v2)", "v1*sin(v2)", "-1", "0", "1", "2*pi", "6",
      "30", "10"}},
    {1517,
     3,
     {"0", "(3+v1*cos(20*v2))*cos(v2)", "(3+v1*cos(20*v2))*sin(v2)", "v1*sin(20*v2)", "0.3", "0", "1", "2*pi",
      "2", "300", "60"}},
    {1518, 2, {"2+s/3", "5*sin(s)", "5*cos(s)", "0", "-0.3", "", "6*pi", "", "60", "15", "7"}},
    {1519, 2, {"5", "5*sin(s)", "5*cos(s)", "5*s", "0", "", "6*pi", "", "60", "15", "7"}},
    {1520,
     2,
     {"3.5", "10*(cos(s)+1.6*cos(4*s))", "10*(sin(s)+1.6*sin(4*s))", "10*sin(6*s)", "0", "0", "2*pi", "2*pi",
      "60", "10", "10"}},
    {1521, 0, {"cos(2*(w+r))*5/(r+2)-20/(r+1)", "", "", "", "-30", "-30", "30", "30", "40", "40", "7"}},
}};

// Width shown and length accepted are separate: an edit shows about 36 characters but takes 255.
// The longest template formula, that of 1504, has 32 and so fits without scrolling.
constexpr int FormulaChars = 36;
constexpr int NumberChars = 10;
constexpr int TextLimit = 255;

// The fixed width and right alignment of the label keep the := signs of the four formula rows
// under each other.
TControlDef Formula(const char* label, int id) {
    return Row({Label(-1, label).AlignRight().Width(4), EditField(id).Width(FormulaChars).Limit(TextLimit)});
}
TControlDef Number(int id) { return EditField(id).Width(NumberChars).Limit(TextLimit); }

} // namespace

// The mode must be 0 to 3, as the index is not checked. The modes stand in the order of the radio
// buttons 101 to 104, so subtract FirstMode from a button's id first: 103 gives mode 2.
const TFunctionModeDefaults& FunctionModeDefaults(int mode) { return Modes[std::size_t(mode)]; }

const std::array<TFunctionTemplate, FunctionBodyText::TemplateCount>& FunctionTemplates() {
    return TemplateTable;
}

// The keys must equal the Name values in TemplateTable, because a template knows its name only by
// this number. A new template needs an entry in both places and a higher LastTemplate.
TStringTable FunctionBodyStrings() {
    return {
        {1500, "Welle1"},      {1501, "Spitz"},    {1502, "Welle2"},     {1503, "Welle3"},
        {1504, "Welle4"},      {1505, "Falte"},    {1506, "Kugel"},      {1507, "Donut"},
        {1508, "Muschel"},     {1509, "Schale"},   {1510, "Torus"},      {1511, "Schraube"},
        {1512, "Spirale"},     {1513, "Schlange"}, {1514, "Lazy eight"}, {1515, "Zylinder"},
        {1516, "Möbiusband"},  {1517, "Spule"},    {1518, "Schnecke1"},  {1519, "Schnecke2"},
        {1520, "Bobo-Knoten"}, {1521, "Strudel"},
    };
}

const TDialogDef& FunktionsKoerperDialogDef() {
    // Rows of a grid need the same number of cells, hence the Stretch where the fourth mode has no
    // picture and the empty label before the column titles. The parameter names "x" and "z" are
    // those of mode 0; other modes bring their own, such as "w1" and "w2". The template list has
    // no entries here, so it must be filled from FunctionTemplates.
    static const TDialogDef def{
        "FUNKTIONSKOERPER3D", "Funktionskörper",
        Column({
            Row({
                Row({Group(
                    ModeGroup, "",
                    {Grid({Row({Picture(PictureHeight, "FUNKTION_KART"), RadioButton(101, "F_&kart. 3D")}),
                           Row({Picture(PictureSphere, "FUNKTION_POLAR"), RadioButton(102, "F_&polar 3D")}),
                           Row({Picture(PictureCurve, "FUNKTION_KURVE"), RadioButton(103, "F_&Raumkurve")}),
                           Row({Stretch(), RadioButton(104, "F&unktion")})})})}),
                Column({
                    Group(-1, "",
                          {Formula("F :=", FormulaF), Formula("x :=", FormulaX), Formula("y :=", FormulaY),
                           Formula("z :=", FormulaZ)}),
                    Group(-1, "",
                          {Grid({Row({Label(-1, ""), Label(-1, "Startwert"), Label(-1, "Endwert"),
                                      Label(-1, "Schritte")}),
                                 Row({Label(Name1, "x").Width(4), Number(Start1), Number(End1),
                                      Number(Steps1)}),
                                 Row({Label(Name2, "z").Width(4), Number(Start2), Number(End2),
                                      Number(Steps2)})})}),
                    Row({Group(-1, "Skalierung", {Number(Scaling)}),
                         Group(-1, "Templates", {ComboBox(Templates).Width(16)})}),
                }),
            }),
            OkCancelRow(),
        })};
    return def;
}

} // namespace ot::scenova

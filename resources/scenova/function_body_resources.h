#pragma once
// The function-body dialog's table "FUNKTIONSKOERPER3D", its texts and pictures, the defaults of
// its four modes and its 22 templates.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ot::scenova {

// The eleven input texts, in the order in which the dialog remembers them.
namespace FunctionField {
inline constexpr std::size_t F = 0, X = 1, Y = 2, Z = 3;
inline constexpr std::size_t Start1 = 4, Start2 = 5, End1 = 6, End2 = 7;
inline constexpr std::size_t Steps1 = 8, Steps2 = 9, Scaling = 10;
inline constexpr std::size_t Count = 11;
} // namespace FunctionField

using TFunctionTexts = std::array<std::string_view, FunctionField::Count>;

namespace FunctionBodyControl {
inline constexpr int ModeGroup = 161;
inline constexpr int FirstMode = 101, LastMode = 104; // F_kart. 3D, F_polar 3D, F_Raumkurve, Funktion
inline constexpr int FormulaF = 105, FormulaX = 106, FormulaY = 107, FormulaZ = 108;
inline constexpr int Start1 = 121, Start2 = 122, End1 = 123, End2 = 124, Steps1 = 126, Steps2 = 127;
inline constexpr int Name1 = 151, Name2 = 152;
inline constexpr int Scaling = 111;
inline constexpr int Templates = 131;
inline constexpr int PictureHeight = 300, PictureSphere = 301, PictureCurve = 302;
// The control of each input text, in the order of FunctionField.
inline constexpr std::array<int, FunctionField::Count> FieldControls{
    FormulaF, FormulaX, FormulaY, FormulaZ, Start1, Start2, End1, End2, Steps1, Steps2, Scaling};
} // namespace FunctionBodyControl

namespace FunctionBodyText {
inline constexpr int FirstTemplate = 1500, LastTemplate = 1521;
inline constexpr int TemplateCount = LastTemplate - FirstTemplate + 1;
inline constexpr std::string_view ErrorCaption = "Fehler!";
inline constexpr std::string_view BadScaling = "bei Skalierung";
inline constexpr std::string_view BadSteps1 = "bei Schritte v1";
inline constexpr std::string_view BadSteps2 = "bei Schritte v2";
inline constexpr std::string_view BadStart = "bei Startwerte";
inline constexpr std::string_view BadEnd = "bei Endwerte";
inline constexpr std::string_view BadF = "bei F";
inline constexpr std::string_view BadX = "bei x";
inline constexpr std::string_view BadY = "bei y";
inline constexpr std::string_view BadZ = "bei z";
} // namespace FunctionBodyText

// What choosing a mode writes into the dialog: the eleven texts, the names of the two
// parameters, and whether x, y and z take input.
struct TFunctionModeDefaults {
    TFunctionTexts Texts;
    std::string_view Name1, Name2;
    bool CoordinatesEnabled;
};
inline constexpr int FunctionModeCount = 4;
const TFunctionModeDefaults& FunctionModeDefaults(int mode);

// A template: its name (a string of the table), its mode, and the texts it writes over the
// mode's defaults (empty: the default stays).
struct TFunctionTemplate {
    int Name;
    int Mode;
    TFunctionTexts Texts;
};
const std::array<TFunctionTemplate, FunctionBodyText::TemplateCount>& FunctionTemplates();

TStringTable FunctionBodyStrings();
const TDialogDef& FunktionsKoerperDialogDef();

} // namespace ot::scenova

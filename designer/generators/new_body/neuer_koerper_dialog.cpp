/*
 * Lets the user choose a body type, enter its numbers and add the new body to the scene. One row
 * of TypeTable per type drives both sides: TypeChanged shows the captions and defaults it names,
 * and Build reads and checks just those values. Some types come from generators handed in by the
 * caller, and their buttons are disabled when the generator is absent. Ok takes the body from
 * Build, gives it a unique name, hands it to the scene and only then moves it to the insertion
 * point.
 */
#include "designer/generators/new_body/neuer_koerper_dialog.h"

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/kugel.h"
#include "core/scene/szene.h"
#include "designer/generators/primitives/dodekaeder.h"
#include "designer/generators/primitives/ikosaeder.h"
#include "designer/generators/primitives/kegel.h"
#include "designer/generators/primitives/oktaeder.h"
#include "designer/generators/primitives/pyramide.h"
#include "designer/generators/primitives/quader.h"
#include "designer/generators/primitives/tetraeder.h"
#include "designer/generators/primitives/torus.h"
#include "designer/generators/primitives/zylinder.h"
#include "platform/system/numbers.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/new_body_resources.h"

#include <array>
#include <string>
#include <string_view>

namespace ot {
namespace {

using namespace scenova::NewBodyControl;
namespace Text = scenova::NewBodyText;

constexpr int BadInput = 1484; // "Fehlerhafte Eingabe!"
// Shown in the frames and edits of inputs the chosen type does not use.
constexpr std::string_view Unused = " ---";

// The caption of an input: a text of the table with a suffix ("Radius" + " 1"); no text leaves
// the input reset. Greyed shows a text on an input that stays disabled.
struct TCaption {
    int Text = 0;
    std::string_view Suffix{};
    // Only showSteps looks at this text; on a value input it would have no effect.
    std::string_view Greyed{};
};
// The default is text and goes into the edit as it stands, while the default of a step input is a
// number for the slider.
struct TValueInput {
    TCaption Caption{};
    std::string_view Default{};
};
struct TStepInput {
    TCaption Caption{};
    std::int16_t Default = 0;
};
// One row of the table. An input whose caption has Text 0 is neither shown nor read, so a type
// without numbers leaves all four empty.
struct TTypeInputs {
    TNewBodyType Type;
    TValueInput Value1{}, Value2{};
    TStepInput Steps1{}, Steps2{};
    int Name = 0;
};

using T = TNewBodyType;
constexpr TCaption Height{Text::Height}, Radius{Text::Radius}, Steps{Text::Steps};

// InputsOf finds a row by its position and does not compare its Type, so the rows must follow the
// order of the type ids, without gaps, starting at FirstType.
const std::array<TTypeInputs, 16> TypeTable{{
    {T::Tetraeder, {Height, "100.0"}, {}, {}, {}, Text::Tetraeder},
    {T::Quader, {Height, "100.0"}, {}, {}, {}, Text::Quader},
    {T::Oktaeder, {Radius, "100.0"}, {}, {}, {}, Text::Oktaeder},
    {T::Dodekaeder, {Radius, "100.0"}, {Height, "0.0"}, {}, {}, Text::Dodekaeder},
    {T::Ikosaeder, {Radius, "100.0"}, {}, {}, {}, Text::Ikosaeder},
    {T::Kegel, {Height, "200.0"}, {Radius, "100.0"}, {Steps, 10}, {{0, {}, "-"}, 0}, Text::Kegel},
    {T::Kugel, {Radius, "50.0"}, {}, {Steps, 10}, {}, Text::Kugel},
    {T::Zylinder, {Height, "120.0"}, {Radius, "40.0"}, {Steps, 12}, {}, Text::Zylinder},
    {T::Torus,
     {{Text::Radius, " 1"}, "60.0"},
     {{Text::Radius, " 2"}, "20.0"},
     {{Text::Steps, " 1"}, 24},
     {{Text::Steps, " 2"}, 12},
     Text::Torus},
    {T::Pyramide, {Height, "200.0"}, {Radius, "100.0"}, {}, {}, Text::Pyramide},
    {T::Schnecke,
     {{Text::Windings}, "3.0"},
     {},
     {{Text::Steps, " 1"}, 70},
     {{Text::Steps, " 2"}, 10},
     Text::Schnecke},
    {T::Funktionskoerper, {}, {}, {}, {}, Text::Funktionskoerper},
    {T::Textkoerper, {}, {}, {}, {}, Text::Textkoerper},
    {T::Netzkoerper, {}, {}, {}, {}, Text::Netzkoerper},
    {T::Labyrinth, {}, {}, {}, {}, Text::Labyrinth},
    {T::Gebirge, {}, {}, {}, {}, Text::Gebirge},
}};

// The type values are also the control ids of the buttons, so subtracting FirstType gives the row:
// the first type has row 0, the last one row 15.
const TTypeInputs& InputsOf(TNewBodyType type) {
    return TypeTable[static_cast<std::size_t>(static_cast<int>(type) - FirstType)];
}

std::string CaptionText(const TCaption& c) { return LoadString(c.Text) + std::string(c.Suffix); }

} // namespace

TNeuerKoerperDialog::TNeuerKoerperDialog(TWindow* parent, TSzene& scene, const TVektor& insertion,
                                         TUserPrompt& prompt, const TNewBodyGenerators& generators)
    : TDialog(parent, scenova::NeuerKoerperDialogDef()), Scene(scene), Insertion(insertion), Prompt(prompt),
      Generators(generators), Steps1(*this, Steps1Edit, Steps1Bar, Steps1Min, Steps1Max, MinSteps, MaxSteps),
      Steps2(*this, Steps2Edit, Steps2Bar, Steps2Min, Steps2Max, MinSteps, MaxSteps) {
    // The id is captured by value, so each handler keeps the id of its own button. These handlers
    // only set the buttons; the inputs follow in TypeChanged, which is bound to the frame.
    for (int id = FirstType; id <= LastType; ++id) OnCommand(TCommandId{id}, [this, id] { TypeClicked(id); });
    On(TCommandId{TypeFrame}, &TNeuerKoerperDialog::TypeChanged);
}

// Asked twice: SetupWindow disables the buttons of types that cannot be made, and Ok checks again
// before it builds. A new type that depends on a generator needs a case here, since the default
// offers it.
bool TNeuerKoerperDialog::IsOffered(TNewBodyType type) const {
    switch (type) {
    case T::Funktionskoerper:
        return bool(Generators.FunctionBody);
    case T::Schnecke:
        return bool(Generators.Snail);
    case T::Textkoerper:
        return bool(Generators.TextBody);
    case T::Labyrinth:
        return bool(Generators.Maze);
    case T::Gebirge:
        return bool(Generators.Mountain);
    default:
        return true;
    }
}

void TNeuerKoerperDialog::SetupWindow() {
    TDialog::SetupWindow();
    for (int id = FirstType; id <= LastType; ++id) {
        SetChecked(id, false);
        EnableControl(id, IsOffered(TNewBodyType(id)));
    }
    ResetInputs();
}

// Besides clearing the captions this gives both sliders a defined number, because Build reads them
// for every type, even one without steps.
void TNeuerKoerperDialog::ResetInputs() {
    for (int id : {Value1Frame, Value2Frame, Steps1Frame, Steps2Frame, Value1Edit, Value2Edit}) {
        SetText(id, Unused);
        EnableControl(id, false);
    }
    Steps1.Disable();
    Steps2.Disable();
    Steps1.SetValue(MinSteps);
    Steps2.SetValue(MinSteps);
}

// Returns the first button that is on, in id order, and nothing before the user has chosen.
std::optional<TNewBodyType> TNeuerKoerperDialog::SelectedType() const {
    for (int id = FirstType; id <= LastType; ++id)
        if (IsChecked(id)) return TNewBodyType(id);
    return std::nullopt;
}

// The type buttons stand in several frames; one button on turns every other one off.
void TNeuerKoerperDialog::TypeClicked(int clicked) {
    SetChecked(clicked, true);
    for (int id = FirstType; id <= LastType; ++id)
        if (id != clicked) SetChecked(id, false);
}

void TNeuerKoerperDialog::TypeChanged() {
    // The reset comes first so that nothing stays from the previous type: changing from Torus to
    // Kugel must turn the second value and the second steps off again.
    ResetInputs();
    auto type = SelectedType();
    if (!type) return;
    const TTypeInputs& in = InputsOf(*type);
    auto showValue = [this](const TValueInput& v, int frame, int edit) {
        if (!v.Caption.Text) return;
        SetText(frame, CaptionText(v.Caption));
        EnableControl(frame, true);
        SetText(edit, v.Default);
        EnableControl(edit, true);
    };
    auto showSteps = [this](const TStepInput& s, int frame, TNumberSlider& slider) {
        // This stands before the return because a greyed caption comes with Text 0: Kegel shows
        // "-" on its second steps frame, which stays disabled.
        if (!s.Caption.Greyed.empty()) SetText(frame, s.Caption.Greyed);
        if (!s.Caption.Text) return;
        SetText(frame, CaptionText(s.Caption));
        EnableControl(frame, true);
        slider.Enable();
        slider.SetValue(s.Default);
    };
    showValue(in.Value1, Value1Frame, Value1Edit);
    showValue(in.Value2, Value2Frame, Value2Edit);
    showSteps(in.Steps1, Steps1Frame, Steps1);
    showSteps(in.Steps2, Steps2Frame, Steps2);
}

void TNeuerKoerperDialog::Refuse(int textId) { ShowMessage(this, CommonText::Error, textId, StopIcon); }

// The message has already been shown when this returns empty, so callers just give up without one
// of their own.
std::optional<double> TNeuerKoerperDialog::ReadValue(int edit) {
    // Read as the single-precision "%f" conversion reads it: 100.1 gives 100.09999847...
    auto v = ParseLeadingFloat(Text(edit));
    if (!v) Refuse(BadInput);
    return v;
}

std::unique_ptr<TKoerper> TNeuerKoerperDialog::Build(TNewBodyType type, bool& refused) {
    // Set in advance so that each early return below counts as refused input. Once it is cleared,
    // a null result means that no body was made, and Ok closes the dialog instead of keeping it
    // open.
    refused = true;
    const TTypeInputs& in = InputsOf(type);
    double a = 0, b = 0;
    if (in.Value1.Caption.Text) {
        auto v = ReadValue(Value1Edit);
        if (!v) return nullptr;
        a = *v;
        // The windings may equal either limit, the other values may not. The negated test for
        // those also turns away a NaN, which fails both comparisons.
        if (type == T::Schnecke) {
            if (a < MinWindings || a > MaxWindings) return Refuse(Text::WindingsRange), nullptr;
        } else if (!(a > MinValue && a < MaxValue)) {
            return Refuse(Text::ValueRange), nullptr;
        }
    }
    if (in.Value2.Caption.Text) {
        auto v = ReadValue(Value2Edit);
        if (!v) return nullptr;
        b = *v;
        // The second value may be zero or negative here, but must stay above minus the first,
        // which is why that one is read before it. With a radius of 100, -50 is accepted and -100
        // is refused.
        if (type == T::Dodekaeder) {
            if (!(b > -a && b < MaxValue)) return Refuse(Text::PyramidRange), nullptr;
        } else if (!(b > MinValue && b < MaxValue)) {
            return Refuse(Text::ValueRange), nullptr;
        }
    }
    refused = false;
    const int s = Steps1.GetValue(), t = Steps2.GetValue();
    switch (type) {
    case T::Tetraeder:
        return std::make_unique<TTetraeder>(a);
    case T::Quader:
        return std::make_unique<TQuader>(0, 0, 0, a, a, a);
    case T::Oktaeder:
        return std::make_unique<TOktaeder>(a);
    case T::Dodekaeder:
        return std::make_unique<TDodekaeder>(a, b);
    case T::Ikosaeder:
        return std::make_unique<TIkosaeder>(a);
    case T::Kegel:
        // The type has a single radius input, which fills two arguments.
        return std::make_unique<TKegel>(a, b, b, s);
    case T::Kugel:
        return std::make_unique<TKugel>(a, s);
    case T::Zylinder:
        return std::make_unique<TZylinder>(a, b, s);
    case T::Torus: {
        // The braces keep the wait cursor in place until the body has been built.
        TWaitCursor wait;
        return std::make_unique<TTorus>(a, b, s, t);
    }
    case T::Pyramide:
        return std::make_unique<TPyramide>(a, b);
    case T::Schnecke: {
        TWaitCursor wait;
        return Generators.Snail ? Generators.Snail(a, s, t) : nullptr;
    }
    case T::Textkoerper:
        // A null from a generator is passed on with refused false, so the dialog then closes
        // without a new body.
        return Generators.TextBody ? Generators.TextBody(*this) : nullptr;
    case T::Netzkoerper:
        return std::make_unique<TNetzKoerper>();
    case T::Labyrinth:
        return Generators.Maze ? Generators.Maze(*this) : nullptr;
    case T::Gebirge:
        return Generators.Mountain ? Generators.Mountain(*this) : nullptr;
    case T::Funktionskoerper:
        return Generators.FunctionBody ? Generators.FunctionBody(*this) : nullptr;
    }
    return nullptr;
}

void TNeuerKoerperDialog::Ok() {
    // Cleared first, so that a body is reported only when this call has added one. With no type
    // chosen the dialog simply closes.
    Body = nullptr;
    auto type = SelectedType();
    std::unique_ptr<TKoerper> body;
    if (type && IsOffered(*type)) {
        bool refused = false;
        body = Build(*type, refused);
        if (refused) return;
    }
    if (body) {
        const std::string& typeName = LoadString(InputsOf(*type).Name);
        body->Name = typeName;
        Scene.MakeUniqueName(*body, typeName);
        // When this returns false the body is not added, and the local pointer destroys it on
        // leaving; the dialog still ends with IdOk.
        if (Scene.AskUniqueName(Prompt, *body)) {
            // The plain pointer is taken before the move, which leaves the unique pointer empty;
            // from then on the scene owns the body.
            TKoerper* added = body.get();
            Scene.AddBody(std::move(body));
            const TVektor c = added->GetCenter();
            // Shifts the centre onto the insertion point: a centre at (50, 50, 50) and an
            // insertion at (200, 0, 0) give a move by (150, -50, -50).
            added->Translate(Insertion.a - c.a, Insertion.b - c.b, Insertion.c - c.c, false);
            Body = added;
            // The editor opens on a body that has its name and belongs to the scene.
            if (*type == T::Netzkoerper && Generators.MeshEditor)
                Generators.MeshEditor(static_cast<TNetzKoerper&>(*added), Insertion);
        }
    }
    EndDialog(IdOk);
}

TKoerper* RunNewBodyDialog(TWindow* parent, TSzene& scene, const TVektor& insertion, TUserPrompt& prompt,
                           const TNewBodyGenerators& generators) {
    TNeuerKoerperDialog dialog(parent, scene, insertion, prompt, generators);
    // The return code is not used, because Ok also ends with IdOk when no body was added; the
    // result pointer tells the two apart.
    dialog.Execute();
    return dialog.Result();
}

} // namespace ot

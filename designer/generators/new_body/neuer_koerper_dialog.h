#pragma once
// TNeuerKoerperDialog: the one place where the designer makes a body from nothing. The user
// picks a type, gives up to two values and two step counts; OK builds the body, names it after
// its type with the first free number, lets the user confirm the name, adds it to the scene and
// moves its centre onto the insertion point.

#include "core/dialogs/number_slider.h"
#include "core/geometry/vektor.h"
#include "platform/gui/dialog.h"

#include <functional>
#include <memory>
#include <optional>

namespace ot {

class TKoerper;
class TNetzKoerper;
class TSzene;
class TUserPrompt;

// The body types with the ids of their buttons.
enum class TNewBodyType : int {
    Tetraeder = 102,
    Quader = 103,
    Oktaeder = 104,
    Dodekaeder = 105,
    Ikosaeder = 106,
    Kegel = 107,
    Kugel = 108,
    Zylinder = 109,
    Torus = 110,
    Pyramide = 111,
    Schnecke = 112,
    Funktionskoerper = 113, // a function body, made in its own dialog
    Textkoerper = 114,
    Netzkoerper = 115,
    Labyrinth = 116,
    Gebirge = 117,
};

// The types whose bodies other parts of the designer make. A type whose member is empty is
// offered greyed.
struct TNewBodyGenerators {
    // The snail: its windings and the two step counts.
    std::function<std::unique_ptr<TKoerper>(double windings, int steps1, int steps2)> Snail;
    // Each runs its own dialog over the parent; null when the user cancels there.
    std::function<std::unique_ptr<TKoerper>(TWindow&parent)> TextBody, Maze, Mountain;
    std::function<std::unique_ptr<TKoerper>(TWindow& parent)> FunctionBody;
    // Opens the mesh editor on the new empty mesh body, once it is named and in the scene.
    std::function<void(TNetzKoerper& body, const TVektor& insertion)> MeshEditor;
};

class TNeuerKoerperDialog : public TDialog {
public:
    static constexpr std::int16_t MinSteps = 3, MaxSteps = 100;
    // Values must lie strictly between these; the windings of the snail within the closed range.
    static constexpr double MinValue = 0.00001, MaxValue = 1000.0;
    static constexpr double MinWindings = 1.0, MaxWindings = 5.0;

    // The prompt, which asks for the name, is borrowed.
    TNeuerKoerperDialog(TWindow* parent, TSzene& scene, const TVektor& insertion, TUserPrompt& prompt,
                        const TNewBodyGenerators& generators = {});

    void SetupWindow() override;
    // Builds, names and places the body; a refused value keeps the dialog open with its message.
    void Ok() override;

    // The body that OK added to the scene, null when none.
    TKoerper* Result() const { return Body; }
    // The type whose button is on, none when no button is.
    std::optional<TNewBodyType> SelectedType() const;

private:
    void TypeClicked(int id);
    void TypeChanged();
    void ResetInputs();
    bool IsOffered(TNewBodyType type) const;
    // The value of the edit, or none after the message that refuses it.
    std::optional<double> ReadValue(int edit);
    std::unique_ptr<TKoerper> Build(TNewBodyType type, bool& refused);
    void Refuse(int textId);

    TSzene& Scene;
    TVektor Insertion;
    TUserPrompt& Prompt;
    TNewBodyGenerators Generators;
    TNumberSlider Steps1, Steps2;
    TKoerper* Body = nullptr;
};

// Runs the dialog modally and returns the body it added, or null.
TKoerper* RunNewBodyDialog(TWindow* parent, TSzene& scene, const TVektor& insertion, TUserPrompt& prompt,
                           const TNewBodyGenerators& generators = {});

} // namespace ot

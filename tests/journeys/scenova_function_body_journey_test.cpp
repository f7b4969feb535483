// Function bodies as a user makes them: the new-body dialog's "Funktionskörper" opens the
// function-body dialog, a template is chosen and accepted, the body is named and placed like any
// other; a snail joins it; the project is saved, closed and opened again with both bodies whole.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "tests/journeys/scenova_journey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;

// Makes a function body from a template and a snail through the new-body dialog, then takes both
// through save, close and reopen. Dialog handlers are queued in the order the dialogs appear,
// before the menu call that opens the first. The corner positions collected before closing are the
// reference for the bodies found by name in the reopened project.
constexpr int Ok = 1, Cancel = 2;
constexpr int SnailType = 112, FunctionType = 113;
// KnotTemplate is a zero-based index into the list's items, not a control number like Templates.
constexpr int Templates = 131, KnotTemplate = 20;

// Lists three positions per triangle in the order of nets and triangles, so two results are equal
// only if that order is kept too. A body that is not a TNetzKoerper makes the reference cast throw
// std::bad_cast.
std::vector<TVektor> Corners(const TKoerper& body) {
    std::vector<TVektor> out;
    for (const TNetz& net : dynamic_cast<const TNetzKoerper&>(body).Nets)
        for (const TDreieck& t : net.Triangles())
            for (int i = 0; i < TDreieck::CornerCount; ++i) out.push_back(t.Position(i));
    return out;
}

class FunctionBodyJourney : public test::ScenovaJourney {
protected:
};

TEST_F(FunctionBodyJourney, TemplateBodyAndSnailAreSavedAndOpenedAgain) {
    J.Expect("Körpertyp", [](TDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(FunctionType));
        EXPECT_TRUE(d.IsEnabled(SnailType));
        d.Click(FunctionType);
        d.Click(Ok);
    });
    J.Expect("Funktionskörper", [](TDialogDriver& d) {
        d.Select(Templates, KnotTemplate);
        EXPECT_EQ(d.Items(Templates)[KnotTemplate], "Bobo-Knoten");
        EXPECT_TRUE(d.IsChecked(103));
        EXPECT_EQ(d.Text(106), "10*(cos(s)+1.6*cos(4*s))");
        d.Click(Ok);
    });
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
    J.Menu(*Main, {"Körper", "Neu"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    TSzene* scene = Main->Scene();
    TKoerper* knot = scene->FindBody("Funktionskörper 1");
    ASSERT_TRUE(knot);
    // A grid of 60 x 10 cells, two triangles per cell and three corners each: 3600 positions.
    EXPECT_EQ(Corners(*knot).size(), 3u * 2 * 60 * 10);
    EXPECT_TRUE(Main->IsModified());

    // The dialog opens again on the accepted input; cancelling it adds nothing.
    J.Expect("Körpertyp", [](TDialogDriver& d) {
        d.Click(FunctionType);
        d.Click(Ok);
    });
    // No naming dialog is queued this time, because cancelling ends the sequence here.
    J.Expect("Funktionskörper", [](TDialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(103));
        EXPECT_EQ(d.Text(105), "3.5");
        d.Click(Cancel);
    });
    J.Menu(*Main, {"Körper", "Neu"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(scene->Bodies.Size(), 1u);

    J.Expect("Körpertyp", [](TDialogDriver& d) {
        d.Click(SnailType);
        d.Click(Ok);
    });
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
    J.Menu(*Main, {"Körper", "Neu"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    TKoerper* snail = scene->FindBody("Schnecke 1");
    ASSERT_TRUE(snail);
    EXPECT_EQ(Corners(*snail).size(), 3u * 2 * 70 * 10) << "3 windings, steps 70 x 10";
    // Copied while the project is open: the body pointers belong to the scene and must not be used
    // once it is closed.
    const auto knotCorners = Corners(*knot), snailCorners = Corners(*snail);

    const auto file = Dir / "formen.szn";
    J.Expect("Datei speichern als", [&](TDialogDriver& d) { d.TypePath(file); });
    J.Menu(*Main, {"Datei", "Projekt speichern unter..."});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    J.Menu(*Main, {"Datei", "Projekt schließen"});
    J.Settle();
    // With no scene left, the bodies found later can only come from the file.
    ASSERT_EQ(Main->Scene(), nullptr);

    J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(file); });
    J.Menu(*Main, {"Datei", "Projekt Öffnen..."});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    ASSERT_NE(Main->Scene(), nullptr);
    // Looked up again by name, as reopening builds new body objects.
    const TKoerper* knot2 = Main->Scene()->FindBody("Funktionskörper 1");
    const TKoerper* snail2 = Main->Scene()->FindBody("Schnecke 1");
    ASSERT_TRUE(knot2 && snail2);
    // Compared without a tolerance, so the file has to give back each coordinate exactly.
    EXPECT_EQ(Corners(*knot2), knotCorners);
    EXPECT_EQ(Corners(*snail2), snailCorners);
}

} // namespace
} // namespace ot

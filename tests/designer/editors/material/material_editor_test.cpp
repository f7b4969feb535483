// The material editor's editing side: what it shows of a material, the components, colours,
// shading and refraction index it edits on its working copy, and when that copy reaches the net.

#include "designer/editors/material/material_editor.h"
#include "resources/scenova/material_editor_resources.h"
#include "tests/designer/editors/material/material_editor_support.h"

namespace ot {
namespace {

using test::TDialogDriver;
using namespace scenova::MaterialControl;

// Runs the material editor on a TMaterial and compares the material with what was done in the
// dialog. The editor gets a pointer to the material but edits a copy, which is written back when
// it closes with IdOk and dropped when it closes with IdCancel. Run supplies a small sample
// library, whose path is the window's caption, and returns the closing result. A component's
// swatch, active box and selection button share one row offset, and the three colour bars show the
// selected component in percent.
constexpr int RedBar = 13201, GreenBar = 13202, BlueBar = 13203, PickerSwatch = 13207;
constexpr int OwnRow = 0, DiffuseRow = 1, SpecularRow = 2, TransparencyRow = 5;

class MaterialEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is saved to disk first because the editor is given its path.
        test::UseDesignerResources();
        Dir = J.TempDir();
        Library = test::WriteSampleLibrary(Dir / "proben.ofb");
    }
    // Runs the editor on the material with the sample library; the answer gets the dialog.
    int Run(TMaterial& material, const std::function<void(TDialogDriver&)>& answer) {
        TMaterialEditor editor(nullptr, &material, Library.string(), "", "", "");
        J.Expect(test::Caption(Library), answer);
        const int result = editor.Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        return result;
    }
    // Checked again after each change of component, since selecting another row must not unlock
    // the texturing controls.
    void ExpectTexturingOff(TDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(FirstSwatch + TexturingRow));
        EXPECT_FALSE(d.IsEnabled(FirstActive + TexturingRow));
        EXPECT_FALSE(d.IsEnabled(FirstComponent + TexturingRow));
        EXPECT_FALSE(d.IsEnabled(MappingOptions));
    }
    // Red, green and blue in percent, so a colour part of 0.5 reads 50.
    std::array<int, 3> PickerBars(TDialogDriver& d) {
        return {d.ScrollPos(RedBar), d.ScrollPos(GreenBar), d.ScrollPos(BlueBar)};
    }

    test::TJourney J;
    std::filesystem::path Dir, Library;
};

TEST_F(MaterialEditorTest, NewMaterialOpensOnSpecularAndOnlyTransparencyEditsTheIndex) {
    TMaterial material;
    const int result = Run(material, [&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_TRUE(d.IsChecked(FirstComponent + SpecularRow));
        EXPECT_EQ(PickerBars(d), (std::array<int, 3>{50, 50, 50}));
        EXPECT_EQ(d.Text(Refraction), "1.00");
        EXPECT_FALSE(d.IsEnabled(Refraction));
        EXPECT_TRUE(d.IsChecked(Gouraud));
        EXPECT_FALSE(d.IsChecked(Phong));
        // One entry per component row: diffuse, specular and row 3 start active.
        const std::array<bool, 6> active{false, true, true, true, false, false};
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(d.IsChecked(FirstActive + row), active[std::size_t(row)]) << row;
        EXPECT_EQ(d.FillColor(FirstSwatch + OwnRow), Colors::Black);
        // Half of 255 is 127.5, and the swatch cuts it down to 127.
        EXPECT_EQ(d.FillColor(FirstSwatch + DiffuseRow), (TColor{127, 127, 127}));
        ExpectTexturingOff(d);

        d.Click(FirstComponent + TransparencyRow);
        J.Settle();
        EXPECT_TRUE(d.IsEnabled(Refraction));
        ExpectTexturingOff(d);
        d.Click(FirstComponent + DiffuseRow);
        J.Settle();
        EXPECT_FALSE(d.IsEnabled(Refraction));
        ExpectTexturingOff(d);
        d.Click(IdOk);
    });
    EXPECT_EQ(result, IdOk);
    EXPECT_EQ(material, TMaterial{}) << "nothing edited, nothing changed";
}

TEST_F(MaterialEditorTest, RefractionIndexOutOfRangeOrNoNumberIsRefusedAndReset) {
    struct TCase {
        const char* Typed;
        const char* Message; // empty: accepted
        // Both limits, 1 and 10, are valid. After a refusal the stored value is 1.0, because the
        // field was reset to it.
        double Stored;
    };
    const TCase cases[] = {
        {"10", "", 10.0},
        {"1", "", 1.0},
        {"2.5 und mehr", "", 2.5},
        {"10.01", "Brechungszahl muß zwischen 1.0 und 10.0 liegen!", 1.0},
        {"0.5", "Brechungszahl muß zwischen 1.0 und 10.0 liegen!", 1.0},
        {"abc", "Fehlerhafte Eingabe!", 1.0},
        {"", "Fehlerhafte Eingabe!", 1.0},
    };
    for (const TCase& c : cases) {
        TMaterial material;
        const int result = Run(material, [&](TDialogDriver& d) {
            // The index field is disabled for the other components tried above, so transparency is
            // selected before typing.
            d.Click(FirstComponent + TransparencyRow);
            d.Fill(Refraction, c.Typed);
            if (*c.Message) {
                J.ExpectMessage("Fehler", c.Message);
                d.Click(IdOk);
                J.Settle();
                EXPECT_TRUE(d.Widget()->isVisible()) << c.Typed << ": the editor stays open";
                // The reset leaves a valid number behind, which is why the next Ok goes through
                // without new input.
                EXPECT_EQ(d.Text(Refraction), "1.0") << c.Typed;
            }
            // The first Ok for an accepted text, the second for a refused one.
            d.Click(IdOk);
        });
        EXPECT_EQ(result, IdOk) << c.Typed;
        EXPECT_DOUBLE_EQ(material.RefractionIndex, c.Stored) << c.Typed;
    }
}

TEST_F(MaterialEditorTest, ColourBarsEditTheCurrentComponentLinkedOrNotAndResetToHalf) {
    TMaterial material;
    // The percent bars cannot show these exactly: 0.333 reads 33 and 0.125 reads 13. Writing the
    // bars back would give 0.33 and 0.13.
    material.Component(TMaterial::Mirror).Color = {0.333, 0.25, 0.125};
    const int result = Run(material, [&](TDialogDriver& d) {
        d.Click(FirstComponent + DiffuseRow);
        J.Settle();
        d.ScrollTo(RedBar, 100);
        J.Settle();
        EXPECT_EQ(d.FillColor(FirstSwatch + DiffuseRow), (TColor{255, 127, 127}));

        d.Click(Linked);
        // Green goes from 50 to 30, a step of -20, and the link applies it to the others: red from
        // 100 to 80, blue from 50 to 30.
        d.ScrollTo(GreenBar, 30);
        J.Settle();
        EXPECT_EQ(PickerBars(d), (std::array<int, 3>{80, 30, 30})) << "linked bars move by as much";
        // 0.8 of 255 is 204; 0.3 of 255 is 76.5, cut to 76.
        EXPECT_EQ(d.FillColor(FirstSwatch + DiffuseRow), (TColor{204, 76, 76}));

        // A look at another component and back shows each one's own colour.
        d.Click(FirstComponent + TransparencyRow + 0);
        J.Settle();
        EXPECT_EQ(PickerBars(d), (std::array<int, 3>{50, 50, 50}));
        d.Click(FirstComponent + 4); // Verspiegelung, only looked at
        J.Settle();
        EXPECT_EQ(PickerBars(d), (std::array<int, 3>{33, 25, 13}));
        d.Click(FirstComponent + DiffuseRow);
        J.Settle();
        EXPECT_EQ(PickerBars(d), (std::array<int, 3>{80, 30, 30}));

        d.Click(FirstComponent + SpecularRow);
        d.Click(ResetColor);
        J.Settle();
        EXPECT_EQ(PickerBars(d), (std::array<int, 3>{50, 50, 50}));
        d.Click(Phong);
        // Both boxes toggle: specular starts active and the own colour inactive, so each click
        // reverses the default.
        d.Click(FirstActive + SpecularRow); // off
        d.Click(FirstActive + OwnRow);      // on
        d.Click(IdOk);
    });
    ASSERT_EQ(result, IdOk);
    // The bars' 80, 30 and 30 percent are stored as fractions of one.
    EXPECT_EQ(material.Component(TMaterial::Diffuse).Color, TVektor(0.8, 0.3, 0.3));
    EXPECT_EQ(material.Component(TMaterial::Specular).Color, TVektor(0.5, 0.5, 0.5));
    EXPECT_EQ(material.Component(TMaterial::Mirror).Color, TVektor(0.333, 0.25, 0.125))
        << "a colour only looked at keeps its precision";
    EXPECT_EQ(material.Shading, TShading::Phong);
    EXPECT_FALSE(material.Component(TMaterial::Specular).Active);
    EXPECT_TRUE(material.Component(TMaterial::OwnColor).Active);
}

TEST_F(MaterialEditorTest, CloseBoxAndEscLeaveTheMaterialAsItWas) {
    TMaterial material;
    const TMaterial before = material;
    const int result = Run(material, [&](TDialogDriver& d) {
        d.Click(FirstComponent + DiffuseRow);
        // Changes a colour and the shading first, so that a copy written back by mistake would
        // show.
        d.ScrollTo(RedBar, 0);
        d.Click(Phong);
        J.Settle();
        d.Escape();
    });
    EXPECT_EQ(result, IdCancel);
    EXPECT_EQ(material, before);
}

TEST_F(MaterialEditorTest, CloseFromTheMenuActsAsOk) {
    TMaterial material;
    const int result = Run(material, [&](TDialogDriver& d) {
        d.Click(Phong);
        // This way out returns IdOk and keeps the shading, where Escape in the test above discards
        // it.
        d.Menu({"Bibliothek", "Schließen"});
    });
    EXPECT_EQ(result, IdOk);
    EXPECT_EQ(material.Shading, TShading::Phong);
}

} // namespace
} // namespace ot

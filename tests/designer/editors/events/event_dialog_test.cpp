// The dialogs of the animation events: what they show, the values and frames they refuse, and
// that the event changes only when Ok accepts every field.

#include "core/animation/anim_event_list.h"
#include "core/scene/szene.h"
#include "designer/editors/events/event_dialog_editor.h"
#include "tests/designer/shell/dialog_checks.h"

#include <cmath>
#include <functional>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// Opens the parameter dialogs of translation, scaling and rotation events and compares the event
// before and after. Edit registers the answer, lets the event open its dialog through a
// TEventDialogEditor and returns the result once the dialog has closed. The range of valid frames
// comes from Scene, while the neighbours that may not be overlapped are the events of the same
// kind in List. Many tests pair a refused input, checked by Refuses, with a Cancel, and then look
// for traces of it in the event.
constexpr int Ok = 1, Cancel = 2;
constexpr int Start = 101, End = 102, X = 111, Y = 112, Z = 113, InvertX = 131, InvertY = 132;
constexpr const char* TranslationTitle = "Animationsparameter: Translation";
constexpr const char* ScalingTitle = "Animationsparameter: Skalierung";
constexpr const char* RotationTitle = "Animationsparameter: Rotation";
constexpr const char* BadFrame = "Unzulässiger Framewert";
constexpr const char* Overlap = "Überschneidung mit einem anderen Animationsereignis";

class EventDialogTest : public ::testing::Test {
protected:
    void SetUp() override { test::UseDesignerResources(); }

    // The list takes ownership and the reference points into it, so it dies with the Clear of that
    // kind. Frames are narrowed to 16 bits here; callers must pass values that fit.
    TAnimEvent& Add(TAnimEventKind kind, int start, int end, TVektor value) {
        auto event = MakeAnimEvent(kind);
        event->SetFrames(std::int16_t(start), std::int16_t(end));
        event->Value = value;
        return *List.Append(std::move(event));
    }

    TAnimEventEditor::TResult Edit(TAnimEvent& event, const char* title,
                                   std::function<void(TDialogDriver&)> answer) {
        // Must precede event.Edit, which does not return until the dialog has been answered.
        J.Expect(title, std::move(answer));
        TEventDialogEditor editor(nullptr, Scene);
        auto result = event.Edit(&editor);
        EXPECT_TRUE(J.AllExpectationsMet());
        return result;
    }

    // Fills the frames and values, presses Ok and expects the message (or none: the dialog closes).
    void Refuses(TDialogDriver& d, const char* message) {
        // The message box is answered while the click on Ok is still running, so it has to be
        // announced beforehand. The dialog being visible afterwards proves that Ok did not close
        // it.
        J.ExpectMessage("Fehler", message);
        d.Click(Ok);
        EXPECT_TRUE(d.Widget()->isVisible()) << message;
    }

    TJourney J;
    TSzene Scene;
    // The events are in no body of Scene. A test that adds several events of one kind at the same
    // frames has to clear them in between.
    TAnimEventList List;
};

TEST_F(EventDialogTest, ShowsFramesAndValuesOfEachKind) {
    // The values are picked to lose something at two decimals: 12.345678 shows as 12.35 and -0.004
    // as 0.00.
    auto& move = Add(TAnimEventKind::Translation, 2, 9, {100, -0.004, 12.345678});
    auto& scale = Add(TAnimEventKind::Scaling, 0, 4, {0.5, 2, 1});
    // Angles are stored in radians and shown in degrees: atan(1) is a quarter of pi, so these are
    // 90, 0 and -45 degrees.
    auto& turn = Add(TAnimEventKind::Rotation, 1, 3, {std::atan(1.0) * 2, 0, -std::atan(1.0)});
    Edit(move, TranslationTitle, [](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(Start), "2");
        EXPECT_EQ(d.Text(End), "9");
        EXPECT_EQ(d.Text(X), "100.00");
        EXPECT_EQ(d.Text(Y), "0.00") << "no sign on a value that rounds to zero";
        EXPECT_EQ(d.Text(Z), "12.35");
        EXPECT_NE(d.AllText().find("Vektor"), std::string::npos);
        EXPECT_NE(d.AllText().find("Splineeditor"), std::string::npos);
        d.Click(Cancel);
    });
    Edit(scale, ScalingTitle, [](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(X), "0.50");
        EXPECT_EQ(d.Text(Y), "2.00");
        EXPECT_NE(d.AllText().find("Faktoren"), std::string::npos);
        d.Click(Cancel);
    });
    Edit(turn, RotationTitle, [](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(X), "90.00");
        EXPECT_EQ(d.Text(Z), "-45.00");
        EXPECT_NE(d.AllText().find("Rotationswinkel"), std::string::npos);
        EXPECT_NE(d.AllText().find("Invertieren"), std::string::npos);
        d.Click(Cancel);
    });
    EXPECT_DOUBLE_EQ(move.Value.c, 12.345678) << "Cancel keeps the unrounded value";

    // Ok keeps what the fields show rounded while the user leaves them alone, also after an
    // inversion; a field typed into takes the typed value.
    Edit(move, TranslationTitle, [](TDialogDriver& d) {
        d.Fill(Start, "3");
        // 0.004 would show as 0.00, yet it is stored as typed. Z is left alone and must stay
        // 12.345678, not become the 12.35 on display.
        d.Fill(Y, "0.004");
        d.Click(Ok);
    });
    EXPECT_EQ(move.Value, (TVektor{100, 0.004, 12.345678}));
    Edit(turn, RotationTitle, [](TDialogDriver& d) {
        // 131 + 2 is 133, the id after InvertY; it inverts Z, as the change from -45.00 to 45.00
        // shows.
        d.Click(131 + 2);
        EXPECT_EQ(d.Text(Z), "45.00");
        d.Click(Ok);
    });
    EXPECT_DOUBLE_EQ(turn.Value.a, std::atan(1.0) * 2);
    // The inversion worked on the stored angle; reading the displayed text back could have cost
    // digits.
    EXPECT_DOUBLE_EQ(turn.Value.c, std::atan(1.0));
}

TEST_F(EventDialogTest, FramesMustLieInTheSceneAndStartBeforeTheEnd) {
    // A fresh scene accepts frames 0 to 14, so 15 is refused. The start must lie strictly below
    // the end: 3 and 3 fail, 3 and 4 pass.
    struct TCase {
        const char *StartText, *EndText;
        bool Accepted;
        // Read for accepted cases alone; a refused case expects the frames 1 and 2 that the event
        // began with.
        int StoredStart, StoredEnd;
    } const cases[] = {
        {"3", "3", false, 0, 0},
        {"3", "4", true, 3, 4},
        {"0", "15", false, 0, 0},
        {"0", "14", true, 0, 14},
        {"-1", "5", false, 0, 0},
        {"5", "2", false, 0, 0},
        // "%d" reads the leading number; a field without one keeps the frame.
        {"6 Frames", "9x", true, 6, 9},
        {"", "9", true, 1, 9},
        {"100000", "5", false, 0, 0},
    };
    for (const auto& c : cases) {
        // The start frame 1 is also what remains when the start field holds no number, which gives
        // 1 to 9 in that case.
        auto& event = Add(TAnimEventKind::Translation, 1, 2, {});
        auto result = Edit(event, TranslationTitle, [&](TDialogDriver& d) {
            d.Fill(Start, c.StartText);
            d.Fill(End, c.EndText);
            if (c.Accepted) {
                d.Click(Ok);
                return;
            }
            Refuses(d, BadFrame);
            EXPECT_EQ(d.Text(Start), c.StartText) << "the typed text stays";
            d.Click(Cancel);
        });
        // The trace covers the checks from here to the end of the pass, not those made inside the
        // dialog.
        SCOPED_TRACE(std::string(c.StartText) + " " + c.EndText);
        EXPECT_EQ(result, c.Accepted ? TAnimEventEditor::TResult::Ok : TAnimEventEditor::TResult::Cancel);
        EXPECT_EQ(event.Start, c.Accepted ? c.StoredStart : 1);
        EXPECT_EQ(event.End, c.Accepted ? c.StoredEnd : 2);
        // Destroys the event behind the reference. Left in place, it would be a neighbour of the
        // next case's event and could cause an overlap refusal.
        List.Translations().Clear();
    }
}

TEST_F(EventDialogTest, NeighboursMayTouchButNotOverlap) {
    Add(TAnimEventKind::Scaling, 1, 5, {1, 1, 1});
    auto& middle = Add(TAnimEventKind::Scaling, 6, 8, {2, 2, 2});
    Add(TAnimEventKind::Scaling, 10, 12, {1, 1, 1});
    struct TCase {
        const char *StartText, *EndText;
        bool Accepted;
    } const cases[] = {{"4", "8", false}, {"6", "11", false}, {"5", "10", true}};
    for (const auto& c : cases) {
        // The refused cases leave the event at 6 to 8, so the cases can share one event; the
        // accepted one must stay last.
        Edit(middle, ScalingTitle, [&](TDialogDriver& d) {
            d.Fill(Start, c.StartText);
            d.Fill(End, c.EndText);
            d.Fill(X, "3");
            if (c.Accepted) return d.Click(Ok);
            Refuses(d, Overlap);
            d.Click(Cancel);
        });
    }
    EXPECT_EQ(middle.Start, 5);
    EXPECT_EQ(middle.End, 10);
    EXPECT_EQ(middle.Value.a, 3);
}

TEST_F(EventDialogTest, ARefusedOkThenCancelLeavesTheEventAsItWas) {
    Add(TAnimEventKind::Translation, 0, 4, {});
    auto& move = Add(TAnimEventKind::Translation, 5, 9, {1, 2, 3});
    Edit(move, TranslationTitle, [&](TDialogDriver& d) {
        d.Fill(Start, "3");
        d.Fill(X, "50");
        Refuses(d, Overlap);
        // 6 clears the overlap with 0 to 4, so the second refusal is due to the end frame 20
        // alone, which lies past the scene's last frame 14.
        d.Fill(Start, "6");
        d.Fill(End, "20");
        Refuses(d, BadFrame);
        d.Click(Cancel);
    });
    EXPECT_EQ(move.Start, 5);
    EXPECT_EQ(move.End, 9);
    EXPECT_EQ(move.Value, (TVektor{1, 2, 3}));

    auto& scale = Add(TAnimEventKind::Scaling, 0, 4, {1.5, 1.5, 1.5});
    Edit(scale, ScalingTitle, [&](TDialogDriver& d) {
        d.Fill(X, "2");
        d.Fill(Y, "0");
        Refuses(d, "Faktoren müssen größer als 0 sein!");
        d.Click(Cancel);
    });
    EXPECT_EQ(scale.Value, (TVektor{1.5, 1.5, 1.5})) << "the first factor was not stored before the refusal";
}

TEST_F(EventDialogTest, ValuesAreStoredAsTypedAndFactorsMustBePositive) {
    auto& move = Add(TAnimEventKind::Translation, 0, 4, {7, 8, 9});
    Edit(move, TranslationTitle, [](TDialogDriver& d) {
        d.Fill(X, "12.345678");
        // Exponents are read as well: -1e2 is stored as -100.
        d.Fill(Y, "-1e2");
        d.Fill(Z, "abc");
        d.Click(Ok);
    });
    EXPECT_EQ(move.Value, (TVektor{12.345678, -100, 9})) << "a field without a number keeps its value";
    // So does one beyond the range that scenes may hold; the limit itself is a number.
    Edit(move, TranslationTitle, [](TDialogDriver& d) {
        d.Fill(X, "1e308");
        d.Fill(Y, "-2e7");
        d.Fill(Z, "1e7");
        d.Click(Ok);
    });
    // X and Y still hold the results of the first edit, since 1e308 and -2e7 were out of range; Z
    // took the limit 1e7.
    EXPECT_EQ(move.Value, (TVektor{12.345678, -100, 1e7}));

    struct TCase {
        // 0.00001 is refused although it is positive, so the smallest accepted factor lies
        // somewhat above zero.
        const char* Text;
        bool Accepted;
    } const factors[] = {{"0", false}, {"-2", false}, {"0.00001", false}, {"0.5", true}};
    for (const auto& c : factors) {
        auto& scale = Add(TAnimEventKind::Scaling, 0, 4, {1, 1, 1});
        Edit(scale, ScalingTitle, [&](TDialogDriver& d) {
            d.Fill(Z, c.Text);
            if (c.Accepted) return d.Click(Ok);
            Refuses(d, "Faktoren müssen größer als 0 sein!");
            d.Click(Cancel);
        });
        EXPECT_EQ(scale.Value.c, c.Accepted ? 0.5 : 1.0) << c.Text;
        // The next case adds an event at the same frames 0 to 4.
        List.Scalings().Clear();
    }
}

TEST_F(EventDialogTest, RotationTakesDegreesWithinAFullTurnAndInverts) {
    struct TCase {
        // The limits themselves are valid. Unlike a translation, a rotation refuses a field
        // without a number and does not keep the old value.
        const char* Text;
        const char* Message; // null: accepted
    } const cases[] = {{"360", nullptr},
                       {"-360", nullptr},
                       {"360.5", "Winkel muß zwischen -360.000° und +360.000° liegen!"},
                       {"", "Fehlerhafte Eingabe!"},
                       {"Grad", "Fehlerhafte Eingabe!"}};
    for (const auto& c : cases) {
        auto& turn = Add(TAnimEventKind::Rotation, 0, 4, {});
        Edit(turn, RotationTitle, [&](TDialogDriver& d) {
            d.Fill(Y, c.Text);
            if (!c.Message) return d.Click(Ok);
            Refuses(d, c.Message);
            // The inversion reads the fields first, just as Ok does, so the bad Y raises its
            // message a second time and needs a second expectation.
            J.ExpectMessage("Fehler", c.Message);
            d.Click(InvertX);
            EXPECT_EQ(d.Text(X), "0.00") << "a refused field stops the inversion";
            d.Click(Cancel);
        });
        // Degrees times atan(1) / 45 gives radians: 360 becomes two pi. The text is converted for
        // accepted cases alone.
        EXPECT_DOUBLE_EQ(turn.Value.b, c.Message ? 0.0 : std::atof(c.Text) * std::atan(1.0) / 45.0) << c.Text;
        List.Rotations().Clear();
    }

    auto& turn = Add(TAnimEventKind::Rotation, 0, 4, {0.25, 0, 0});
    Edit(turn, RotationTitle, [](TDialogDriver& d) {
        d.Fill(X, "90");
        d.Click(InvertY);
        // Inverting Y rewrote the other fields too: the typed 90 now reads 90.00. The zero in Y
        // gains no minus sign.
        EXPECT_EQ(d.Text(X), "90.00");
        EXPECT_EQ(d.Text(Y), "0.00");
        d.Click(InvertX);
        EXPECT_EQ(d.Text(X), "-90.00");
        d.Click(Cancel);
    });
    // Invertieren changes the dialog's own angles; the event gets them with Ok, as the last edit
    // below shows.
    EXPECT_EQ(turn.Value.a, 0.25) << "Invertieren and Cancel leave the angles as they were";

    Edit(turn, RotationTitle, [](TDialogDriver& d) {
        d.Fill(X, "90");
        d.Click(Ok);
    });
    EXPECT_NEAR(turn.Value.a, 1.5707963267948966, 1e-15);
    Edit(turn, RotationTitle, [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(X), "90.00");
        d.Click(InvertX);
        d.Click(Ok);
    });
    EXPECT_NEAR(turn.Value.a, -1.5707963267948966, 1e-15);
}

TEST_F(EventDialogTest, ANewEventOutsideAListChecksOnlyItsRange) {
    // The event is never appended, so this pointer keeps owning it. Inside List, 2 to 29 would
    // collide with the event at 0 to 10.
    auto event = MakeAnimEvent(TAnimEventKind::Translation);
    Add(TAnimEventKind::Translation, 0, 10, {});
    // With 30 frames the last valid one is 29, which the fresh scene would have refused.
    Scene.FrameCount = 30;
    auto result = Edit(*event, TranslationTitle, [](TDialogDriver& d) {
        d.Fill(Start, "2");
        d.Fill(End, "29");
        d.Click(Ok);
    });
    EXPECT_EQ(result, TAnimEventEditor::TResult::Ok);
    EXPECT_EQ(event->End, 29);
}

} // namespace
} // namespace ot

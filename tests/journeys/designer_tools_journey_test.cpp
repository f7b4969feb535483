// Scenova's mouse tools as a user meets them: every primitive made with the new-body dialog, one
// of them moved, scaled and turned with the transform frame in the three views, zoomed and with
// the grid, the scene saved and read back; a light and the camera dragged with the camera window
// following.

#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "resources/scenova/scenova_commands.h"
#include "tests/journeys/scenova_journey.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;

constexpr int Ok = 1;

class ToolsJourney : public test::ScenovaJourney {
protected:
    void SetUp() override {
        ScenovaJourney::SetUp();
        View = SceneWindow();
        ASSERT_NE(View, nullptr);
    }
    // The body of the new-body dialog's type, with the values typed into its two edits.
    void NewBody(int type, const char* value1 = nullptr, const char* value2 = nullptr) {
        J.Expect("Körpertyp", [=](TDialogDriver& d) {
            d.Click(type);
            if (value1) d.Fill(182, value1);
            if (value2) d.Fill(186, value2);
            d.Click(Ok);
        });
        J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
        J.Menu(*Main, {"Körper", "Neu"});
        J.Settle();
    }
    TPoint At(TVektor2D p) { return View->WorldToScreen(p); }
    // Where the tools see the mouse that was put at p: snapped to the grid, on a whole pixel.
    TVektor2D Mouse(TVektor2D p) {
        const TVektor2D snapped = View->SnapToGrid(View->ScreenToWorld(At(p)), TGridKind::Fine);
        return View->ScreenToWorld(View->WorldToScreen(snapped));
    }
    void Drag(TVektor2D from, TVektor2D to) {
        J.Drag(*View, At(from), At(to));
        J.Settle();
    }

    TSZNWindow* View = nullptr;
};

std::vector<TVektor> Vertices(TKoerper& body) {
    std::vector<TVektor> v;
    for (const TNetz& net : static_cast<TNetzKoerper&>(body).Nets)
        for (const TPunkt& p : net.Vertices()) v.push_back(p.Position);
    return v;
}

TEST_F(ToolsJourney, PrimitivesMadeAndDraggedKeepTheirGeometryThroughSaveAndLoad) {
    View->SetClientSize(700, 500);
    View->Send(TToOriginMsg{});
    const int types[] = {102, 103, 104, 105, 106, 107, 108, 109, 110};
    for (int type : types) NewBody(type);
    NewBody(111, "60", "30"); // a pyramid 60 high over a base of corners 30 from its axis
    TSzene& scene = *Main->Scene();
    const TVektor p0 = View->GetViewCenter3D();
    ASSERT_EQ(scene.Bodies.Size(), 10u);
    TKoerper& pyramid = *scene.Bodies.First();
    EXPECT_EQ(pyramid.Name, "Pyramide 1");
    for (TKoerper& b : scene.Bodies) {
        EXPECT_NEAR((b.GetCenter() - p0).Length(), 0, 1e-9)
            << b.Name << " lies on the point in the middle of the view";
    }

    // Zoomed in, with a grid of 10 world units without subdivisions to snap to.
    J.Expect("Gitteroptionen", [](TDialogDriver& d) {
        d.Fill(121, "0");
        d.Fill(131, "0");
        d.Click(141);
        d.Click(Ok);
    });
    J.Menu(*Main, {"Optionen", "Gitteroptionen ..."});
    J.Menu(*Main, {"Fenster", "Vergrößerung", "Vergrößern"});
    J.Settle();
    ASSERT_TRUE(View->GridOptions().Snap);
    ASSERT_EQ(View->Zoom(), 2.0);

    // The pyramid heads the body list, so a click on the bodies marks it.
    const std::vector<TVektor> original = Vertices(pyramid);
    J.Click(*View, At({10.0, 10.0}));
    ASSERT_TRUE(View->Marks().Contains(&pyramid));
    // Front view: moved by (30, 20) from inside the frame, the points snapping to the grid.
    Drag({11.0, 9.0}, {41.0, 31.0});
    // Side view (z, y): the corner at (30, 50) dragged out by 30 doubles the pyramid about its centre.
    J.Menu(*Main, {"Fenster", "Ansicht", "YZ-Ansicht (Links)"});
    J.Settle();
    Drag({30.0, 50.0}, {60.0, 50.0});
    // Top view (x, z): the right edge turned a quarter about the centre (30, 0) towards +z.
    J.Menu(*Main, {"Fenster", "Ansicht", "XZ-Ansicht (Oben)"});
    J.Settle();
    ASSERT_NE(View->Frame(), nullptr);
    View->Frame()->Command(scenova::Cmd::RotateMode);
    Drag({90.0, 0.0}, {30.0, 60.0});

    // What the drags meant: moved by (30, 20, 0), doubled about its centre c, then turned about
    // the vertical through c by the angle from the pressed edge to the mouse, which the top view
    // shows counter-clockwise from +x towards +z: a turn of -angle about +y.
    const TVektor c = p0 + TVektor{30, 20, 0};
    const TVektor2D pivot{c.a, c.c};
    const TVektor2D s = Mouse({90.0, 0.0}) - pivot, q = Mouse({30.0, 60.0}) - pivot;
    const double angle = std::atan2(s.a * q.b - s.b * q.a, s.a * q.a + s.b * q.b);
    EXPECT_NEAR(angle, geom::Pi / 2, 0.05) << "about a quarter turn";
    const double t = -angle;
    std::vector<TVektor> want;
    for (TVektor p : original) {
        const TVektor d = (p + TVektor{30, 20, 0} - c) * 2;
        want.push_back(
            c + TVektor{d.a * std::cos(t) + d.c * std::sin(t), d.b, -d.a * std::sin(t) + d.c * std::cos(t)});
    }
    auto expectGeometry = [&](TKoerper& body, const char* when) {
        const std::vector<TVektor> got = Vertices(body);
        ASSERT_EQ(got.size(), want.size()) << when;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR((got[i] - want[i]).Length(), 0, 1e-9) << when << ", vertex " << i;
    };
    expectGeometry(pyramid, "after the drags");
    EXPECT_TRUE(Main->IsModified());

    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "pyramide"); });
    J.Menu(*Main, {"Datei", "Projekt speichern unter..."});
    ASSERT_TRUE(Main->LoadScene(Dir / "pyramide.szn"));
    J.Settle();
    TKoerper* again = Main->Scene()->FindBody("Pyramide 1");
    ASSERT_NE(again, nullptr);
    expectGeometry(*again, "read back");
}

TEST_F(ToolsJourney, LightAndCameraDraggedWithTheCameraWindowFollowing) {
    NewBody(103); // a cube for the camera to look at
    J.Menu(*Main, {"Kamera", "Kamerafenster öffnen"});
    J.Menu(*Main, {"Fenster", "Nebeneinander"});
    J.Settle();
    TWindow* cameraWindow = Main->CameraWindow();
    ASSERT_NE(cameraWindow, nullptr);
    View = SceneWindow();
    Main->ActivateChild(*View);
    View->Send(TToOriginMsg{});
    J.Settle();

    TSzene& scene = *Main->Scene();
    auto& light = static_cast<TLichtquelle&>(*scene.Lights.First());
    const TVektor l0 = light.GetPosition(); // (90, 90, 90)
    J.Click(*View, At({l0.a, l0.b}));
    ASSERT_NE(View->LightHandle(0), nullptr);
    ASSERT_TRUE(View->LightHandle(0)->IsActive()) << "a click on the light's mark starts its editing";
    Drag({l0.a, l0.b}, {l0.a - 30, l0.b + 20});
    const TVektor l1 = light.GetPosition();
    EXPECT_NEAR(l1.a - l0.a, -30, 1.0);
    EXPECT_NEAR(l1.b - l0.b, 20, 1.0);
    EXPECT_EQ(l1.c, l0.c);
    View->LightHandle(0)->End();

    const QImage before = J.Grab(*cameraWindow);
    const TVektor c0 = scene.Camera.GetPosition(); // (100, 100, 100)
    J.Click(*View, At({c0.a, c0.b}));
    ASSERT_TRUE(View->CameraHandle()->IsActive());
    Drag({c0.a, c0.b}, {c0.a + 40, c0.b - 60});
    const TVektor c1 = scene.Camera.GetPosition();
    EXPECT_NEAR(c1.a - c0.a, 40, 1.0);
    EXPECT_NEAR(c1.b - c0.b, -60, 1.0);
    View->CameraHandle()->End();
    J.Settle();
    EXPECT_NE(J.Grab(*cameraWindow), before) << "the camera window shows the moved camera";

    // No trails: the view as it is equals the view painted afresh.
    const QImage shown = J.Grab(*View);
    View->InvalidateScene();
    J.Settle();
    EXPECT_EQ(J.Grab(*View), shown);
}

} // namespace
} // namespace ot

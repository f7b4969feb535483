/*
 * Assembles the concrete tool bars from the button and group tables in the resources. Each
 * constructor first lets TSpeedBar set up the window, then appends its buttons, then registers the
 * groups whose commands open popups. Apart from the spline bars, which filter a shared table, the
 * bars differ only in the tables they name. MakeModeBar picks the docked bar that belongs to a
 * window mode.
 */
#include "designer/shell/tool_bars.h"

namespace ot {

using namespace scenova;

TMainBar::TMainBar(TWindow* parent, std::string_view title, bool docked) : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::Main());
}

TSceneBar::TSceneBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::Scene());
    AddGroup(Groups::View());
    AddGroup(Groups::Zoom());
    AddGroup(Groups::Dimension());
}

// Has the same three groups as the scene bar and differs from it in the button table alone.
TSceneScriptBar::TSceneScriptBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::SceneScript());
    AddGroup(Groups::View());
    AddGroup(Groups::Zoom());
    AddGroup(Groups::Dimension());
}

TMeshBar::TMeshBar(TWindow* parent, std::string_view title, bool docked) : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::Mesh());
    AddGroup(Groups::View());
    AddGroup(Groups::Zoom());
    AddGroup(Groups::Dimension());
    // The mesh bar asks for this group with true, the spline bars with false; the rest of the
    // marking setup is shared.
    AddGroup(Groups::Marking(true));
    AddGroup(Groups::NewElements());
    AddGroup(Groups::MeshDelete());
}

// Serves both spline bars from the one 3D table, so a button added there reaches the 2D bar too if
// SplineButtonIn2D accepts its index.
TSplineBar::TSplineBar(TWindow* parent, std::string_view title, bool docked, int dimension)
    : TSpeedBar(parent, title, docked) {
    auto buttons = Bars::Spline3D();
    // The index passed to the filter is the position in the 3D table, not in the finished bar: if
    // entry 3 is left out in 2D, entry 4 lands in cell 3.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (dimension == 3 || Bars::SplineButtonIn2D(i)) AddButton(buttons[i]);
    // The grid is set once the filter has settled the number of buttons; 15 of them make one row
    // 360 pixels wide.
    SetGrid(Count(), 1);
    // The groups are registered alike for both dimensions, whichever buttons the loop kept.
    AddGroup(Groups::View());
    AddGroup(Groups::Zoom());
    AddGroup(Groups::Dimension());
    AddGroup(Groups::Marking(false));
    AddGroup(Groups::PointInput());
    AddGroup(Groups::NewElements());
    AddGroup(Groups::SplineDelete());
}

TSpline2DBar::TSpline2DBar(TWindow* parent, std::string_view title, bool docked)
    : TSplineBar(parent, title, docked, 2) {}

TSpline3DBar::TSpline3DBar(TWindow* parent, std::string_view title, bool docked)
    : TSplineBar(parent, title, docked, 3) {}

TCameraWindowBar::TCameraWindowBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::CameraWindow());
    AddGroup(Groups::CameraMode());
    AddGroup(Groups::DepthOfField());
}

TScriptBar::TScriptBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::Script());
    AddGroup(Groups::View());
    AddGroup(Groups::Zoom());
    AddGroup(Groups::Dimension());
    AddGroup(Groups::NewAction());
}

TCameraEditorBar::TCameraEditorBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::CameraEditor());
    // The same group as in the camera window bar, but without the camera mode group beside it.
    AddGroup(Groups::DepthOfField());
}

TLightEditorBar::TLightEditorBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::LightEditor());
    AddGroup(Groups::LightKind());
    AddGroup(Groups::RangeLimit());
}

TTransformEditorBar::TTransformEditorBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::TransformEditor());
    AddGroup(Groups::MoveRotate());
    AddGroup(Groups::Scaling());
}

// This bar and the two clipboard bars below register no groups, so they add no popups of
// alternatives.
TAnimSplineBar::TAnimSplineBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::AnimSpline());
}

TClipboardBar::TClipboardBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::Clipboard());
}

TMainClipboardBar::TMainClipboardBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked) {
    AddButtons(Bars::MainClipboard());
}

// The bar is created as a child of the frame, and the caller gets a plain pointer that it must not
// delete.
TSpeedBar* MakeModeBar(TWindow& frame, int mode) {
    constexpr std::string_view Title = "Tools";
    // The cast takes any int, and a value without a case leaves the switch for the null return. As
    // there is no default, compilers can warn when a new enumerator is not handled.
    switch (static_cast<TWindowMode>(mode)) {
    case TWindowMode::None:
        return &MakeWindow<TMainBar>(&frame, Title, true);
    case TWindowMode::Scene:
        return &MakeWindow<TSceneBar>(&frame, Title, true);
    case TWindowMode::Mesh:
        return &MakeWindow<TMeshBar>(&frame, Title, true);
    case TWindowMode::Spline2D:
        return &MakeWindow<TSpline2DBar>(&frame, Title, true);
    case TWindowMode::Spline3D:
        return &MakeWindow<TSpline3DBar>(&frame, Title, true);
    case TWindowMode::Camera:
        return &MakeWindow<TCameraWindowBar>(&frame, Title, true);
    case TWindowMode::Script:
        return &MakeWindow<TScriptBar>(&frame, Title, true);
    case TWindowMode::SceneScript:
        return &MakeWindow<TSceneScriptBar>(&frame, Title, true);
    }
    return nullptr;
}

} // namespace ot

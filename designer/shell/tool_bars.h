#pragma once
// The concrete tool bars: the one docked under the menu for each window mode, the floating bars
// of the views' editing tools, the bar of the speed-curve dialog and the two clipboard bars.
// Each fills the button table of TSpeedBar and answers its groups of alternatives.

#include "designer/shell/speed_bar.h"
#include "designer/shell/workspace.h"

#include <memory>

namespace ot {

class TMainBar : public TSpeedBar {
public:
    TMainBar(TWindow* parent, std::string_view title, bool docked);
};

class TSceneBar : public TSpeedBar {
public:
    TSceneBar(TWindow* parent, std::string_view title, bool docked);
};

class TSceneScriptBar : public TSpeedBar {
public:
    TSceneScriptBar(TWindow* parent, std::string_view title, bool docked);
};

class TMeshBar : public TSpeedBar {
public:
    TMeshBar(TWindow* parent, std::string_view title, bool docked);
};

// The spline bars; the 2D one has no view and no dimension button.
class TSplineBar : public TSpeedBar {
public:
    TSplineBar(TWindow* parent, std::string_view title, bool docked, int dimension);
};

class TSpline2DBar : public TSplineBar {
public:
    TSpline2DBar(TWindow* parent, std::string_view title, bool docked);
};

class TSpline3DBar : public TSplineBar {
public:
    TSpline3DBar(TWindow* parent, std::string_view title, bool docked);
};

class TCameraWindowBar : public TSpeedBar {
public:
    TCameraWindowBar(TWindow* parent, std::string_view title, bool docked);
};

class TScriptBar : public TSpeedBar {
public:
    TScriptBar(TWindow* parent, std::string_view title, bool docked);
};

class TCameraEditorBar : public TSpeedBar {
public:
    TCameraEditorBar(TWindow* parent, std::string_view title, bool docked);
};

class TLightEditorBar : public TSpeedBar {
public:
    TLightEditorBar(TWindow* parent, std::string_view title, bool docked);
};

class TTransformEditorBar : public TSpeedBar {
public:
    TTransformEditorBar(TWindow* parent, std::string_view title, bool docked);
};

class TAnimSplineBar : public TSpeedBar {
public:
    TAnimSplineBar(TWindow* parent, std::string_view title, bool docked);
};

class TClipboardBar : public TSpeedBar {
public:
    TClipboardBar(TWindow* parent, std::string_view title, bool docked);
};

class TMainClipboardBar : public TSpeedBar {
public:
    TMainClipboardBar(TWindow* parent, std::string_view title, bool docked);
};

// The docked bar of a window mode, made with the main window as parent and owned by the
// layer; null for a mode outside the table.
TSpeedBar* MakeModeBar(TWindow& frame, int mode);

} // namespace ot

#pragma once
// The spline windows: a planar Bezier spline edited in a coordinate window. Clicks add nodes,
// select them and drag a node's point or one of its two handles (with the left button the other
// handle keeps its angle, with the right button the handles move apart); commands insert and
// delete nodes, smooth the spline, make it polygonal, close it or replace it by a circle or a
// spiral. TSplineWindow holds the editing; TSpline2DWindow supplies the planar geometry and the
// drawing of nodes, handles and segments over the window's picture.

#include "core/geometry/spline_2d.h"
#include "designer/views/koo_window.h"

namespace ot {

class TSplineWindow : public TKooWindow {
public:
    enum class TInputMode { Pointer = 1, PointInput = 2 };
    // What of a node a point hits: its point, the tip of handle 1 or of handle 2.
    enum class THit { Point = 1, HandleIn = 2, HandleOut = 3 };
    enum class TDrag { None = 0, HandleIn = 1, HandleOut = 2 };

    // A point hits a node's point or handle tip within this many pixels on both axes.
    static constexpr int HitPixels = 3;
    // The templates: a closed circle of this many nodes and an open spiral of that many.
    static constexpr int CircleNodes = 10, CircleKind = 1;
    static constexpr int SpiralNodes = 40, SpiralKind = 3;
    // Marking modes 0..3, mirrored to the tool bar by these commands.
    static constexpr int MarkingModes = 4;

    TSpline2D& Spline() const { return *SplinePtr; }
    TSplineNode2D* CurrentNode() const { return Current; }
    TInputMode InputMode() const { return Input; }
    int MarkingMode() const { return Marking; }
    bool DraggingPoint() const { return DragPoint; }
    TDrag DraggedHandle() const { return DragHandle; }
    // When set, the first and the last node can be neither moved nor deleted.
    bool FixedEnds() const { return Fixed; }

    void SetupWindow() override;
    void Activated(bool active) override;

    // ---- the editing hooks of the concrete windows
    // Grays or enables the node commands after the current node changed.
    virtual void UpdateCommands();
    // Takes the handle display off the current node; no node is current then.
    virtual void Deselect();
    // The curve point of a point of the view; the base has no geometry and gives (0, 0).
    virtual TVektor2D ToCurvePoint(const TVektor2D& p) const {
        (void)p;
        return {};
    }
    virtual bool HitTest(const TVektor2D& p, const TSplineNode2D& node, THit what) const {
        (void)p, (void)node, (void)what;
        return false;
    }
    // Draws every node and segment; the current node with its handles.
    virtual void DrawSpline(TSurface& s) const;
    virtual void DrawNode(TSurface& s, const TSplineNode2D& node, bool handles, bool segments) const {
        (void)s, (void)node, (void)handles, (void)segments;
    }
    virtual void DrawNodeMark(TSurface& s, const TSplineNode2D& node) const { (void)s, (void)node; }
    virtual void DrawCurrentMark(TSurface& s, const TSplineNode2D& node) const { (void)s, (void)node; }
    virtual void DrawSegment(TSurface& s, const TVektor2D& p0, const TVektor2D& c1, const TVektor2D& c2,
                             const TVektor2D& p3) const {
        (void)s, (void)p0, (void)c1, (void)c2, (void)p3;
    }
    // Appends a node at the end of the chain.
    virtual void AppendNode(const TVektor2D& p);

    // ---- commands, callable from code
    void CmMarkingMode(int mode, bool rubberBands);
    void CmClearMarking();
    void CmInsertBefore();
    void CmInsertAfter();
    void CmRubberBandsOn();
    void CmRubberBandsOff();
    void CmSmooth();
    void CmPolygonal();
    void CmClosed();
    void CmPointerMode();
    void CmPointInputMode();
    void CmDelete();
    void CmCircle();
    void CmSpiral();

    // The nodes before and after the node along the chain; for a closed spline the last node
    // precedes the first and the first follows the last.
    TSplineNode2D* Before(const TSplineNode2D& node) const;
    TSplineNode2D* After(const TSplineNode2D& node) const;
    bool IsEnd(const TSplineNode2D& node) const;

protected:
    // The spline is borrowed and must outlive the window.
    TSplineWindow(TWindow* parent, TWorkspace* workspace, TSpline2D& spline, TWindowStyle style,
                  bool broadcast);

    void WMLButtonDown(TMouseEvent& e) override;
    void WMRButtonDown(TMouseEvent& e) override;
    void WMMouseMove(TMouseEvent& e) override;
    void WMLButtonUp(TMouseEvent& e) override;
    void WMRButtonUp(TMouseEvent& e) override;
    void PaintTools(TSurface& surface, TRect update) override;

    // The previous and next node in the chain, without closing the spline (the copy of the
    // first node that evaluation appends to a closed spline is no node of the window).
    TSplineNode2D* PrevInChain(const TSplineNode2D& node) const;
    TSplineNode2D* NextInChain(const TSplineNode2D& node) const;
    // Drops the copy of the first node that evaluation appends to a closed spline, so that the
    // chain holds the user's nodes only; every change of the nodes starts with it.
    void PrepareChange();
    // The menu check of command 255 follows the closed flag.
    void ShowClosed();
    void SetCurrent(TSplineNode2D* node) { Current = node; }
    void SetFixedEnds(bool fixed) { Fixed = fixed; }
    void Repaint() { RedrawTools(); }

    bool DragPoint = false;
    TDrag DragHandle = TDrag::None;

private:
    void ButtonDown(TMouseEvent& e);
    void InsertBetween(TSplineNode2D& a, TSplineNode2D& b);

    TSpline2D* SplinePtr;
    TSplineNode2D* Current = nullptr;
    TInputMode Input = TInputMode::Pointer;
    int Marking = 0;
    bool Fixed = false;
};

class TSpline2DWindow : public TSplineWindow {
public:
    // The 2D spline window as a document window of the main window.
    TSpline2DWindow(TWindow* parent, TWorkspace* workspace, TSpline2D& spline)
        : TSpline2DWindow(parent, workspace, spline, TWindowStyle::MdiChild, true) {}

    void Activated(bool active) override;

    TVektor2D ToCurvePoint(const TVektor2D& p) const override { return p; }
    bool HitTest(const TVektor2D& p, const TSplineNode2D& node, THit what) const override;
    void DrawNode(TSurface& s, const TSplineNode2D& node, bool handles, bool segments) const override;
    void DrawNodeMark(TSurface& s, const TSplineNode2D& node) const override;
    void DrawCurrentMark(TSurface& s, const TSplineNode2D& node) const override;
    void DrawSegment(TSurface& s, const TVektor2D& p0, const TVektor2D& c1, const TVektor2D& c2,
                     const TVektor2D& p3) const override;

    // The number of straight pieces that draw a segment: from the size of its cubic's second
    // derivative terms, at least one.
    static int SegmentSteps(const TVektor2D& p0, const TVektor2D& c1, const TVektor2D& c2,
                            const TVektor2D& p3);

protected:
    TSpline2DWindow(TWindow* parent, TWorkspace* workspace, TSpline2D& spline, TWindowStyle style,
                    bool broadcast);

    void WMMouseMove(TMouseEvent& e) override;

private:
    // Moves the dragged handle's tip to p; coupled keeps the angle between the handles and
    // lengthens the other handle by as much as the dragged one grew.
    void DragHandleTo(TSplineNode2D& node, const TVektor2D& p, bool coupled);
};

} // namespace ot

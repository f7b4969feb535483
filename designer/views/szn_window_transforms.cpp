// The scene window's moves, rotations and scalings of the marked bodies, by dialog and by the
// transform frame's hooks; in animation mode each change is recorded as an event first and made
// only when the recording succeeded.

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/mesh/koerper.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "designer/views/szn_window.h"
#include "resources/views/views_resources.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

namespace ot {
namespace {

constexpr const char* MovePreset = "0.0 0.0 0.0";
constexpr const char* RotatePreset = "180.0";
constexpr const char* ScalePreset = "2.0 2.0 2.0";
constexpr double DegreesToRadians = std::numbers::pi / 180.0;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

TVektor BoxCentre(TKoerper& body) {
    TVektor lo, hi;
    body.GetBoundingBox(lo, hi);
    return (lo + hi) / 2.0;
}

// The rotation about the view's depth axis by an angle counter-clockwise in view coordinates:
// about z in the front view, about -x in the left view (z to the right, y up), about y in the
// top view (whose angles the frame hands over negated, as v runs down there).
TVektor ViewRotation(TView view, double angle) {
    switch (view) {
    case TView::YZ:
        return {-angle, 0, 0};
    case TView::XZ:
        return {0, angle, 0};
    case TView::XY:
        break;
    }
    return {0, 0, angle};
}

// A change of a body (with its descendants, which a change with children reaches) that would
// leave a value beyond the representable range is not made. Outside animation mode the change
// is made and taken back if it went too far; in animation mode it is only tried, and made after
// its event was recorded.
bool Representably(TKoerper& body, const std::function<void()>& change) {
    return ChangeRepresentably(WithDescendants(body), change);
}
bool WouldStayRepresentable(TKoerper& body, const std::function<void()>& change) {
    const auto objects = WithDescendants(body);
    TGeometrySnapshot before(objects);
    change();
    const bool ok = before.Representable();
    before.Restore();
    return ok;
}

} // namespace

void TSZNWindow::ReportOutOfRange() {
    TMeldungDialog(this, ViewText::Error, std::string(scene_text::OutOfRange), StopIcon).Execute();
}

std::optional<std::vector<double>> ScanNumbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (numbers.size() < count) {
        while (p < end && IsBlank(*p)) ++p;
        if (p < end && *p == '+') {
            ++p;
            if (p < end && (*p == '+' || *p == '-')) return std::nullopt;
        }
        double value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc{} || !IsRepresentable(value)) return std::nullopt;
        numbers.push_back(value);
        p = next;
    }
    return numbers;
}

std::optional<std::vector<double>> TSZNWindow::AskNumbers(int titleId, int promptId, std::string_view preset,
                                                          std::size_t count) {
    std::string text(preset);
    if (TEingabeDialog(this, titleId, promptId, text).Execute() != IdOk) return std::nullopt;
    auto numbers = ScanNumbers(text, count);
    if (!numbers) ShowMessage(this, ViewText::Error, ViewText::BadInput, StopIcon);
    return numbers;
}

// ---- the notifications around a change

TSZNWindow::TSpan TSZNWindow::HookSpan() const {
    return PivotMode() || InAnimationMode() ? TSpan::WithDescendants : TSpan::BodyOnly;
}

std::vector<TKoerper*> TSZNWindow::Span(TKoerper& body, TSpan span) const {
    std::vector<TKoerper*> objects{&body};
    if (span == TSpan::WithDescendants)
        for (TKoerper* d : body.Descendants()) objects.push_back(d);
    return objects;
}

void TSZNWindow::BeforeChange(TKoerper& body, TSpan span) {
    // The old area is drawn anew; in 3D the whole window is, after the change.
    for (TKoerper* object : Span(body, span)) {
        BroadcastToOthers(TObjectChangingMsg{object});
        if (!Is3D()) AboutToChange(object, false);
    }
}

void TSZNWindow::AfterChange(TKoerper& body, TChange self) {
    BroadcastToOthers(TObjectChangedMsg{&body});
    if (Is3D())
        RefreshDepth();
    else
        Changed(&body, self);
}

void TSZNWindow::RecordingRefused() {
    if (Frame()) Post(TClearMarkingMsg{});
}

// ---- dialogs

void TSZNWindow::CmMove() {
    if (!Marking.HasMarks()) return;
    const auto numbers = AskNumbers(ViewText::MoveTitle, ViewText::MovePrompt, MovePreset, 3);
    if (!numbers) return;
    const TVektor d{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    const bool animation = InAnimationMode();
    bool refused = false;
    for (TKoerper* body : std::vector<TKoerper*>(Marking.Iterate())) {
        TWaitCursor wait;
        BeforeChange(*body, TSpan::BodyOnly);
        // As the event replays: the body with its descendants.
        auto replay = [&] { body->Translate(d.a, d.b, d.c, true); };
        if (!animation)
            refused |= !Representably(*body, [&] { body->TranslateSelf(d.a, d.b, d.c); });
        else if (!WouldStayRepresentable(*body, replay))
            refused = true;
        else if (Workspace()->RecordTranslation(*body, d))
            replay();
        AfterChange(*body, TChange::Other);
    }
    RefreshDepth();
    Marking.Update();
    SetModified();
    if (refused) ReportOutOfRange();
}

void TSZNWindow::CmRotate() {
    if (!Marking.HasMarks()) return;
    const auto numbers = AskNumbers(ViewText::RotateTitle, ViewText::RotatePrompt, RotatePreset, 1);
    if (!numbers) return;
    TVektor pivot;
    for (TKoerper* body : Marking.Iterate()) pivot += BoxCentre(*body);
    pivot /= static_cast<double>(Marking.Iterate().size());
    // The left view turns as the frame does there, so that a turn and its event agree.
    const TVektor r = ViewRotation(View(), (*numbers)[0] * DegreesToRadians);
    const bool animation = InAnimationMode();
    bool refused = false;
    for (TKoerper* body : std::vector<TKoerper*>(Marking.Iterate())) {
        TWaitCursor wait;
        BeforeChange(*body, TSpan::BodyOnly);
        // As the event replays: about the body's own origin, with its descendants.
        auto replay = [&] { body->RotateInPlace(r.a, r.b, r.c, true); };
        if (!animation)
            refused |= !Representably(*body, [&] { body->RotateSelfAbout(r.a, r.b, r.c, pivot); });
        else if (!WouldStayRepresentable(*body, replay))
            refused = true;
        else if (Workspace()->RecordRotation(*body, r.a, r.b, r.c))
            replay();
        AfterChange(*body, TChange::Other);
    }
    RefreshDepth();
    Marking.Update();
    SetModified();
    if (refused) ReportOutOfRange();
}

void TSZNWindow::CmScale() {
    if (!Marking.HasMarks()) return;
    const auto numbers = AskNumbers(ViewText::ScaleTitle, ViewText::ScalePrompt, ScalePreset, 3);
    if (!numbers) return;
    const TVektor s{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    if (!(s.a > FactorFloor && s.b > FactorFloor && s.c > FactorFloor)) {
        ShowMessage(this, ViewText::Error, ViewText::FactorsPositive, StopIcon);
        return;
    }
    const auto [lo, hi] = Marking.Box();
    const TVektor c = (lo + hi) / 2.0;
    const bool animation = InAnimationMode();
    const bool children = PivotMode();
    bool refused = false;
    for (TKoerper* body : std::vector<TKoerper*>(Marking.Iterate())) {
        TWaitCursor wait;
        const TVektor b = BoxCentre(*body);
        BeforeChange(*body, HookSpan());
        // As the event replays: the body with its descendants, about its own centre.
        auto replay = [&] { body->Scale(s.a, s.b, s.c, true); };
        if (!animation) {
            // Every body scales about its own centre; the offset keeps the group's centre.
            const TVektor d{(1 - s.a) * (c.a - b.a), (1 - s.b) * (c.b - b.b), (1 - s.c) * (c.c - b.c)};
            refused |= !Representably(*body, [&] {
                body->Scale(s.a, s.b, s.c, children);
                if (d.Length() > FactorFloor) body->Translate(d.a, d.b, d.c, children);
            });
        } else if (!WouldStayRepresentable(*body, replay)) {
            refused = true;
        } else if (Workspace()->RecordScaling(*body, s.a, s.b, s.c)) {
            replay();
        }
        AfterChange(*body, TChange::OwnTransform);
    }
    RefreshDepth();
    Marking.Update();
    SetModified();
    if (refused) ReportOutOfRange();
}

// ---- the frame's hooks

void TSZNWindow::Translate(const TVektor2D& offset, const TKoordSystem&) {
    const TVektor d = ViewVectorToWorld(offset);
    const bool animation = InAnimationMode();
    bool refused = false;
    for (TKoerper* body : std::vector<TKoerper*>(Marking.Iterate())) {
        TWaitCursor wait;
        BeforeChange(*body, HookSpan());
        auto replay = [&] { body->Translate(d.a, d.b, d.c, true); };
        if (!animation)
            refused |= !Representably(*body, [&] { body->Translate(d.a, d.b, d.c, PivotMode()); });
        else if (!WouldStayRepresentable(*body, replay))
            refused = true;
        else if (Workspace()->RecordTranslation(*body, d))
            replay();
        else
            RecordingRefused();
        AfterChange(*body, TChange::OwnTransform);
    }
    SetModified();
    if (refused) ReportOutOfRange();
}

void TSZNWindow::Scale(double fu, double fv, double fdepth, bool aboutCentre, const TVektor& anchor,
                       const TKoordSystem&) {
    const TVektor s = ViewFactorsToWorld(View(), fu, fv, fdepth);
    const auto [lo, hi] = Marking.Box();
    const TVektor c = (lo + hi) / 2.0;
    const bool animation = InAnimationMode();
    const bool children = animation || PivotMode();
    bool refused = false;
    for (TKoerper* body : std::vector<TKoerper*>(Marking.Iterate())) {
        TWaitCursor wait;
        const TVektor b = BoxCentre(*body);
        BeforeChange(*body, HookSpan());
        // About the group's centre, or every body's centre away from the fixed corner.
        const TVektor d =
            aboutCentre ? TVektor{(1 - s.a) * (c.a - b.a), (1 - s.b) * (c.b - b.b), (1 - s.c) * (c.c - b.c)}
                        : TVektor{(s.a - 1) * (b.a - anchor.a), (s.b - 1) * (b.b - anchor.b),
                                  (s.c - 1) * (b.c - anchor.c)};
        auto change = [&] {
            body->Scale(s.a, s.b, s.c, children);
            if (d.Length() > FactorFloor) body->Translate(d.a, d.b, d.c, children);
        };
        if (!animation)
            refused |= !Representably(*body, change);
        else if (!WouldStayRepresentable(*body, change))
            refused = true;
        else if (Workspace()->RecordScaling(*body, s.a, s.b, s.c))
            change();
        else
            RecordingRefused();
        AfterChange(*body, TChange::OwnTransform);
    }
    SetModified();
    if (refused) ReportOutOfRange();
}

void TSZNWindow::Rotate(double angle, const TVektor& pivotPoint, const TKoordSystem&) {
    const TVektor r = ViewRotation(View(), angle);
    const bool animation = InAnimationMode();
    bool refused = false;
    for (TKoerper* body : std::vector<TKoerper*>(Marking.Iterate())) {
        TWaitCursor wait;
        BeforeChange(*body, HookSpan());
        auto replay = [&] { body->Rotate(r.a, r.b, r.c, pivotPoint, true); };
        if (!animation)
            refused |= !Representably(*body, [&] { body->Rotate(r.a, r.b, r.c, pivotPoint, PivotMode()); });
        else if (!WouldStayRepresentable(*body, replay))
            refused = true;
        else if (Workspace()->RecordRotation(*body, r.a, r.b, r.c))
            replay();
        else
            RecordingRefused();
        AfterChange(*body, TChange::OwnTransform);
    }
    Marking.Refresh();
    SetModified();
    if (refused) ReportOutOfRange();
}

void TSZNWindow::SetPivot(const TKoordSystem& pivot) {
    if (!(PivotMode() || InAnimationMode()) || !Marking.HasMarks()) return;
    TKoerper* body = Marking.First();
    body->Frame.Origin = pivot.Origin;
    body->Frame.X = pivot.X;
    body->Frame.Y = pivot.Y;
    body->Frame.Z = pivot.Z;
    SetModified();
}

} // namespace ot

/*
 * Checks 2D and 3D splines whose nodes carry an incoming and an outgoing handle. Nodes are
 * appended or sampled from a built-in curve, then RebuildTables works out each segment's arc table
 * and each node's share of the total length, and PointAt uses both to turn a share of the length
 * into a point. The tables have to be rebuilt after nodes or handles change. Evaluation also
 * leaves state behind: a cached segment that must not affect results, and in 3D the last normal,
 * which deliberately does affect the next frame.
 */
#include "core/geometry/spline_2d.h"
#include "core/geometry/spline_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ot {
namespace {

using spline::HandleIn;
using spline::HandleOut;

void ExpectNear(const TVektor2D& v, const TVektor2D& w, double tol = 1e-9) {
    EXPECT_NEAR(v.a, w.a, tol);
    EXPECT_NEAR(v.b, w.b, tol);
}

void ExpectNear(const TVektor& v, const TVektor& w, double tol = 1e-9) {
    EXPECT_NEAR(v.a, w.a, tol);
    EXPECT_NEAR(v.b, w.b, tol);
    EXPECT_NEAR(v.c, w.c, tol);
}

// A straight segment from a to b whose handles lie at its thirds, so it runs at constant speed.
void AppendEvenSegment(TSpline2D& s, TVektor2D a, TVektor2D b) {
    // Only the first call places a; later calls continue from the last node, so their a has to be
    // that node's position.
    if (!s.LastNode()) s.AppendNode(a);
    TSplineNode2D* start = s.LastNode();
    // With the control points at the thirds the cubic reduces to a + (b - a) * t, which makes arc
    // length proportional to t.
    start->SetHandleTip(HandleOut, a + (b - a) * (1.0 / 3));
    TSplineNode2D* end = s.AppendNode(b);
    end->SetHandleTip(HandleIn, a + (b - a) * (2.0 / 3));
}

TEST(Spline2D, IdentitySpeedCurveStartsAndEndsSlowly) {
    TSpline2D s;
    s.AppendNode({0.0, 0.0});
    s.AppendNode({100.0, 100.0});
    s.RebuildTables();
    // A segment's table sits on the node that ends it, so the last node holds the table of the
    // only segment.
    const auto& table = s.LastNode()->ArcTable;
    for (int i = 0; i < spline::TableEntries; ++i) {
        double t = i * 0.05;
        // Without handles the inner control points coincide with the nodes, and the cubic becomes
        // 3t^2 - 2t^3 times the distance. At t = 0.05 that is 0.0075 - 0.00025 = 0.00725.
        EXPECT_NEAR(table[static_cast<std::size_t>(i)], 3 * t * t - 2 * t * t * t, 1e-12) << i;
    }
    EXPECT_NEAR(table[1], 0.00725, 1e-12);
    EXPECT_EQ(s.FirstNode()->CumulativeLength, 0.0);
    EXPECT_EQ(s.LastNode()->CumulativeLength, 1.0);
    ExpectNear(s.PointAt(0.5), {50.0, 50.0});
    TVektor2D quarter = s.PointAt(0.25);
    // The table is inverted by linear interpolation, so the point falls slightly short of 25. The
    // share 0.25 lies between 0.216 (t = 0.3) and 0.28175 (t = 0.35), which gives t = 0.32586, and
    // the curve has covered 0.2493 there.
    EXPECT_NEAR(quarter.a, 24.93, 0.005);
    EXPECT_EQ(quarter.a, quarter.b);
    ExpectNear(s.PointAt(1.0), {100.0, 100.0});
    EXPECT_EQ(s.PointAt(-0.5), s.PointAt(0.0));
    EXPECT_EQ(s.PointAt(7), s.PointAt(1.0));
    // NaN fails every ordinary range comparison, so it needs its own outcome: the start of the
    // curve.
    EXPECT_EQ(s.PointAt(std::nan("")), s.PointAt(0.0));
}

TEST(Spline2D, EqualStepsCoverEqualLengths) {
    TSpline2D s;
    AppendEvenSegment(s, {0.0, 0.0}, {100.0, 0.0});
    s.RebuildTables();
    for (int i = 0; i < spline::TableEntries; ++i)
        EXPECT_NEAR(s.LastNode()->ArcTable[static_cast<std::size_t>(i)], i * 0.05, 1e-12);
    ExpectNear(s.PointAt(0.25), {25.0, 0.0});

    // Segments of 30 and 60: the first node ends at a third of the whole.
    TSpline2D two;
    AppendEvenSegment(two, {0.0, 0.0}, {30.0, 0.0});
    AppendEvenSegment(two, {30.0, 0.0}, {90.0, 0.0});
    two.RebuildTables();
    EXPECT_NEAR(two.FirstNode()->NextNode()->CumulativeLength, 1.0 / 3, 1e-12);
    // The value 1/3 falls on the joint of the two segments, where either one must give the same
    // point.
    for (double at : {0.0, 0.1, 1.0 / 3, 0.5, 0.9, 1.0}) ExpectNear(two.PointAt(at), {90 * at, 0.0});
}

// The cached segment only saves the search: evaluating in any order gives what a fresh search gives.
TEST(Spline2D, CachedSegmentNeverChangesTheResult) {
    TSpline2D s;
    s.SampleCurve(10, 3);
    // Unequal handles make the speed vary within each segment, so a wrong segment or table would
    // show in the result.
    for (TSplineNode2D& n : s) n.SetHandleLength(HandleOut, 7), n.SetHandleLength(HandleIn, 3);
    s.Closed = true;
    s.RebuildTables();
    std::vector<double> order;
    for (int i = 0; i <= 200; ++i) order.push_back(i / 200.0);
    for (int i = 200; i >= 0; i -= 3) order.push_back(i / 200.0);
    // Steps of 0.618034 modulo 1 jump about the curve, after the forward and backward sweeps, so
    // the cached segment is often not the one needed.
    for (int i = 0; i < 50; ++i) order.push_back(std::fmod(i * 0.618034, 1.0));
    for (double at : order) {
        // This call starts with the segment left by the previous position, because the evaluation
        // at the end of each pass fills the cache again after the rebuild.
        TVektor2D cached = s.PointAt(at);
        s.RebuildTables(); // drops the cache
        EXPECT_EQ(cached, s.PointAt(at)) << at;
    }
}

TEST(Spline2D, DegenerateSplinesStayFinite) {
    TSpline2D empty;
    empty.RebuildTables();
    EXPECT_EQ(empty.PointAt(0.5), TVektor2D());

    TSpline2D one;
    one.AppendNode({3.0, 4.0});
    one.RebuildTables();
    EXPECT_EQ(one.PointAt(0.5), TVektor2D(3.0, 4.0));

    // Three nodes on one point: no length at all.
    TSpline2D none;
    for (int i = 0; i < 3; ++i) none.AppendNode({5.0, 5.0});
    none.RebuildTables();
    for (const TSplineNode2D& n : none) {
        EXPECT_TRUE(std::isfinite(n.CumulativeLength));
        for (double e : n.ArcTable) EXPECT_TRUE(std::isfinite(e));
    }
    // With a total length of 0 a plain division would give NaN; the last node must still end at 1.
    EXPECT_EQ(none.LastNode()->CumulativeLength, 1.0);
    for (double at : {0.0, 0.3, 0.5, 1.0}) EXPECT_EQ(none.PointAt(at), TVektor2D(5.0, 5.0));

    // A zero-length segment between two real ones.
    TSpline2D gap;
    AppendEvenSegment(gap, {0.0, 0.0}, {10.0, 0.0});
    // This node and the one before it both end at share 0.5, so a lookup there meets a segment of
    // zero width.
    gap.AppendNode({10.0, 0.0});
    AppendEvenSegment(gap, {10.0, 0.0}, {20.0, 0.0});
    gap.RebuildTables();
    for (double at : {0.25, 0.5, 0.75}) ExpectNear(gap.PointAt(at), {20 * at, 0.0});
}

TEST(Spline2D, SampleCurveFillsWithBuiltInCurves) {
    TSpline2D s;
    s.SampleCurve(10, 1);
    ASSERT_EQ(s.NodeCount(), 10u);
    ExpectNear(s.FirstNode()->GetPoint(), {0.0, 100.0});
    int k = 0;
    for (const TSplineNode2D& n : s) {
        // The angle is divided by the node count, not by one less, so the last node stops one step
        // before the first. Sine before cosine makes the circle start at the top and run
        // clockwise.
        double w = geom::TwoPi * k++ / 10;
        ExpectNear(n.GetPoint(), {100 * std::sin(w), 100 * std::cos(w)});
        EXPECT_EQ(n.GetHandleLength(HandleIn), 0.0);
        EXPECT_EQ(n.GetHandleLength(HandleOut), 0.0);
    }

    s.SampleCurve(40, 3);
    ASSERT_EQ(s.NodeCount(), 40u);
    k = 0;
    for (const TSplineNode2D& n : s) {
        // Curve 3 is a spiral of four turns: its radius is 10 at the first node and grows by 10
        // for each radian.
        double p = 4 * geom::TwoPi * k++ / 40;
        EXPECT_NEAR(n.GetPoint().Length(), 10 * (p + 1), 1e-9);
    }

    s.SampleCurve(10, 2);
    auto nodes = std::vector<const TSplineNode2D*>();
    for (const TSplineNode2D& n : s) nodes.push_back(&n);
    // Curve 2 runs through its shape twice, so nodes half the count apart coincide.
    for (int i = 0; i < 5; ++i)
        ExpectNear(nodes[static_cast<std::size_t>(i)]->GetPoint(), nodes[i + 5u]->GetPoint());

    s.SampleCurve(6, 9);
    ASSERT_EQ(s.NodeCount(), 6u);
    // An unknown curve number still creates the requested nodes, all at the origin.
    for (const TSplineNode2D& n : s) EXPECT_EQ(n.GetPoint(), TVektor2D());

    s.SampleCurve(1, 1);
    EXPECT_EQ(s.NodeCount(), 1u);
    s.SampleCurve(0, 1);
    EXPECT_EQ(s.NodeCount(), 0u);
    s.SampleCurve(-3, 1);
    EXPECT_EQ(s.NodeCount(), 0u);
}

TEST(Spline2D, ClosingNodeIsAppendedOnceAndRemovedAgain) {
    TSpline2D s;
    s.SampleCurve(4, 1);
    // The last segment of a closed spline arrives at the first point, so the closing node needs
    // the first node's incoming handle as well as its position.
    s.FirstNode()->SetHandleTip(HandleIn, -20, 100);
    s.FirstNode()->HandleAngle = 2.0;
    s.Closed = true;
    s.RebuildTables();
    s.RebuildTables();
    // Four sampled nodes and one closing node: the second rebuild must not add another.
    ASSERT_EQ(s.NodeCount(), 5u);
    EXPECT_TRUE(s.HasClosingNode());
    const TSplineNode2D* closing = s.LastNode();
    EXPECT_EQ(closing->GetPoint(), s.FirstNode()->GetPoint());
    EXPECT_EQ(closing->GetHandleTip(HandleIn), TVektor2D(-20.0, 100.0));
    EXPECT_EQ(closing->HandleAngle, 2.0);
    ExpectNear(s.PointAt(1.0), {0.0, 100.0});

    s.RemoveClosingNode();
    EXPECT_EQ(s.NodeCount(), 4u);
    EXPECT_FALSE(s.HasClosingNode());
    // A second removal must not take an ordinary node.
    s.RemoveClosingNode();
    EXPECT_EQ(s.NodeCount(), 4u);

    // Resampling drops the closing node with the rest; the next rebuild appends a new one.
    s.RebuildTables();
    s.SampleCurve(3, 1);
    EXPECT_FALSE(s.HasClosingNode());
    s.RebuildTables();
    EXPECT_EQ(s.NodeCount(), 4u);
    EXPECT_TRUE(s.HasClosingNode());
    // An editor that deletes the closing node itself leaves nothing for RemoveClosingNode to take.
    s.EraseNode(s.LastNode());
    s.RemoveClosingNode();
    EXPECT_EQ(s.NodeCount(), 3u);
}

TEST(SplineNode, HandlesKeepDirectionAndFollowThePoint) {
    TSplineNode2D n(10, 10);
    EXPECT_EQ(n.GetHandleTip(HandleIn), TVektor2D(10.0, 10.0));
    EXPECT_EQ(n.HandleAngle, geom::Pi);
    n.SetHandleTip(HandleOut, 13, 14);
    EXPECT_EQ(n.GetHandleLength(HandleOut), 5.0);
    // The handle (3, 4) has length 5 and direction (0.6, 0.8); length 10 therefore puts the tip at
    // (10 + 6, 10 + 8).
    n.SetHandleLength(HandleOut, 10);
    ExpectNear(n.GetHandleTip(HandleOut), {16.0, 18.0});
    // A tip on the point zeroes the handle but keeps its direction for a later length.
    n.SetHandleTip(HandleOut, 10 + 1e-6, 10);
    EXPECT_EQ(n.GetHandleLength(HandleOut), 0.0);
    n.SetHandleLength(HandleOut, 5);
    ExpectNear(n.GetHandleTip(HandleOut), {13.0, 14.0});
    // A negative length is held at 0 and, like a tip on the point, leaves the direction for the
    // next call.
    n.SetHandleLength(HandleOut, -3);
    EXPECT_EQ(n.GetHandleLength(HandleOut), 0.0);
    n.SetHandleLength(HandleOut, 5);
    n.SetPoint(0, 0);
    ExpectNear(n.GetHandleTip(HandleOut), {3.0, 4.0});
    // Sides other than 1 and 2: setters do nothing, the tip is that of side 2.
    n.SetHandleTip(3, 50, 50);
    n.SetHandleLength(0, 50);
    EXPECT_EQ(n.GetHandleLength(3), 0.0);
    ExpectNear(n.GetHandleTip(7), {3.0, 4.0});
    ExpectNear(n.GetHandleTip(HandleIn), {0.0, 0.0});
    // A default handle (factor 0, unit direction) takes a length.
    n.SetHandleLength(HandleIn, 2);
    // The default incoming direction is (-1, 0), so the tip lands to the left of the point.
    ExpectNear(n.GetHandleTip(HandleIn), {-2.0, 0.0});
}

TEST(SplineNode3D, ViewsSetTheirTwoCoordinates) {
    TSplineNode3D n(1, 2, 3);
    n.SetPointInView(spline::ViewXY, 10, 20);
    EXPECT_EQ(n.GetPoint(), TVektor(10, 20, 3));
    n.SetPointInView(spline::ViewYZ, 30, 40);
    // In this view the first value goes to c and the second to b: 30 becomes c, 40 becomes b.
    EXPECT_EQ(n.GetPoint(), TVektor(10, 40, 30));
    n.SetPointInView(spline::ViewXZ, 50, 60);
    EXPECT_EQ(n.GetPoint(), TVektor(50, 40, 60));
    n.SetPointInView(4, 0, 0);
    EXPECT_EQ(n.GetPoint(), TVektor(50, 40, 60));

    n.SetHandleTip(HandleOut, 51, 41, 61);
    n.SetHandleTipInView(HandleOut, spline::ViewYZ, 70, 45);
    // The coordinate the view does not show comes from the old tip, here a = 51.
    EXPECT_EQ(n.GetHandleTip(HandleOut), TVektor(51, 45, 70));
    n.SetHandleTipInView(HandleIn, spline::ViewXZ, 40, 60);
    EXPECT_EQ(n.GetHandleTip(HandleIn), TVektor(40, 40, 60));
    // The incoming handle had no length, so its old tip was the node itself at (50, 40, 60);
    // moving a to 40 gives length 10.
    EXPECT_EQ(n.GetHandleLength(HandleIn), 10.0);
}

TEST(Spline3D, CurvesAndPointsInSpace) {
    ExpectNear(TSpline3D::EvaluateCurve(1.0, 2), {0, 100, 40 * geom::Pi}, 1e-9);
    ExpectNear(TSpline3D::EvaluateCurve(0.0, 4), {0, 110, 10});
    ExpectNear(TSpline3D::EvaluateCurve(0.25, 1), {100, 0, 0}, 1e-12);
    EXPECT_EQ(TSpline3D::EvaluateCurve(0.3, 5), TVektor());
    ExpectNear(TSpline2D::EvaluateCurve(0.25, 1), {100.0, 0.0}, 1e-12);

    TSpline3D s;
    EXPECT_EQ(s.PointAt(0.5), TVektor());
    s.AppendNode({0, 0, 0});
    s.AppendNode({0, 0, 100});
    s.RebuildTables();
    ExpectNear(s.PointAt(0.5), {0, 0, 50});
}

TEST(Spline3D, StraightSegmentsUseTheFallbackAxis) {
    struct TCase {
        TVektor End, Normal, Side;
    };
    // Along x the fallback is z: normal = x cross z; nearly along z it is y.
    for (TCase c : {TCase{{100, 0, 0}, {0, -1, 0}, {0, 0, 1}}, TCase{{0, 0, 100}, {-1, 0, 0}, {0, 1, 0}},
                    TCase{{10, 0, 100}, {-0.995037, 0, 0.0995037}, {0, 1, 0}}}) {
        // A new spline for each case keeps the remembered normal of one direction out of the next.
        TSpline3D s;
        s.AppendNode({0, 0, 0});
        s.AppendNode(c.End);
        s.RebuildTables();
        // Without handles the curve's first derivative is zero at both ends, yet the frame there
        // must be the same as in the middle.
        for (double at : {0.0, 0.5, 1.0}) {
            TSplineFrame f = s.GetFrameAt(at);
            ExpectNear(f.Normal, c.Normal, 1e-6);
            // Side equals normal cross tangent: for the segment along x, (0, -1, 0) cross (1, 0,
            // 0) is (0, 0, 1).
            ExpectNear(f.Side, c.Side, 1e-6);
        }
    }
    // Without a segment the frame is still a frame.
    TSpline3D empty;
    TSplineFrame f = empty.GetFrameAt(0.5);
    EXPECT_NEAR(f.Normal.Length(), 1.0, 1e-12);
    EXPECT_NEAR(f.Side.Length(), 1.0, 1e-12);
}

// An S-shaped segment bends one way, then the other: its raw normal turns over halfway.
TEST(Spline3D, NormalDoesNotFlipBetweenCalls) {
    auto sCurve = [] {
        auto s = std::make_unique<TSpline3D>();
        s->AppendNode({0, 0, 0})->SetHandleTip(HandleOut, 33, 60, 0);
        s->AppendNode({100, 0, 0})->SetHandleTip(HandleIn, 66, -60, 0);
        s->RebuildTables();
        return s;
    };
    // Each raw normal comes from a new spline, since a second call on the same one would already
    // be aligned with the first.
    TVektor rawStart = sCurve()->GetFrameAt(0.1).Normal;
    TVektor rawEnd = sCurve()->GetFrameAt(0.9).Normal;
    // The premise of the test: if the raw normals did not oppose each other, the loop below would
    // prove nothing.
    ASSERT_LT(Dot(rawStart, rawEnd), -0.99);

    auto s = sCurve();
    TVektor previous = s->GetFrameAt(0.1).Normal;
    // Summed steps may just miss 0.9 through rounding; the last frame still lies well past the
    // halfway point where the raw normal turns over.
    for (double at = 0.15; at <= 0.9; at += 0.05) {
        TSplineFrame f = s->GetFrameAt(at);
        EXPECT_GT(Dot(f.Normal, previous), 0.0) << at;
        EXPECT_NEAR(f.Normal.Length(), 1.0, 1e-12);
        EXPECT_NEAR(Dot(f.Normal, f.Side), 0.0, 1e-12);
        EXPECT_EQ(s->PreviousNormal(), f.Normal);
        previous = f.Normal;
    }
    // The curve stays in one plane and the normal is perpendicular to it, so only its sign could
    // change. Once that is held, the last normal equals the first.
    ExpectNear(previous, rawStart, 1e-12);
}

} // namespace
} // namespace ot

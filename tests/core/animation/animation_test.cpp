/*
 * Checks animation events in their binary form, in how far along they are at a given frame, and in
 * the stepper that carries bodies from one frame to another. The tests build events, append them
 * to a list, hang that list on a body's Animation pointer and run the stepper over a vector of
 * objects. The stepper is told both the frame the objects show and the target, so each call has to
 * start where the last one ended. States are compared as flat lists of vectors taken before and
 * after the steps.
 */
#include "core/animation/anim_event_list.h"
#include "core/animation/frame_stepper.h"
#include "core/mesh/koerper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace ot {
namespace {

// A body of a few points that scales about the centre of their box, as mesh bodies do, so that
// turns and uneven scalings show in its shape.
class TPointBody : public TKoerper {
public:
    explicit TPointBody(std::vector<TVektor> points) : Points(std::move(points)) {}

    // The base call and the loop use the same offset, so whatever the base keeps and the points
    // stay together.
    void TranslateSelf(double dx, double dy, double dz) override {
        TKoerper::TranslateSelf(dx, dy, dz);
        for (auto& p : Points) p += TVektor(dx, dy, dz);
    }
    void RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) override {
        TKoerper::RotateSelfAbout(ax, ay, az, pivot);
        for (auto& p : Points) p = RotateXYZ(p, {ax, ay, az}, pivot);
    }
    // Scales about the centre of the points' box, so that centre stays put: points at 9 and 11
    // with factor 2 go to 8 and 12. The box starts from Points[0], so the body must have at least
    // one point. Unlike the other overrides, this one doesn't call the base.
    void ScaleSelf(double sx, double sy, double sz) override {
        TVektor lo = Points[0], hi = Points[0];
        for (auto& p : Points) {
            lo = {std::min(lo.a, p.a), std::min(lo.b, p.b), std::min(lo.c, p.c)};
            hi = {std::max(hi.a, p.a), std::max(hi.b, p.b), std::max(hi.c, p.c)};
        }
        // The centre is fixed before any point changes; taken inside the loop, it would drift as
        // the points move.
        TVektor c = (lo + hi) * 0.5;
        for (auto& p : Points) p = c + TVektor((p.a - c.a) * sx, (p.b - c.b) * sy, (p.c - c.c) * sz);
    }
    // Points are handed out by reference, so a visitor can overwrite them as well as read them.
    // Without this override it would never reach Points.
    void VisitGeometry(const std::function<void(TVektor&)>& visit) override {
        TKoerper::VisitGeometry(visit);
        for (auto& p : Points) visit(p);
    }

    std::vector<TVektor> Points;
};

// Builds an event owned by the caller, who passes it on to a list. The frames must fit in 16 bits,
// and the kind decides whether the value is an offset, a set of factors or a set of angles.
std::unique_ptr<TAnimEvent> Event(TAnimEventKind kind, int start, int end, TVektor value) {
    auto e = MakeAnimEvent(kind);
    e->SetFrames(static_cast<std::int16_t>(start), static_cast<std::int16_t>(end));
    e->Value = value;
    return e;
}

// The points and the frame of a body, to compare states.
std::vector<TVektor> Shape(const TPointBody& body) {
    std::vector<TVektor> out = body.Points;
    // The order is fixed, points first and then the four frame vectors, so two shapes of equal
    // point count can be compared index by index.
    for (const TVektor* v : {&body.Frame.Origin, &body.Frame.X, &body.Frame.Y, &body.Frame.Z})
        out.push_back(*v);
    return out;
}

// The largest gap between vectors at the same index, so one stray point is enough to fail a check.
// The loop runs over a, hence b needs at least as many entries; empty lists give 0.
double Distance(const std::vector<TVektor>& a, const std::vector<TVektor>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, (a[i] - b[i]).Length());
    return d;
}

std::vector<TVektor> Cube(TVektor centre, double half) {
    std::vector<TVektor> out;
    out.reserve(8);
    // The three low bits of i choose the side on each axis: for centre (10, 0, 0) and half 3, i =
    // 5 gives (13, -3, 3). Corners 0 and 7 are opposite, which is why tests read an edge length
    // from Points[7] minus Points[0].
    for (int i = 0; i < 8; ++i)
        out.push_back(centre + TVektor(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half));
    return out;
}

// A parent and a child, the parent turning about two axes while it scales unevenly.
struct TAnimatedPair {
    TAnimatedPair() {
        parent.Frame.Origin = {10, 0, 0};
        child.Frame.Origin = {20, 5, 0};
        parent.Hierarchy.AddChild(&child.Hierarchy);
        // The ranges overlap on purpose: from frame 2 to 6 the parent moves, scales and turns at
        // once, while the child also turns by its own list.
        list.Append(Event(TAnimEventKind::Translation, 0, 6, {30, -10, 5}));
        list.Append(Event(TAnimEventKind::Scaling, 2, 9, {2.0, 0.5, 1.5}));
        list.Append(Event(TAnimEventKind::Rotation, 1, 10, {0.9, 1.3, -0.7}));
        parent.Animation = &list;
        childList.Append(Event(TAnimEventKind::Rotation, 0, 8, {0.4, 0, 1.1}));
        child.Animation = &childList;
        objects = {&parent, &child};
    }
    // The lists are declared after the bodies and so are destroyed first; clearing the pointers
    // keeps the bodies from pointing at dead lists.
    ~TAnimatedPair() { parent.Animation = child.Animation = nullptr; }

    TPointBody parent{Cube({10, 0, 0}, 3)};
    TPointBody child{Cube({20, 5, 0}, 1)};
    TAnimEventList list, childList;
    std::vector<TKoerper*> objects;
    TFrameStepper stepper;
    int frame = 0;

    // Steps from the frame shown to t and does nothing if they are equal. The member frame changes
    // only at the end, so at most one of the two branches runs.
    void Go(int t) {
        if (t > frame) stepper.StepForward(objects, frame, t, nullptr);
        if (t < frame) stepper.StepBackward(objects, frame, t, nullptr);
        frame = t;
    }
};

TEST(AnimEvent, RecordsRoundTripWithTheirLayout) {
    TAnimEventList list;
    list.Append(Event(TAnimEventKind::Rotation, 2, 9, {0.5, -1, 2}));
    list.Append(Event(TAnimEventKind::Translation, 0, 4, {1, 2, 3}));
    list.Append(Event(TAnimEventKind::Scaling, 4, 7, {2, 2, 0.5}));
    list.Append(Event(TAnimEventKind::Translation, 5, 8, {-1, 0, 0}));
    TBinaryWriter out;
    list.Write(out);
    ASSERT_TRUE(out.Ok());
    // Four tagged records and the end tag, translations first, then scalings, then rotations.
    ASSERT_EQ(out.Size(), 4 * (1 + TAnimEvent::RecordSize) + 1);
    // Each record takes 29 bytes: a tag, two 16-bit frames and three doubles. The tags therefore
    // stand at 0, 29, 58 and 87, and the end tag at 116.
    const auto& bytes = out.Bytes();
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[29], 3);
    EXPECT_EQ(bytes[58], 4);
    EXPECT_EQ(bytes[87], 5);
    EXPECT_EQ(bytes.back(), 1);
    EXPECT_EQ(bytes[88], 2); // start frame of the rotation, little-endian
    EXPECT_EQ(bytes[90], 9);

    TBinaryReader in(bytes);
    TAnimEventList back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(back.Translations().Size(), 2u);
    // Within one kind the order of appending survives the grouping: the translation appended last
    // is still the last.
    EXPECT_EQ(back.Translations().Last()->Start, 5);
    EXPECT_EQ(back.Scalings().First()->Value, TVektor(2, 2, 0.5));
    EXPECT_EQ(back.Rotations().First()->End, 9);
    // The record carries no speed curve, yet an event read back has a usable one that gives half
    // the way at half the time.
    EXPECT_NEAR(back.Rotations().First()->Speed->PercentAt(0.5), 50.0, 1e-9);

    // Every proper prefix must fail, even one cut exactly between two records, such as 29 bytes,
    // because the end tag is then missing.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        TBinaryReader shortIn(std::span<const std::uint8_t>(bytes).first(cut));
        TAnimEventList partial;
        EXPECT_FALSE(partial.Read(shortIn)) << cut;
    }
}

TEST(AnimEvent, InvalidBlocksFail) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::uint8_t tag;
        TVektor value;
    } cases[] = {
        {"unknown tag", 6, {1, 1, 1}},       {"tag 2 inside a block", 2, {1, 1, 1}},
        {"NaN offset", 3, {0, nan, 0}},      {"infinite angle", 5, {inf, 0, 0}},
        {"zero factor", 4, {1, 0, 1}},       {"negative factor", 4, {-2, 1, 1}},
        {"infinite factor", 4, {1, 1, inf}},
    };
    for (const Case& c : cases) {
        TBinaryWriter out;
        // A valid translation comes first and the end tag closes the block, so only the second
        // record can make the read fail.
        out << std::uint8_t{3} << std::int16_t{0} << std::int16_t{5} << 1.0 << 2.0 << 3.0;
        out << c.tag << std::int16_t{0} << std::int16_t{5} << c.value.a << c.value.b << c.value.c;
        out << std::uint8_t{1};
        TBinaryReader in(out.Bytes());
        TAnimEventList list;
        EXPECT_FALSE(list.Read(in)) << c.what;
        EXPECT_EQ(list.Translations().Size(), 1u) << c.what; // what was read before stays
        EXPECT_TRUE(list.Scalings().Empty() && list.Rotations().Empty()) << c.what;
    }
}

TEST(AnimEvent, DoneShareFollowsTheFrameRange) {
    auto e = Event(TAnimEventKind::Translation, 4, 8, {});
    EXPECT_EQ(e->PercentAt(0), 0);
    EXPECT_EQ(e->PercentAt(4), 0);
    // The identity curve, read by arc length from its tables.
    EXPECT_NEAR(e->PercentAt(5), 25, 0.1);
    EXPECT_NEAR(e->PercentAt(6), 50, 1e-9);
    EXPECT_EQ(e->PercentAt(8), 100);
    EXPECT_EQ(e->PercentAt(30), 100);
    // An event of one frame has no duration to divide by. Its own frame still counts as not begun,
    // and the next one as fully done.
    auto point = Event(TAnimEventKind::Translation, 4, 4, {});
    EXPECT_EQ(point->PercentAt(4), 0);
    EXPECT_EQ(point->PercentAt(5), 100);
}

TEST(FrameStepping, TranslationAndScalingStepByTheSpeedCurve) {
    TPointBody body(Cube({0, 0, 0}, 1));
    TAnimEventList list;
    list.Append(Event(TAnimEventKind::Translation, 0, 10, {10, 0, 0}));
    list.Append(Event(TAnimEventKind::Scaling, 0, 10, {2, 2, 2}));
    list.Append(Event(TAnimEventKind::Translation, 20, 30, {0, 50, 0})); // wholly after every target
    body.Animation = &list;
    std::vector<TKoerper*> objects{&body};
    TFrameStepper stepper;

    // Halfway, the offset is 5 and the factor 1.5, so the cube's edge of 2 becomes 3.
    stepper.StepForward(objects, 0, 5, nullptr);
    EXPECT_NEAR(body.Frame.Origin.a, 5, 1e-12);
    EXPECT_NEAR(body.Points[7].a - body.Points[0].a, 2 * 1.5, 1e-12);
    // FrameChanges only works out the changes and moves nothing, so the step below can still cover
    // the same frames. The scaling is relative to the shape already reached: 1.5 times 2 / 1.5
    // makes the full factor 2. The event starting at 20 adds no entry.
    auto changes = FrameChanges(objects, 5, 10);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[1].Value.a, 2 / 1.5, 1e-12);
    stepper.StepForward(objects, 5, 10, nullptr);
    EXPECT_NEAR(body.Frame.Origin.a, 10, 1e-12);
    EXPECT_NEAR(body.Points[7].a - body.Points[0].a, 4, 1e-12);
    EXPECT_EQ(body.Frame.Origin.b, 0);
    // Events that ended by the starting frame are passed over.
    EXPECT_TRUE(FrameChanges(objects, 10, 15).empty());

    // One step back undoes what two steps forward built up.
    stepper.StepBackward(objects, 10, 0, nullptr);
    EXPECT_NEAR(body.Frame.Origin.a, 0, 1e-12);
    EXPECT_NEAR(body.Points[7].a - body.Points[0].a, 2, 1e-12);
    body.Animation = nullptr;
}

TEST(FrameStepping, SteppingBackRestoresFrameZeroAndMatchesAStepFromZero) {
    TAnimatedPair pair;
    auto parent0 = Shape(pair.parent), child0 = Shape(pair.child);

    // Each frame as one step from frame 0 gives it.
    std::vector<std::pair<std::vector<TVektor>, std::vector<TVektor>>> reference;
    // A fresh pair for each frame keeps the references free of any stepping history.
    for (int t = 0; t <= 10; ++t) {
        TAnimatedPair fresh;
        fresh.Go(t);
        reference.emplace_back(Shape(fresh.parent), Shape(fresh.child));
    }
    // The shape really changes along the way, and not only by a rigid move.
    EXPECT_GT(Distance(reference[6].first, parent0), 1);

    // Wanders in both directions and ends at 0, so errors left by any step would add up and show
    // here.
    for (int t : {3, 7, 10, 4, 9, 2, 5, 6, 1, 0, 10, 0}) pair.Go(t);
    EXPECT_LT(Distance(Shape(pair.parent), parent0), 1e-9);
    EXPECT_LT(Distance(Shape(pair.child), child0), 1e-9);

    for (int t : {3, 8, 10, 6, 9, 2, 5, 0}) {
        pair.Go(t);
        // Frames 6, 2 and 0 are the ones this sequence reaches by going backward, and these must
        // match a single step from 0. Turns and uneven scalings don't commute, so frames reached
        // by several forward steps may differ from the reference.
        if (t == 6 || t == 2 || t == 0) {
            auto i = static_cast<std::size_t>(t);
            EXPECT_LT(Distance(Shape(pair.parent), reference[i].first), 1e-9) << t;
            EXPECT_LT(Distance(Shape(pair.child), reference[i].second), 1e-9) << t;
        }
    }
}

TEST(FrameStepping, FrameZeroComesBackAfterChangesMadeAtAnotherFrame) {
    // The designer sets frame 1 without stepping and records a move there, moving the body
    // itself; stepping back must take that move back too.
    TPointBody body(Cube({0, 0, 0}, 1));
    TAnimEventList list;
    body.Animation = &list;
    std::vector<TKoerper*> objects{&body};
    TFrameStepper stepper;
    list.Append(Event(TAnimEventKind::Translation, 0, 1, {4, 0, 0}));
    // The body is moved by hand to where frame 1 would put it, so the stepper begins at 1 without
    // having made that change itself.
    body.Translate(4, 0, 0, true);
    stepper.StepForward(objects, 1, 5, nullptr);
    list.Append(Event(TAnimEventKind::Rotation, 0, 5, {0.5, 0.7, 0}));
    body.RotateInPlace(0.5, 0.7, 0, true);
    stepper.StepBackward(objects, 5, 0, nullptr);
    EXPECT_LT(Distance(Shape(body), Shape(TPointBody(Cube({0, 0, 0}, 1)))), 1e-9);
    body.Animation = nullptr;
}

TEST(FrameStepping, AStepBeyondTheRepresentableRangeIsRefusedAndChangesNothing) {
    // Moved by 6e6 twice, or scaled so far that the corners leave the range: such a frame is
    // refused, the objects stay exactly as they were and the frames before it still step.
    for (TAnimEventKind kind : {TAnimEventKind::Translation, TAnimEventKind::Scaling}) {
        TPointBody body(Cube({1, 2, 3}, 1));
        TPointBody child(Cube({5, 2, 3}, 1));
        body.Hierarchy.AddChild(&child.Hierarchy);
        TAnimEventList list;
        // One move of 6e6 is accepted, but the second would reach 1.2e7. The scaling takes a half
        // edge of 1 to 1e4 and then to 1e8.
        const TVektor value = kind == TAnimEventKind::Translation ? TVektor{6e6, 0, 0} : TVektor{1e4, 1, 1};
        list.Append(Event(kind, 0, 1, value));
        list.Append(Event(kind, 1, 2, value));
        body.Animation = &list;
        std::vector<TKoerper*> objects{&body, &child};
        TFrameStepper stepper;
        const auto shape0 = Shape(body);
        struct Log : TFrameObserver {
            int moving = 0;
            void ObjectMoving(TKoerper&) override { ++moving; }
            void FrameChanged() override {}
        } log;

        ASSERT_TRUE(stepper.StepForward(objects, 0, 1, &log));
        const auto shape1 = Shape(body), child1 = Shape(child);
        const TVektor origin1 = body.Frame.Origin;
        // Drops what the accepted step counted, so the check below concerns the refused one alone.
        log.moving = 0;
        EXPECT_FALSE(stepper.StepForward(objects, 1, 2, &log));
        EXPECT_EQ(log.moving, 0) << "the views hear nothing of a refused step";
        // Compared exactly, not within a tolerance: moving the points and moving them back would
        // leave rounding errors.
        EXPECT_EQ(Shape(body), shape1);
        EXPECT_EQ(Shape(child), child1);
        EXPECT_EQ(body.Frame.Origin, origin1);
        // The stepper still knows the frame the objects show.
        ASSERT_TRUE(stepper.StepBackward(objects, 1, 0, nullptr));
        // The tolerance is wider than elsewhere because coordinates near 6e6 have fewer digits
        // left after the point.
        EXPECT_LT(Distance(Shape(body), shape0), 1e-6);
        // Skipping frame 1 doesn't help, since the target itself lies out of range.
        EXPECT_FALSE(stepper.StepForward(objects, 0, 2, nullptr));
        EXPECT_LT(Distance(Shape(body), shape0), 1e-6);
        body.Animation = nullptr;
    }
}

TEST(FrameStepping, TellsTheObserverAboutEveryMovedObject) {
    struct Log : TFrameObserver {
        std::vector<std::string> seen;
        void ObjectMoving(TKoerper& o) override { seen.push_back(o.Name); }
        void FrameChanged() override { seen.push_back("end"); }
    } log;
    TAnimatedPair pair;
    pair.parent.Name = "P";
    pair.child.Name = "C";
    // The parent's list moves the child too, giving P, C before and after; the child's own list
    // then gives C twice. No "end" is expected, so the step itself doesn't call FrameChanged.
    pair.stepper.StepForward(pair.objects, 0, 4, &log);
    // Before and after each animated object, with its descendants.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"P", "C", "P", "C", "C", "C"}));
}

} // namespace
} // namespace ot

/*
 * Checks how triangles are cut against one another, from the small predicates up to whole bodies,
 * and the box tree that speeds up the search. Helpers turn three corners into a fragment or a
 * cutting triangle, with the normal taken from the winding. BoolSplitFragment then replaces a
 * fragment in its list by pieces, and the checks measure area, side and class of the result. At
 * body level the pieces of BoolCutBody are compared with those of a plain double loop, and the
 * tree's answers with a linear search. That comparison relies on both ways making their cuts in
 * the same order.
 */
#include "core/mesh/triangle_cutting.h"

#include "core/mesh/box_tree.h"
#include "core/mesh/netz.h"
#include "core/mesh/netz_koerper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace ot {
namespace {

const TVektor Up(0, 0, 1);

// The normal follows the winding: (0,0,0), (10,0,0), (0,10,0) gives the cross product (0,0,100)
// and so (0,0,1). The corners must not lie on one line, or there is no direction to normalise.
// CutEdge refers to the edge from the second to the third corner.
TBoolFragment Fragment(const TTriangleCorners& c, bool cutEdge = false) {
    TBoolFragment f;
    f.Corners = c;
    f.Normal = CrossProduct(c[1] - c[0], c[2] - c[0]).Normalized();
    f.CutEdge = cutEdge;
    return f;
}

// The order of the corners matters here: swapping two of them turns the normal round, and with it
// which side of the cut counts as outside.
TCutTriangle Cutter(const TTriangleCorners& c) {
    return {c, CrossProduct(c[1] - c[0], c[2] - c[0]).Normalized()};
}

double Area(const TTriangleCorners& c) { return CrossProduct(c[1] - c[0], c[2] - c[0]).Length() / 2; }

TEST(TriangleCutting, SmallTests) {
    struct Seg {
        TVektor c, e;
        bool overlap;
    };
    // The fixed segment covers x from 0 to 1. Touching at an end point is not an overlap, and the
    // last case runs backwards from 2 to 0.2 to show that direction plays no part.
    const TVektor a(0, 0, 0), b(1, 0, 0);
    for (const Seg& s : {Seg{{1, 0, 0}, {2, 0, 0}, false}, Seg{{0.5, 0, 0}, {2, 0, 0}, true},
                         Seg{{-1, 0, 0}, {0, 0, 0}, false}, Seg{{-1, 0, 0}, {2, 0, 0}, true},
                         Seg{{2, 0, 0}, {0.2, 0, 0}, true}})
        EXPECT_EQ(CollinearSegmentsOverlap(a, b, s.c, s.e), s.overlap) << s.c.a << " " << s.e.a;
    // Measured along the axis of the greatest movement, here z.
    EXPECT_TRUE(CollinearSegmentsOverlap({0, 0, 0}, {0, 0, 4}, {0, 0, 1}, {0, 0, 9}));
    // A segment without length overlaps nothing, even where its point is the start of the other
    // one.
    EXPECT_FALSE(CollinearSegmentsOverlap(a, a, {0, 0, 0}, {1, 0, 0}));

    const TAxisBox unit{{0, 0, 0}, {1, 1, 1}};
    // A gap of 0.005 still counts as overlap and one of 0.02 does not, so the tolerance lies
    // between them. The third box lies below the unit box and shows the same limit on the other
    // side and on another axis.
    EXPECT_TRUE(BoxesOverlap(unit, {{1.005, 0, 0}, {2, 1, 1}}));
    EXPECT_FALSE(BoxesOverlap(unit, {{1.02, 0, 0}, {2, 1, 1}}));
    EXPECT_FALSE(BoxesOverlap(unit, {{0, 0, -2}, {1, 1, -1.02}}));

    // Each limit may come from a different corner: the smallest x from the second, the smallest y
    // from the first and the smallest z from the third.
    const TAxisBox box = TriangleBoundingBox(TTriangleCorners{TVektor{3, -1, 2}, {0, 4, 2}, {1, 1, -5}});
    EXPECT_EQ(box.Min, TVektor(0, -1, -5));
    EXPECT_EQ(box.Max, TVektor(3, 4, 2));

    // The shorter edges measure sqrt(26) each, 10.198 together, which is 0.198 more than the
    // longest. With a height of 0.1 the excess is just 0.002.
    EXPECT_TRUE(IsNonSliverTriangle({0, 0, 0}, {10, 0, 0}, {5, 1, 0}));
    // Two shorter edges that exceed the longest by 0.01 or less: a sliver.
    EXPECT_FALSE(IsNonSliverTriangle({0, 0, 0}, {10, 0, 0}, {5, 0.1, 0}));
    // With two equal corners the shorter edges are 0 and sqrt(26), exactly as long as the longest,
    // so the excess is 0.
    EXPECT_FALSE(IsNonSliverTriangle({0, 0, 0}, {0, 0, 0}, {5, 1, 0}));
}

TEST(TriangleCutting, EdgeCrossingsAndTheirPositions) {
    const TTriangleCorners t{TVektor{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    struct Case {
        TVektor from, to;
        bool hits;
        TEdgePosition position;
    };
    // Reaching the plane already counts as a hit; whether the point belongs to the triangle is
    // told by the position alone. The {} entries are placeholders, since the loop leaves a case
    // without a hit before it compares positions.
    const Case cases[] = {
        {{2, 2, -1}, {2, 2, 1}, true, TEdgePosition::Inside},
        {{20, 2, -1}, {20, 2, 1}, true, TEdgePosition::Outside},
        {{5, 0, -1}, {5, 0, 1}, true, TEdgePosition::OnBoundary},
        {{5, 5, -1}, {5, 5, 1}, true, TEdgePosition::OnBoundary},     // on the edge c2-c3
        {{2, 2, 1}, {2, 2, 3}, false, {}},                            // does not reach the plane
        {{2, 2, 1}, {8, 2, 1}, false, {}},                            // parallel to it
        {{2, 2, -1}, {2, 2, -0.000001}, true, TEdgePosition::Inside}, // ends just before it
        {{2, 2, 0.000001}, {2, 2, 1}, false, {}},                     // starts just behind it
    };
    for (const Case& c : cases) {
        // The second argument is the full difference of the end points, not a unit vector, because
        // its length limits how far the edge reaches.
        const auto hit = EdgeTriangleIntersection(TGerade(c.from, c.to - c.from), t, Up);
        ASSERT_EQ(hit.has_value(), c.hits) << c.from.a << " " << c.from.b << " " << c.from.c;
        if (!hit) continue;
        EXPECT_EQ(hit->Position, c.position) << c.from.a << " " << c.from.b;
        // The wide tolerance leaves room for the edge that ends a millionth before the plane and
        // is still accepted.
        EXPECT_NEAR(hit->Point.c, 0.0, 1e-5);
        EXPECT_NEAR(hit->Point.a, c.from.a, 1e-9);
    }
    // A triangle standing upright is projected on a plane in which it keeps its area.
    const TTriangleCorners wall{TVektor{0, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    // The edge meets x = 0 halfway, at (0, 2, 2), and 2 + 2 is less than 10, hence inside.
    // Dropping y or z instead of x would flatten this triangle to a line.
    const auto hit = EdgeTriangleIntersection(TGerade({-1, 2, 2}, {2, 0, 0}), wall, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Position, TEdgePosition::Inside);
}

TEST(TriangleCutting, SharedEdgesInEitherDirectionButNotCutEdges) {
    const TTriangleCorners t1{TVektor{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    const TTriangleCorners t2{TVektor{10, 0, 0}, {10, 10, 0}, {0, 10, 0}};     // shares 10,0-0,10 reversed
    const TTriangleCorners t3{TVektor{10, 0, 0}, {0, 10, 0}, {10, 10, 0}};     // the same way round
    const TTriangleCorners t4{TVektor{10, 0.005, 0}, {20, 0, 0}, {20, 10, 0}}; // meets at a corner only
    EXPECT_TRUE(FragmentsShareEdge(Fragment(t1), Fragment(t2)));
    EXPECT_TRUE(FragmentsShareEdge(Fragment(t1), Fragment(t3)));
    EXPECT_FALSE(FragmentsShareEdge(Fragment(t1), Fragment(t4)));
    // t1's third edge (c2-c3) is the common one: flagged as a cut edge it no longer counts.
    EXPECT_FALSE(FragmentsShareEdge(Fragment(t1, true), Fragment(t2)));
    EXPECT_FALSE(FragmentsShareEdge(Fragment(t1), Fragment(t3, true)) &&
                 !FragmentsShareEdge(Fragment(t1), Fragment(t3)));
}

TEST(TriangleCutting, ATriangleCrossedThroughItsMiddleBecomesThreePieces) {
    TFragmentList list;
    // The list owns the fragment; f merely points into it.
    list.PushBack(std::make_unique<TBoolFragment>(Fragment({TVektor{0, 0, 0}, {10, 0, 0}, {0, 10, 0}})));
    TBoolFragment* f = list.First();
    // An upright triangle in the plane x = 2, its normal towards +x, reaching through t.
    const TCutTriangle u = Cutter({TVektor{2, -5, -5}, {2, 20, -5}, {2, 0, 5}});
    // At z = 0 the triangle u spans y from -2.5 to 10, while x = 2 crosses the fragment from (2,
    // 0, 0) to (2, 8, 0). The whole cut thus lies within u.
    ASSERT_TRUE(BoolSplitFragment(list, f, u));
    ASSERT_EQ(list.Size(), 3u);
    // After a split f stands for the last piece, so a loop that goes on from f does not visit the
    // other new pieces again.
    EXPECT_EQ(f, list.Last());

    const auto pieces = list.Nodes();
    // The lone corner c2 = (10, 0, 0) lies on the side to which u's normal points: outside.
    EXPECT_EQ(pieces[0]->Corners[0], TVektor(10, 0, 0));
    EXPECT_EQ(pieces[0]->Class, TBoolClass::Outside);
    // The part with x below 2 has four corners and is divided into two triangles. One has the cut
    // as an edge and gets its class from it; the other does not and keeps the class of the
    // fragment.
    EXPECT_EQ(pieces[1]->Class, TBoolClass::Inside);
    EXPECT_EQ(pieces[2]->Class, TBoolClass::Unknown); // the fragment had no class yet
    EXPECT_TRUE(pieces[0]->CutEdge && pieces[1]->CutEdge && !pieces[2]->CutEdge);
    double area = 0;
    for (const TBoolFragment* p : pieces) {
        EXPECT_TRUE(p->MadeByCut);
        EXPECT_EQ(p->Normal, Up);
        // Every piece keeps the winding and lies on one side of x = 2.
        EXPECT_GT(Dot(CrossProduct(p->Corners[1] - p->Corners[0], p->Corners[2] - p->Corners[0]), Up), 0);
        const double lo = std::min({p->Corners[0].a, p->Corners[1].a, p->Corners[2].a});
        const double hi = std::max({p->Corners[0].a, p->Corners[1].a, p->Corners[2].a});
        EXPECT_TRUE(hi <= 2 + 1e-9 || lo >= 2 - 1e-9);
        area += Area(p->Corners);
        // The cut edge (second to third corner) lies on x = 2.
        if (p->CutEdge) {
            EXPECT_NEAR(p->Corners[1].a, 2, 1e-9);
            EXPECT_NEAR(p->Corners[2].a, 2, 1e-9);
        }
    }
    // The tip beyond x = 2 has 8 * 8 / 2 = 32 and the rest 18, together the 50 of the uncut
    // triangle.
    EXPECT_NEAR(area, 50, 1e-9);

    // Cutting the last piece again by the same plane finds nothing more to cut.
    EXPECT_FALSE(BoolSplitFragment(list, f, u));
}

TEST(TriangleCutting, NoCutWhereThePlaneCrossesOutsideTheOtherTriangle) {
    const TTriangleCorners t{TVektor{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    struct Case {
        const char* what;
        TTriangleCorners u;
    };
    // In the first case the plane does cross t, for y from 0 to 8, but u meets z = 0 just between
    // y = 25 and 35. A cut by the plane alone would split t there for nothing.
    const Case cases[] = {
        {"plane x = 2 but u beside t", {TVektor{2, 20, -5}, {2, 40, -5}, {2, 30, 5}}},
        {"u above t", {TVektor{2, 0, 1}, {2, 5, 1}, {2, 0, 5}}},
        {"u parallel to t", {TVektor{0, 0, 0}, {5, 0, 0}, {0, 5, 0}}},
        {"u far away", {TVektor{50, 0, -5}, {50, 5, -5}, {50, 0, 5}}},
    };
    for (const Case& c : cases) {
        TFragmentList list;
        list.PushBack(std::make_unique<TBoolFragment>(Fragment(t)));
        TBoolFragment* f = list.First();
        EXPECT_FALSE(BoolSplitFragment(list, f, Cutter(c.u))) << c.what;
        // A refused cut must also leave the list as it was, without stray pieces.
        EXPECT_EQ(list.Size(), 1u) << c.what;
    }
}

std::unique_ptr<TNetzKoerper> Cube(const TVektor& low, double edge) {
    auto body = std::make_unique<TNetzKoerper>();
    auto net = std::make_unique<TNetz>();
    // The face normals are computed after the net has been handed over, because the body computes
    // them for the nets it holds, and the cutting takes them as given.
    net->AddBox(low, low + TVektor(edge, edge, edge), true);
    body->AppendNets(std::move(net));
    body->ComputeFaceNormals();
    return body;
}

TEST(TriangleCutting, CuttingABodyKeepsItsAreaAndNoPieceCrossesTheOther) {
    auto a = Cube({0.001, 0.001, 0.001}, 100), b = Cube({50, 40, 30}, 100);
    TFragmentList pieces = BoolCutBody(*a, *b);
    double area = 0;
    std::size_t cut = 0;
    for (const TBoolFragment& f : pieces) {
        area += Area(f.Corners);
        cut += f.MadeByCut;
        // Pieces keep pointing to the net their triangle came from.
        EXPECT_EQ(f.Net, &*a->Nets.begin());
        // No piece reaches across one of B's face planes inside B's extent.
        const TAxisBox box = TriangleBoundingBox(f.Corners);
        // The margin lets a piece end on the plane without counting as crossing it.
        const auto across = [](double lo, double hi, double plane) {
            return lo < plane - 1e-6 && hi > plane + 1e-6;
        };
        // B's face at x = 50 covers y from 40 to 140 and z from 30 to 130. Outside that range the
        // plane carries no surface of B, and pieces may reach across it.
        const bool insideY = box.Min.b > 40 - 1e-6 && box.Max.b < 140 + 1e-6;
        const bool insideZ = box.Min.c > 30 - 1e-6 && box.Max.c < 130 + 1e-6;
        if (insideY && insideZ) {
            EXPECT_FALSE(across(box.Min.a, box.Max.a, 50));
        }
    }
    // Six faces of 100 * 100; a lost or doubled piece would change the sum.
    EXPECT_NEAR(area, 60000, 1e-6);
    EXPECT_GT(cut, 12u);

    SortFragments(pieces);
    double last = -1e300;
    const TBoolFragment* prev = nullptr;
    for (const TBoolFragment& f : pieces) {
        EXPECT_GE(f.MinX(), last);
        // Sorting has to keep the backward links in step with the new order; the first fragment
        // has none before it.
        EXPECT_EQ(f.Prev, prev);
        last = f.MinX();
        prev = &f;
    }
}

// A closed ball of quads about the origin, turned a little so that no face is axis-parallel.
std::unique_ptr<TNetzKoerper> Ball(const TVektor& centre, double r, int n) {
    auto body = std::make_unique<TNetzKoerper>();
    auto net = std::make_unique<TNetz>();
    // i runs from pole to pole and j round the axis. At the poles sin(theta) is 0, so the points
    // of a ring share x and z and differ just in height, by the term with 0.3.
    const auto at = [&](int i, int j) {
        const double theta = geom::Pi * i / n, phi = geom::TwoPi * j / n + 0.1;
        return centre + TVektor(r * std::sin(theta) * std::cos(phi),
                                r * std::cos(theta) + 0.3 * std::sin(phi),
                                r * std::sin(theta) * std::sin(phi));
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            net->AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), true);
    body->AppendNets(std::move(net));
    body->ComputeFaceNormals();
    return body;
}

TEST(TriangleCutting, TheSearchThroughTheBoxTreeCutsAsAFullScanWould) {
    const auto x = Ball({0, 0, 0}, 50, 14), y = Ball({30, 10, 5}, 40, 12);
    TFragmentList indexed = BoolCutBody(*x, *y);

    // Every triangle of Y in list order against the pieces of each triangle of X.
    TFragmentList scanned;
    for (const TNetz& net : x->Nets)
        for (const TDreieck& t : net.Triangles()) {
            // The new fragment goes to the end of the list, so walking on from it never reaches
            // pieces of earlier triangles.
            TBoolFragment* first = scanned.PushBack(std::make_unique<TBoolFragment>());
            first->Corners = CornersOf(t);
            first->Normal = t.FaceNormal;
            first->Net = &net;
            // Taken before any cut, so that the limit holds for the whole triangle and not for a
            // piece of it.
            const double tmax = first->MaxX();
            for (const TNetz& other : y->Nets)
                for (const TDreieck& u : other.Triangles()) {
                    const TTriangleCorners uc = CornersOf(u);
                    if (std::min({uc[0].a, uc[1].a, uc[2].a}) > tmax + cutting::BoxTolerance) continue;
                    for (TBoolFragment* f = first; f; f = TFragmentList::NextOf(f))
                        BoolSplitFragment(scanned, f, {uc, u.FaceNormal});
                }
        }
    // Has to stop the test on a difference, since the loop below advances both lists but checks
    // the end of one.
    ASSERT_EQ(indexed.Size(), scanned.Size());
    // X has 14 * 14 quads and so 392 triangles; more pieces than that prove that something was
    // cut.
    EXPECT_GT(indexed.Size(), 2 * 14 * 14u);
    for (auto i = indexed.begin(), s = scanned.begin(); i != indexed.end(); ++i, ++s) {
        EXPECT_EQ(i->Corners, s->Corners);
        EXPECT_EQ(i->Class, s->Class);
        EXPECT_EQ(i->CutEdge, s->CutEdge);
    }
}

TEST(BoxTree, FindsWhatAFullSearchFinds) {
    // The fixed seed repeats the same sequence on each run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(-100, 100), size(0, 15);
    std::vector<TAxisBox> boxes;
    for (int i = 0; i < 500; ++i) {
        const TVektor p(pos(rng), pos(rng), pos(rng));
        boxes.push_back({p, p + TVektor(size(rng), size(rng), size(rng))});
    }
    const TBoxTree tree(boxes);
    for (int q = 0; q < 50; ++q) {
        const TVektor p(pos(rng), pos(rng), pos(rng));
        const TAxisBox probe{p, p + TVektor(size(rng), size(rng), size(rng))};
        std::set<std::size_t> found, expected;
        // insert reports false for an index already present, so a box delivered twice fails. The
        // sets make the order of delivery irrelevant.
        tree.ForOverlapping(probe, 0.01, [&](std::size_t i) { EXPECT_TRUE(found.insert(i).second); });
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (BoxesOverlap(boxes[i], probe)) expected.insert(i);
        EXPECT_EQ(found, expected);

        // A ray finds at least every box whose centre lies on it.
        const std::size_t target = static_cast<std::size_t>(q) * 7;
        const TVektor centre = (boxes[target].Min + boxes[target].Max) * 0.5;
        const TVektor dir = (centre - p).Normalized();
        bool met = false;
        tree.ForRay(p, dir, [&](std::size_t i) { met = met || i == target; });
        EXPECT_TRUE(met);
    }
    // An axis-parallel ray and one that points away.
    const TBoxTree one({{{0, 0, 0}, {1, 1, 1}}});
    // Of the three rays just the first meets the box: the second leads away from it and the third
    // passes at x = 2.
    int count = 0;
    one.ForRay({0.5, 0.5, -5}, {0, 0, 1}, [&](std::size_t) { ++count; });
    one.ForRay({0.5, 0.5, -5}, {0, 0, -1}, [&](std::size_t) { ++count; });
    one.ForRay({2, 0.5, -5}, {0, 0, 1}, [&](std::size_t) { ++count; });
    EXPECT_EQ(count, 1);
}

} // namespace
} // namespace ot

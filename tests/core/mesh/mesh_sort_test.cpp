#include "core/mesh/mesh_sort.h"
#include "core/mesh/skip_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace ot {
namespace {

// Triangles over their own vertices, with an id in MarkedCorners to follow them through a sort.
struct TFixture {
    TChain<TPunkt> Vertices;
    TChain<TDreieck> Triangles;

    void Add(std::uint8_t id, const TVektor& a, const TVektor& b, const TVektor& c) {
        TDreieck* t =
            Triangles.EmplaceBack(Vertices.EmplaceBack(a), Vertices.EmplaceBack(b), Vertices.EmplaceBack(c));
        t->MarkedCorners = id;
    }
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (const TDreieck& t : Triangles) ids.push_back(t.MarkedCorners);
        return ids;
    }
};

template <class T>
void ExpectLinked(const TChain<T>& chain) {
    const TListNode* prev = nullptr;
    for (const T& n : chain) {
        EXPECT_EQ(n.Prev, prev);
        prev = &n;
    }
    EXPECT_EQ(prev, chain.Last());
    if (prev) {
        EXPECT_EQ(prev->Next, nullptr);
    }
}

constexpr TSortContext Ascending{TSortDirection::Ascending, TSortCompare::ByValue};
constexpr TSortContext Descending{TSortDirection::Descending, TSortCompare::ByValue};

TEST(MeshSort, EmptySingleAndTieOrder) {
    SortParameters().Mode = TTriangleSortMode::ByX;
    TFixture f;
    SortTriangleChain(f.Triangles, Ascending);
    EXPECT_TRUE(f.Triangles.Empty());

    f.Add(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    SortTriangleChain(f.Triangles, Ascending);
    ASSERT_EQ(f.Triangles.Size(), 1u);
    EXPECT_EQ(f.Triangles.First()->Prev, nullptr);
    EXPECT_EQ(f.Triangles.First()->Next, nullptr);

    // Equal keys come out in the order of the deal and the tie rule, not in the input order.
    for (std::uint8_t id = 2; id <= 5; ++id) f.Add(id, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    SortTriangleChain(f.Triangles, Ascending);
    EXPECT_EQ(f.Order(), (std::vector<int>{2, 4, 3, 5, 1}));
    ExpectLinked(f.Triangles);
}

TEST(MeshSort, TriangleKeysByModeAndDirection) {
    TFixture f;
    f.Add(1, {1, 1, 1}, {1, 2, 1}, {1, 1, 2});   // x 1, 1, 1
    f.Add(2, {0, 0, 5}, {10, 0, 5}, {10, 1, 5}); // x 0, 10, 10; z 5
    SortParameters().Mode = TTriangleSortMode::ByX;
    SortTriangleChain(f.Triangles, Ascending); // smallest x: 0 < 1
    EXPECT_EQ(f.Order(), (std::vector<int>{2, 1}));
    SortTriangleChain(f.Triangles, Descending); // largest x first: 10 > 1
    EXPECT_EQ(f.Order(), (std::vector<int>{2, 1}));
    ExpectLinked(f.Triangles);

    // Depth from the eye along +z: the farther triangle (z = 5) comes first.
    TFixture d;
    d.Add(1, {0, 0, 1}, {1, 0, 1}, {0, 1, 1});
    d.Add(2, {0, 0, 5}, {1, 0, 5}, {0, 1, 5});
    SortParameters() = {TTriangleSortMode::ByDepth, {0, 0, 0}, {0, 0, 1}};
    SortTriangleChain(d.Triangles, Ascending);
    EXPECT_EQ(d.Order(), (std::vector<int>{2, 1}));
    // Less compares the mean depth, Greater the smallest one: a tall triangle reaching z = 0
    // is farther by mean than a flat one at z = 2, nearer by its smallest depth.
    TFixture m;
    m.Add(1, {0, 0, 2}, {1, 0, 2}, {0, 1, 2});
    m.Add(2, {0, 0, 0}, {1, 0, 4}, {0, 1, 4});
    SortTriangleChain(m.Triangles, Ascending);
    EXPECT_EQ(m.Order(), (std::vector<int>{2, 1}));
    SortTriangleChain(m.Triangles, Descending);
    EXPECT_EQ(m.Order(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(m.Triangles.First()->Greater(*m.Triangles.Last()));
    EXPECT_FALSE(m.Triangles.First()->Less(*m.Triangles.Last()));
    SortParameters() = {};
}

TEST(MeshSort, VerticesByXAndByIdentity) {
    TChain<TPunkt> vertices;
    for (double x : {3.0, -1.0, 2.0, -1.0, 7.0}) vertices.EmplaceBack(TVektor(x, 0, 0));
    SortVertexChain(vertices, Ascending);
    std::vector<double> xs;
    for (const TPunkt& v : vertices) xs.push_back(v.Position.a);
    EXPECT_EQ(xs, (std::vector<double>{-1, -1, 2, 3, 7}));
    ExpectLinked(vertices);

    SortVertexChain(vertices, {TSortDirection::Ascending, TSortCompare::ByIdentity});
    for (const TPunkt* v = vertices.First(); v && v->Next; v = TChain<TPunkt>::NextOf(v))
        EXPECT_LT(v, v->Next);
    SortVertexChain(vertices, {TSortDirection::Descending, TSortCompare::ByIdentity});
    for (const TPunkt* v = vertices.First(); v && v->Next; v = TChain<TPunkt>::NextOf(v))
        EXPECT_GT(v, v->Next);
    ExpectLinked(vertices);
}

TEST(SkipList, PositionsAreOneBased) {
    TSkipList list;
    EXPECT_EQ(list.ItemAt(0), nullptr);
    EXPECT_EQ(list.ItemAt(1), nullptr);
    TPunkt v[5];
    for (TPunkt& p : v) list.Append(&p);
    EXPECT_EQ(list.Count(), 5u);
    EXPECT_EQ(list.ItemAt(0), nullptr);
    EXPECT_EQ(list.ItemAt(6), nullptr);
    EXPECT_EQ(list.ItemAt(1), &v[0]);
    EXPECT_EQ(list.ItemAt(5), &v[4]);
    EXPECT_EQ(list.ItemAt(3), &v[2]);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.ItemAt(1), nullptr);
}

} // namespace
} // namespace ot

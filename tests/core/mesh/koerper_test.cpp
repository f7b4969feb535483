/*
 * Checks how a body is stored, linked and moved: a record goes to memory and back, whole, cut
 * short and with bad values, and small trees built by hand show order, transforms and destruction.
 * The trees hang on plain pointers to each body's Hierarchy, so linking hands over no ownership
 * and the tests keep the bodies alive themselves.
 */
#include "core/mesh/koerper.h"

#include <gtest/gtest.h>

#include <memory>

namespace ot {
namespace {

std::vector<std::string> Names(const std::vector<TKoerper*>& v) {
    std::vector<std::string> out;
    out.reserve(v.size());
    for (auto* k : v) out.push_back(k->Name);
    return out;
}

// On the heap, so that a test can destroy one body alone, as mid.reset() does below, while the
// others keep their addresses.
std::unique_ptr<TKoerper> Named(const char* name) {
    auto k = std::make_unique<TKoerper>();
    k->Name = name;
    return k;
}

TEST(Koerper, RecordRoundTripAndLayout) {
    TKoerper k;
    k.Name = "Würfel";
    k.SetKind(4);
    k.Frame.Origin = {1, 2, 3};
    TBinaryWriter out;
    k.Write(out);
    ASSERT_TRUE(out.Ok());
    // Kind byte, length byte, one byte per letter, then the 98-byte frame block from offset 2 + 6
    // = 8. The ü counts once here, though UTF-8 takes two bytes for it.
    ASSERT_EQ(out.Size(), 2u + 6 + 98);
    EXPECT_EQ(out.Bytes()[0], 4);
    EXPECT_EQ(out.Bytes()[1], 6);
    EXPECT_EQ(out.Bytes()[8], 0xDE);
    EXPECT_EQ(out.Bytes()[9], 0x2C);
    TBinaryReader in(out.Bytes());
    TKoerper back(in);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(back.Name, "Würfel");
    EXPECT_EQ(back.Kind(), 0); // the kind byte is dropped
    EXPECT_EQ(back.Frame.Origin, TVektor(1, 2, 3));

    for (std::size_t cut = 0; cut < out.Size(); ++cut) {
        TBinaryReader shortIn(std::span(out.Bytes()).first(cut));
        TKoerper partial(shortIn);
        EXPECT_FALSE(shortIn.Ok()) << cut;
        // Even with just the last byte gone, Origin keeps its default.
        EXPECT_EQ(partial.Frame.Origin, TVektor()) << cut;
    }
}

TEST(Koerper, NamesUpTo255BytesAndNoNonFiniteFrame) {
    TKoerper k;
    k.Name = std::string(255, 'n');
    TBinaryWriter out;
    k.Write(out);
    ASSERT_TRUE(out.Ok());
    TBinaryReader in(out.Bytes());
    EXPECT_EQ(TKoerper(in).Name.size(), 255u);

    k.Name = "";
    TBinaryWriter empty;
    k.Write(empty);
    TBinaryReader emptyIn(empty.Bytes());
    EXPECT_EQ(TKoerper(emptyIn).Name, "");

    // The length has one byte in the record, so 255 is the limit and 256 puts the writer in its
    // failed state.
    k.Name = std::string(256, 'n');
    TBinaryWriter tooLong;
    k.Write(tooLong);
    EXPECT_FALSE(tooLong.Ok());

    k.Name = "x";
    k.Frame.X.b = std::nan("");
    TBinaryWriter nan;
    k.Write(nan);
    TBinaryReader nanIn(nan.Bytes());
    TKoerper bad(nanIn);
    EXPECT_FALSE(nanIn.Ok());
}

TEST(Koerper, DescendantOrderAndTransforms) {
    auto p = Named("P"), a = Named("A"), b = Named("B"), c = Named("C");
    p->Hierarchy.AddChild(&a->Hierarchy);
    p->Hierarchy.AddChild(&b->Hierarchy);
    a->Hierarchy.AddChild(&c->Hierarchy);
    // Level by level: depth first would give A, C, B.
    EXPECT_EQ(Names(p->Descendants()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(p->GetDescendant(0), p.get());
    EXPECT_EQ(p->GetDescendant(3), c.get());
    EXPECT_EQ(p->GetDescendant(4), nullptr);
    // ChildAt counts direct children from 1, while GetDescendant has the body itself at 0.
    EXPECT_EQ(p->Hierarchy.ChildAt(2), &b->Hierarchy);
    EXPECT_EQ(p->Hierarchy.ChildAt(3), nullptr);

    p->Translate(1, 0, 0, true);
    EXPECT_EQ(c->Frame.Origin, TVektor(1, 0, 0));
    a->Translate(1, 0, 0, false);
    EXPECT_EQ(c->Frame.Origin, TVektor(1, 0, 0));

    b->Frame.Origin = {3, 0, 0};
    p->Frame.Origin = {1, 0, 0};
    b->Hierarchy.RemoveChild(nullptr);
    // b lies 3 - 1 = 2 to the right of p; half a turn makes that -2, so b lands at 1 - 2 = -1.
    p->RotateInPlace(0, 0, geom::Pi, true);
    EXPECT_NEAR(b->Frame.Origin.a, -1, 1e-12); // turned about the parent's origin
    EXPECT_EQ(p->Frame.Origin, TVektor(1, 0, 0));
}

TEST(Koerper, HierarchyMovesChildrenAndRefusesCycles) {
    auto p = Named("P"), q = Named("Q"), a = Named("A");
    p->Hierarchy.AddChild(&a->Hierarchy);
    q->Hierarchy.AddChild(&a->Hierarchy); // moves
    EXPECT_EQ(p->Hierarchy.ChildCount(), 0u);
    EXPECT_EQ(a->Hierarchy.Parent(), &q->Hierarchy);
    EXPECT_FALSE(a->Hierarchy.AddChild(&q->Hierarchy)); // would close a cycle
    EXPECT_FALSE(a->Hierarchy.AddChild(&a->Hierarchy));
    EXPECT_EQ(q->Hierarchy.Parent(), nullptr);

    // Destroying a middle body hands its children to its parent, after the parent's own.
    auto root = Named("R"), mid = Named("M"), x = Named("X"), y = Named("Y"), own = Named("O");
    root->Hierarchy.AddChild(&own->Hierarchy);
    root->Hierarchy.AddChild(&mid->Hierarchy);
    mid->Hierarchy.AddChild(&x->Hierarchy);
    mid->Hierarchy.AddChild(&y->Hierarchy);
    mid.reset();
    EXPECT_EQ(Names(root->Descendants()), (std::vector<std::string>{"O", "X", "Y"}));
    // The root has no parent to take its children, so they end up without one.
    root.reset();
    EXPECT_EQ(x->Hierarchy.Parent(), nullptr);
}

TEST(Koerper, CopyKeepsTargetLinks) {
    TKoerper src, dst, parent;
    src.Name = "S";
    src.SetKind(4);
    src.Edited = true;
    src.Frame.Origin = {5, 5, 5};
    parent.Hierarchy.AddChild(&dst.Hierarchy);
    EXPECT_TRUE(src.CopyTo(dst));
    EXPECT_EQ(dst.Name, "S");
    EXPECT_EQ(dst.Kind(), 4);
    EXPECT_TRUE(dst.Edited);
    EXPECT_EQ(dst.Frame.Origin, TVektor(5, 5, 5));
    EXPECT_EQ(dst.Hierarchy.Parent(), &parent.Hierarchy);
}

} // namespace
} // namespace ot

// The boolean operations: both bodies cut along each other, every piece classed against the
// other body, and the pieces that the operation keeps assembled into the new body.

#include "designer/generators/boolean/bool_operation.h"

#include "core/mesh/netz.h"
#include "core/mesh/netz_koerper.h"
#include "designer/generators/boolean/bool_solid.h"

#include <algorithm>
#include <execution>
#include <unordered_map>
#include <vector>

namespace ot {

namespace {

void Report(TBoolProgress* progress, int textId) {
    if (progress) progress->Stage(textId);
}

// A working copy of a source body, repaired, with face normals and its triangles sorted by
// their least corner x. The sources themselves are left untouched.
std::unique_ptr<TNetzKoerper> WorkingCopy(const TNetzKoerper& source, double offset) {
    auto copy = std::make_unique<TNetzKoerper>();
    for (const TNetz& net : source.Nets) copy->AppendNets(net.Clone());
    // Every vertex moves once: the copy is the source translated, not deformed.
    if (offset != 0.0)
        for (TNetz& net : copy->Nets) {
            for (TPunkt& v : net.EditVertices()) v.Position += TVektor(offset, offset, offset);
            net.SetChanged();
        }
    copy->CheckConsistency();
    copy->ComputeFaceNormals();
    copy->SortTriangles(TTriangleSortMode::ByX, nullptr, nullptr);
    return copy;
}

struct TKeep {
    TBoolClass FromA, FromB;
    bool ReverseB;
};

TKeep KeptClasses(TBoolOperationType op) {
    switch (op) {
    case TBoolOperationType::Addition:
        return {TBoolClass::Outside, TBoolClass::Outside, false};
    case TBoolOperationType::Subtraktion:
        return {TBoolClass::Outside, TBoolClass::Inside, true};
    case TBoolOperationType::Schnittmenge:
        break;
    }
    return {TBoolClass::Inside, TBoolClass::Inside, false};
}

// Collects the kept pieces into C, one result net per source net in the order in which the
// nets first give a piece.
class TAssembly {
public:
    TAssembly(TNetzKoerper& body, double shift) : Body(body), Shift(shift, 0, 0) {}

    void Add(const TFragmentList& fragments, TBoolClass kept, bool reverse) {
        for (const TBoolFragment& f : fragments) {
            if (f.Class != kept || !IsNonSliverTriangle(f.Corners)) continue;
            TNetz& net = ResultNet(*f.Net);
            const TVektor p1 = f.Corners[0] + Shift, p2 = f.Corners[1] + Shift, p3 = f.Corners[2] + Shift;
            if (reverse)
                net.AddTriangle(p3, p2, p1, true);
            else
                net.AddTriangle(p1, p2, p3, true);
        }
    }

private:
    TNetz& ResultNet(const TNetz& source) {
        auto [it, added] = Nets.try_emplace(&source, nullptr);
        if (added) {
            auto net = std::make_unique<TNetz>();
            net->Material = source.Material;
            it->second = Body.AppendNets(std::move(net));
        }
        return *it->second;
    }

    TNetzKoerper& Body;
    TVektor Shift;
    std::unordered_map<const TNetz*, TNetz*> Nets;
};

TVektor Centroid(const TTriangleCorners& c) { return (c[0] + c[1] + c[2]) / 3.0; }

} // namespace

void BoolPropagateClasses(TFragmentList& fragments, const TBoolSolid& other) {
    std::vector<TBoolFragment*> all = fragments.Nodes();
    std::for_each(std::execution::par, all.begin(), all.end(),
                  [&](TBoolFragment* f) { f->Class = other.Classify(Centroid(f->Corners)); });
}

std::unique_ptr<TNetzKoerper> BoolOperation(const TNetzKoerper& a, const TNetzKoerper& b,
                                            TBoolOperationType op, bool keep, TBoolProgress* progress) {
    Report(progress, BoolStage::InitA);
    const auto workA = WorkingCopy(a, boolean::OffsetOfA);
    Report(progress, BoolStage::InitB);
    const auto workB = WorkingCopy(b, 0.0);

    Report(progress, BoolStage::CutA);
    TFragmentList piecesA = BoolCutBody(*workA, *workB);
    SortFragments(piecesA);
    Report(progress, BoolStage::CutB);
    TFragmentList piecesB = BoolCutBody(*workB, *workA);
    SortFragments(piecesB);

    Report(progress, BoolStage::ClassifyA);
    BoolPropagateClasses(piecesA, TBoolSolid(*workB));
    Report(progress, BoolStage::ClassifyB);
    BoolPropagateClasses(piecesB, TBoolSolid(*workA));

    Report(progress, BoolStage::Assemble);
    auto result = std::make_unique<TNetzKoerper>();
    const TKeep kept = KeptClasses(op);
    TAssembly assembly(*result, keep ? boolean::KeptResultShift : 0.0);
    assembly.Add(piecesA, kept.FromA, false);
    assembly.Add(piecesB, kept.FromB, kept.ReverseB);

    Report(progress, BoolStage::Check);
    result->CheckConsistency();
    for (TNetz& net : result->Nets) net.ReleaseSharingIndex();
    return result;
}

} // namespace ot

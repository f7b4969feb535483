#include "render/color_octree.h"

#include <cmath>

namespace ot {

int ColorChildIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b, int level) {
    const int k = 7 - level;
    return 4 * ((r >> k) & 1) + 2 * ((g >> k) & 1) + ((b >> k) & 1);
}

TColorOctree::~TColorOctree() = default;

void TColorOctree::Report(const std::string& text) const {
    if (Status) Status(text);
}

std::unique_ptr<TColorOctreeNode> TColorOctree::NewNode(int level) {
    auto node = std::make_unique<TColorOctreeNode>();
    node->Level = static_cast<std::int16_t>(level);
    if (level == LeafLevel) {
        node->IsLeaf = true;
        ++LeafCount;
    } else {
        PushReducible(node.get());
    }
    return node;
}

void TColorOctree::PushReducible(TColorOctreeNode* node) {
    node->NextReducible = Reducible[node->Level];
    Reducible[node->Level] = node;
}

TColorOctreeNode* TColorOctree::TakeReducible(int level) {
    TColorOctreeNode* node = Reducible[level];
    if (node) {
        Reducible[level] = node->NextReducible;
        node->NextReducible = nullptr;
    }
    return node;
}

void TColorOctree::Insert(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::unique_ptr<TColorOctreeNode>* slot = &Root;
    for (int level = 0;; ++level) {
        if (!*slot) *slot = NewNode(level);
        TColorOctreeNode& node = **slot;
        if (node.IsLeaf) {
            ++node.PixelCount;
            node.Sum.R += r;
            node.Sum.G += g;
            node.Sum.B += b;
            return;
        }
        slot = &node.Children[ColorChildIndex(r, g, b, level)];
    }
}

void TColorOctree::Reduce() {
    // The deepest level that still has inner nodes; from now on its children are the leaves.
    while (LeafLevel > 0 && !Reducible[LeafLevel - 1]) --LeafLevel;
    if (LeafLevel == 0) return;
    TColorOctreeNode* node = TakeReducible(LeafLevel - 1);
    int merged = 0;
    for (auto& child : node->Children) {
        if (!child) continue;
        node->PixelCount += child->PixelCount;
        node->Sum.R += child->Sum.R;
        node->Sum.G += child->Sum.G;
        node->Sum.B += child->Sum.B;
        ++merged;
        child.reset();
    }
    node->IsLeaf = true;
    LeafCount -= merged - 1;
}

void TColorOctree::AddColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Insert(r, g, b);
    while (LeafCount >= LeafLimit) Reduce();
}

int TColorOctree::FillPalette() {
    int next = 0;
    auto walk = [&](auto& self, TColorOctreeNode& node) -> void {
        if (!node.IsLeaf) {
            for (auto& child : node.Children)
                if (child) self(self, *child);
            return;
        }
        node.PaletteIndex = static_cast<std::int16_t>(next);
        const double n = node.PixelCount;
        auto mean = [n](std::uint64_t sum) {
            return static_cast<std::uint64_t>(std::floor(static_cast<double>(sum) / n + 0.5));
        };
        Palette[next] = {mean(node.Sum.R), mean(node.Sum.G), mean(node.Sum.B)};
        ++next;
    };
    if (Root) walk(walk, *Root);
    return next;
}

int TColorOctree::Lookup(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    const TColorOctreeNode* node = Root.get();
    while (node && !node->IsLeaf) node = node->Children[ColorChildIndex(r, g, b, node->Level)].get();
    return node ? node->PaletteIndex : 0;
}

} // namespace ot

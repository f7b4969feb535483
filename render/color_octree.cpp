/*
 * Sorts colours into a tree in which each level looks at one bit of red, green and blue, and adds
 * up the pixels that reach a leaf. Whenever 256 leaves exist, children on the deepest level are
 * merged into their parent. WriteReduced then reads the image a second time, turns the leaves into
 * palette entries and sends each pixel down the same path to find its index. FillPalette has to
 * run before Lookup, which returns the numbers it assigned.
 */
#include "render/color_octree.h"

#include "core/image/bmp_file.h"

#include <cmath>

namespace ot {

// Level 0 reads the highest bit: (200, 100, 50) has the bits 1, 0, 0 there and goes to child 4; at
// level 1 they are 1, 1, 0, child 6. Level 8 would shift by a negative count.
int ColorChildIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b, int level) {
    const int k = 7 - level;
    return 4 * ((r >> k) & 1) + 2 * ((g >> k) & 1) + ((b >> k) & 1);
}

namespace {

constexpr int ReducedBits = 8;

// Called with rows below the height, so the height is not 0 and the text stops short of 100: row
// 199 of 200 gives 99%.
std::string Progress(int row, int height) {
    return "Generiere RGBOctree: " + std::to_string(100 * row / height) + "%";
}

std::uint8_t LowByte(std::uint64_t v) { return static_cast<std::uint8_t>(v & 0xFF); }

} // namespace

TColorOctree::TColorOctree(const std::filesystem::path& source, TStatusText status)
    : Status(std::move(status)) {
    Report("Lade Bitmap");
    auto bitmap = TBmpFile::Open(source);
    if (!bitmap) return;
    Report("Generiere RGBOctree");
    const int height = bitmap->GetHeight();
    for (int y = 0; y < height; ++y) {
        // A row that cannot be read is passed over here, whereas WriteReduced gives up on one.
        if (auto row = bitmap->GetRow24(y))
            for (const TRgb& c : *row) AddColor(c.r, c.g, c.b);
        Report(Progress(y, height));
    }
}

TColorOctree::~TColorOctree() = default;

bool TColorOctree::WriteReduced(const std::filesystem::path& source,
                                const std::filesystem::path& destination) {
    if (!Root) return false;
    Report("Generiere reduzierte Bitmap");
    auto in = TBmpFile::Open(source);
    if (!in) return false;
    const int width = in->GetWidth(), height = in->GetHeight();
    auto out = TBmpFile::Create(destination, width, height, ReducedBits);
    if (!out) return false;
    // Sets the indices that Lookup returns below, so it must precede the pixel loop.
    const int leaves = FillPalette();
    Report("Erstelle Palette der reduzierten Bitmap");
    // One entry more than there are leaves; no pixel uses the last one.
    for (int i = 0; i <= leaves && i < TBmpFile::PaletteEntries; ++i) {
        const TColorTriple& c = Palette[i];
        if (!out->SetPaletteEntry(i, TRgb{LowByte(c.R), LowByte(c.G), LowByte(c.B)})) return false;
    }
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        auto row = in->GetRow24(y);
        if (!row) return false;
        for (int x = 0; x < width; ++x) {
            const TRgb& c = (*row)[x];
            // Fits a byte, as fewer than 256 leaves remain after each AddColor.
            indices[x] = static_cast<std::uint8_t>(Lookup(c.r, c.g, c.b));
        }
        if (!out->SetRow8(y, indices)) return false;
        Report(Progress(y, height));
    }
    return out->Save();
}

void TColorOctree::Report(const std::string& text) const {
    if (Status) Status(text);
}

std::unique_ptr<TColorOctreeNode> TColorOctree::NewNode(int level) {
    auto node = std::make_unique<TColorOctreeNode>();
    node->Level = static_cast<std::int16_t>(level);
    // LeafLevel falls as Reduce works, so later colours end higher up. No inner node exists at or
    // below that level, which keeps Insert within the levels 0 to 7 when it picks a child.
    if (level == LeafLevel) {
        node->IsLeaf = true;
        ++LeafCount;
    } else {
        PushReducible(node.get());
    }
    return node;
}

// The list only borrows its nodes; their parents own them. Reduce deletes leaves alone, and those
// are not on a list, so no entry is left dangling.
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

// Walks with a pointer to the owning slot, so that a missing node is created right in its parent.
// A parent merged earlier is a leaf and ends the path there.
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
    // Five merged children become one leaf, so the count drops by 4. A single child changes
    // nothing, which is why AddColor repeats the call.
    LeafCount -= merged - 1;
}

// One insertion adds at most one leaf, so the count is brought back under the limit before it can
// pass 256.
void TColorOctree::AddColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Insert(r, g, b);
    while (LeafCount >= LeafLimit) Reduce();
}

int TColorOctree::FillPalette() {
    int next = 0;
    // The lambda gets itself as an argument, since it cannot name itself to recurse.
    auto walk = [&](auto& self, TColorOctreeNode& node) -> void {
        if (!node.IsLeaf) {
            for (auto& child : node.Children)
                if (child) self(self, *child);
            return;
        }
        node.PaletteIndex = static_cast<std::int16_t>(next);
        // Not 0: a leaf is made on the way to counting a pixel or by merging such leaves. A sum of
        // 301 over 2 pixels rounds to 151.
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
    // A colour that was not inserted can run into a missing child and then gets index 0.
    return node ? node->PaletteIndex : 0;
}

} // namespace ot

#pragma once
// Reduces a 24-bit image to at most 255 colours by octree quantisation and writes it as an
// 8-bit palette BMP file.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace ot {

// Where the reduction reports its progress ("Generiere RGBOctree: 42%").
using TStatusText = std::function<void(const std::string& text)>;

// Colour sums of a leaf and palette entries.
struct TColorTriple {
    std::uint64_t R = 0, G = 0, B = 0; // sums over up to 32767 x 32767 pixels need more than 32 bits
    bool operator==(const TColorTriple&) const = default;
};

struct TColorOctreeNode {
    std::int16_t Level = 0; // the root is level 0
    bool IsLeaf = false;
    std::uint32_t PixelCount = 0;  // pixels merged into a leaf
    std::int16_t PaletteIndex = 0; // set by the palette walk
    TColorTriple Sum;              // component sums of those pixels
    TColorOctreeNode* NextReducible = nullptr;
    std::array<std::unique_ptr<TColorOctreeNode>, 8> Children;
};

// The child of a colour at a level 0..7: the component bits 7 - level as red, green, blue.
int ColorChildIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b, int level);

class TColorOctree {
public:
    // The tree never holds this many leaves once a colour has been added.
    static constexpr int LeafLimit = 256;
    static constexpr int MaxLevel = 8;

    // An empty tree, filled with AddColor.
    TColorOctree() = default;
    // The tree of every pixel of a 24-bit BMP file; empty when the file cannot be read.
    explicit TColorOctree(const std::filesystem::path& source, TStatusText status = {});
    ~TColorOctree();
    TColorOctree(const TColorOctree&) = delete;
    TColorOctree& operator=(const TColorOctree&) = delete;

    // Inserts one pixel, then reduces until fewer than LeafLimit leaves remain.
    void AddColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);

    // Writes the source (the file the tree was built from) as an 8-bit image of palette
    // indices, with one black entry after the leaves' colours. False when the tree is empty or
    // a file cannot be read or written.
    bool WriteReduced(const std::filesystem::path& source, const std::filesystem::path& destination);

    // Numbers the leaves depth first and fills the palette with their mean colours; returns
    // the number of leaves.
    int FillPalette();
    // The palette index of a colour of the image the tree was built from.
    int Lookup(std::uint8_t r, std::uint8_t g, std::uint8_t b) const;

    bool Empty() const { return !Root; }
    int GetLeafCount() const { return LeafCount; }
    int GetLeafLevel() const { return LeafLevel; }
    // Components 0..255 after FillPalette; entries past the leaves are black.
    const std::array<TColorTriple, 256>& GetPalette() const { return Palette; }

private:
    void Insert(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    std::unique_ptr<TColorOctreeNode> NewNode(int level);
    void PushReducible(TColorOctreeNode* node);
    TColorOctreeNode* TakeReducible(int level);
    void Reduce();
    void Report(const std::string& text) const;

    std::unique_ptr<TColorOctreeNode> Root;
    std::array<TColorTriple, 256> Palette{};
    TStatusText Status;
    int LeafCount = 0;
    int LeafLevel = MaxLevel;
    std::array<TColorOctreeNode*, MaxLevel + 1> Reducible{}; // inner nodes per level, newest first
};

} // namespace ot

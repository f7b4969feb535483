#pragma once
// TDxfImport: reads a DXF drawing into a scene, one mesh body per layer, from the faces and
// extruded outlines of its ENTITIES section and the blocks its inserts place. One reader
// serves one import.

#include "designer/dxf/dxf_block_liste.h"
#include "designer/dxf/dxf_layer.h"
#include "designer/dxf/dxf_reporter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ot {

class TDxfPairReader;
class TSzene;

class TDxfImport {
public:
    // Inserts nest at most this deep; a deeper or cyclic nesting makes the file faulty.
    static constexpr int MaxInsertDepth = 64;
    // The inserts of a drawing make at most this many triangles and expand at most this many
    // inserts, however the blocks multiply; beyond, the drawing does not fit in memory. Both
    // are counted before an insert is expanded.
    static constexpr std::size_t MaxExpandedTriangles = 20'000'000;
    static constexpr std::size_t MaxExpandedInserts = 10'000'000;

    explicit TDxfImport(TDxfReporter& reporter);
    TDxfImport(const TDxfImport&) = delete;
    TDxfImport& operator=(const TDxfImport&) = delete;
    ~TDxfImport();

    // Reads the file into the scene, which is created when there is none. On success the
    // scene has gained a body for every layer with triangles, named after the layer and made
    // unique, and the new bodies are moved so that the whole scene is centred. A failure is
    // reported and leaves the scene (or its absence) as it was.
    bool Import(std::unique_ptr<TSzene>& scene, const std::filesystem::path& path);
    // The same for the bytes of a file.
    bool ImportText(std::unique_ptr<TSzene>& scene, std::span<const std::uint8_t> text);

private:
    enum class TError {
        None,
        // The drawing does not fit in memory.
        TooLarge,
        // The file ended early or its inserts nest without end.
        Damaged,
    };

    class TDrawingTarget;
    class TBlockTarget;

    // What one insert of a block expands to, counted at most to one past the bounds, and how
    // deep its inserts nest (1 for a block without any).
    struct TExpansionSize {
        std::size_t Triangles = 0;
        std::size_t Inserts = 0;
        int Height = 1;
    };

    bool ReadSections(TDxfPairReader& in);
    bool SkipHeader(TDxfPairReader& in);
    bool ReadTables(TDxfPairReader& in);
    bool ReadLayerTable(TDxfPairReader& in);
    bool ReadLayer(TDxfPairReader& in);
    bool SkipTable(TDxfPairReader& in);
    bool ReadBlocks(TDxfPairReader& in);
    // One block, its entities read by the entity readers with the block as their target.
    bool ReadBlock(TDxfPairReader& in);
    bool ReadEntities(TDxfPairReader& in);

    // A layer body: the triangles of a layer while the import runs, a mesh body of the scene
    // once it succeeds. A name finds the newest layer body of that name.
    TDxfLayer& FindOrCreateLayerBody(std::string_view name);
    TDxfLayer& CreateLayerBody(std::string_view name);
    // None, and the error set, when the block's inserts nest in a cycle or too deep.
    std::optional<TExpansionSize> SizeOf(TDxfBlock& block, int depth);
    // Counts what an insert of the block adds, nested inserts and all; false, with the error
    // set, when the drawing would not fit in memory or its inserts nest without end.
    bool ReserveExpansion(TDxfBlock& block);
    // Adds the triangles of an insert of the block, carried by the map, to the layer bodies,
    // then those of its nested inserts. The INSERT reader calls it once the expansion has
    // been reserved.
    void ExpandInsert(const TDxfBlock& block, const TDxfTransform& map, TDxfLayer& target);

    void Finish(std::unique_ptr<TSzene>& scene);
    void ShowStatus(const TDxfText& text);
    void Fail(const TDxfText& text);

    TDxfReporter& Reporter;
    TDxfBlockListe Blocks;
    // The layers in the order they were first met; a name finds the newest of that name.
    std::vector<std::unique_ptr<TDxfLayer>> Layers;
    std::unordered_map<std::string, TDxfLayer*> LayerByName;
    // Sizes of blocks counted so far; a new block may resolve a name, so it clears them.
    std::unordered_map<const TDxfBlock*, TExpansionSize> Sizes;
    bool UndefinedBlocks = false;
    bool ExternalBlocks = false;
    TError Error = TError::None;
    std::size_t ExpandedTriangles = 0;
    std::size_t ExpandedInserts = 0;
};

} // namespace ot

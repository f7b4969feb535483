#include "designer/dxf/dxf_export.h"

#include "core/base/wait_cursor.h"
#include "core/mesh/netz_koerper.h"
#include "core/mesh/vertex_numbering.h"
#include "core/scene/szene.h"
#include "designer/dxf/dxf_geometry.h"
#include "platform/system/file_io.h"
#include "platform/system/text_codec.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

namespace ot {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr int CoordinateWidth = 12;
constexpr int CoordinateDecimals = 6;
// Room for the largest double in fixed notation.
constexpr std::size_t CoordinateBufferSize = 320;
// The layer of a body without a name.
constexpr std::string_view UnnamedLayer = "0";
// Characters that a layer name may not hold: readers refuse the whole file over one of them.
constexpr std::string_view ForbiddenInLayerNames = "<>/\\\":;?*|=`";

// Polyface flags of the POLYLINE header and of its two kinds of VERTEX.
constexpr std::string_view PolyfaceFlags = "64";
constexpr std::string_view PositionVertexFlags = "192";
constexpr std::string_view FaceVertexFlags = "128";

class TDxfWriter {
public:
    void Pair(int code, std::string_view value) {
        Number(code);
        Out += value;
        Out += LineEnd;
    }
    void Pair(int code, std::size_t value) {
        Number(code);
        Number(value);
    }
    // Fixed with six decimals, right-aligned in twelve characters.
    void Pair(int code, double value) {
        Number(code);
        char buffer[CoordinateBufferSize];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                       CoordinateDecimals);
        const std::string_view text =
            ec == std::errc{} ? std::string_view(buffer, end) : std::string_view("0");
        if (text.size() < CoordinateWidth) Out.append(CoordinateWidth - text.size(), ' ');
        Out += text;
        Out += LineEnd;
    }
    // Codes 10, 20 and 30, as the values stand.
    void Coordinates(double x, double y, double z) {
        Pair(10, x);
        Pair(20, y);
        Pair(30, z);
    }
    // A point of the scene in the drawing's axes: its y axis is the drawing's z axis.
    void WritePoint(const TVektor& p) { Coordinates(p.a, -p.c, p.b); }

    std::string Out;

private:
    template <class N>
    void Number(N n) {
        char buffer[24];
        Out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
        Out += LineEnd;
    }
};

// One POLYLINE: the vertices in order and the triangles over their numbers, 0-based.
struct TPolyface {
    std::vector<const TPunkt*> Vertices;
    std::vector<std::array<std::uint32_t, 3>> Faces;
};

// The polyface meshes of a net: one with every vertex in list order when the counts fit,
// else as many as it takes, each with the vertices its triangles use.
std::vector<TPolyface> PolyfacesOf(const TNetz& net) {
    const TVertexNumbering numbers(net.Vertices());
    std::vector<TPolyface> meshes;
    if (net.Vertices().Size() <= TDxfExport::MaxPolyfaceCount &&
        net.Triangles().Size() <= TDxfExport::MaxPolyfaceCount) {
        TPolyface& mesh = meshes.emplace_back();
        for (const TPunkt& v : net.Vertices()) mesh.Vertices.push_back(&v);
        for (const TDreieck& t : net.Triangles()) {
            std::array<std::uint32_t, 3> face{};
            bool known = true;
            for (int c = 0; c < TDreieck::CornerCount; ++c) {
                face[static_cast<std::size_t>(c)] = numbers.Find(t.Corner(c));
                known = known && face[static_cast<std::size_t>(c)] != TVertexNumbering::None;
            }
            if (known) mesh.Faces.push_back(face);
        }
        return meshes;
    }
    // Local numbers of the vertices in the current mesh, valid where the stamp is the mesh's.
    std::vector<std::uint32_t> local(net.Vertices().Size(), 0);
    std::vector<std::size_t> stamp(net.Vertices().Size(), SIZE_MAX);
    std::vector<const TPunkt*> byNumber;
    byNumber.reserve(net.Vertices().Size());
    for (const TPunkt& v : net.Vertices()) byNumber.push_back(&v);
    meshes.emplace_back();
    for (const TDreieck& t : net.Triangles()) {
        std::array<std::uint32_t, 3> global{};
        bool known = true;
        for (int c = 0; c < TDreieck::CornerCount; ++c) {
            global[static_cast<std::size_t>(c)] = numbers.Find(t.Corner(c));
            known = known && global[static_cast<std::size_t>(c)] != TVertexNumbering::None;
        }
        if (!known) continue;
        std::size_t fresh = 0;
        for (std::uint32_t g : global) fresh += stamp[g] != meshes.size() - 1 ? 1 : 0;
        TPolyface* mesh = &meshes.back();
        if (mesh->Faces.size() + 1 > TDxfExport::MaxPolyfaceCount ||
            mesh->Vertices.size() + fresh > TDxfExport::MaxPolyfaceCount)
            mesh = &meshes.emplace_back();
        const std::size_t id = meshes.size() - 1;
        std::array<std::uint32_t, 3> face{};
        for (std::size_t c = 0; c < face.size(); ++c) {
            const std::uint32_t g = global[c];
            if (stamp[g] != id) {
                stamp[g] = id;
                local[g] = static_cast<std::uint32_t>(mesh->Vertices.size());
                mesh->Vertices.push_back(byNumber[g]);
            }
            face[c] = local[g];
        }
        mesh->Faces.push_back(face);
    }
    return meshes;
}

void WriteHeader(TDxfWriter& out, const TVektor& min, const TVektor& max) {
    out.Pair(0, "SECTION");
    out.Pair(2, "HEADER");
    out.Pair(9, "$ACADVER");
    out.Pair(1, "AC1008");
    out.Pair(9, "$UCSORG");
    out.WritePoint({0, 0, 0});
    out.Pair(9, "$UCSXDIR");
    out.WritePoint({1, 0, 0});
    out.Pair(9, "$UCSYDIR");
    out.WritePoint({0, 1, 0});
    // The corners of the drawing's box: its y runs along the scene's -z.
    out.Pair(9, "$EXTMIN");
    out.Coordinates(min.a, -max.c, min.b);
    out.Pair(9, "$EXTMAX");
    out.Coordinates(max.a, -min.c, max.b);
    out.Pair(9, "$TILEMODE");
    out.Pair(70, "1");
    out.Pair(0, "ENDSEC");
}

// The entry of a body in the layer table.
void WriteLayer(TDxfWriter& out, const TKoerper& body) {
    out.Pair(0, "LAYER");
    out.Pair(2, TDxfExport::ConvertLayerName(body.Name));
    out.Pair(70, "0");
    out.Pair(62, "7");
    out.Pair(6, "CONTINUOUS");
}

void WriteTables(TDxfWriter& out, const TSzene& scene) {
    out.Pair(0, "SECTION");
    out.Pair(2, "TABLES");
    out.Pair(0, "TABLE");
    out.Pair(2, "LTYPE");
    out.Pair(70, "1");
    out.Pair(0, "LTYPE");
    out.Pair(2, "CONTINUOUS");
    out.Pair(70, "64");
    out.Pair(3, "Solid Line");
    out.Pair(72, "65");
    out.Pair(73, "0");
    out.Pair(40, "0.0");
    out.Pair(0, "ENDTAB");
    out.Pair(0, "TABLE");
    out.Pair(2, "LAYER");
    out.Pair(70, scene.Bodies.Size());
    for (const TKoerper& body : scene.Bodies) WriteLayer(out, body);
    out.Pair(0, "ENDTAB");
    out.Pair(0, "ENDSEC");
}

void WriteBlocks(TDxfWriter& out) {
    out.Pair(0, "SECTION");
    out.Pair(2, "BLOCKS");
    out.Pair(0, "ENDSEC");
}

// A vertex of a polyface mesh: its position.
void WriteMeshVertex(TDxfWriter& out, std::string_view layer, const TPunkt& vertex) {
    out.Pair(0, "VERTEX");
    out.Pair(8, layer);
    out.WritePoint(vertex.Position);
    out.Pair(70, PositionVertexFlags);
}

// A face of a polyface mesh: the numbers of its corners among the mesh's vertices, from 1.
void WriteFaceRecord(TDxfWriter& out, std::string_view layer, const std::array<std::uint32_t, 3>& corners) {
    out.Pair(0, "VERTEX");
    out.Pair(8, layer);
    out.WritePoint({0, 0, 0});
    out.Pair(70, FaceVertexFlags);
    out.Pair(71, std::size_t{corners[0]} + 1);
    out.Pair(72, std::size_t{corners[1]} + 1);
    out.Pair(73, std::size_t{corners[2]} + 1);
}

void WritePolyfaceMesh(TDxfWriter& out, std::string_view layer, const TPolyface& mesh) {
    out.Pair(0, "POLYLINE");
    out.Pair(8, layer);
    out.Pair(66, "1");
    out.Pair(70, PolyfaceFlags);
    out.Pair(71, mesh.Vertices.size());
    out.Pair(72, mesh.Faces.size());
    for (const TPunkt* v : mesh.Vertices) WriteMeshVertex(out, layer, *v);
    for (const auto& face : mesh.Faces) WriteFaceRecord(out, layer, face);
    out.Pair(0, "SEQEND");
    out.Pair(8, layer);
}

void WriteEntities(TDxfWriter& out, const TSzene& scene) {
    out.Pair(0, "SECTION");
    out.Pair(2, "ENTITIES");
    for (const TKoerper& body : scene.Bodies) {
        const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body);
        if (!mesh) continue;
        const std::string layer = TDxfExport::ConvertLayerName(body.Name);
        for (const TNetz& net : mesh->Nets)
            for (const TPolyface& polyface : PolyfacesOf(net)) WritePolyfaceMesh(out, layer, polyface);
    }
    out.Pair(0, "ENDSEC");
}

} // namespace

std::string TDxfExport::ConvertLayerName(std::string_view name) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size() && characters < MaxLayerNameCharacters; ++characters) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                                           : 4;
        const std::string_view character = name.substr(i, length);
        i += length;
        if (character == " ") {
            out += '_';
            continue;
        }
        static constexpr std::pair<std::string_view, char> Umlauts[] = {{"Ä", 'A'}, {"Ö", 'O'}, {"Ü", 'U'},
                                                                        {"ä", 'a'}, {"ö", 'o'}, {"ü", 'u'}};
        bool replaced = false;
        for (const auto& [umlaut, plain] : Umlauts)
            if (character == umlaut) {
                out += plain;
                replaced = true;
            }
        if (replaced) continue;
        const bool refused =
            lead < 0x20 || lead == 0x7F ||
            (length == 1 && ForbiddenInLayerNames.find(character[0]) != std::string_view::npos);
        auto encoded = refused ? std::nullopt : Utf8ToCp1252(character);
        out += encoded ? *encoded : std::string("_");
    }
    return out.empty() ? std::string(UnnamedLayer) : out;
}

std::string TDxfExport::Text(const TSzene& scene) {
    TDxfWriter out;
    // Room for the records as they are usually written, so that the text grows in one step.
    constexpr std::size_t VertexBytes = 96, FaceBytes = 128, FixedBytes = 4096;
    std::size_t estimate = FixedBytes;
    for (const TKoerper& body : scene.Bodies)
        if (const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body))
            for (const TNetz& net : mesh->Nets)
                estimate += VertexBytes * net.Vertices().Size() + FaceBytes * net.Triangles().Size();
    out.Out.reserve(estimate);
    TVektor min, max;
    DxfSceneExtents(scene, min, max);
    WriteHeader(out, min, max);
    WriteTables(out, scene);
    WriteBlocks(out);
    WriteEntities(out, scene);
    out.Pair(0, "EOF");
    return std::move(out.Out);
}

bool TDxfExport::Export(const TSzene* scene, const std::filesystem::path& path) {
    // The scene is looked at before the file is touched.
    if (!scene) {
        Reporter.ShowMessage(dxf_text::ExportCaption, dxf_text::SceneEmpty, TMessageIcon::Stop);
        return false;
    }
    TSaveStatus saved;
    {
        TWaitCursor wait;
        const std::string text = Text(*scene);
        saved = SaveFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    if (!saved) Reporter.ShowWriteFailure(dxf_text::ExportCaption, dxf_text::WriteError, saved);
    return static_cast<bool>(saved);
}

} // namespace ot

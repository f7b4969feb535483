#include "designer/dxf/dxf_import.h"

#include "core/base/wait_cursor.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/dxf/dxf_colors.h"
#include "designer/dxf/dxf_entity_reader.h"
#include "designer/dxf/dxf_geometry.h"
#include "designer/dxf/dxf_pair_reader.h"
#include "platform/system/file_io.h"
#include "platform/system/numbers.h"
#include "platform/system/text_codec.h"

#include <algorithm>
#include <cstdlib>

namespace ot {

namespace {

// Block flags that mark an external reference or a block that depends on one.
constexpr std::int32_t ExternalBlockFlags = 4 | 8 | 16 | 32 | 128;

bool AtSectionEnd(const TDxfPairReader& in) { return in.Is("ENDSEC") || in.Is("EOF") || in.Is("SECTION"); }
bool AtTableEnd(const TDxfPairReader& in) { return in.Is("ENDTAB") || in.Is("TABLE") || AtSectionEnd(in); }

// The length of the UTF-8 sequence at the start of the text, 0 when none begins there.
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = lead < 0x80             ? 1
                         : (lead & 0xE0) == 0xC0 ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    if (length == 0 || length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 0;
    return length;
}

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = Utf8SequenceLength(s.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// How older drawings write a character their code page lacks: "\U+" and four hex digits.
constexpr std::string_view EscapeStart = "\\U+";
constexpr std::size_t EscapeDigits = 4;
constexpr std::size_t EscapeLength = EscapeStart.size() + EscapeDigits;

// The character of the escape at the start of the text, in UTF-8; empty when none begins there.
std::string UnicodeEscape(std::string_view s) {
    if (s.size() < EscapeLength || !s.starts_with(EscapeStart)) return {};
    std::uint32_t cp = 0;
    for (char c : s.substr(EscapeStart.size(), EscapeDigits)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) return {};
        cp = cp * 16 + static_cast<std::uint32_t>(digit);
    }
    std::string utf8;
    if (cp < 0x80) {
        utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
        utf8 += static_cast<char>(0xC0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return utf8;
}

// A layer's name as a body's name: the file's text is UTF-8 when it reads as such (as newer
// drawings are written), else Windows-1252, with its escapes decoded; control
// characters and characters that a scene file cannot hold become "_".
std::string BodyName(std::string_view bytes) {
    const std::string text = IsUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        const std::string escaped = UnicodeEscape(rest);
        const std::size_t length = escaped.empty() ? Utf8SequenceLength(rest) : EscapeLength;
        const std::string_view character = escaped.empty() ? rest.substr(0, length) : escaped;
        const auto first = static_cast<unsigned char>(character[0]);
        const bool control = character.size() == 1 && (first < 0x20 || first == 0x7F);
        if (control || !Utf8ToCp1252(character))
            name += '_';
        else
            name += character;
        i += length;
    }
    return name;
}

// The status text with the argument in place of its "%s", cut to what the progress dialog holds.
std::string StatusText(const TDxfText& text, std::string_view argument) {
    const std::string_view pattern = text.Text;
    const std::size_t at = pattern.find("%s");
    std::string s(pattern.substr(0, at));
    if (at != std::string_view::npos) {
        s += argument;
        s += pattern.substr(at + 2);
    }
    std::size_t characters = 0, end = 0;
    for (; end < s.size(); ++end) {
        const bool lead = (static_cast<unsigned char>(s[end]) & 0xC0) != 0x80;
        if (lead && characters++ == TDxfReporter::MaxStatusCharacters) break;
    }
    s.resize(end);
    return s;
}

} // namespace

// The ENTITIES section: triangles go to the drawing's layers, inserts are expanded at once.
class TDxfImport::TDrawingTarget : public TDxfEntityTarget {
public:
    explicit TDrawingTarget(TDxfImport& import) : Import(import) {}
    TDxfMesh& MeshOf(std::string_view layer) override { return Import.FindOrCreateLayerBody(layer).Mesh; }
    bool Insert(TDxfInsert& insert, std::string_view layer) override {
        TDxfLayer& target = Import.FindOrCreateLayerBody(layer);
        TDxfBlock* block = Import.Blocks.Find(insert.Block);
        if (!block) {
            Import.UndefinedBlocks = true;
            return true;
        }
        if (block->External) return true;
        if (!Import.ReserveExpansion(*block)) return false;
        Import.ExpandInsert(*block, insert.Placement(block->Base), target);
        return true;
    }

private:
    TDxfImport& Import;
};

// A block: triangles go to the block's body of their layer, inserts are kept for later.
class TDxfImport::TBlockTarget : public TDxfEntityTarget {
public:
    TBlockTarget(TDxfImport& import, TDxfBlock& block) : Import(import), Block(block) {}
    TDxfMesh& MeshOf(std::string_view layer) override {
        TDxfBlockKoerper* body = Block.FindBody(layer);
        if (!body) {
            body = &Block.AppendBody(std::string(layer));
            if (!body->OnLayerZero) body->Target = &Import.FindOrCreateLayerBody(layer);
        }
        return body->Mesh;
    }
    bool Insert(TDxfInsert& insert, std::string_view layer) override {
        insert.OnLayerZero = layer == DxfLayerZero;
        if (!insert.OnLayerZero) insert.Layer = &Import.FindOrCreateLayerBody(layer);
        Block.Inserts.push_back(insert);
        return true;
    }

private:
    TDxfImport& Import;
    TDxfBlock& Block;
};

TDxfImport::TDxfImport(TDxfReporter& reporter) : Reporter(reporter) {}

TDxfImport::~TDxfImport() = default;

void TDxfImport::ShowStatus(const TDxfText& text) { Reporter.SetStatusText(text.Text); }

void TDxfImport::Fail(const TDxfText& text) {
    Reporter.ShowMessage(dxf_text::LoadErrorCaption, text, TMessageIcon::Stop);
}

bool TDxfImport::Import(std::unique_ptr<TSzene>& scene, const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Reporter.ShowMessage(dxf_text::ImportCaption, dxf_text::FileAccessError, TMessageIcon::Stop);
        return false;
    }
    return ImportText(scene, *bytes);
}

bool TDxfImport::ImportText(std::unique_ptr<TSzene>& scene, std::span<const std::uint8_t> text) {
    // Blocks point into the layers: nothing of an earlier import may survive.
    Blocks = TDxfBlockListe();
    Layers.clear();
    LayerByName.clear();
    Sizes.clear();
    UndefinedBlocks = ExternalBlocks = false;
    Error = TError::None;
    ExpandedTriangles = ExpandedInserts = 0;
    bool read = false;
    {
        TWaitCursor wait;
        TDxfPairReader in(text, &Reporter);
        read = ReadSections(in);
        if (read) {
            Reporter.SetLineCount(in.LineCount());
            Finish(scene);
        }
    }
    // The messages come after the wait cursor has gone.
    if (!read) {
        Fail(Error == TError::TooLarge ? dxf_text::OutOfMemory : dxf_text::FileDamaged);
        return false;
    }
    if (UndefinedBlocks)
        Reporter.ShowMessage(dxf_text::ImportCaption, dxf_text::UndefinedBlocks, TMessageIcon::Exclamation);
    if (ExternalBlocks)
        Reporter.ShowMessage(dxf_text::ImportCaption, dxf_text::ExternalBlock, TMessageIcon::Exclamation);
    return true;
}

bool TDxfImport::ReadSections(TDxfPairReader& in) {
    bool advance = true;
    for (;;) {
        if (advance && !in.Next()) return false;
        advance = true;
        if (in.Is("EOF")) return true;
        if (!in.Is("SECTION")) continue;
        if (!in.Next()) return false;
        if (in.Code() != 2) {
            advance = false;
            continue;
        }
        // A section that is not read is passed over pair by pair up to the next one.
        const std::string_view name = in.Trimmed();
        bool read = true;
        if (DxfNameEquals(name, "HEADER")) {
            ShowStatus(dxf_text::ScanningHeader);
            read = SkipHeader(in);
        } else if (DxfNameEquals(name, "TABLES")) {
            ShowStatus(dxf_text::ScanningTables);
            read = ReadTables(in);
        } else if (DxfNameEquals(name, "BLOCKS")) {
            ShowStatus(dxf_text::ScanningBlocks);
            read = ReadBlocks(in);
        } else if (DxfNameEquals(name, "ENTITIES")) {
            ShowStatus(dxf_text::ScanningEntities);
            read = ReadEntities(in);
        } else {
            continue;
        }
        if (!read) return false;
        // A section without its ENDSEC ends at the next section or the end marker.
        advance = in.Is("ENDSEC");
    }
}

// Each section reader starts on the pair that names its section and ends on the pair that
// ends it, which is its ENDSEC or, when that is missing, the next SECTION or the EOF.

bool TDxfImport::SkipHeader(TDxfPairReader& in) {
    while (in.Next())
        if (AtSectionEnd(in)) return true;
    return false;
}

bool TDxfImport::ReadTables(TDxfPairReader& in) {
    // Of the tables only LAYER is read; the others are passed over.
    if (!in.Next()) return false;
    for (;;) {
        if (AtSectionEnd(in)) return true;
        if (in.Is("TABLE")) {
            if (!in.Next()) return false;
            if (in.Code() != 2) continue;
            if (!(DxfNameEquals(in.Trimmed(), "LAYER") ? ReadLayerTable(in) : SkipTable(in))) return false;
            continue;
        }
        if (!in.Next()) return false;
    }
}

// A table reader starts on the pair that names its table and ends on its ENDTAB or, when that
// is missing, on the next TABLE or the end of the section.

bool TDxfImport::ReadLayerTable(TDxfPairReader& in) {
    if (!in.Next()) return false;
    for (;;) {
        if (AtTableEnd(in)) return true;
        if (in.Is("LAYER")) {
            if (!ReadLayer(in)) return false;
            continue;
        }
        if (!in.Next()) return false;
    }
}

bool TDxfImport::SkipTable(TDxfPairReader& in) {
    while (in.Next())
        if (AtTableEnd(in)) return true;
    return false;
}

bool TDxfImport::ReadLayer(TDxfPairReader& in) {
    // An entry without a name makes no layer; one without a usable colour keeps the default.
    std::optional<std::string_view> name;
    std::optional<TVektor> color;
    while (in.Next()) {
        if (in.Code() == 0) {
            // Each entry makes a layer of its own, also under a name met before.
            if (name) CreateLayerBody(*name).Color = color;
            return true;
        }
        if (in.Code() == 2 && !in.Value().empty()) {
            name = in.Value();
        } else if (in.Code() == 62) {
            // A negative number marks a layer that is switched off; its colour is the same.
            auto number = ParseInteger(in.Value(), INT32_MIN + 1, INT32_MAX);
            color = number ? DxfColorToRgb(static_cast<int>(std::abs(*number))) : std::nullopt;
        }
    }
    return false;
}

bool TDxfImport::ReadBlocks(TDxfPairReader& in) {
    if (!in.Next()) return false;
    for (;;) {
        if (in.Code() == 0) {
            if (AtSectionEnd(in)) return true;
            if (in.Is("BLOCK")) {
                if (!ReadBlock(in)) return false;
                continue;
            }
        }
        if (!in.Next()) return false;
    }
}

bool TDxfImport::ReadBlock(TDxfPairReader& in) {
    auto block = std::make_unique<TDxfBlock>(std::string());
    std::int32_t flags = 0;
    bool invalid = false;
    while (in.Next() && in.Code() != 0) {
        auto real = [&](double& field) {
            if (auto d = ParseDouble(in.Value()))
                field = *d;
            else
                invalid = true;
        };
        switch (in.Code()) {
        case 2:
            block->Name = std::string(in.Value());
            break;
        case 10:
            real(block->Base.a);
            break;
        case 20:
            real(block->Base.b);
            break;
        case 30:
        case 38: // an older spelling of the base point's z; the later one counts
            real(block->Base.c);
            break;
        case 70:
            if (auto n = ParseInteger(in.Value(), INT32_MIN, INT32_MAX))
                flags = static_cast<std::int32_t>(*n);
            else
                invalid = true;
            break;
        default:
            break;
        }
    }
    if (!in.Ok()) return false;

    const bool external = (flags & ExternalBlockFlags) != 0;
    // A block with a faulty header is read but not kept: its inserts find no block.
    TDxfBlock* kept = nullptr;
    std::unique_ptr<TDxfBlock> discarded;
    if (invalid)
        discarded = std::move(block);
    else
        kept = &Blocks.Append(std::move(block));
    Sizes.clear();
    TDxfBlock& target = kept ? *kept : *discarded;
    if (external) {
        if (kept) ExternalBlocks = true;
        target.External = true;
    }
    TBlockTarget entities(*this, target);
    for (;;) {
        if (in.Is("ENDBLK")) return in.SkipEntity();
        if (AtSectionEnd(in)) return true;
        // An external block's entities, if it has any, are passed over.
        const bool read = external ? in.SkipEntity() : TDxfEntityReader::Read(in, entities);
        if (!read) return false;
    }
}

bool TDxfImport::ReadEntities(TDxfPairReader& in) {
    TDrawingTarget drawing(*this);
    if (!in.Next()) return false;
    for (;;) {
        if (in.Code() != 0) {
            if (!in.Next()) return false;
            continue;
        }
        if (AtSectionEnd(in)) return true;
        if (!TDxfEntityReader::Read(in, drawing)) return false;
    }
}

TDxfLayer& TDxfImport::FindOrCreateLayerBody(std::string_view name) {
    auto it = LayerByName.find(std::string(name));
    return it != LayerByName.end() ? *it->second : CreateLayerBody(name);
}

TDxfLayer& TDxfImport::CreateLayerBody(std::string_view name) {
    TDxfLayer& layer = *Layers.emplace_back(std::make_unique<TDxfLayer>(std::string(name)));
    LayerByName.insert_or_assign(layer.Name, &layer);
    return layer;
}

std::optional<TDxfImport::TExpansionSize> TDxfImport::SizeOf(TDxfBlock& block, int depth) {
    if (auto known = Sizes.find(&block); known != Sizes.end()) {
        if (depth + known->second.Height - 1 > MaxInsertDepth) {
            Error = TError::Damaged;
            return std::nullopt;
        }
        return known->second;
    }
    if (depth > MaxInsertDepth || block.Expanding) {
        Error = TError::Damaged;
        return std::nullopt;
    }
    // Sums stop one past the bounds, so that they cannot overflow however the blocks multiply.
    auto add = [](std::size_t& sum, std::size_t more, std::size_t bound) {
        sum = std::min(sum + more, bound + 1);
    };
    TExpansionSize size;
    size.Inserts = 1;
    for (const auto& body : block.Bodies)
        add(size.Triangles, body->Mesh.TriangleCount(), MaxExpandedTriangles);
    block.Expanding = true;
    for (const TDxfInsert& nested : block.Inserts) {
        TDxfBlock* inner = Blocks.Find(nested.Block);
        if (!inner || inner->External) continue;
        auto innerSize = SizeOf(*inner, depth + 1);
        if (!innerSize) {
            block.Expanding = false;
            return std::nullopt;
        }
        add(size.Triangles, innerSize->Triangles, MaxExpandedTriangles);
        add(size.Inserts, innerSize->Inserts, MaxExpandedInserts);
        size.Height = std::max(size.Height, innerSize->Height + 1);
    }
    block.Expanding = false;
    Sizes.emplace(&block, size);
    return size;
}

bool TDxfImport::ReserveExpansion(TDxfBlock& block) {
    auto size = SizeOf(block, 1);
    if (!size) return false;
    if (ExpandedTriangles + size->Triangles > MaxExpandedTriangles ||
        ExpandedInserts + size->Inserts > MaxExpandedInserts) {
        Error = TError::TooLarge;
        return false;
    }
    ExpandedTriangles += size->Triangles;
    ExpandedInserts += size->Inserts;
    return true;
}

void TDxfImport::ExpandInsert(const TDxfBlock& block, const TDxfTransform& map, TDxfLayer& target) {
    for (const auto& body : block.Bodies) {
        TDxfLayer& destination = body->OnLayerZero ? target : *body->Target;
        destination.Mesh.AppendMapped(body->Mesh, map);
    }
    for (const TDxfInsert& nested : block.Inserts) {
        const TDxfBlock* inner = Blocks.Find(nested.Block);
        if (!inner) {
            UndefinedBlocks = true;
            continue;
        }
        if (inner->External) continue;
        ExpandInsert(*inner, map * nested.Placement(inner->Base),
                     nested.OnLayerZero ? target : *nested.Layer);
    }
}

void TDxfImport::Finish(std::unique_ptr<TSzene>& scene) {
    std::vector<std::unique_ptr<TNetzKoerper>> bodies;
    bodies.reserve(Layers.size());
    for (const auto& layer : Layers) {
        auto body = std::make_unique<TNetzKoerper>();
        body->Name = BodyName(layer->Name);
        auto net = std::make_unique<TNetz>();
        if (layer->Color) DxfSetLayerMaterial(net->Material, *layer->Color);
        layer->Mesh.MoveInto(*net);
        body->AppendNets(std::move(net));
        bodies.push_back(std::move(body));
    }
    Layers.clear();
    LayerByName.clear();

    for (auto& body : bodies) {
        Reporter.SetStatusText(StatusText(dxf_text::CheckingConsistency, body->Name));
        body->CheckConsistency();
    }
    ShowStatus(dxf_text::SwappingAxes);
    for (auto& body : bodies) DxfSwapYZ(*body);

    // The extents of the old bodies and the new ones together; layers without triangles have none.
    ShowStatus(dxf_text::CentringScene);
    TVektor min, max;
    if (scene)
        DxfSceneExtents(*scene, min, max);
    else
        min = TVektor(DxfExtentsSeed, DxfExtentsSeed, DxfExtentsSeed), max = -min;
    for (const auto& body : bodies) DxfWidenExtents(*body, min, max);
    const TVektor offset = -(min + max) / 2.0;
    for (auto& body : bodies) body->TranslateSelf(offset.a, offset.b, offset.c);

    ShowStatus(dxf_text::DeletingEmptyBodies);
    std::erase_if(bodies, [](const auto& body) {
        for (const TNetz& net : body->Nets)
            if (!net.Triangles().Empty()) return false;
        return true;
    });

    if (!scene) scene = std::make_unique<TSzene>();
    std::vector<TNetzKoerper*> added;
    for (auto& body : bodies) {
        added.push_back(body.get());
        scene->AddBody(std::move(body));
    }
    for (TNetzKoerper* body : added) {
        const std::string base = body->Name;
        scene->MakeUniqueName(*body, base);
        body->Frame.SetOrigin(body->GetCenter());
    }
}

} // namespace ot

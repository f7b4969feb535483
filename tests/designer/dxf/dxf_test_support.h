#pragma once
// What the DXF tests share: a reporter that records, drawings written as text, imports from
// text, and the triangles of a scene seen in the drawing's axes.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/dxf/dxf_import.h"
#include "designer/dxf/dxf_reporter.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ot::dxf_test {

struct TRecordingReporter : TDxfReporter {
    struct TMessage {
        int Caption;
        int Text;
        TMessageIcon Icon;
    };
    std::vector<std::string> Status;
    std::uint32_t LastLineCount = 0;
    std::vector<TMessage> Messages;

    void SetStatusText(std::string_view text) override { Status.emplace_back(text); }
    void SetLineCount(std::uint32_t lines) override { LastLineCount = lines; }
    void ShowMessage(const TDxfText& caption, const TDxfText& text, TMessageIcon icon) override {
        Messages.push_back({caption.Id, text.Id, icon});
    }
    std::vector<int> TextIds() const {
        std::vector<int> ids;
        for (const auto& m : Messages) ids.push_back(m.Text);
        return ids;
    }
};

// The pairs as the lines of a file, code and value alternating.
inline std::string Pairs(std::initializer_list<std::pair<int, std::string_view>> pairs) {
    std::string s;
    for (const auto& [code, value] : pairs) {
        s += std::to_string(code) + "\n";
        s += value;
        s += "\n";
    }
    return s;
}

inline std::string Section(std::string_view name, std::string_view content) {
    return Pairs({{0, "SECTION"}, {2, name}}) + std::string(content) + Pairs({{0, "ENDSEC"}});
}

inline std::string Drawing(std::string_view entities, std::string_view blocks = {},
                           std::string_view tables = {}) {
    std::string s;
    if (!tables.empty()) s += Section("TABLES", tables);
    if (!blocks.empty()) s += Section("BLOCKS", blocks);
    return s + Section("ENTITIES", entities) + Pairs({{0, "EOF"}});
}

inline std::string Number(double v) { return std::to_string(v); }

// A 3DFACE with its corners (three when the fourth is not given).
inline std::string Face(std::string_view layer, std::vector<TVektor> corners) {
    std::string s = Pairs({{0, "3DFACE"}, {8, layer}});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int k = static_cast<int>(i);
        s += Pairs(
            {{10 + k, Number(corners[i].a)}, {20 + k, Number(corners[i].b)}, {30 + k, Number(corners[i].c)}});
    }
    return s;
}

// A face whose box is the cube [-100, 100]^3, so that the drawing's centre is the origin and the
// import's centring moves nothing.
inline std::string Anchor() {
    return Face("ANKER", {{-100, -100, -100}, {100, -100, -100}, {100, 100, 100}, {-100, 100, 100}});
}

inline bool ImportString(std::unique_ptr<TSzene>& scene, std::string_view text,
                         TRecordingReporter& reporter) {
    TDxfImport import(reporter);
    return import.ImportText(scene, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

inline std::size_t TriangleCount(const TKoerper& body) {
    std::size_t n = 0;
    if (auto* mesh = dynamic_cast<const TNetzKoerper*>(&body))
        for (const TNetz& net : mesh->Nets) n += net.Triangles().Size();
    return n;
}

inline std::size_t TriangleCount(const TSzene& scene) {
    std::size_t n = 0;
    for (const TKoerper& body : scene.Bodies) n += TriangleCount(body);
    return n;
}

// The corners of a body's triangles in the drawing's axes, undoing the import's exchange.
inline std::vector<std::array<TVektor, 3>> DrawingTriangles(const TKoerper& body) {
    std::vector<std::array<TVektor, 3>> out;
    if (auto* mesh = dynamic_cast<const TNetzKoerper*>(&body))
        for (const TNetz& net : mesh->Nets)
            for (const TDreieck& t : net.Triangles()) {
                std::array<TVektor, 3> corners;
                for (int c = 0; c < 3; ++c) {
                    const TVektor& p = t.Position(c);
                    corners[static_cast<std::size_t>(c)] = TVektor(p.a, -p.c, p.b);
                }
                out.push_back(corners);
            }
    return out;
}

// Twice the area of the triangles, signed by their turn about z.
inline double TwiceSignedAreaZ(const std::vector<std::array<TVektor, 3>>& triangles) {
    double sum = 0;
    for (const auto& t : triangles) sum += CrossProduct(t[1] - t[0], t[2] - t[0]).c;
    return sum;
}

inline const TKoerper* BodyNamed(const TSzene& scene, std::string_view name) {
    for (const TKoerper& body : scene.Bodies)
        if (body.Name == name) return &body;
    return nullptr;
}

} // namespace ot::dxf_test

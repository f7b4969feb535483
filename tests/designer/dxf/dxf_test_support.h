#pragma once
// What the DXF tests share: a reporter that records, imports from text, and triangle counts.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/dxf/dxf_import.h"
#include "designer/dxf/dxf_reporter.h"

#include <memory>
#include <string>
#include <string_view>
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

// The DXF text of the pairs, one line each, code and value alternating.
inline std::string Pairs(std::initializer_list<std::pair<int, std::string_view>> pairs) {
    std::string s;
    for (const auto& [code, value] : pairs) {
        s += std::to_string(code) + "\n";
        s += value;
        s += "\n";
    }
    return s;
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

} // namespace ot::dxf_test

#include "core/scene/hintergrund.h"

#include "core/scene/user_prompt.h"

#include <cmath>

namespace ot {
namespace {

constexpr double ColourScale = 255.0;

// The file name without any folder; names from old files may use backslashes.
std::string BareName(const std::string& name) {
    auto slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

THintergrund::THintergrund() { StoredKind = StoredKindValue; }

THintergrund::THintergrund(double r, double g, double b) : THintergrund() {
    Color = {r, g, b};
    Bitmap.Projection = TProjection::Plane;
}

bool THintergrund::Read(TBinaryReader& in) {
    StoredKind = StoredKindValue;
    TVektor c;
    in >> c.a >> c.b >> c.c;
    if (in && !c.IsFinite()) in.Fail();
    if (!in) return false;
    Color = c;
    return true;
}

bool THintergrund::ReadRecord(TBinaryReader& in) {
    Image.reset();
    if (!Read(in)) return false;
    return BitmapSwitch.Read(in) && Bitmap.Read(in);
}

void THintergrund::Write(TBinaryWriter& out) const {
    out << Color.a << Color.b << Color.c;
    BitmapSwitch.Write(out);
    Bitmap.Write(out);
}

void THintergrund::CopyFrom(const THintergrund& other) {
    Color = other.Color;
    StoredKind = other.StoredKind;
}

TVektor THintergrund::GetColorAt(const TRay&, const THitInfo& hit) const {
    TVektor c = Color;
    if (!BitmapSwitch.Active || !Image) return c;
    const int bw = Image->GetWidth(), bh = Image->GetHeight();
    const double width = Bitmap.ImageSize.a, height = Bitmap.ImageSize.b;
    if (width <= 0 || height <= 0) return c;
    double u = std::fmod(hit.Column / width * Bitmap.TilingX, 1.0);
    double v = std::fmod(hit.Row / height * Bitmap.TilingY, 1.0);
    if (!std::isfinite(u) || !std::isfinite(v)) return c;
    const int px = static_cast<int>((bw - 1) * u), py = static_cast<int>((bh - 1) * v);
    std::optional<TRgb> texel;
    if (Image->GetBitsPerPixel() == 24) {
        texel = Image->GetPixel24(px, py);
    } else if (auto index = Image->GetPixel8(px, py)) {
        texel = Image->GetPaletteEntry(*index);
    }
    if (texel) c += TVektor(texel->r / ColourScale, texel->g / ColourScale, texel->b / ColourScale);
    return c;
}

std::vector<std::filesystem::path>
THintergrund::BitmapCandidates(const std::filesystem::path& mappingDir) const {
    const std::string bare = BareName(Bitmap.BitmapName);
    return {Bitmap.BitmapName, mappingDir / bare, bare};
}

void THintergrund::PrepareImage(TUserPrompt* prompt, std::int16_t width, std::int16_t height,
                                const std::filesystem::path& mappingDir) {
    if (!BitmapSwitch.Active || Image) return;
    for (const auto& candidate : BitmapCandidates(mappingDir))
        if (!candidate.empty() && (Image = TBmpFile::Open(candidate))) break;
    if (!Image) {
        if (prompt) {
            std::string text(scene_text::BitmapNotLoaded);
            text.replace(text.find("%s"), 2, BareName(Bitmap.BitmapName));
            prompt->ShowMessage(scene_text::ErrorCaption, text, TMessageIcon::Exclamation);
        }
        BitmapSwitch.Active = false;
        return;
    }
    Bitmap.ImageSize.a = width;
    Bitmap.ImageSize.b = height;
    if (Bitmap.KeepAspect && width > 0)
        Bitmap.TilingY =
            Bitmap.TilingX * height / (static_cast<double>(Image->GetHeight()) * width / Image->GetWidth());
}

} // namespace ot

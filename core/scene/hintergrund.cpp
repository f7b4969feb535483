/*
 * Holds the background's colour and optional bitmap, and answers rays with them. PrepareImage has
 * to run before a render that uses the bitmap: it opens the file and sets the ImageSize by which
 * GetColorAt scales pixel positions. While no bitmap is open, GetColorAt returns the plain colour.
 */
#include "core/scene/hintergrund.h"

#include "core/image/bmp_file.h"
#include "core/scene/user_prompt.h"

namespace ot {

THintergrund::THintergrund() { StoredKind = StoredKindValue; }

THintergrund::THintergrund(double r, double g, double b) : THintergrund() {
    Color = {r, g, b};
    Bitmap.Projection = TProjection::Plane;
}

bool THintergrund::Read(TBinaryReader& in) {
    StoredKind = StoredKindValue;
    TVektor c;
    in >> c.a >> c.b >> c.c;
    // A colour that is not finite fails the stream; Color keeps its old value, since c is assigned
    // only after both checks.
    if (in && !c.IsFinite()) in.Fail();
    if (!in) return false;
    Color = c;
    return true;
}

bool THintergrund::ReadRecord(TBinaryReader& in) {
    if (!Read(in)) return false;
    return BitmapSwitch.Read(in) && Bitmap.Read(in);
}

void THintergrund::Write(TBinaryWriter& out) const {
    out << Color.a << Color.b << Color.c;
    BitmapSwitch.Write(out);
    Bitmap.Write(out);
}

// Takes over the colour and kind only; the bitmap and its switch stay as they are.
void THintergrund::CopyFrom(const THintergrund& other) {
    Color = other.Color;
    StoredKind = other.StoredKind;
}

TVektor THintergrund::GetColorAt(const TRay&, const THitInfo& hit) const {
    TVektor c = Color;
    const double width = Bitmap.ImageSize.a, height = Bitmap.ImageSize.b;
    if (!BitmapSwitch.Active || !Bitmap.Bitmap() || width <= 0 || height <= 0) return c;
    return c + Bitmap.TexelAt(hit.Column / width, hit.Row / height);
}

void THintergrund::PrepareImage(TUserPrompt* prompt, std::int16_t width, std::int16_t height,
                                const std::filesystem::path& mappingDir) {
    if (!BitmapSwitch.Active || Bitmap.Bitmap()) return;
    if (!Bitmap.OpenBitmap(mappingDir, TBitmapSearch::StoredNameFirst)) {
        if (prompt) {
            std::string text(scene_text::BitmapNotLoaded);
            text.replace(text.find("%s"), 2, Bitmap.BareBitmapName());
            prompt->ShowMessage(scene_text::ErrorCaption, text, TMessageIcon::Exclamation);
        }
        // With the switch off, later calls return at once and the message is not repeated.
        BitmapSwitch.Active = false;
        return;
    }
    const TBmpFile& image = *Bitmap.Bitmap();
    Bitmap.ImageSize.a = width;
    Bitmap.ImageSize.b = height;
    // Fits TilingY to the bitmap's proportions: TilingX 2, a 400 x 300 render and a 100 x 100
    // bitmap give 2 * 300 / 400 = 1.5.
    if (Bitmap.KeepAspect && width > 0)
        Bitmap.TilingY =
            Bitmap.TilingX * height / (static_cast<double>(image.GetHeight()) * width / image.GetWidth());
}

} // namespace ot

#pragma once
// TTextKoerperDialog ("TEXTKOERPER"): a line of text, a font from the system's font dialog, the
// extrusion depth and the curve subdivision, with a preview of the text in the font. OK reads
// the glyph outlines, flattens them and leaves the extruded text body as its result. The last
// font, depth and subdivision are kept in the designer's section of WIN.INI.

#include "core/dialogs/number_slider.h"
#include "designer/generators/text/vorschau_window.h"
#include "platform/gui/dialog.h"
#include "platform/gui/glyph_outline.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ot {

class TTextKoerper;

class TTextKoerperDialog : public TDialog, public TVorschauWindow::TSource {
public:
    static constexpr int DefaultPrecision = 2;
    static constexpr double DefaultDepth = 20.0;
    // A face name holds at most this many characters (the stored font's limit).
    static constexpr std::size_t MaxFaceChars = 31;
    static constexpr int PreviewWidth = 420, PreviewHeight = 100;
    static constexpr const char* PrecisionKey = "LastFontPrecision";
    static constexpr const char* DepthKey = "LastFontDepth";
    static constexpr const char* FontKey = "LastFontData";

    // The font, depth and subdivision are read from and written to the WIN.INI at the path;
    // an empty path reads nothing and writes nothing.
    TTextKoerperDialog(TWindow* parent, std::filesystem::path profile);
    // Writes the depth and the subdivision, whichever way the dialog ended.
    ~TTextKoerperDialog() override;

    void SetupWindow() override;
    void Ok() override;
    // Runs the font dialog; nothing before the set-up.
    void ChooseTextFont();

    // The built-in font of the first font dialog, as far as LastFontData replaces it.
    static TFontRequest InitialFont(std::string_view lastFontData);
    static std::string BoundFaceName(std::string_view face);

    const TFontRequest* PreviewFont() const override { return FontChosen ? &Font : nullptr; }
    std::string PreviewText() const override;
    int Precision() const { return PrecisionValue; }
    double Depth() const { return DepthValue; }
    TVorschauWindow* PreviewWindow() const { return Preview; }
    std::unique_ptr<TTextKoerper> TakeResult();

private:
    void TextChanged();
    // Remembers the chosen font in the designer's section; tells the user when it cannot.
    void WriteFontKey();

    std::filesystem::path Profile;
    bool SetupDone = false;
    bool FontChosen = false;
    bool FontInitialised = false;
    TFontRequest Font;
    TNumberSlider PrecisionSlider;
    int PrecisionValue = DefaultPrecision;
    double DepthValue = DefaultDepth; // as a single-precision "%f" reads it
    TVorschauWindow* Preview = nullptr;
    std::unique_ptr<TTextKoerper> Result;
};

// Runs the dialog modally; the body, or null when the user cancelled.
std::unique_ptr<TTextKoerper> RunTextBodyDialog(TWindow* parent, const std::filesystem::path& profile);

} // namespace ot

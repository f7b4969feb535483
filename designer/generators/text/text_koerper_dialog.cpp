/*
 * Collects text, font, depth and curve subdivision and turns them into an extruded body.
 * SetupWindow loads the stored values and posts the font command; a font has to be chosen before
 * Ok goes on. Ok passes the text through ReadRawText, FlattenTextOutline and MakeTextBody and
 * keeps the body in Result until TakeResult moves it out. The preview reads font and text back
 * from the dialog, which therefore invalidates it when either changes. The font is written when it
 * is chosen, depth and subdivision in the destructor.
 */
#include "designer/generators/text/text_koerper_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "designer/generators/text/glyph_flattening.h"
#include "designer/generators/text/raw_text.h"
#include "designer/generators/text/text_koerper.h"
#include "platform/gui/font_dialog.h"
#include "platform/system/numbers.h"
#include "platform/system/win_ini.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_resources.h"
#include "resources/scenova/text_body_resources.h"
#include "resources/shell/shell_resources.h"

#include <cstdint>
#include <limits>

namespace ot {
namespace {

using namespace scenova::TextBodyControl;
namespace Text = scenova::TextBodyText;

// Stands in the face name field until a font has been chosen.
constexpr std::string_view NoFaceYet = "-----";
constexpr std::string_view InitialText = "Text";
constexpr int DepthDecimals = 2;
// The font of the first font dialog: 60 pixels high, black, the face the system offers as Arial.
constexpr int BuiltInHeight = 60, BuiltInWeight = 900;
constexpr std::string_view BuiltInFace = "Arial";

// Shows the status of the text body in a status dialog over the dialog, painted at once (the
// body is built without the message loop).
class TStatusProgress : public TTextProgress {
public:
    explicit TStatusProgress(TWindow* owner) : Status(owner) {
        Status.SetCaption(LoadString(Text::Caption));
        Status.ShowModeless();
    }
    // Ties the status dialog to this object's lifetime, so it also closes when building the body
    // throws.
    ~TStatusProgress() override { Status.EndDialog(IdCancel); }
    void Show(std::string_view text) override {
        Status.SetText(text);
        Status.RepaintNow();
    }

private:
    TStatusDialog Status;
};

// True for an empty string as well, since no character other than white space is found.
bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

} // namespace

TTextKoerperDialog::TTextKoerperDialog(TWindow* parent, std::filesystem::path profile)
    : TDialog(parent, scenova::TextKoerperDialogDef()), Profile(std::move(profile)),
      PrecisionSlider(*this, PrecisionEdit, PrecisionBar, PrecisionMin, PrecisionMax, MinPrecision,
                      MaxPrecision) {
    On(TCommandId{ChooseFont}, &TTextKoerperDialog::ChooseTextFont);
    On(TCommandId{TextEdit}, &TTextKoerperDialog::TextChanged);
}

TTextKoerperDialog::~TTextKoerperDialog() {
    // The preview borrows this dialog; it goes first.
    DestroyChildren();
    // The members hold what SetupWindow loaded or Ok last took over, not what the controls show at
    // this moment; edits that Ok has not read are not written.
    if (Profile.empty()) return;
    TWinIni ini(Profile);
    ini.Set(scenova::ProgramName, PrecisionKey, std::to_string(PrecisionValue));
    ini.Set(scenova::ProgramName, DepthKey, FormatFixed(DepthValue, DepthDecimals));
    ini.Save();
}

std::string TTextKoerperDialog::BoundFaceName(std::string_view face) {
    // Counted in characters: each is one byte in the settings file's encoding.
    std::size_t chars = 0, i = 0;
    // Continuation bytes are passed over without counting. The loop stops at the lead byte of the
    // first character too many, so the cut falls between characters: of 32 two-byte characters the
    // first 62 bytes remain.
    for (; i < face.size(); ++i) {
        if ((static_cast<unsigned char>(face[i]) & 0xC0) == 0x80) continue;
        if (chars == MaxFaceChars) break;
        ++chars;
    }
    return std::string(face.substr(0, i));
}

// Starts from the built-in font and returns it unchanged at the first part that is missing or does
// not convert. The fields are overwritten only after the last check, so stored and built-in values
// do not mix.
TFontRequest TTextKoerperDialog::InitialFont(std::string_view data) {
    TFontRequest font;
    font.Height = BuiltInHeight;
    font.Width = 0;
    font.Weight = BuiltInWeight;
    font.Face = std::string(BuiltInFace);
    // "height,width,weight,face": used only when all four convert; the face is the whole rest.
    std::int64_t numbers[3];
    std::string_view rest = data;
    // Each pass cuts off one number with its comma. "40,0,400, Arial" gives 40, 0 and 400 and
    // leaves " Arial"; further commas stay part of the face.
    for (std::int64_t& n : numbers) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return font;
        auto v = ParseLeadingInteger(rest.substr(0, comma), std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
        if (!v) return font;
        n = *v;
        rest.remove_prefix(comma + 1);
    }
    // Leading blanks do not belong to the face, and a face of blanks alone counts as missing.
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) return font;
    font.Height = static_cast<int>(numbers[0]);
    font.Width = static_cast<int>(numbers[1]);
    font.Weight = static_cast<int>(numbers[2]);
    font.Face = BoundFaceName(rest.substr(start));
    return font;
}

void TTextKoerperDialog::SetupWindow() {
    TDialog::SetupWindow();
    // The preview is made before the edit is filled, so that a change reported by the edit finds a
    // window to invalidate.
    Preview = &MakeWindow<TVorschauWindow>(this, *this);
    Preview->Create();
    PlaceChild(PreviewFrame, *Preview, PreviewWidth, PreviewHeight);
    SetText(TextEdit, InitialText);
    SetText(FaceName, NoFaceYet);
    SetFocusTo(TextEdit);
    std::optional<TWinIni> ini;
    if (!Profile.empty()) ini.emplace(Profile);
    // Gives nothing both without a profile and when the entry does not exist, so the defaults
    // below cover both cases.
    auto key = [&ini](const char* name) { return ini ? ini->Get(scenova::ProgramName, name) : std::nullopt; };
    std::optional<std::int64_t> precision;
    if (auto text = key(PrecisionKey)) precision = ParseLeadingInteger(*text, INT16_MIN, INT16_MAX);
    PrecisionSlider.SetValue(static_cast<std::int16_t>(precision.value_or(DefaultPrecision)));
    // Read back from the slider, so that the member agrees with what the control accepted.
    PrecisionValue = PrecisionSlider.GetValue();
    std::optional<double> depth;
    if (auto text = key(DepthKey)) depth = ParseLeadingFloat(*text);
    DepthValue = depth.value_or(DefaultDepth);
    SetText(DepthEdit, FormatFixed(DepthValue, DepthDecimals));
    // Opens the gate in ChooseTextFont; the command posted next would otherwise return without
    // showing the font dialog.
    SetupDone = true;
    // The font dialog opens at once.
    PostCommand(TCommandId{ChooseFont});
}

void TTextKoerperDialog::ChooseTextFont() {
    if (!SetupDone) return;
    // The stored font is read once, at the first call. Later calls start from the font chosen
    // last, even if it could not be saved.
    if (!FontInitialised) {
        std::string data;
        if (!Profile.empty()) data = TWinIni(Profile).Get(scenova::ProgramName, FontKey, "");
        Font = InitialFont(data);
        FontInitialised = true;
    }
    // Cancelling leaves Font and FontChosen as they were, so an earlier choice stays in force.
    if (auto chosen = RunFontDialog(this, Font)) {
        Font = *chosen;
        Font.Face = BoundFaceName(Font.Face);
        FontChosen = true;
        SetText(FaceName, Font.Face);
        if (Preview) Preview->Invalidate();
        WriteFontKey();
    }
    Invalidate();
}

// The order height, width, weight, face has to match what InitialFont parses.
void TTextKoerperDialog::WriteFontKey() {
    if (Profile.empty()) return;
    TWinIni ini(Profile);
    // The font is used all the same; only a face name WIN.INI cannot hold is not remembered.
    if (!ini.Set(scenova::ProgramName, FontKey,
                 std::to_string(Font.Height) + "," + std::to_string(Font.Width) + "," +
                     std::to_string(Font.Weight) + "," + Font.Face)) {
        ShowMessage(this, CommonText::Error, CommonText::SettingNotStorable, ExclamationIcon);
        return;
    }
    // A failed save is only reported; the chosen font remains in use for this dialog.
    if (TSaveStatus saved = ini.Save(); !saved)
        ShowSaveFailure(this, CommonText::Error, CommonText::SettingsNotWritten, StopIcon, saved);
}

std::string TTextKoerperDialog::PreviewText() const { return Text(TextEdit); }

void TTextKoerperDialog::TextChanged() {
    if (Preview) Preview->Invalidate();
}

// Each failed check returns before EndDialog, so the dialog stays open for the user to correct the
// input.
void TTextKoerperDialog::Ok() {
    if (!FontChosen) {
        ShowMessage(this, CommonText::Error, Text::NoFont, ExclamationIcon);
        return;
    }
    PrecisionValue = PrecisionSlider.GetValue();
    const std::string depthText = Text(DepthEdit);
    // An empty depth field is no error: the depth loaded or accepted before is kept.
    if (!IsBlank(depthText)) {
        auto depth = ParseLeadingFloat(depthText);
        if (!depth) {
            ShowMessage(this, CommonText::Error, ShellText::BadInput, ExclamationIcon);
            return;
        }
        DepthValue = *depth;
    }
    // The text as the edit holds it now, typed or pasted.
    const TRawText raw = ReadRawText(TGlyphFont(Font), Text(TextEdit));
    const TOutlineText outline = FlattenTextOutline(raw, PrecisionValue);
    {
        // The inner block ends the status dialog before this dialog itself is ended.
        TStatusProgress progress(this);
        Result = MakeTextBody(outline, DepthValue, &progress);
    }
    EndDialog(IdOk);
}

// Hands over ownership; a second call returns null.
std::unique_ptr<TTextKoerper> TTextKoerperDialog::TakeResult() { return std::move(Result); }

// The body is moved out before the local dialog, which owns it until then, is destroyed.
std::unique_ptr<TTextKoerper> RunTextBodyDialog(TWindow* parent, const std::filesystem::path& profile) {
    TTextKoerperDialog dialog(parent, profile);
    if (dialog.Execute() != IdOk) return nullptr;
    return dialog.TakeResult();
}

} // namespace ot

#include "viewer/picture_window.h"

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "platform/gui/application.h"
#include "platform/gui/dialog.h"
#include "platform/gui/string_table.h"
#include "platform/system/file_io.h"
#include "resources/pixoram/pixoram_resources.h"

#include <algorithm>
#include <cmath>

namespace ot::pixoram {
namespace {

constexpr std::uint32_t BytesPerKilobyte = 1024;
// The client area of a window without a picture: room to see that it waits for one. A picture
// fits the window to itself.
constexpr int EmptyWidth = 640, EmptyHeight = 480;

// Lower case for the title: ASCII and the Latin-1 letters of UTF-8 text.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z')
            out[i] = static_cast<char>(c + ('a' - 'A'));
        else if (c == 0xC3 && i + 1 < out.size()) {
            auto d = static_cast<unsigned char>(out[i + 1]);
            // U+00C0..U+00DE except U+00D7 (the multiplication sign)
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

} // namespace

std::string PictureTitle(std::string_view path, const TDibInfo& info) {
    return "Pixoram - " + Lower(path) + " [" + std::to_string(info.Width) + " x " +
           std::to_string(info.Height) + " x " + std::to_string(info.BitCount) + " / " +
           std::to_string(info.ImageSize / BytesPerKilobyte) + "KB]";
}

int StretchedHeight(int pictureWidth, int pictureHeight, int clientWidth) {
    const double factor = double(clientWidth) / pictureWidth;
    return static_cast<int>(std::min(pictureHeight * factor + 0.5, double(MaxClientExtent)));
}

TPictureWindow::TPictureWindow(std::string fileName, std::string_view title)
    : TWindow(nullptr, title, TWindowStyle::TopLevel), File(std::move(fileName)) {
    On(Cmd::FileOpen, &TPictureWindow::CMFileOpen);
    On(Cmd::OriginalSize, &TPictureWindow::CMOriginalSize);
    On(Cmd::About, &TPictureWindow::CMAbout);
    On(Cmd::DeviceCaps, &TPictureWindow::CMDeviceCaps);
    On(Cmd::Exit, &TPictureWindow::CMExit);
}

void TPictureWindow::SetupWindow() {
    SetIcon("PIXORAM");
    SetMenu(Menu());
    SetClientSize(EmptyWidth, EmptyHeight);
    EnableCommand(Cmd::OriginalSize, false);
    if (!File.empty() && LoadDib(File)) FitWindow();
}

void TPictureWindow::Report(int textId) { TMeldungDialog(this, Text::Caption, textId, StopIcon).Execute(); }

bool TPictureWindow::LoadDib(const std::string& path) {
    Picture.reset();
    std::optional<std::vector<std::uint8_t>> bytes;
    {
        TWaitCursor wait;
        bytes = ReadFileBytes(path);
    }
    if (!bytes) {
        Report(Text::CannotOpen);
        return false;
    }
    std::variant<TDibPicture, TDibError> result;
    {
        TWaitCursor wait;
        result = ReadDibFile(*bytes);
    }
    if (auto* error = std::get_if<TDibError>(&result)) {
        Report(static_cast<int>(*error));
        return false;
    }
    auto& pic = std::get<TDibPicture>(result);
    TImage image(pic.Info.Width, pic.Info.Height);
    // A picture the window system cannot hold in one image (a row of more than 2^26 pixels) is
    // refused like a file that cannot be loaded; the window stays as it was.
    if (image.Null()) {
        Report(Text::CannotLoad);
        return false;
    }
    PictureInfo = pic.Info;
    for (int y = 0; y < pic.Info.Height; ++y) {
        std::uint32_t* row = image.Row(y);
        const std::uint32_t* src = pic.Pixels.data() + std::size_t(y) * std::size_t(pic.Info.Width);
        for (int x = 0; x < pic.Info.Width; ++x) row[x] = 0xFF000000u | src[x];
    }
    Picture = std::move(image);
    return true;
}

void TPictureWindow::FitWindow() {
    if (!Picture) return;
    SetTitle(PictureTitle(File, PictureInfo));
    const int w = PictureInfo.Width, h = PictureInfo.Height;
    SetClientSize(w, h);
    // A window cannot become as narrow as a tiny picture: the picture is stretched to the
    // client width and the height follows, so that it keeps its proportions.
    TPoint client = ClientSize();
    if (client.X > w) {
        SetClientSize(client.X, StretchedHeight(w, h, client.X));
    } else if (client.Y < h) {
        SetClientSize(client.X, h);
    }
    EnableCommand(Cmd::OriginalSize, true);
    Invalidate();
}

void TPictureWindow::Paint(TSurface& surface) {
    if (!Picture) return;
    // Every picture is drawn as it is, stretched over the whole client area.
    surface.DrawImage(*Picture, {0, 0, Picture->Width(), Picture->Height()},
                      {0, 0, surface.Width(), surface.Height()});
}

void TPictureWindow::CMFileOpen() {
    std::string name = "*.bmp";
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name, "bmp").Execute() != IdOk) return;
    File = name;
    Invalidate();
    if (LoadDib(File)) FitWindow();
    Invalidate();
}

void TPictureWindow::CMOriginalSize() {
    ShowNormal();
    FitWindow();
}

void TPictureWindow::CMAbout() { TDialog(this, AboutDialogDef()).Execute(); }

void TPictureWindow::CMDeviceCaps() { TDeviceCapsDialog(this).Execute(); }

void TPictureWindow::CMExit() { CloseWindow(); }

TPictureWindow& StartPixoram(const std::vector<std::string>& arguments) {
    SetProgramStrings(Strings());
    RegisterArtwork();
    std::string line;
    for (const auto& a : arguments) line += (line.empty() ? "" : " ") + a;
    return MakeWindow<TPictureWindow>(line, LoadString(Text::Caption));
}

} // namespace ot::pixoram

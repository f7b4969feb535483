#pragma once
// TPictureWindow: Pixoram's one window. It shows one bitmap file stretched over its client
// area, fits its size and title to the picture, and opens other files from its menu.

#include "platform/gui/window.h"
#include "viewer/dib_reader.h"

#include <optional>
#include <string>

namespace ot::pixoram {

class TPictureWindow : public TWindow {
public:
    TPictureWindow(std::string fileName, std::string_view title);

    void SetupWindow() override;
    void Paint(TSurface& surface) override;

    // Loads the file and tells the user when it cannot; a failed load leaves no picture.
    bool LoadDib(const std::string& path);
    // Title and size after the picture; makes "Originalgröße wiederherstellen" available.
    void FitWindow();

    bool HasPicture() const { return Picture.has_value(); }
    const TDibInfo& Info() const { return PictureInfo; }
    const std::string& FileName() const { return File; }

private:
    void CMFileOpen();
    void CMOriginalSize();
    void CMAbout();
    void CMDeviceCaps();
    void CMExit();
    void Report(int textId);

    std::string File;
    std::optional<TImage> Picture;
    TDibInfo PictureInfo;
};

// The client height at which a picture stretched to the client width keeps its proportions;
// never more than a window can take (a picture of one column and millions of rows).
int StretchedHeight(int pictureWidth, int pictureHeight, int clientWidth);

// The window title for a loaded picture: "Pixoram - <path in lower case> [w x h x bits / nKB]".
std::string PictureTitle(std::string_view path, const TDibInfo& info);

// Makes the viewer's main window for the program's arguments (their whole line is the file
// name) with the viewer's texts and pictures in place.
TPictureWindow& StartPixoram(const std::vector<std::string>& arguments);

} // namespace ot::pixoram

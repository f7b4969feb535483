#pragma once
// TMappingParameterDialog: the parameters of one texture or bump mapping of a material - its
// bitmap file, the projection with the plane's direction, the tiling and whether the image keeps
// its proportions - edited on a copy that reaches the mapping only through OK. The chosen
// bitmap can be shown in the bitmap viewer.
//
// Use: TMappingParameterDialog(parent, mapping, viewer, folder, true).Execute() returns 1 or 2.

#include "core/material/mapping.h"
#include "platform/gui/dialog.h"

#include <filesystem>
#include <string>

namespace ot {

class TMappingParameterDialog : public TDialog {
public:
    // viewer: the program that shows bitmaps (empty: none); bitmapDirectory: the folder of the
    // mapping bitmaps (empty: none). Without projectionEnabled the projection stays as it is.
    TMappingParameterDialog(TWindow* parent, TMapping& mapping, std::string viewer,
                            std::string bitmapDirectory, bool projectionEnabled);

    void SetupWindow() override;
    void Ok() override;

    const TMapping& WorkingCopy() const { return Work; }

private:
    void Browse();
    void ShowBitmap();
    void ProjectionChanged();
    void TilingChanged();
    void ShowFileName();
    void ShowDirection();
    void ShowTilingEdits();
    // The folder the settings name for the mapping bitmaps; empty when there is none.
    std::filesystem::path BitmapFolder() const;

    TMapping& Mapping;
    TMapping Work;
    std::string Viewer;
    std::string BitmapDirectory;
    bool SetupDone = false;
    bool ProjectionEnabled;
};

} // namespace ot

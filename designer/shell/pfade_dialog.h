#pragma once
// TPfadeDialog: the files the program settings name - the preview scene, the standard material
// library and the bitmap viewer - with the folder of the mapping bitmaps shown but not editable.
// OK stores them into the settings object only when all three are found; they reach WIN.INI
// when the program ends.
//
// Use: TPfadeDialog(parent, &settings).Execute() returns 1 (OK, stored) or 2.

#include "platform/gui/dialog.h"

#include <string_view>

namespace ot {

class TProgramSettings;

class TPfadeDialog : public TDialog {
public:
    TPfadeDialog(TWindow* parent, TProgramSettings* settings);
    void SetupWindow() override;
    void Ok() override;

    // A data file as the settings name it: a bare name is looked for where data files are
    // (the current folder, then the user's data folder with the shipped copies).
    static bool DataFileFound(std::string_view name);
    // A program as the settings name it: a bare name beside the running program, then on PATH.
    static bool ProgramFound(std::string_view name);

private:
    TProgramSettings* Settings;
};

} // namespace ot

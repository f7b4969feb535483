/*
 * Edits a working copy of a mapping and assigns it back to the caller's object in one step when OK
 * succeeds. SetupWindow fills the controls from the copy; the button handlers then keep dependent
 * controls in step. Browse and the fixed tilings write into the copy at once, whereas the
 * projection, the plane and an own tiling are read from the controls in Ok.
 */
#include "designer/editors/material/mapping_parameter_dialog.h"

#include "core/base/core_helpers.h"
#include "core/dialogs/common_dialogs.h"
#include "platform/gui/string_table.h"
#include "platform/system/numbers.h"
#include "platform/system/process.h"
#include "resources/scenova/material_editor_resources.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace ot {
namespace {

using namespace scenova::MappingControl;
namespace Texts = scenova::MaterialText;

constexpr int BrowseButton = scenova::MappingControl::Browse;
constexpr int ShowButton = scenova::MappingControl::ShowBitmap;
// The folder setting's value on a fresh account: the root of a drive, which names no folder here.
constexpr const char* DriveRoot = "\\";
// The fixed tilings n x n of the buttons 131..134.
constexpr std::array<int, 4> FixedTilingButtons{Tiling1, Tiling2, Tiling3, Tiling4};
constexpr int SmallestTiling = 1;

// Halves go up for positive tilings: 2.5 becomes 3 and 2.4 becomes 2.
int Rounded(double tiling) { return static_cast<int>(std::trunc(tiling + 0.5)); }

int DirectionButton(TMappingPlane plane) {
    switch (plane) {
    case TMappingPlane::XY:
        return PlaneXY;
    case TMappingPlane::YZ:
        return PlaneYZ;
    case TMappingPlane::XZ:
        return PlaneXZ;
    }
    return PlaneXY;
}

} // namespace

TMappingParameterDialog::TMappingParameterDialog(TWindow* parent, TMapping& mapping, std::string viewer,
                                                 std::string bitmapDirectory, bool projectionEnabled)
    : TDialog(parent, scenova::MappingParameterDialogDef()), Mapping(mapping), Work(mapping),
      Viewer(std::move(viewer)), BitmapDirectory(std::move(bitmapDirectory)),
      ProjectionEnabled(projectionEnabled) {
    On(TCommandId{BrowseButton}, &TMappingParameterDialog::Browse);
    On(TCommandId{ShowButton}, &TMappingParameterDialog::ShowBitmap);
    for (int id : {Plane, Sphere, Cylinder}) On(TCommandId{id}, &TMappingParameterDialog::ProjectionChanged);
    for (int id : FixedTilingButtons) On(TCommandId{id}, &TMappingParameterDialog::TilingChanged);
    On(TCommandId{TilingOwn}, &TMappingParameterDialog::TilingChanged);
}

std::filesystem::path TMappingParameterDialog::BitmapFolder() const {
    // With an empty path, BitmapFolder() / name is just the name, so Browse and ShowBitmap then
    // work relative to the current directory.
    if (BitmapDirectory.empty() || BitmapDirectory == DriveRoot) return {};
    return BitmapDirectory;
}

void TMappingParameterDialog::ShowFileName() {
    SetText(FileName, Work.BitmapName.empty() ? LoadString(Texts::NoEntry) : Work.BitmapName);
}

void TMappingParameterDialog::ShowDirection() {
    const bool plane = IsChecked(Plane);
    for (int id : {PlaneXY, PlaneYZ, PlaneXZ}) {
        // The direction has a meaning only for the plane projection: with a sphere or cylinder all
        // three buttons are disabled and unchecked. The checked button comes from the working
        // copy, which takes a new direction in Ok.
        EnableControl(id, plane && ProjectionEnabled);
        SetChecked(id, plane && id == DirectionButton(Work.Placement.Plane));
    }
}

void TMappingParameterDialog::ShowTilingEdits() {
    const bool own = IsChecked(TilingOwn);
    EnableControl(TilingX, own);
    EnableControl(TilingY, own);
    SetText(TilingX, std::to_string(Rounded(Work.TilingX)));
    SetText(TilingY, std::to_string(Rounded(Work.TilingY)));
}

void TMappingParameterDialog::SetupWindow() {
    ShowFileName();
    SetChecked(Plane, Work.Projection == TProjection::Plane);
    SetChecked(Sphere, Work.Projection == TProjection::Sphere);
    SetChecked(Cylinder, Work.Projection == TProjection::Cylinder);
    ShowDirection();
    for (int id : {Plane, Sphere, Cylinder}) EnableControl(id, ProjectionEnabled);

    const int tx = Rounded(Work.TilingX), ty = Rounded(Work.TilingY);
    bool fixed = false;
    for (std::size_t n = 0; n < FixedTilingButtons.size(); ++n) {
        // Both rounded tilings must equal the button's number: 3 x 3 checks the third button,
        // while 3 x 2 or 5 x 5 checks none of the four and so selects the own tiling.
        const bool here = tx == int(n) + 1 && ty == int(n) + 1;
        SetChecked(FixedTilingButtons[n], here);
        fixed = fixed || here;
    }
    SetChecked(TilingOwn, !fixed);
    ShowTilingEdits();
    SetChecked(KeepAspect, Work.KeepAspect);
    // Up to here ProjectionChanged and TilingChanged return at once, so they cannot act on
    // half-filled controls.
    SetupDone = true;
}

void TMappingParameterDialog::ProjectionChanged() {
    if (!SetupDone) return;
    ShowDirection();
}

void TMappingParameterDialog::TilingChanged() {
    if (!SetupDone) return;
    // Index n stands for the tiling n + 1 in both directions. With the own tiling checked no
    // button matches, and the edits start from the values the copy already has.
    for (std::size_t n = 0; n < FixedTilingButtons.size(); ++n)
        if (IsChecked(FixedTilingButtons[n])) Work.TilingX = Work.TilingY = double(n + 1);
    ShowTilingEdits();
}

void TMappingParameterDialog::Browse() {
    // The string goes in as a search pattern of folder, asterisk and extension; after OK it is
    // taken as the chosen file.
    std::string name = (BitmapFolder() / ("*" + LoadString(Texts::BitmapExtension))).string();
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    Work.BitmapName = name;
    ShowFileName();
}

void TMappingParameterDialog::ShowBitmap() {
    if (Viewer.empty()) {
        ShowMessage(this, Texts::Error, Texts::NoViewer, ExclamationIcon);
        return;
    }
    if (Work.BitmapName.empty()) return;
    // The bare name in the bitmap folder wins over the folder the name was stored with.
    const std::filesystem::path inFolder = BitmapFolder() / Work.BareBitmapName();
    const std::string file = FileExists(inFolder) ? inFolder.string() : Work.BitmapName;
    if (!StartProgram(Viewer, {file})) ShowMessage(this, Texts::Error, Texts::CannotStart, ExclamationIcon);
}

void TMappingParameterDialog::Ok() {
    // The direction is read only with the plane projection, so choosing a sphere or cylinder keeps
    // the stored one.
    if (IsChecked(Plane)) {
        Work.Projection = TProjection::Plane;
        if (IsChecked(PlaneXY)) Work.Placement.Plane = TMappingPlane::XY;
        if (IsChecked(PlaneYZ)) Work.Placement.Plane = TMappingPlane::YZ;
        if (IsChecked(PlaneXZ)) Work.Placement.Plane = TMappingPlane::XZ;
    } else if (IsChecked(Sphere)) {
        Work.Projection = TProjection::Sphere;
    } else if (IsChecked(Cylinder)) {
        Work.Projection = TProjection::Cylinder;
    }
    if (IsChecked(TilingOwn)) {
        // Both edits are collected here first, so a bad second value does not leave the copy with
        // only one new tiling.
        double tiling[2] = {Work.TilingX, Work.TilingY};
        const int edits[2] = {TilingX, TilingY};
        for (int i = 0; i < 2; ++i) {
            // Text that yields no number gets the bad-input message, a number below 1, such as 0,
            // the range message. Since the edits show rounded values, an untouched 6.4 x 6.4
            // appears as 6 and is stored as 6.
            const auto value = ParseLeadingInteger(Text(edits[i]), INT16_MIN, INT16_MAX);
            if (!value) return void(ShowMessage(this, Texts::Error, Texts::BadInput, StopIcon));
            if (*value < SmallestTiling)
                return void(ShowMessage(this, Texts::Error, Texts::TilingRange, StopIcon));
            tiling[i] = double(*value);
        }
        Work.TilingX = tiling[0];
        Work.TilingY = tiling[1];
    }
    Work.KeepAspect = IsChecked(KeepAspect);
    // This is the one write to the caller's mapping; the refusals above return before it and leave
    // the dialog open.
    Mapping = Work;
    EndDialog(IdOk);
}

} // namespace ot

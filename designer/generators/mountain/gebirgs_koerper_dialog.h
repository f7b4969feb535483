#pragma once
// TGebirgsKoerperDialog ("GEBIRGSKOERPER"): collects the six numbers of a fractal mountain,
// shows the landscape in a small preview, and on OK leaves the generated body as its result.

#include "designer/generators/mountain/gebirge.h"
#include "designer/generators/mountain/gebirgs_vorschau_window.h"
#include "platform/gui/dialog.h"

#include <memory>

namespace ot {

class TGebirgsKoerperDialog : public TDialog, public TGebirgsVorschauWindow::TSource {
public:
    // Default texts of the six fields, in field order.
    static constexpr const char* Defaults[] = {"5", "0", "30", "5.0", "0.5", "42"};
    static constexpr int MinLevel = -128, MaxLevel = 127, MaxStartNumber = 32767;
    static constexpr int PreviewWidth = 320, PreviewHeight = 240;

    explicit TGebirgsKoerperDialog(TWindow* parent);
    ~TGebirgsKoerperDialog() override;

    void SetupWindow() override;
    void Ok() override;
    void Cancel() override;

    // Reads the fields in order and stops at the first refused one: its message, its default
    // text back in that field only, false.
    bool ReadValues();
    void Preview();
    void DisplayModeChanged();

    const TGebirgsParameter& Values() const { return Accepted; }
    const TNetzKoerper* PreviewBody() const override { return PreviewMesh.get(); }
    TDisplayMode PreviewMode() const override { return Mode; }
    TGebirgsVorschauWindow* PreviewWindow() const { return View; }
    // The body OK made; null before, after Cancel, or when it could not be made.
    std::unique_ptr<TNetzKoerper> TakeResult() { return std::move(Result); }

private:
    void Refuse(int field, int titleId, int textId);

    TGebirgsParameter Accepted;
    TDisplayMode Mode = TDisplayMode::FullWireFrame;
    TGebirgsVorschauWindow* View = nullptr;
    std::unique_ptr<TNetzKoerper> PreviewMesh, Result;
};

// Runs the dialog modally over the parent; the body, or null on Cancel.
std::unique_ptr<TNetzKoerper> RunMountainDialog(TWindow* parent);

} // namespace ot

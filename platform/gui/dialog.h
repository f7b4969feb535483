#pragma once
// A dialog built from a TDialogDef. Controls are addressed by id. A user's change of a control
// fires the control's id as a command (On(TCommandId{id}, ...)); setting a control from code
// never does. Button 1 runs Ok, button 2, Esc and the close box run Cancel.

#include "platform/gui/dialog_def.h"
#include "platform/gui/window.h"

#include <optional>
#include <string>
#include <vector>

namespace ot {

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, const TDialogDef& def);
    ~TDialog() override;

    // Runs the dialog modally and returns the code it ended with (1 OK, 2 Cancel, ...).
    int Execute();
    // Shows it without blocking (a status dialog).
    void ShowModeless();
    void EndDialog(int result);
    const std::string& Name() const;

    virtual void Ok() { EndDialog(IdOk); }
    virtual void Cancel() { EndDialog(IdCancel); }

    // ---- controls
    bool HasControl(int id) const;
    void SetText(int id, std::string_view utf8);
    std::string Text(int id) const;
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;
    void EnableControl(int id, bool enabled);
    bool IsControlEnabled(int id) const;
    void ShowControl(int id, bool shown);
    void SetFocusTo(int id);
    void SetEditLimit(int id, int chars);
    // Pictures show the artwork scaled to their size; buttons show it as their icon.
    void SetPicture(int id, std::string_view artwork);
    // Puts a child window of this dialog into the group `id` (a preview in its frame), at least
    // the given size in pixels; the layout sizes it from then on.
    void PlaceChild(int id, TWindow& child, int minWidth, int minHeight);
    // Image areas: the picture in one transfer, and the size of the area inside the frame.
    void SetImage(int id, const TImage& image);
    TPoint ControlSize(int id) const;
    // Statics: the text in the text colour on a field filled with the background colour.
    void SetControlColors(int id, TColor background, TColor text);
    // Scroll bars
    void SetScrollRange(int id, int minimum, int maximum);
    void SetScrollPos(int id, int position);
    int ScrollPos(int id) const;
    // List and combo boxes
    void ClearList(int id);
    void AddListItem(int id, std::string_view utf8);
    std::vector<std::string> ListItems(int id) const;
    int SelectedIndex(int id) const; // -1 when none
    void SelectIndex(int id, int index);
};

} // namespace ot

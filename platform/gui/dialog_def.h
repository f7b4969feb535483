#pragma once
// A dialog as a declarative table: rows, columns and groups of controls with their ids and
// texts. Qt's layouts size it, so no text is clipped; the tab order is the reading order.
// The button with id 1 is OK and the default (Enter), the one with id 2 is Cancel (Esc).

#include <string>
#include <vector>

namespace ot {

enum class TControlKind {
    Row,       // children side by side
    Column,    // children one below the other
    Group,     // a framed column with an optional title
    Grid,      // rows (its children, each a Row) whose cells line up in columns
    Static,    // text
    Edit,      // one line of text
    Button,    // push button; fires its id
    CheckBox,  // fires its id when the user toggles it
    Radio,     // fires its id; radios of one group (or row/column) exclude each other
    ScrollBar, // horizontal; fires its id when the user moves it
    ListBox,   // fires its id when the user selects
    ComboBox,  // drop-down list; fires its id when the user selects
    Picture,   // a picture from the artwork (a message icon)
    Image,     // a framed area of a fixed size in pixels that shows a picture the code drew
    Line,      // a horizontal separator
    Stretch,   // empty space that takes what is left
};

enum class TAlign { Left, Right, Center };

struct TControlDef {
    TControlKind Kind = TControlKind::Static;
    int Id = -1; // -1: a control the code never addresses
    std::string Text{};
    std::vector<TControlDef> Children{};
    int MinChars = 0;      // minimum width in average character widths
    int MaxLength = 0;     // edits: the most characters accepted, 0 = no limit
    bool WordWrap = false; // statics: wrap at the control's width
    bool Default = false;  // buttons: pressed by Enter
    bool Framed = false;   // statics: a thin frame around the text (a colour field)
    TAlign Align = TAlign::Left;
    int PixelWidth = 0, PixelHeight = 0; // images: the size of the area inside the frame

    TControlDef& Width(int chars) { return MinChars = chars, *this; }
    TControlDef& Limit(int chars) { return MaxLength = chars, *this; }
    TControlDef& Wrap() { return WordWrap = true, *this; }
    TControlDef& AlignRight() { return Align = TAlign::Right, *this; }
    TControlDef& AlignCenter() { return Align = TAlign::Center, *this; }
    TControlDef& AsDefault() { return Default = true, *this; }
    TControlDef& Frame() { return Framed = true, *this; }
};

struct TDialogDef {
    std::string Name;    // the resource name, for the tests and the logs
    std::string Caption; // the caption the dialog shows until the code sets another
    TControlDef Body;
};

inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

inline TControlDef Row(std::vector<TControlDef> children) {
    return {.Kind = TControlKind::Row, .Children = std::move(children)};
}
inline TControlDef Column(std::vector<TControlDef> children) {
    return {.Kind = TControlKind::Column, .Children = std::move(children)};
}
inline TControlDef Grid(std::vector<TControlDef> rows) {
    return {.Kind = TControlKind::Grid, .Children = std::move(rows)};
}
inline TControlDef Group(int id, std::string title, std::vector<TControlDef> children) {
    return {.Kind = TControlKind::Group, .Id = id, .Text = std::move(title), .Children = std::move(children)};
}
inline TControlDef Label(int id, std::string text) {
    return {.Kind = TControlKind::Static, .Id = id, .Text = std::move(text)};
}
inline TControlDef EditField(int id) { return {.Kind = TControlKind::Edit, .Id = id}; }
inline TControlDef PushButton(int id, std::string text) {
    return {.Kind = TControlKind::Button, .Id = id, .Text = std::move(text), .Default = id == IdOk};
}
inline TControlDef CheckBox(int id, std::string text) {
    return {.Kind = TControlKind::CheckBox, .Id = id, .Text = std::move(text)};
}
inline TControlDef RadioButton(int id, std::string text) {
    return {.Kind = TControlKind::Radio, .Id = id, .Text = std::move(text)};
}
inline TControlDef ScrollBar(int id) { return {.Kind = TControlKind::ScrollBar, .Id = id}; }
inline TControlDef ListBox(int id) { return {.Kind = TControlKind::ListBox, .Id = id}; }
inline TControlDef ComboBox(int id) { return {.Kind = TControlKind::ComboBox, .Id = id}; }
inline TControlDef Picture(int id, std::string artwork = {}) {
    return {.Kind = TControlKind::Picture, .Id = id, .Text = std::move(artwork)};
}
inline TControlDef ImageArea(int id, int width, int height) {
    return {.Kind = TControlKind::Image, .Id = id, .PixelWidth = width, .PixelHeight = height};
}
inline TControlDef HLine(int id = -1) { return {.Kind = TControlKind::Line, .Id = id}; }
inline TControlDef Stretch() { return {.Kind = TControlKind::Stretch}; }
// The usual closing row: OK and Cancel, right-aligned.
TControlDef OkCancelRow(std::string ok = "&Ok", std::string cancel = "&Cancel");

} // namespace ot

#pragma once
// The platform's file dialog, in German. Filters match names in any letter case. A typed path
// followed by Enter chooses that file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ot {

class TWindow;

enum class TFileDialogMode { Open, Save };

struct TFileDialogOptions {
    TFileDialogMode Mode = TFileDialogMode::Open;
    std::string Title;               // e.g. "Datei öffnen"
    std::string Pattern = "*.*";     // e.g. "*.bmp"; several separated by ';'
    std::string DefaultExtension;    // e.g. "bmp": added to a typed name without one
    std::filesystem::path Directory; // where it opens; empty = the current directory
    std::string PresetName;          // the name shown in the name field
    // Called when the user confirms a name that cannot be chosen (no such file to open, no such
    // folder to save in); the dialog stays open. Without it the platform explains.
    std::function<void()> InvalidName;
};

// The chosen path, or null when the user cancelled.
std::optional<std::filesystem::path> RunFileDialog(TWindow* owner, const TFileDialogOptions& options);

} // namespace ot

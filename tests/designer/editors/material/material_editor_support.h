#pragma once
// What the material editor's tests share: the designer's texts, a folder of their own, small
// libraries and scenes, and a viewer that only notes the arguments it was started with.

#include "core/material/material_library.h"
#include "tests/designer/shell/dialog_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ot::test {

inline std::string Caption(const std::filesystem::path& library) { return "[" + library.string() + "]"; }

// A library of "Metalle" (Chrom, Gold) and "glas" (Klar); Gold's diffuse colour is yellow.
inline void FillSampleLibrary(TMaterialLibrary& library) {
    library.AddCategory("Metalle");
    library.GetCursor().SelectCategory("Metalle");
    library.AddMaterial("Gold");
    library.AddMaterial("Chrom");
    library.GetCursor().SelectMaterial("Gold");
    library.GetCursor().GetMaterial()->Material.Component(TMaterial::Diffuse).Color = {1.0, 0.8, 0.0};
    library.AddCategory("glas");
    library.GetCursor().SelectCategory("glas");
    library.AddMaterial("Klar");
}

inline std::filesystem::path WriteSampleLibrary(const std::filesystem::path& path) {
    TMaterialLibrary library;
    FillSampleLibrary(library);
    EXPECT_TRUE(library.Save(path));
    return path;
}

inline std::vector<char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A viewer stand-in: a script that writes each argument it gets on a line of the note file.
inline std::filesystem::path WriteRecordingViewer(const std::filesystem::path& dir) {
    auto script = dir / "viewer.sh";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dir / "viewer-args.txt").string()
                          << ".tmp' && mv '" << (dir / "viewer-args.txt").string() << ".tmp' '"
                          << (dir / "viewer-args.txt").string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

inline std::vector<std::string> ViewerArguments(const std::filesystem::path& dir) {
    std::ifstream in(dir / "viewer-args.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace ot::test

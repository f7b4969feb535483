// fuzz-readers: feeds seeded, damaged copies of sample files to the suite's readers.
//
//   fuzz-readers READER COUNT [SEED]      READER: szn scr krp ofb bmp dxf formula packed, or "all"
//
// A reader must refuse or load every input; a crash, a sanitizer report or a hang is a fault.
// The counts of loaded and refused inputs are printed, so a run that refuses everything shows.
#include "core/image/bmp_file.h"
#include "core/material/material_library.h"
#include "core/scene/szene.h"
#include "designer/dxf/dxf_import.h"
#include "designer/dxf/dxf_reporter.h"
#include "designer/editors/mesh/krp_file.h"
#include "designer/generators/formula/formula.h"
#include "designer/generators/primitives/quader.h"
#include "platform/system/binary_io.h"
#include "resources/scenova/function_body_resources.h"
#include "setup/packed_reader.h"
#include "setup/packed_writer.h"
#include "tests/fuzz/mutator.h"
#include "tests/fuzz/samples.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace ot::fuzz {
namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes FromText(std::string_view text) { return TBytes(text.begin(), text.end()); }

// The path comes from the source tree through a compile-time macro, so the samples are found from
// any working directory.
const std::filesystem::path DataFolder = std::filesystem::path(OT_SOURCE_DIR) / "tests" / "data";

std::vector<TBytes> SceneSamples() { return {ReadBytes(DataFolder / "stillleben.szn")}; }

std::vector<TBytes> ScriptSamples() { return {ReadBytes(DataFolder / "stillleben.scr")}; }

// Builds its sample in memory instead of reading a file. AddMaterial is given only a material
// name, so the category is selected through the cursor first. "Glas" comes up twice, so
// AddCategory is also called with a name it has already been given.
std::vector<TBytes> LibrarySamples() {
    TMaterialLibrary library;
    for (auto [category, material] :
         {std::pair{"Metalle", "Gold"}, {"Glas", "Klarglas"}, {"Glas", "Milchglas"}}) {
        library.AddCategory(category);
        library.GetCursor().SelectCategory(category);
        library.AddMaterial(material);
    }
    TBinaryWriter out;
    library.Write(out);
    return {out.Bytes()};
}

// Returns one bitmap from the data folder and one small one made here. The process id in the
// folder name keeps runs side by side from overwriting each other's file.
std::vector<TBytes> BitmapSamples() {
    std::vector<TBytes> samples{ReadBytes(DataFolder / "stillleben.expected.bmp")};
    auto folder = std::filesystem::temp_directory_path() / ("fuzz-readers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The image lives in its own block, so it is destroyed before the file is read back and
        // the folder removed. A row of 7 one-byte pixels is no multiple of 4, so the format pads
        // it with one byte.
        auto image = TBmpFile::Create(folder / "klein.bmp", 7, 5, 8);
        // The last entry, i = 15, gives 240 and 15, so both ramps stay within a byte.
        for (int i = 0; i < 16; ++i)
            image->SetPaletteEntry(i, {std::uint8_t(i * 16), 0, std::uint8_t(255 - i * 16)});
        // The largest index is 6 + 4 = 10, within the 16 palette entries set above.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) image->SetPixel8(x, y, std::uint8_t((x + y) % 16));
        image->Save();
    }
    samples.push_back(ReadBytes(folder / "klein.bmp"));
    std::filesystem::remove_all(folder);
    return samples;
}

// Builds one DXF text with a layer table, a block and entities. The same face appears inside the
// block and directly among the entities, so both paths get geometry.
std::vector<TBytes> DrawingSamples() {
    std::string face = Pairs({{0, "3DFACE"},
                              {8, "Kiste"},
                              {10, "0"},
                              {20, "0"},
                              {30, "0"},
                              {11, "10"},
                              {21, "0"},
                              {31, "0"},
                              {12, "10"},
                              {22, "10"},
                              {32, "0"},
                              {13, "0"},
                              {23, "10"},
                              {33, "5"}});
    // The INSERT places block "Ecke" with x scale 2, y scale -1 (a mirror image) and a rotation of
    // 30 degrees, as an array of 2 columns by 2 rows spaced 15 apart, which makes four copies.
    std::string text = Pairs({{0, "SECTION"},
                              {2, "TABLES"},
                              {0, "TABLE"},
                              {2, "LAYER"},
                              {0, "LAYER"},
                              {2, "Kiste"},
                              {62, "3"},
                              {0, "ENDTAB"},
                              {0, "ENDSEC"}}) +
                       Pairs({{0, "SECTION"},
                              {2, "BLOCKS"},
                              {0, "BLOCK"},
                              {2, "Ecke"},
                              {8, "0"},
                              {10, "0"},
                              {20, "0"},
                              {30, "0"}}) +
                       face + Pairs({{0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}) + face +
                       Pairs({{0, "INSERT"},
                              {8, "Kiste"},
                              {2, "Ecke"},
                              {10, "20"},
                              {20, "5"},
                              {30, "0"},
                              {41, "2"},
                              {42, "-1"},
                              {50, "30"},
                              {70, "2"},
                              {71, "2"},
                              {44, "15"},
                              {45, "15"}}) +
                       PolyfaceMeshStart();
    // Flag 128 marks a face record, whose one-based indices 1, 3 and 4 refer to vertices of the
    // polyline still open here. SEQEND closes it. The next polyline has flags 17 = 16 + 1, a
    // polygon mesh closed in the M direction, of 2 by 3 vertices.
    text +=
        Pairs({{0, "VERTEX"},
               {8, "Netz"},
               {10, "0"},
               {20, "0"},
               {30, "0"},
               {70, "128"},
               {71, "1"},
               {72, "3"},
               {73, "4"}}) +
        Pairs({{0, "SEQEND"}, {0, "POLYLINE"}, {8, "Gitter"}, {66, "1"}, {70, "17"}, {71, "2"}, {72, "3"}});
    // The six vertices must match the 2 by 3 announced in groups 71 and 72. For example, i = 4
    // gives x = 4, y = 4, z = 0.
    for (int i = 0; i < 6; ++i)
        text += Pairs({{0, "VERTEX"},
                       {8, "Gitter"},
                       {10, std::to_string(i / 3 * 4)},
                       {20, std::to_string(i % 3 * 4)},
                       {30, std::to_string(i % 2)}});
    text += Pairs({{0, "SEQEND"}, {0, "ENDSEC"}, {0, "EOF"}});
    return {FromText(text)};
}

// A scratch file for the readers that take a path.
class TScratchFile {
public:
    TScratchFile()
        : Path(std::filesystem::temp_directory_path() /
               ("fuzz-readers-" + std::to_string(::getpid()) + ".krp")) {}
    // The error_code overload reports a failure without throwing, which a destructor must not do.
    ~TScratchFile() {
        std::error_code ec;
        std::filesystem::remove(Path, ec);
    }
    const std::filesystem::path& Name() const { return Path; }
    // Truncating keeps the tail of a longer earlier input out of a shorter one. The stream is
    // closed when the function returns, so the caller can open the path at once.
    const std::filesystem::path& Write(const TBytes& bytes) {
        std::ofstream out(Path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return Path;
    }

private:
    std::filesystem::path Path;
};

// One file serves the whole process and is removed at normal exit. Each Write replaces the
// previous input, so anything needed later must first be read into memory, as BodySamples does.
TScratchFile& Scratch() {
    static TScratchFile file;
    return file;
}

std::vector<TBytes> BodySamples() {
    TQuader cube(0, 0, 0, 10, 20, 30);
    cube.Name = "Kiste";
    // Saved where no file is yet, so that no ".bak" is kept beside it.
    const auto& path = Scratch().Name();
    // An empty list makes Run report that there is no sample and fail.
    if (!SaveKrpFile(cube, path)) return {};
    return {ReadBytes(path)};
}

// The variables the fuzzed formulas may use.
const TFormula::TNames FormulaNames = {"x", "y", "r", "s"};

// The formulas of the function bodies' templates that compile with those names.
std::vector<TBytes> FormulaSamples() {
    // Texts that do not compile are left out because Run stops at a sample its reader refuses.
    std::vector<TBytes> samples;
    for (const auto& t : scenova::FunctionTemplates())
        for (std::string_view text : t.Texts)
            if (!text.empty() && TFormula(text, FormulaNames).IsCompiled()) samples.push_back(FromText(text));
    return samples;
}

// Packs the same text three times, with 4, 5 and 6 as the second argument. The lines differ only
// in their number, which repeats after 101 lines: i = 3 gives 111 % 101 = 10, and so does i = 104.
std::vector<TBytes> PackedSamples() {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "Zeile " + std::to_string(i * 37 % 101) + ": AIAIAIA und noch mehr Text\n";
    std::vector<TBytes> samples;
    for (int bits : {4, 5, 6}) samples.push_back(setup::PackStream(FromText(text), bits));
    return samples;
}

// Discards all that the import reports, so thousands of damaged drawings do not flood the output.
class TSilentReporter : public TDxfReporter {
public:
    void SetStatusText(std::string_view) override {}
    void SetLineCount(std::uint32_t) override {}
    void ShowMessage(const TDxfText&, const TDxfText&, TMessageIcon) override {}
};

struct TReader {
    std::string_view Name;
    // A function rather than a list, so samples are built only for the readers that are run.
    std::function<std::vector<TBytes>()> Samples;
    // True when the input loaded, false when it was refused.
    std::function<bool(const TBytes&)> Read;
};

// The table is built on the first call. Its order is the order in which "all" runs the readers.
const std::vector<TReader>& Readers() {
    static const std::vector<TReader> readers = {
        {"szn", SceneSamples, [](const TBytes& bytes) { return TSzene::FromBytes(bytes) != nullptr; }},
        {"scr", ScriptSamples,
         [](const TBytes& bytes) {
             // The undamaged scene is loaded once and takes one script after another, hence the
             // ClearAnimation before each load.
             static auto scene = TSzene::FromBytes(ReadBytes(DataFolder / "stillleben.szn"));
             scene->ClearAnimation();
             return scene->LoadScriptBytes(bytes);
         }},
        {"krp", BodySamples,
         [](const TBytes& bytes) { return ReadKrpFile(Scratch().Write(bytes)) != nullptr; }},
        {"formula", FormulaSamples,
         [](const TBytes& bytes) {
             TFormula formula(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              FormulaNames);
             if (!formula.IsCompiled()) return false;
             // Compiling alone would leave evaluation untested, so the formula is also run and its
             // results dropped. For v = 1.5 the arguments are 1.5, -1.5, 0.5 and 7.
             for (double v : {0.0, 1.5, -2.0, 1e300}) formula.ValueAt(v, -v, v / 3, 7);
             return true;
         }},
        {"packed", PackedSamples,
         [](const TBytes& bytes) {
             std::vector<std::uint8_t> out;
             return setup::UnpackStream(bytes, out) == setup::TUnpackResult::Done;
         }},
        {"ofb", LibrarySamples,
         [](const TBytes& bytes) {
             TMaterialLibrary library;
             TBinaryReader in(bytes);
             return library.Read(in);
         }},
        {"bmp", BitmapSamples, [](const TBytes& bytes) { return TBmpFile::FromBytes(bytes) != nullptr; }},
        {"dxf", DrawingSamples,
         [](const TBytes& bytes) {
             // The import is constructed with the reporter, so the reporter is declared first and
             // destroyed last.
             TSilentReporter reporter;
             TDxfImport import(reporter);
             std::unique_ptr<TSzene> scene;
             return import.ImportText(scene, bytes);
         }},
    };
    return readers;
}

// Returns 1 if the samples are missing or do not load, otherwise 0. The number of refused inputs
// does not affect the result.
int Run(const TReader& reader, long count, std::uint64_t seed) {
    auto samples = reader.Samples();
    if (samples.empty()) {
        std::fprintf(stderr, "fuzz-readers: no %s sample\n", std::string(reader.Name).c_str());
        return 1;
    }
    // Each sample must load undamaged. Otherwise its mutated copies might all be refused for a
    // reason unrelated to the damage, and the run would test little.
    for (auto& sample : samples)
        if (sample.empty() || !reader.Read(sample)) {
            std::fprintf(stderr, "fuzz-readers: a %s sample does not load\n",
                         std::string(reader.Name).c_str());
            return 1;
        }
    // Each call starts a new mutator from the seed, so a reader gets the same inputs alone as
    // under "all", and a failure can be repeated with the same build, count and seed.
    TMutator mutator(seed);
    long loaded = 0;
    for (long i = 0; i < count; ++i) {
        // Samples take turns: with three of them, input 4 uses sample 1. Every mutation starts
        // from the intact sample, so damage does not build up.
        const TBytes& sample = samples[static_cast<std::size_t>(i) % samples.size()];
        if (reader.Read(mutator.Mutate(sample))) ++loaded;
    }
    std::printf("%s: %ld inputs, %ld loaded, %ld refused (seed %llu)\n", std::string(reader.Name).c_str(),
                count, loaded, count - loaded, static_cast<unsigned long long>(seed));
    return 0;
}

} // namespace
} // namespace ot::fuzz

// Exits with 2 for a wrong call or an unknown reader, 1 when a reader's samples fail, and 0
// otherwise.
int main(int argc, char** argv) {
    using namespace ot::fuzz;
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz-readers READER|all COUNT [SEED]\n");
        return 2;
    }
    std::string_view name = argv[1];
    // With a count of 0, which is also what text without a leading number gives, the samples are
    // still checked but nothing is mutated.
    long count = std::strtol(argv[2], nullptr, 10);
    // The fixed default makes runs without a seed repeatable.
    std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    bool found = false;
    // Under "all", the first reader that fails ends the run, and those after it are not tried.
    for (auto& reader : Readers())
        if (name == "all" || name == reader.Name) {
            found = true;
            if (int rc = Run(reader, count, seed)) return rc;
        }
    if (!found) {
        std::fprintf(stderr, "fuzz-readers: no reader named %s\n", argv[1]);
        return 2;
    }
    return 0;
}

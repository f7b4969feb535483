// fuzz-paths: sends loadable but extreme files down the paths after the readers.
//
//   fuzz-paths [FIRST[-LAST] [CASES]]     seeds FIRST..LAST (default 1-2), CASES inputs per seed (10)
//
// OT_FUZZ_SEEDS ("1-200") and OT_FUZZ_CASES stand for the arguments; OT_FUZZ_CASE_SECONDS (120)
// bounds each case; OT_FUZZ_CASE=N runs only case N of each seed; OT_FUZZ_KEEP names a folder
// that keeps the input of every finding; OT_FUZZ_VERBOSE prints every case with its outcome and
// time; OT_FUZZ_LARGE lets bitmaps grow to 2^26 pixels and layer names to 200,000 characters.
//
// Each case builds a small real input (a scene, a mesh body, a script, a drawing or a bitmap),
// puts extreme values into it where it holds numbers (beyond a float, at the edge of a double,
// tiny, denormal, zero, not finite) or makes it extreme in its counts and names, and hands it to
// its reader. A refused input is counted. A loaded one goes through the render, every display
// mode and view of the scene window in 2D and 3D, the camera window, the light and camera
// handles, the scene window's transforms with extreme values typed, the frame stepper with a script and the
// raytracer's animation, the mesh editor, the DXF export and its import again, and the viewer's reader and
// window. A crash, a sanitizer report or a case beyond its time is a finding, and so is a save, an export or
// a script that does not load again, or a render or an animation that leaves a file behind. Each seed runs in
// a process of its own, so that a run goes on after a crash, from the case after it.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/kamera.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "designer/app/designer_app.h"
#include "designer/app/dxf_exchange.h"
#include "designer/dxf/dxf_export.h"
#include "designer/dxf/dxf_import.h"
#include "designer/dxf/dxf_reporter.h"
#include "designer/editors/mesh/krp_file.h"
#include "designer/editors/mesh/ntz_window.h"
#include "designer/generators/primitives/ikosaeder.h"
#include "designer/generators/primitives/pyramide.h"
#include "designer/generators/primitives/quader.h"
#include "designer/generators/primitives/torus.h"
#include "designer/shell/kamera_window.h"
#include "designer/shell/main_window.h"
#include "designer/views/szn_window.h"
#include "platform/gui/application.h"
#include "platform/gui/string_table.h"
#include "render/render_host.h"
#include "render/render_job.h"
#include "resources/lumidrac/lumidrac_resources.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/fuzz/mutator.h"
#include "tests/fuzz/samples.h"
#include "tests/support/bmp_maker.h"
#include "tests/support/journey.h"
#include "tracer/trace_anim_window.h"
#include "viewer/dib_reader.h"
#include "viewer/picture_window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace ot::fuzz {
namespace {

using TBytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ---- what a run counts

enum class TKind { Scene, Body, Script, Drawing, Bitmap, Kinds };
constexpr const char* KindNames[] = {"szn", "krp", "scr", "dxf", "bmp"};

struct TFigures {
    long Inputs[5] = {}, Loaded[5] = {};
    long Ended[5] = {}; // cases that ended their process: crashed, reported or beyond their time
    long Renders = 0, RendersDone = 0, Paints = 0, HandleDrags = 0, CameraWindows = 0, Frames = 0,
         MeshEditors = 0, DxfRoundTrips = 0, Pictures = 0, Saves = 0, Dialogs = 0, Animations = 0,
         Transforms = 0;
    std::vector<std::string> Findings;
};

TFigures Figures;

// The case that runs, for the watch and the findings.
struct TCurrent {
    std::uint64_t Seed = 0;
    long Case = 0;
    TKind Kind = TKind::Scene;
    TBytes Input;
};

TCurrent Current;
std::atomic<long long> Deadline{0}; // steady-clock milliseconds; 0 while no case runs

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string CaseName() {
    return std::string(KindNames[static_cast<int>(Current.Kind)]) + " seed " + std::to_string(Current.Seed) +
           " case " + std::to_string(Current.Case);
}

// The line a crash leaves, and the file that keeps the input then, both written with the
// signal-safe calls.
char CrashLine[200] = "";
char CrashKeep[512] = "";

void TellCrash() {
    if (CrashLine[0]) (void)!::write(2, CrashLine, std::strlen(CrashLine));
    if (CrashKeep[0] && !Current.Input.empty()) {
        const int fd = ::open(CrashKeep, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) (void)!::write(fd, Current.Input.data(), Current.Input.size()), ::close(fd);
    }
}

void OnCrash(int signal) {
    TellCrash();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SetCrashLine(long cases) {
    std::snprintf(CrashLine, sizeof CrashLine,
                  "FINDING %s: crashed; OT_FUZZ_CASE=%ld fuzz-paths %llu %ld repeats it\n",
                  CaseName().c_str(), Current.Case, static_cast<unsigned long long>(Current.Seed), cases);
    CrashKeep[0] = 0;
    if (const char* keep = std::getenv("OT_FUZZ_KEEP"); keep && *keep) {
        fs::create_directories(keep);
        std::string name = CaseName() + ".crash." + KindNames[static_cast<int>(Current.Kind)];
        for (char& c : name)
            if (c == ' ') c = '-';
        std::snprintf(CrashKeep, sizeof CrashKeep, "%s", (fs::path(keep) / name).c_str());
    }
}

void CatchCrashes() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(TellCrash);
#endif
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, OnCrash);
}

// The offscreen platform's notes on what it does not do are no findings; the rest is shown.
void QuietPlatformNotes() {
    static const QtMessageHandler shown = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith("This plugin does not support")) return;
        if (shown) shown(type, context, text);
    });
}

// Keeps the input of a finding where OT_FUZZ_KEEP says, under the case's name.
void KeepInput(std::string_view what) {
    const char* keep = std::getenv("OT_FUZZ_KEEP");
    if (!keep || !*keep) return;
    fs::create_directories(keep);
    std::string name = CaseName() + "." + std::string(what) + "." + KindNames[static_cast<int>(Current.Kind)];
    for (char& c : name)
        if (c == ' ') c = '-';
    WriteBytes(fs::path(keep) / name, Current.Input);
}

void Finding(const std::string& what) {
    const std::string line = CaseName() + ": " + what;
    std::printf("FINDING %s\n", line.c_str());
    std::fflush(stdout);
    Figures.Findings.push_back(line);
    KeepInput("finding");
}

// A case beyond its time is a hang: the watch names it and ends the run.
void StartWatch(long seconds) {
    std::thread([seconds] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long d = Deadline.load();
            if (d != 0 && NowMs() > d) {
                std::fprintf(stderr, "FINDING %s: still running after %ld s\n", CaseName().c_str(), seconds);
                KeepInput("hang");
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }).detach();
}

class TQuietReporter : public TDxfReporter {
public:
    void SetStatusText(std::string_view) override {}
    void SetLineCount(std::uint32_t) override {}
    void ShowMessage(const TDxfText&, const TDxfText&, TMessageIcon) override {}
};

// ---- the inputs

// A name of the given length in the file's bytes, with umlauts, different for each number.
std::string LongName(TExtremeMutator& m, std::size_t bytes, int number) {
    std::string name = "Körper " + std::to_string(number) + " ";
    while (name.size() < bytes + 1) name += m.OneIn(4) ? "äöü" : "Kiste ";
    // Cut to the byte count in Windows-1252, where an umlaut is one byte.
    std::string cut;
    std::size_t fileBytes = 0;
    for (std::size_t i = 0; i < name.size() && fileBytes < bytes; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80 && c < 0xC0) {
            cut += name[i];
            continue;
        }
        cut += name[i];
        ++fileBytes;
        if (c >= 0xC0 && i + 1 < name.size()) cut += name[++i];
    }
    return cut;
}

// A small scene with bodies of a few kinds, a spot light and a camera; now and then a crowd of
// bodies up to the file's 255, a net of many triangles, or names of 255 bytes.
std::unique_ptr<TSzene> SeedScene(TExtremeMutator& m) {
    auto scene = std::make_unique<TSzene>();
    scene->Name = m.OneIn(4) ? LongName(m, 255, 0) : "Welt";
    const bool longNames = m.OneIn(4);
    auto add = [&](std::unique_ptr<TKoerper> body, std::string name) {
        body->Name =
            longNames ? LongName(m, 255, static_cast<int>(scene->Bodies.Size()) + 1) : std::move(name);
        scene->AddBody(std::move(body));
    };
    add(std::make_unique<TQuader>(0, 0, 0, 20, 10, 5), "Kiste");
    add(std::make_unique<TPyramide>(15, 8), "Pyramide");
    if (m.OneIn(2)) add(std::make_unique<TIkosaeder>(6), "Ikosaeder");
    if (m.OneIn(6)) {
        const int crowd = m.OneIn(2) ? 252 : 40;
        for (int i = 0; i < crowd; ++i)
            add(std::make_unique<TQuader>(i % 16 * 3.0, i / 16 * 3.0, 0, 1, 1, 1),
                "Stein " + std::to_string(i));
    } else if (m.OneIn(6)) {
        add(std::make_unique<TTorus>(30, 6, 120, 60), "Ring");
    }
    int moved = 0;
    for (TKoerper& body : scene->Bodies)
        body.Translate(moved * 7.0, moved * -3.0, moved * 1.5, true), ++moved;
    if (auto* light = dynamic_cast<TLichtquelle*>(scene->Lights.First())) {
        light->Name = longNames ? LongName(m, 255, 900) : "Lichtquelle 1";
        light->SetPosition(40, 60, 80);
        light->SetAimVector(-40, -60, -80);
        light->Spot = m.OneIn(2);
        light->RangeLimit = m.OneIn(2);
        light->Range = 50;
    }
    scene->Camera.Name = longNames ? LongName(m, 255, 901) : "Kamera";
    scene->Camera.SetPosition(100, 80, 120);
    scene->Camera.SetAimVector(-100, -80, -120);
    return scene;
}

TBytes SceneBytes(const TSzene& scene) {
    TBytes bytes;
    (void)scene.ToBytes(bytes);
    return bytes;
}

// A script for the scene's objects by name: translations, scalings (zero factors among them)
// and rotations over a frame count that may be large.
TBytes SeedScript(TExtremeMutator& m, const TSzene& scene) {
    TBytes out;
    auto put16 = [&](int v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    };
    auto putDouble = [&](double d) {
        std::uint8_t b[8];
        std::memcpy(b, &d, 8);
        out.insert(out.end(), b, b + 8);
    };
    for (char c : std::string_view("SCR 1.00")) out.push_back(static_cast<std::uint8_t>(c));
    const int frames = m.OneIn(5) ? 32767 : m.OneIn(3) ? 2 : 15;
    put16(frames);
    const int last = std::min(frames - 1, 14);
    for (const TKoerper* object : scene.Objects()) {
        if (!m.OneIn(2)) continue;
        out.push_back(2);
        put16(static_cast<int>(object->Name.size()));
        out.insert(out.end(), object->Name.begin(), object->Name.end());
        for (std::uint8_t tag : {3, 4, 5}) {
            if (m.OneIn(3)) continue;
            out.push_back(tag);
            const int start = static_cast<int>(m.Below(static_cast<std::size_t>(last) + 1));
            put16(start);
            put16(m.OneIn(5) ? start : std::min(last, start + 1 + static_cast<int>(m.Below(6))));
            for (int k = 0; k < 3; ++k) {
                const double ordinary = tag == 4 ? 0.5 + static_cast<double>(m.Below(4))
                                                 : 10.0 - static_cast<double>(m.Below(20));
                // Now and then an extreme value: a scaling's factor stays positive mostly, as
                // the reader refuses the others.
                // and so are most values finite.
                double value = ordinary;
                if (m.OneIn(8)) {
                    value = m.ExtremeDouble();
                    if (!std::isfinite(value) && !m.OneIn(4)) value = 1e308;
                    if (tag == 4 && !m.OneIn(4)) value = std::fabs(value);
                }
                putDouble(value);
            }
        }
        out.push_back(1);
    }
    out.push_back(1);
    return out;
}

// A drawing with a layer table, faces, a polyface mesh and lines; the layer names long now and then.
// With large, a name may have 200,000 characters.
std::string SeedDrawing(TExtremeMutator& m, bool large) {
    static const std::size_t NameLengths[] = {8, 255, 1000, 4000, 200000};
    const std::string layer = m.OneIn(3) ? LongName(m, NameLengths[m.Below(large ? 5 : 4)], 1) : "Kiste";
    std::string text = Pairs({{0, "SECTION"},
                              {2, "TABLES"},
                              {0, "TABLE"},
                              {2, "LAYER"},
                              {0, "LAYER"},
                              {2, layer},
                              {62, "3"},
                              {0, "ENDTAB"},
                              {0, "ENDSEC"},
                              {0, "SECTION"},
                              {2, "ENTITIES"}});
    for (int i = 0; i < 3; ++i)
        text += Pairs({{0, "3DFACE"},
                       {8, layer},
                       {10, std::to_string(i * 10)},
                       {20, "0"},
                       {30, "0"},
                       {11, std::to_string(i * 10 + 10)},
                       {21, "0"},
                       {31, "0"},
                       {12, std::to_string(i * 10 + 10)},
                       {22, "10"},
                       {32, "2.5"},
                       {13, std::to_string(i * 10)},
                       {23, "10"},
                       {33, "5"}});
    text += PolyfaceMeshStart();
    text += Pairs({{0, "SEQEND"},
                   {0, "LINE"},
                   {8, "Linien"},
                   {39, "4"},
                   {10, "0"},
                   {20, "0"},
                   {30, "0"},
                   {11, "8"},
                   {21, "3"},
                   {31, "1"}});
    text += Pairs({{0, "CIRCLE"}, {8, "Linien"}, {39, "2"}, {10, "3"}, {20, "3"}, {30, "0"}, {40, "2"}});
    text += Pairs({{0, "ENDSEC"}, {0, "EOF"}});
    return text;
}

// A bitmap whose header is extreme but whose bits match it: widths and heights far from square,
// top-down rows, every depth, short colour tables.
TBytes SeedBitmap(TExtremeMutator& m, bool large) {
    static const std::uint16_t Depths[] = {1, 4, 8, 16, 24, 32};
    const std::int32_t budget = large ? 1 << 26 : 1 << 16; // pixels
    test::TBmpShape shape;
    shape.BitCount = Depths[m.Below(6)];
    switch (m.Below(5)) {
    case 0:
        shape.Width = budget, shape.Height = 1;
        break;
    case 1:
        shape.Width = 1, shape.Height = budget / 4;
        break;
    case 2:
        shape.Width = 1, shape.Height = 1;
        break;
    default:
        shape.Width = 1 + static_cast<std::int32_t>(m.Below(300));
        shape.Height = 1 + static_cast<std::int32_t>(m.Below(200));
        break;
    }
    if (shape.BitCount <= 8 && m.OneIn(3))
        shape.ColorsUsed = static_cast<std::uint32_t>(1 + m.Below(std::size_t{1} << shape.BitCount));
    TBytes bytes = test::MakeBmp(shape);
    if (m.OneIn(4)) {
        // The same rows stored top-down: the height's field negative.
        const std::int32_t height = -shape.Height;
        std::memcpy(bytes.data() + 22, &height, sizeof height);
    }
    return bytes;
}

// ---- the paths after the readers

// The frames an animation render asks for: a few, small.
constexpr int AnimationFrames = 4;
constexpr const char* AnimationWidth = "16";
constexpr const char* AnimationHeight = "12";

// The numbers of the case that runs, for the answers that type values.
TExtremeMutator* CaseNumbers = nullptr;

// Answers every dialog the paths open: the animation's parameters with a few small frames, an
// input of one line (the transforms' values) with three extreme numbers, anything else
// (messages, questions, file choices) with Escape.
void AnswerDialog(test::TDialogDriver& d) {
    ++Figures.Dialogs;
    if (!d.IsFileDialog() && CaseNumbers) {
        std::vector<int> edits;
        for (int id : d.Controls())
            if (d.Kind(id) == test::TDialogDriver::TKind::Edit) edits.push_back(id);
        if (edits.size() == 1) {
            std::string numbers;
            for (int k = 0; k < 3; ++k) numbers += CaseNumbers->ExtremeNumberText() + " ";
            d.Fill(edits.front(), numbers);
            d.Enter();
            return;
        }
    }
    if (d.Title() == "Animation" && d.Has(112) && d.Has(131)) {
        const int last = std::atoi(d.Text(112).c_str());
        d.Fill(102, "0");
        d.Fill(112, std::to_string(std::min(last, AnimationFrames - 1)));
        d.Fill(131, AnimationWidth);
        d.Fill(132, AnimationHeight);
        d.Click(1);
        return;
    }
    d.Escape();
}

class TPaths {
public:
    TPaths(test::TJourney& journey, fs::path dir) : J(journey), Dir(std::move(dir)) {
        Settings = std::make_unique<TDesignerSettings>();
        Main = &MakeWindow<TMainWindow>(scenova::ProgramName, *Settings, Dir / "WIN.INI", DesignerParts());
        Main->SetClientSize(760, 560);
        J.Show(*Main);
        RenderSettings.SetWriteBack(false);
        RenderSettings.SetResolutionX(24);
        RenderSettings.SetResolutionY(18);
    }
    ~TPaths() {
        Main->SetModified(false);
        Main->Destroy();
        J.Settle();
    }

    // A scene's bytes through the reader and everything after it; the script, when given, is
    // loaded into it and stepped through.
    // True when the scene loaded (and the script, when given).
    bool Scene(const TBytes& bytes, const TBytes* script) {
        auto scene = TSzene::FromBytes(bytes);
        if (!scene) return false;
        SaveLoadsAgain(*scene);
        Render(*scene, "bild.bmp");
        DxfRoundTrip(*scene);

        const fs::path file = Dir / "szene.szn";
        WriteBytes(file, bytes);
        Main->SetModified(false);
        if (!Main->LoadScene(file)) {
            Finding("the scene window does not open a scene its reader took");
            return true;
        }
        J.Settle();
        TSZNWindow* w = SceneWindow();
        if (!w) {
            Finding("no scene window after the scene was loaded");
            return true;
        }
        w->SetClientSize(240, 180);
        w->Send(TToOriginMsg{});
        EveryView(*w);
        DxfFiles(w->Scene());
        Handles(*w);
        Transforms(*w);
        CameraWindow();
        MeshEditor();
        const bool loaded = !script || Stepper(*w, *script);
        if (script && loaded) Animation(bytes, *script);
        Main->SetModified(false);
        return loaded;
    }

    const fs::path& Folder() const { return Dir; }

    bool Picture(const TBytes& bytes) {
        const auto read = pixoram::ReadDibFile(bytes);
        const fs::path file = Dir / "bild.bmp";
        WriteBytes(file, bytes);
        // The window tells about a picture it cannot show, and stays usable.
        auto& w = pixoram::StartPixoram({file.string()});
        J.Show(w);
        w.RepaintNow();
        if (std::holds_alternative<pixoram::TDibPicture>(read)) {
            ++Figures.Pictures;
            w.FitWindow();
            w.RepaintNow();
        }
        w.Destroy();
        J.Settle();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        return std::holds_alternative<pixoram::TDibPicture>(read);
    }

private:
    void SaveLoadsAgain(const TSzene& scene) {
        TBytes saved;
        if (scene.ToBytes(saved) != TSaveResult::Ok) return;
        ++Figures.Saves;
        if (!TSzene::FromBytes(saved)) Finding("the scene was saved and does not load again");
    }

    // A small picture; a render that cannot finish says so, and leaves no temporary file.
    void Render(TSzene& scene, const char* name) {
        const fs::path folder = Dir / "render";
        fs::create_directories(folder);
        ++Figures.Renders;
        {
            TRenderHost host;
            TRenderJob job(&host, scene, RenderSettings, false, false, folder / name, Dir);
            job.SetThreads(2);
            if (job.Prepare()) {
                job.Start();
                if (job.Render().Done) ++Figures.RendersDone;
            }
        }
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != name)
                Finding("the render left " + entry.path().filename().string());
        fs::remove_all(folder);
    }

    static std::size_t TriangleCount(const TSzene& scene) {
        std::size_t triangles = 0;
        for (const TKoerper& body : scene.Bodies)
            if (auto* mesh = dynamic_cast<const TNetzKoerper*>(&body))
                for (const TNetz& net : mesh->Nets) triangles += net.Triangles().Size();
        return triangles;
    }

    // The drawing our export writes of the scene is read again by our import.
    void DxfRoundTrip(const TSzene& scene) {
        const std::size_t triangles = TriangleCount(scene);
        const std::string text = TDxfExport::Text(scene);
        ++Figures.DxfRoundTrips;
        TQuietReporter reporter;
        TDxfImport import(reporter);
        std::unique_ptr<TSzene> again;
        const bool read = import.ImportText(
            again, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        if (!read && triangles > 0) Finding("the exported drawing does not import again");
        if (read && again) SaveLoadsAgain(*again);
    }

    // The same through the designer's commands: the drawing written to a file and imported
    // with the progress dialog.
    void DxfFiles(const TSzene& scene) {
        const fs::path file = Dir / "zeichnung.dxf";
        std::error_code ec;
        fs::remove(file, ec);
        ExportDxfFile(*Main, scene, file);
        J.Settle();
        if (!fs::exists(file)) return; // told to the user
        std::unique_ptr<TSzene> again;
        const auto bodies = ImportDxfFile(*Main, again, file);
        J.Settle();
        if (bodies.empty() && TriangleCount(scene) > 0)
            Finding("the drawing the designer wrote does not import again");
        fs::remove(file, ec);
    }

    TSZNWindow* SceneWindow() {
        for (TWindow* w : Main->DocumentWindows())
            if (auto* scene = dynamic_cast<TSZNWindow*>(w)) return scene;
        return nullptr;
    }

    void Paint(TWindow& w) {
        w.RepaintNow();
        ++Figures.Paints;
    }

    // Every display mode in every view, flat and in 3D.
    void EveryView(TSZNWindow& w) {
        static const TDisplayMode modes[] = {TDisplayMode::FullWireFrame, TDisplayMode::EveryThirdLine,
                                             TDisplayMode::BoundingBoxes, TDisplayMode::PainterWhite,
                                             TDisplayMode::PainterShaded};
        for (int view = 0; view < 3; ++view) {
            if (view == 0) w.CmViewXY();
            if (view == 1) w.CmViewYZ();
            if (view == 2) w.CmViewXZ();
            for (bool three : {false, true}) {
                if (three) {
                    w.UpdateDepthReference();
                    w.CmView3D();
                } else {
                    w.CmView2D();
                }
                for (TDisplayMode mode : modes) {
                    w.SetDisplayMode(mode);
                    w.InvalidateScene();
                    Paint(w);
                }
            }
        }
        w.CmView2D();
        w.CmViewXY();
        w.SetDisplayMode(TDisplayMode::PainterShaded);
    }

    TMouseEvent At(TPoint p) {
        TMouseEvent e;
        e.Pos = p;
        e.Button = TMouseButton::Left;
        e.LeftDown = true;
        return e;
    }

    // Presses on the handle's mark, drags it a few pixels, and paints it.
    void DragHandle(TSZNWindow& w, TInteraction& tool, const TVektor& mark, const TVektor& aim) {
        const TPoint at = w.ProjectPoint(mark);
        tool.Activate(At(at));
        if (!tool.IsActive()) return;
        for (const TVektor& from : {mark, mark + aim}) {
            const TPoint p = w.ProjectPoint(from);
            const TPoint to{p.X + 17, p.Y - 9};
            tool.LButtonDown(At(p));
            tool.MouseMove(At({p.X + 5, p.Y - 2}));
            tool.MouseMove(At(to));
            tool.LButtonUp(At(to));
            ++Figures.HandleDrags;
        }
        Paint(w);
        tool.End();
        J.Settle();
    }

    void Handles(TSZNWindow& w) {
        TSzene& scene = w.Scene();
        w.InvalidateScene();
        Paint(w);
        if (TInteraction* camera = w.CameraHandle())
            DragHandle(w, *camera, scene.Camera.GetPosition(), scene.Camera.GetAimVector());
        std::size_t i = 0;
        for (TKoerper& object : scene.Lights) {
            auto* light = dynamic_cast<TLichtquelle*>(&object);
            TInteraction* tool = w.LightHandle(i++);
            if (light && tool) DragHandle(w, *tool, light->GetPosition(), light->GetAimVector());
        }
        w.InvalidateScene();
        Paint(w);
    }

    // Every body marked and moved, scaled and turned by extreme values typed into the dialogs;
    // what the scene then holds is drawn, rendered and saved, and the save loads again.
    void Transforms(TSZNWindow& w) {
        w.RubberBandDone(-1e300, -1e300, 1e300, 1e300);
        if (w.Marks().Iterate().empty()) return;
        w.CmMove();
        J.Settle();
        w.CmScale();
        J.Settle();
        w.CmRotate();
        J.Settle();
        ++Figures.Transforms;
        w.ClearMarking();
        w.InvalidateScene();
        Paint(w);
        SaveLoadsAgain(w.Scene());
        Render(w.Scene(), "bewegt.bmp");
    }

    TKameraWindow* FindCameraWindow() {
        for (TWindow* w : Main->DocumentWindows())
            if (auto* camera = dynamic_cast<TKameraWindow*>(w)) return camera;
        return nullptr;
    }

    void CameraWindow() {
        Main->CommandArrived(scenova::Cmd::OpenCameraWindow);
        J.Settle();
        TKameraWindow* w = FindCameraWindow();
        if (!w) return;
        ++Figures.CameraWindows;
        w->SetClientSize(160, 120);
        for (TDisplayMode mode :
             {TDisplayMode::FullWireFrame, TDisplayMode::EveryThirdLine, TDisplayMode::BoundingBoxes,
              TDisplayMode::PainterWhite, TDisplayMode::PainterShaded}) {
            w->SetDisplayMode(mode);
            w->Invalidate();
            Paint(*w);
        }
    }

    void MeshEditor() {
        TSZNWindow* scene = SceneWindow();
        if (!scene) return;
        TNetzKoerper* body = nullptr;
        for (TKoerper& b : scene->Scene().Bodies)
            if ((body = dynamic_cast<TNetzKoerper*>(&b))) break;
        if (!body) return;
        Main->OpenMeshEditor(*body);
        J.Settle();
        TNTZWindow* editor = nullptr;
        for (TWindow* w : Main->DocumentWindows())
            if ((editor = dynamic_cast<TNTZWindow*>(w))) break;
        if (!editor) return;
        ++Figures.MeshEditors;
        editor->SetClientSize(240, 180);
        editor->Send(TToOriginMsg{});
        for (int view = 0; view < 3; ++view) {
            if (view == 0) editor->CmViewXY();
            if (view == 1) editor->CmViewYZ();
            if (view == 2) editor->CmViewXZ();
            for (bool three : {false, true}) {
                if (three)
                    editor->CmView3D();
                else
                    editor->CmView2D();
                editor->InvalidateScene();
                Paint(*editor);
            }
        }
        editor->CmView2D();
        editor->CmViewXY();
        editor->CmShowNormals();
        // Every vertex marked, the frame around them, the checks and the normals turned.
        editor->RubberBandDone(-1e300, -1e300, 1e300, 1e300);
        editor->CmMarkingFrame();
        Paint(*editor);
        editor->CmCheckConsistency();
        editor->CmFlipNormals();
        editor->CmClearMarks();
        editor->InvalidateScene();
        Paint(*editor);
        Main->SetModified(false);
        editor->Destroy();
        J.Settle();
    }

    // The script loaded and every frame stepped to, forward and back, with the views and a render.
    bool Stepper(TSZNWindow& w, const TBytes& script) {
        TSzene& scene = w.Scene();
        if (!scene.LoadScriptBytes(script)) return false;
        {
            const TBytes saved = scene.ScriptBytes();
            auto again = TSzene::FromBytes(SceneBytes(scene));
            if (again && !again->LoadScriptBytes(saved))
                Finding("the script was saved and does not load again");
        }
        const int frames = scene.FrameCount;
        const int last = std::min(frames - 1, 20);
        for (int t = 1; t <= last; ++t) {
            scene.SetFrame(t);
            ++Figures.Frames;
            if (t == last / 2 || t == last) {
                w.InvalidateScene();
                Paint(w);
                if (TKameraWindow* camera = FindCameraWindow()) {
                    camera->Invalidate();
                    Paint(*camera);
                }
            }
        }
        if (frames > 1) scene.SetFrame(frames - 1);
        Render(scene, "frame.bmp");
        for (int t : {last / 2, 0}) {
            scene.SetFrame(t);
            ++Figures.Frames;
        }
        w.InvalidateScene();
        Paint(w);
        scene.ClearAnimation();
        return true;
    }

    // The raytracer's animation of the scene with the script: its frames rendered into a film
    // beside the scene, which leaves nothing else there.
    void Animation(const TBytes& sceneBytes, const TBytes& script) {
        const fs::path folder = Dir / "film";
        fs::create_directories(folder);
        WriteBytes(folder / "film.szn", sceneBytes);
        WriteBytes(folder / "film.scr", script);
        SetProgramStrings(lumidrac::Strings());
        lumidrac::RegisterArtwork();
        {
            auto& w = MakeWindow<TTraceAnimWindow>(Dir / "WIN.INI");
            J.Show(w);
            if (w.LoadScene(folder / "film.szn") && w.LoadScript(folder / "film.scr")) {
                ++Figures.Animations;
                w.CommandArrived(lumidrac::Cmd::RenderAnimation);
                J.Settle();
                if (w.LoadedScene() && w.LoadedScene()->CurrentFrame != 0)
                    Finding("the animation did not return to its first frame");
            }
            w.Destroy();
            J.Settle();
        }
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        for (const auto& entry : fs::directory_iterator(folder)) {
            const auto name = entry.path().filename().string();
            if (name != "film.szn" && name != "film.scr" && name != "film.avi")
                Finding("the animation left " + name);
        }
        fs::remove_all(folder);
    }

    test::TJourney& J;
    fs::path Dir;
    std::unique_ptr<TDesignerSettings> Settings;
    TMainWindow* Main = nullptr;
    TRenderSettings RenderSettings;
};

// ---- one case

// True when the input loaded.
bool RunCase(TPaths& paths, TExtremeMutator& m, bool large) {
    switch (Current.Kind) {
    case TKind::Scene: {
        auto scene = SeedScene(m);
        TBytes bytes = SceneBytes(*scene);
        m.PutExtremeDoubles(bytes);
        Current.Input = bytes;
        return paths.Scene(bytes, nullptr);
    }
    case TKind::Body: {
        auto scene = SeedScene(m);
        auto* body = dynamic_cast<TNetzKoerper*>(scene->Bodies.First());
        // In the process's folder, which the run removes also after a crash.
        const fs::path file = paths.Folder() / "koerper.krp";
        if (!body || !SaveKrpFile(*body, file)) {
            Finding("a seed body cannot be saved");
            return false;
        }
        TBytes bytes = ReadBytes(file);
        m.PutExtremeDoubles(bytes);
        Current.Input = bytes;
        WriteBytes(file, bytes);
        auto loaded = ReadKrpFile(file);
        const bool read = loaded != nullptr;
        if (loaded) {
            if (SaveKrpFile(*loaded, file) && !ReadKrpFile(file))
                Finding("the body was saved and does not load again");
            // The body in a scene of its own, down the scene's paths.
            auto world = std::make_unique<TSzene>();
            world->AddBody(std::move(loaded));
            const TBytes sceneBytes = SceneBytes(*world);
            paths.Scene(sceneBytes, nullptr);
        }
        std::error_code ec;
        fs::remove(file, ec);
        fs::remove(fs::path(file).replace_extension(".bak"), ec);
        return read;
    }
    case TKind::Script: {
        auto scene = SeedScene(m);
        TBytes bytes = SceneBytes(*scene);
        if (m.OneIn(3)) m.PutExtremeDoubles(bytes);
        TBytes script = SeedScript(m, *scene);
        if (m.OneIn(3)) m.PutExtremeDoubles(script);
        Current.Input = script;
        return paths.Scene(bytes, &script);
    }
    case TKind::Drawing: {
        std::string text = m.OneIn(3) ? TDxfExport::Text(*SeedScene(m)) : SeedDrawing(m, large);
        m.PutExtremeNumbers(text);
        Current.Input.assign(text.begin(), text.end());
        TQuietReporter reporter;
        TDxfImport import(reporter);
        std::unique_ptr<TSzene> scene;
        if (!import.ImportText(scene, Current.Input) || !scene) return false;
        TBytes bytes;
        if (scene->ToBytes(bytes) == TSaveResult::Ok) paths.Scene(bytes, nullptr);
        return true;
    }
    case TKind::Bitmap: {
        Current.Input = SeedBitmap(m, large);
        return paths.Picture(Current.Input);
    }
    case TKind::Kinds:
        break;
    }
    return false;
}

} // namespace
} // namespace ot::fuzz

namespace ot::fuzz {
namespace {

// The counters of a run, as one line that a seed's process sends to the run.
constexpr int CounterCount = 10 + 13;

std::vector<long> Counters() {
    std::vector<long> c(Figures.Inputs, Figures.Inputs + 5);
    c.insert(c.end(), Figures.Loaded, Figures.Loaded + 5);
    for (long v : {Figures.Renders, Figures.RendersDone, Figures.Paints, Figures.HandleDrags,
                   Figures.CameraWindows, Figures.Frames, Figures.MeshEditors, Figures.DxfRoundTrips,
                   Figures.Saves, Figures.Pictures, Figures.Dialogs, Figures.Animations, Figures.Transforms})
        c.push_back(v);
    return c;
}

void AddCounters(const std::vector<long>& c) {
    if (c.size() != CounterCount) return;
    for (int k = 0; k < 5; ++k) Figures.Inputs[k] += c[static_cast<std::size_t>(k)];
    for (int k = 0; k < 5; ++k) Figures.Loaded[k] += c[static_cast<std::size_t>(5 + k)];
    long* paths[] = {&Figures.Renders,     &Figures.RendersDone,   &Figures.Paints,
                     &Figures.HandleDrags, &Figures.CameraWindows, &Figures.Frames,
                     &Figures.MeshEditors, &Figures.DxfRoundTrips, &Figures.Saves,
                     &Figures.Pictures,    &Figures.Dialogs,       &Figures.Animations,
                     &Figures.Transforms};
    for (std::size_t k = 0; k < std::size(paths); ++k) *paths[k] += c[10 + k];
}

struct TOptions {
    long Cases = 10;
    long Seconds = 120;
    long Only = -1;
    bool Verbose = false;
    bool Large = false;
};

// One seed's cases from the first given, in a process of their own; what it counts and finds
// goes line by line to the channel.
int RunSeed(char* program, std::uint64_t seed, long from, const TOptions& o, std::FILE* channel) {
    Figures = TFigures{}; // the run's figures so far stay with the run
    const auto dir = fs::temp_directory_path() / ("fuzz-paths-" + std::to_string(::getpid()));
    fs::create_directories(dir / "config");
    fs::permissions(dir, fs::perms::owner_all);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    StartWatch(o.Seconds);
    CatchCrashes();
    QuietPlatformNotes();

    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    TApplication app(qtArgc, qtArgv, "Test");
    InstallPlatformHosts();
    SetProgramStrings(scenova::Strings());
    scenova::RegisterArtwork();
    {
        test::TJourney journey;
        journey.SetImprovisedAnswer(AnswerDialog);
        TPaths paths(journey, dir);
        for (long i = from; i < o.Cases; ++i) {
            if (o.Only >= 0 && i != o.Only) continue;
            // Each case has numbers of its own, so that it can be repeated alone.
            TExtremeMutator mutator(seed * 1000003 + static_cast<std::uint64_t>(i));
            CaseNumbers = &mutator;
            Current.Seed = seed;
            Current.Case = i;
            Current.Kind = static_cast<TKind>(i % static_cast<long>(TKind::Kinds));
            Current.Input.clear();
            std::fprintf(channel, "case %ld\n", i);
            std::fflush(channel);
            if (o.Verbose) std::printf("%s\n", CaseName().c_str()), std::fflush(stdout);
            SetCrashLine(o.Cases);
            const long long start = NowMs();
            Deadline = start + o.Seconds * 1000;
            const std::size_t found = Figures.Findings.size();
            const bool loaded = RunCase(paths, mutator, o.Large);
            Deadline = 0;
            CaseNumbers = nullptr;
            ++Figures.Inputs[static_cast<int>(Current.Kind)];
            if (loaded) ++Figures.Loaded[static_cast<int>(Current.Kind)];
            if (o.Verbose)
                std::printf("  %s, %lld ms\n", loaded ? "loaded" : "refused", NowMs() - start),
                    std::fflush(stdout);
            for (std::size_t f = found; f < Figures.Findings.size(); ++f)
                std::fprintf(channel, "finding %s\n", Figures.Findings[f].c_str());
            std::fprintf(channel, "counters");
            for (long c : Counters()) std::fprintf(channel, " %ld", c);
            std::fprintf(channel, "\n");
            std::fflush(channel);
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}

// Runs the seed's cases, each process from the case after the one that ended the last.
void Supervise(char* program, std::uint64_t seed, const TOptions& o) {
    long next = 0;
    while (next < o.Cases) {
        int fds[2];
        if (::pipe(fds) != 0) std::exit(2);
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child < 0) std::exit(2);
        if (child == 0) {
            ::close(fds[0]);
            std::FILE* channel = ::fdopen(fds[1], "w");
            std::_Exit(RunSeed(program, seed, next, o, channel));
        }
        ::close(fds[1]);
        std::FILE* channel = ::fdopen(fds[0], "r");
        long started = -1;
        std::vector<long> counters;
        char line[4096];
        while (std::fgets(line, sizeof line, channel)) {
            std::string text(line);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            if (text.rfind("case ", 0) == 0) {
                started = std::strtol(text.c_str() + 5, nullptr, 10);
            } else if (text.rfind("finding ", 0) == 0) {
                Figures.Findings.push_back(text.substr(8));
            } else if (text.rfind("counters", 0) == 0) {
                counters.clear();
                const char* at = text.c_str() + 8;
                char* end = nullptr;
                for (long v = std::strtol(at, &end, 10); end != at; v = std::strtol(at, &end, 10)) {
                    counters.push_back(v);
                    at = end;
                }
                started = -1; // that case is complete
            }
        }
        std::fclose(channel);
        int status = 0;
        ::waitpid(child, &status, 0);
        AddCounters(counters);
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("fuzz-paths-" + std::to_string(child)), ec);
        const bool complete = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (complete) break;
        // The case that was running is a finding; the run goes on after it.
        if (started < 0) {
            Figures.Findings.push_back("seed " + std::to_string(seed) + ": its process ended outside a case");
            break;
        }
        Current.Seed = seed;
        Current.Case = started;
        Current.Kind = static_cast<TKind>(started % static_cast<long>(TKind::Kinds));
        ++Figures.Inputs[static_cast<int>(Current.Kind)];
        ++Figures.Ended[static_cast<int>(Current.Kind)];
        std::string how;
        if (WIFSIGNALED(status))
            how = "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
        else if (WEXITSTATUS(status) == 3)
            how = "ran beyond its time";
        else
            how = "ended the process with status " + std::to_string(WEXITSTATUS(status)) +
                  " (a sanitizer's report)";
        Figures.Findings.push_back(CaseName() + ": " + how);
        next = started + 1;
    }
}

} // namespace
} // namespace ot::fuzz

int main(int argc, char** argv) {
    using namespace ot::fuzz;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string seeds =
        argc > 1 ? argv[1] : (std::getenv("OT_FUZZ_SEEDS") ? std::getenv("OT_FUZZ_SEEDS") : "1-2");
    TOptions o;
    o.Cases = argc > 2 ? std::strtol(argv[2], nullptr, 10) : FromEnvironment("OT_FUZZ_CASES", 10);
    char* end = nullptr;
    const std::uint64_t first = std::strtoull(seeds.c_str(), &end, 10);
    const std::uint64_t last = end && *end == '-' ? std::strtoull(end + 1, nullptr, 10) : first;
    if (o.Cases < 0 || last < first) {
        std::fprintf(stderr, "usage: fuzz-paths [FIRST[-LAST] [CASES]]\n");
        return 2;
    }
    o.Seconds = FromEnvironment("OT_FUZZ_CASE_SECONDS", 120);
    o.Verbose = std::getenv("OT_FUZZ_VERBOSE") != nullptr;
    o.Large = std::getenv("OT_FUZZ_LARGE") != nullptr;
    o.Only = FromEnvironment("OT_FUZZ_CASE", -1);

    const auto started = std::chrono::steady_clock::now();
    for (std::uint64_t seed = first; seed <= last; ++seed) Supervise(argv[0], seed, o);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    long inputs = 0;
    std::printf("fuzz-paths: seeds %llu-%llu, %ld cases per seed, %.1f s\n",
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(last), o.Cases, took);
    for (int k = 0; k < static_cast<int>(TKind::Kinds); ++k) {
        inputs += Figures.Inputs[k];
        std::printf("  %s: %ld inputs, %ld loaded, %ld refused, %ld ended the process\n", KindNames[k],
                    Figures.Inputs[k], Figures.Loaded[k],
                    Figures.Inputs[k] - Figures.Loaded[k] - Figures.Ended[k], Figures.Ended[k]);
    }
    std::printf("  paths: %ld renders (%ld complete), %ld paints, %ld handle drags, %ld camera windows, "
                "%ld transforms, %ld frames stepped, %ld animations rendered, %ld mesh editors, %ld DXF "
                "round trips, %ld saves read "
                "again, %ld pictures shown, %ld dialogs answered\n",
                Figures.Renders, Figures.RendersDone, Figures.Paints, Figures.HandleDrags,
                Figures.CameraWindows, Figures.Transforms, Figures.Frames, Figures.Animations,
                Figures.MeshEditors, Figures.DxfRoundTrips, Figures.Saves, Figures.Pictures, Figures.Dialogs);
    std::printf("  %ld inputs, %zu findings\n", inputs, Figures.Findings.size());
    for (const auto& f : Figures.Findings) std::printf("  finding: %s\n", f.c_str());
    return Figures.Findings.empty() ? 0 : 1;
}

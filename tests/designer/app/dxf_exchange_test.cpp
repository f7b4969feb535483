// The DXF import and export as the designer runs them: the progress dialog painted while the
// drawing is read, the messages with the designer's texts, the bodies an import adds.

#include "core/dialogs/platform_hosts.h"
#include "core/scene/szene.h"
#include "designer/app/dxf_exchange.h"
#include "designer/app/dxf_lade_fortschritt_dialog.h"
#include "designer/dxf/dxf_texts.h"
#include "designer/shell/main_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/designer/dxf/dxf_test_support.h"
#include "tests/support/journey.h"
#include "tests/support/painted_texts.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace ot {
namespace {

using namespace dxf_test;
using test::TDialogDriver;
using test::TJourney;
using test::TPaintedTexts;

// The progress dialog while it is on screen, null when none is.
QWidget* ProgressDialog() {
    // The whole title must match, so a message box captioned "Importieren" is not taken for the
    // progress dialog. Hidden windows are passed over as well.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Import") return w;
    return nullptr;
}

// Runs the import and export against a real main window in a temporary directory. The tests call
// the exchange functions directly, with the window as parent, and J answers the messages that come
// up meanwhile.
class DxfExchangeTest : public ::testing::Test {
protected:
    // Strings and artwork are registered before the window is made, so that whatever it loads
    // while being built finds them.
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        Dir = J.TempDir();
        Frame = &MakeWindow<TMainWindow>("Scenova", Settings, Dir / "WIN.INI");
        J.Show(*Frame);
    }
    std::filesystem::path Write(const char* name, std::string_view text) {
        auto path = Dir / name;
        // Binary mode keeps the line ends as given, which the line count of the progress test
        // relies on. The temporary stream closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Returns the bytes unchanged; a file that cannot be opened reads as an empty string.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A scene with one body of its own, which no import may return or move.
    std::unique_ptr<TSzene> SceneWithABody() {
        auto scene = std::make_unique<TSzene>();
        // The body gets no geometry, so a scene that still holds it after an import also shows
        // that deleting empty bodies spared it.
        auto body = std::make_unique<TNetzKoerper>();
        body->Name = "Alt";
        scene->AddBody(std::move(body));
        return scene;
    }
    // Before the journey, which closes the windows that use them.
    TDesignerSettings Settings;
    TJourney J;
    std::filesystem::path Dir;
    // Set by SetUp and only observed here; the fixture does not delete it.
    TMainWindow* Frame = nullptr;
};

TEST_F(DxfExchangeTest, TheStringTableHoldsTheExchangesTexts) {
    using namespace dxf_text;
    for (const TDxfText& t :
         {ImportCaption, ExportCaption, SceneEmpty, UndefinedBlocks, ExternalBlock, ScanningHeader,
          ScanningTables, ScanningEntities, DeletingEmptyBodies, CheckingConsistency, SwappingAxes,
          CentringScene, ScanningBlocks, LoadErrorCaption, OutOfMemory, FileDamaged, Exporting,
          FileAccessError, WriteError})
        EXPECT_EQ(LoadString(t.Id), t.Text) << t.Id;
}

TEST_F(DxfExchangeTest, TheProgressDialogStartsWithADashAndNoLines) {
    TDxfLadeFortschrittDialog progress(Frame);
    progress.ShowModeless();
    // The driver needs a visible window, so the dialog has to be shown first.
    TDialogDriver d(ProgressDialog());
    EXPECT_EQ(d.Text(TDxfLadeFortschrittDialog::StatusControl), "-");
    EXPECT_EQ(d.Text(TDxfLadeFortschrittDialog::LineCountControl), "0");
    EXPECT_NE(d.AllText().find("Status"), std::string::npos);
    EXPECT_NE(d.AllText().find("Zeilen"), std::string::npos);
    // The largest 32-bit unsigned value: passed through a signed 32-bit number it would show as
    // -1.
    progress.SetLineCount(4294967295u);
    EXPECT_EQ(d.Text(TDxfLadeFortschrittDialog::LineCountControl), "4294967295");
}

TEST_F(DxfExchangeTest, TheProgressDialogIsPaintedAsTheDrawingIsRead) {
    // Enough faces that the line count passes several multiples of 128.
    std::string faces;
    // Even numbers go to WAND and odd ones to DACH, 20 faces each, and z = i keeps them apart.
    // WAND comes first in the file, which is the order the consistency messages are expected in.
    for (int i = 0; i < 40; ++i)
        faces += Face(i % 2 ? "DACH" : "WAND", {{0, 0, double(i)}, {1, 0, 0}, {0, 1, 0}});
    const std::string drawing = Section("HEADER", Pairs({{9, "$ACADVER"}, {1, "AC1009"}})) + Drawing(faces);
    const auto path = Write("haus.dxf", drawing);
    const auto lines = std::to_string(std::count(drawing.begin(), drawing.end(), '\n'));

    auto scene = SceneWithABody();
    TKoerper* old = &*scene->Bodies.begin();
    // Has to exist before the import: the dialog comes and goes within that one call, so nothing
    // is left to look at afterwards.
    TPaintedTexts painted("Import");
    const auto added = ImportDxfFile(*Frame, scene, path);

    // The comparison is exact in order and number. This drawing is not expected to announce a
    // TABLES or BLOCKS section.
    EXPECT_EQ(
        painted.Of(TDxfLadeFortschrittDialog::StatusControl),
        (std::vector<std::string>{"Durchsuche HEADER-Sektion!", "Durchsuche ENTITIES-Sektion!",
                                  "Prüfe Konsistenz von WAND!", "Prüfe Konsistenz von DACH!",
                                  "Vertausche y- und z-Achse!", "Zentriere Szene!", "Lösche leere Körper!"}));
    const auto counts = painted.Of(TDxfLadeFortschrittDialog::LineCountControl);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), "0");
    EXPECT_EQ(counts.back(), lines) << "the last count painted is the whole file";
    EXPECT_FALSE(ProgressDialog()) << "gone after the import";

    // The new bodies come back, the old one does not.
    ASSERT_EQ(added.size(), 2u);
    std::vector<std::string> names;
    names.reserve(added.size());
    for (TKoerper* body : added) names.push_back(body->Name);
    // Sorted because the order in which the import returns its bodies is not what is tested.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DACH 1", "WAND 1"}));
    EXPECT_EQ(std::count(added.begin(), added.end(), old), 0);
    EXPECT_EQ(scene->Bodies.Size(), 3u);
}

TEST_F(DxfExchangeTest, ImportMessagesComeWithTheDesignersTexts) {
    const std::string good = Drawing(Face("A", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    struct TCase {
        const char* Name;
        std::string Text; // none: the file is missing
        const char* Caption;
        const char* Message;
        std::size_t Added;
    };
    // Only the last case adds a body: its face on layer A is read although the block TUER is
    // defined nowhere, so the scene ends with 1 + 1 = 2 bodies. The others fail as a whole and
    // leave the one body.
    const TCase cases[] = {
        {"fehlt.dxf", {}, "Importieren", "Fehler bei Dateizugriff!", 0},
        {"kurz.dxf", good.substr(0, good.size() / 2), "Fehler beim Laden!", "Die DXF-Datei ist fehlerhaft!",
         0},
        {"leer.dxf", "", "Fehler beim Laden!", "Die DXF-Datei ist fehlerhaft!", 0},
        {"block.dxf",
         Drawing(Face("A", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) +
                 Pairs({{0, "INSERT"}, {8, "A"}, {2, "TUER"}})),
         "Importieren", "Undefinierte Blöcke vorhanden! Teile der Zeichnung können nicht vorhanden sein!", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // An empty text alone does not tell a missing file from an empty one, since leer.dxf has
        // none either. The name decides: only fehlt.dxf is never written.
        const auto path =
            c.Text.empty() && std::string_view(c.Name) == "fehlt.dxf" ? Dir / c.Name : Write(c.Name, c.Text);
        auto scene = SceneWithABody();
        bool progressShown = false;
        // Registered before the import, because the message is answered while ImportDxfFile is
        // still running. The flag starts as false, so a message that never appears fails the test
        // too.
        J.Expect(
            c.Caption,
            [&](TDialogDriver& d) {
                // The message stands over the progress dialog, which still shows where the import was.
                progressShown = ProgressDialog() != nullptr;
                d.Click(1);
            },
            c.Message);
        const auto added = ImportDxfFile(*Frame, scene, path);
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_TRUE(progressShown);
        EXPECT_EQ(added.size(), c.Added);
        EXPECT_EQ(scene->Bodies.Size(), 1 + c.Added) << "a failed import leaves the scene as it was";
        EXPECT_FALSE(ProgressDialog());
    }
}

TEST_F(DxfExchangeTest, AnImportWithoutASceneMakesOne) {
    const auto path = Write("a.dxf", Drawing(Face("A", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})));
    // Passed in as null; the import takes the pointer by reference and fills it.
    std::unique_ptr<TSzene> scene;
    const auto added = ImportDxfFile(*Frame, scene, path);
    ASSERT_TRUE(scene);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front(), &*scene->Bodies.begin());
}

TEST_F(DxfExchangeTest, ExportWritesADrawingOrTellsWhyNot) {
    auto scene = std::make_unique<TSzene>();
    // Four corners, so the face becomes two triangles. The count of 2 checked below keeps the
    // round trip from passing with two equally empty scenes.
    const auto source = Write("a.dxf", Drawing(Face("A", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 1}})));
    ImportDxfFile(*Frame, scene, source);
    const auto target = Dir / "b.dxf";
    ExportDxfFile(*Frame, *scene, target);
    std::unique_ptr<TSzene> back;
    ImportDxfFile(*Frame, back, target);
    ASSERT_TRUE(back);
    EXPECT_EQ(TriangleCount(*back), TriangleCount(*scene));
    EXPECT_EQ(TriangleCount(*back), 2u);

    // A full disk: the message, and the drawing written before is as it was.
    const std::string before = Read(target);
    // The limit and the signal handler belong to the whole process, so both are saved here and put
    // back right after the export.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // itself fails, and the export can report it.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process may raise
    // it again. A drawing does not fit into 16 bytes, so the export cannot finish.
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    J.ExpectMessage("Exportieren",
                    "Fehler beim Schreiben (evtl. voller Datenträger)!\nDer Datenträger ist voll.");
    ExportDxfFile(*Frame, *scene, target);
    // Restored before the checks, so that later output to files, such as a redirected test log, is
    // not cut off.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(J.AllExpectationsMet());
    // Had the export written straight over the target, at most 16 bytes would be left of it.
    EXPECT_EQ(Read(target), before);
}

} // namespace
} // namespace ot

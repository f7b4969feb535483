// Scenova's DXF exchange as a user meets it: a drawing imported from the menu with its progress
// shown, the body seen in the scene window, the project saved and reopened, the scene exported
// and read back; damaged and truncated drawings told with their messages.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/dxf/dxf_import.h"
#include "designer/shell/main_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/designer/dxf/dxf_test_support.h"
#include "tests/support/journey.h"
#include "tests/support/painted_texts.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace ot {
namespace {

using namespace scenova;
using test::TDialogDriver;
using test::TJourney;
using test::TPaintedTexts;

const std::filesystem::path ModelFolder = "/usr/share/assimp/models/DXF";
constexpr std::size_t EggTriangles = 528;

// The smallest rectangle around the pixels in which the two pictures differ; empty when none do.
QRect Changed(const QImage& a, const QImage& b) {
    QRect box;
    if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

std::size_t Triangles(const TSzene& scene) {
    std::size_t n = 0;
    for (const TKoerper& body : scene.Bodies)
        if (auto* mesh = dynamic_cast<const TNetzKoerper*>(&body))
            for (const TNetz& net : mesh->Nets) n += net.Triangles().Size();
    return n;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ScenovaDxfJourney : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(Strings());
        RegisterArtwork();
        Dir = J.TempDir();
        Frame = &MakeWindow<TMainWindow>(ProgramName, Settings, Dir / "WIN.INI", DesignerParts());
        J.Show(*Frame);
        Egg = ModelFolder / "PinkEggFromLW.dxf";
        ASSERT_TRUE(std::filesystem::exists(Egg)) << "run scripts/install-deps";
    }
    void NewProject() {
        J.Menu(*Frame, {"Datei", "Neues Projekt"});
        J.Settle(50);
        ASSERT_EQ(Frame->WindowModeShown(), 2);
    }
    void ImportFromMenu(const std::filesystem::path& path) {
        J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(path); });
        J.Menu(*Frame, {"Datei", "DXF-Importieren ..."});
        J.Settle(50);
    }
    TWindow* SceneWindow() const {
        auto docs = Frame->DocumentWindows();
        return docs.empty() ? nullptr : docs.front();
    }
    std::filesystem::path WriteVariant(const char* name, const std::string& bytes) {
        const auto path = Dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Before the journey, which closes the windows that use them.
    TDesignerSettings Settings;
    TJourney J;
    std::filesystem::path Dir, Egg;
    TMainWindow* Frame = nullptr;
};

TEST_F(ScenovaDxfJourney, ImportSeeSaveReopenExport) {
    NewProject();
    ASSERT_TRUE(SceneWindow());
    // The egg is a few units tall: the view is zoomed in as far as it goes.
    for (int i = 0; i < 4; ++i) J.Menu(*Frame, {"Fenster", "Vergrößerung", "Vergrößern"});
    J.Settle(50);
    const QImage empty = J.Grab(*SceneWindow());
    EXPECT_FALSE(Frame->IsModified());

    // The progress dialog is painted with every stage while the drawing is read.
    TPaintedTexts painted("Import");
    ImportFromMenu(Egg);
    EXPECT_TRUE(J.AllExpectationsMet());
    const auto status = painted.Of(101);
    for (const char* stage : {"Durchsuche HEADER-Sektion!", "Durchsuche ENTITIES-Sektion!",
                              "Prüfe Konsistenz von 0!", "Zentriere Szene!", "Lösche leere Körper!"})
        EXPECT_NE(std::find(status.begin(), status.end(), stage), status.end()) << stage;
    const auto lines = painted.Of(102);
    ASSERT_GE(lines.size(), 1u);
    const std::string egg = Read(Egg);
    EXPECT_EQ(lines.back(), std::to_string(std::count(egg.begin(), egg.end(), '\n')));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Import") << "the progress dialog is gone";

    // One body for the drawing's one layer, in the scene and in its window.
    TSzene* scene = Frame->Scene();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->Bodies.Size(), 1u);
    const TKoerper& body = *scene->Bodies.begin();
    EXPECT_EQ(body.Name, "0 1");
    EXPECT_EQ(Triangles(*scene), EggTriangles);
    EXPECT_TRUE(Frame->IsModified());
    J.Settle(50);
    const QRect drawn = Changed(J.Grab(*SceneWindow()), empty);
    EXPECT_GT(drawn.width(), 20) << "the scene window shows the body";
    EXPECT_GT(drawn.height(), 20);
    EXPECT_TRUE(drawn.contains(QRect(QPoint(0, 0), empty.size()).center())) << "in the middle of the view";

    // Saved under a name without extension, closed, and opened again.
    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "ei"); });
    J.Menu(*Frame, {"Datei", "Projekt speichern"});
    EXPECT_FALSE(Frame->IsModified());
    J.Menu(*Frame, {"Datei", "Projekt schließen"});
    EXPECT_FALSE(Frame->Scene());
    J.Expect("Datei öffnen", [this](TDialogDriver& d) { d.TypePath(Dir / "ei.szn"); });
    J.Menu(*Frame, {"Datei", "Projekt Öffnen..."});
    J.Settle(50);
    ASSERT_TRUE(Frame->Scene());
    EXPECT_TRUE(Frame->Scene()->FindBody("0 1"));
    EXPECT_EQ(Triangles(*Frame->Scene()), EggTriangles);
    ASSERT_EQ(Frame->WindowModeShown(), 2);

    // Exported beside the project, under its name, and read back into a new project.
    QString offered;
    J.Expect("Datei speichern als", [&](TDialogDriver& d) {
        auto* name = d.Widget()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        offered = name->text();
        QTest::keyClick(name, Qt::Key_Return);
    });
    J.Menu(*Frame, {"Datei", "DXF-Exportieren ..."});
    EXPECT_EQ(offered, QStringLiteral("ei.dxf"));
    ASSERT_TRUE(std::filesystem::exists(Dir / "ei.dxf"));
    EXPECT_FALSE(Frame->IsModified()) << "the export changes nothing in the project";
    NewProject();
    ImportFromMenu(Dir / "ei.dxf");
    ASSERT_TRUE(Frame->Scene());
    EXPECT_TRUE(Frame->Scene()->FindBody("0_1 1")) << "the layer name has no blank";
    EXPECT_EQ(Triangles(*Frame->Scene()), EggTriangles);
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(ScenovaDxfJourney, DamagedDrawingsAreToldAndLeaveTheSceneAlone) {
    NewProject();
    ImportFromMenu(Egg);
    ASSERT_EQ(Frame->Scene()->Bodies.Size(), 1u);

    const std::string egg = Read(Egg);
    std::string noEnd = egg;
    noEnd.replace(noEnd.rfind("EOF"), 3, "EOX");
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    const TCase cases[] = {
        {"leer.dxf", ""},
        {"kopf.dxf", egg.substr(0, 40)},
        {"halb.dxf", egg.substr(0, egg.size() / 2)},
        {"fast.dxf", egg.substr(0, egg.size() - 5)},
        {"ohne_ende.dxf", noEnd},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto path = WriteVariant(c.Name, c.Bytes);
        bool progressShown = false;
        J.Expect("Datei öffnen", [&](TDialogDriver& d) {
            J.Expect(
                "Fehler beim Laden!",
                [&](TDialogDriver& m) {
                    // The message stands over the progress dialog.
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (w->isVisible() && w->windowTitle() == "Import") progressShown = true;
                    m.Click(1);
                },
                "Die DXF-Datei ist fehlerhaft!");
            d.TypePath(path);
        });
        J.Menu(*Frame, {"Datei", "DXF-Importieren ..."});
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_TRUE(progressShown);
        ASSERT_TRUE(Frame->Scene());
        EXPECT_EQ(Frame->Scene()->Bodies.Size(), 1u) << "the scene keeps its body and gains none";
        EXPECT_EQ(Triangles(*Frame->Scene()), EggTriangles);
    }
    // A byte changed here and there (at the first place from the position where the change alters
    // the text): the drawing loads or is told damaged, with the messages the importer gives for
    // those bytes, and the program goes on.
    struct TChange {
        std::size_t At;
        char Byte;
    };
    std::size_t loaded = 0, failed = 0;
    for (const TChange& c : {TChange{3, '\n'}, TChange{egg.size() / 3, '7'}, TChange{egg.size() / 2, '-'},
                             TChange{egg.size() / 2, 'x'}, TChange{egg.size() - 9, '\n'}}) {
        SCOPED_TRACE(c.At);
        std::string changed = egg;
        std::size_t at = c.At;
        while (at + 1 < changed.size() && (changed[at] == '\n' || changed[at] == c.Byte)) ++at;
        changed[at] = c.Byte;
        const auto path = WriteVariant("geaendert.dxf", changed);
        dxf_test::TRecordingReporter reporter;
        std::unique_ptr<TSzene> probe;
        const bool loads = TDxfImport(reporter).Import(probe, path);
        const std::size_t before = Frame->Scene()->Bodies.Size();
        J.Expect("Datei öffnen", [&](TDialogDriver& d) {
            for (const auto& m : reporter.Messages)
                J.ExpectMessage(LoadString(m.Caption), LoadString(m.Text));
            d.TypePath(path);
        });
        J.Menu(*Frame, {"Datei", "DXF-Importieren ..."});
        EXPECT_TRUE(J.AllExpectationsMet());
        ASSERT_TRUE(Frame->Scene());
        EXPECT_EQ(Frame->Scene()->Bodies.Size(), before + (loads ? probe->Bodies.Size() : 0));
        ++(loads ? loaded : failed);
    }
    EXPECT_TRUE(loaded > 0 && failed > 0) << "the changes cover both outcomes";
}

} // namespace
} // namespace ot

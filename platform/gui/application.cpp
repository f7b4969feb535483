#include "platform/gui/application.h"

#include "platform/gui/gui_internal.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace ot {
namespace {

TApplication* TheApplication = nullptr;

// The program's name while the toolkit starts, for the line that tells of a missing display.
std::string StartingProgram;
QtMessageHandler PreviousHandler = nullptr;

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Ends the program with one line instead of the toolkit's abort: a window program without a
// display has nothing to show and nobody to ask.
[[noreturn]] void EndWithoutDisplay(const char* why) {
    std::fprintf(stderr, "%s: kein Bildschirm (%s), das Programm kann kein Fenster öffnen.\n",
                 StartingProgram.c_str(), why);
    std::fflush(stderr);
    std::_Exit(1);
}

// While the toolkit starts, its fatal message (no display it can reach) ends the program with
// the one line; what it says of the platform before that stays unsaid, everything else
// is passed on.
void StartHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) EndWithoutDisplay("keine Verbindung zum Bildschirm");
    if ((type == QtWarningMsg || type == QtInfoMsg) && context.category &&
        std::string_view(context.category).starts_with("qt.qpa"))
        return;
    if (PreviousHandler) PreviousHandler(type, context, message);
}

} // namespace

struct TApplication::Impl {
    std::unique_ptr<QApplication> Qt;
    std::unique_ptr<QTranslator> Translator;
    std::string Name;
    std::vector<std::string> Arguments;
    std::vector<TWindow*> TopLevels; // made with MakeWindow, owned here
    TWindow* Main = nullptr;
    bool Running = false;
    std::string Unattended; // the name a dialog ends the program under; empty while attended
};

TApplication::TApplication(int& argc, char** argv, std::string_view programName)
    : P(std::make_unique<Impl>()) {
    if (TheApplication) throw std::logic_error("one application per program");
    P->Name = std::string(programName);
    for (int i = 1; i < argc; ++i) P->Arguments.emplace_back(argv[i]);
    // Two instances of one program are told apart by their windows, not by a shared name.
    QCoreApplication::setApplicationName(ToQt(programName));
    // Dates in the platform's dialogs are German unless the user chose a locale for them.
    if (!std::getenv("LC_ALL") && !std::getenv("LC_TIME")) ::setenv("LC_TIME", "de_DE.UTF-8", 0);
    StartingProgram = P->Name;
    // A chosen platform (the tests' offscreen one) needs no display.
    if (!Named("QT_QPA_PLATFORM") && !Named("DISPLAY") && !Named("WAYLAND_DISPLAY"))
        EndWithoutDisplay("DISPLAY ist nicht gesetzt");
    PreviousHandler = qInstallMessageHandler(StartHandler);
    P->Qt = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(PreviousHandler);
    // Qt sets the user's locale; every number the programs read or write has a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    P->Translator = std::make_unique<QTranslator>();
    if (P->Translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(P->Translator.get());
    QApplication::setQuitOnLastWindowClosed(false);
    TheApplication = this;
}

TApplication::~TApplication() {
    // Top-level windows first, newest first, while Qt still stands.
    while (!P->TopLevels.empty()) delete P->TopLevels.back();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TheApplication = nullptr;
}

TApplication& TApplication::Instance() {
    if (!TheApplication) throw std::logic_error("no application");
    return *TheApplication;
}

bool TApplication::Exists() { return TheApplication != nullptr; }

const std::string& TApplication::Name() const { return P->Name; }
const std::vector<std::string>& TApplication::Arguments() const { return P->Arguments; }

void TApplication::SetMainWindow(TWindow& window) { P->Main = &window; }
TWindow* TApplication::MainWindow() const { return P->Main; }

int TApplication::Run() {
    if (!P->Main || P->Main->IsDestroyed()) return 0;
    P->Main->Show();
    P->Running = true;
    int code = QApplication::exec();
    P->Running = false;
    return code;
}

void TApplication::Quit(int exitCode) {
    if (P->Running) QApplication::exit(exitCode);
}

void TApplication::PumpMessages() {
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::SetUnattended(std::string_view name) { P->Unattended = std::string(name); }

void EndIfUnattended(const QWidget& dialog) {
    if (!TheApplication || TheApplication->Internal().Unattended.empty()) return;
    std::string line = TheApplication->Internal().Unattended + ": " + FromQt(dialog.windowTitle());
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (const std::string text = FromQt(label->text()); !text.empty()) line += ": " + text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Nothing of the program is torn down: a dialog may be open inside a handler.
    std::_Exit(1);
}

void RegisterTopLevel(TWindow& w) {
    if (TheApplication) TheApplication->Internal().TopLevels.push_back(&w);
}

void UnregisterTopLevel(TWindow& w) {
    if (!TheApplication) return;
    auto& v = TheApplication->Internal().TopLevels;
    v.erase(std::remove(v.begin(), v.end(), &w), v.end());
}

void WindowGone(TWindow& w) {
    if (!TheApplication) return;
    auto& p = TheApplication->Internal();
    if (p.Main == &w) {
        p.Main = nullptr;
        TheApplication->Quit(0);
    }
}

} // namespace ot

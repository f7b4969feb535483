#pragma once
// The program object: owns the event loop, the top-level windows made with MakeWindow, the
// German translations of the platform's dialogs and the number format ("C" numbers whatever
// the user's locale).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ot {

class TWindow;

class TApplication {
public:
    TApplication(int& argc, char** argv, std::string_view programName);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication& Instance();
    static bool Exists();

    const std::string& Name() const;
    // The program's arguments without the program itself.
    const std::vector<std::string>& Arguments() const;

    // The loop ends when the main window is gone; Run shows it first.
    void SetMainWindow(TWindow& window);
    TWindow* MainWindow() const;
    int Run();
    void Quit(int exitCode = 0);

    // Handles what is waiting (input, painting, posted messages) and returns; long work calls
    // it between steps to stay responsive.
    void PumpMessages();

    // For a program that nobody watches (a measuring tool): from now on every dialog, message
    // box, file or font dialog that would wait for an answer ends the program instead, with one
    // line on the error output (the name given here, the dialog's caption and texts) and status 1.
    void SetUnattended(std::string_view name);

    struct Impl;
    Impl& Internal() { return *P; }

private:
    std::unique_ptr<Impl> P;
};

} // namespace ot

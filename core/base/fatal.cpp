/*
 * Reports a failed allocation through the installed handler, or on standard error without one, and
 * ends the program.
 */
#include "core/base/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace ot {
namespace {

// The function-local static is constructed on first use, whatever the order of static
// initialisation.
std::function<void(const char*, const char*)>& Handler() {
    static std::function<void(const char*, const char*)> handler;
    return handler;
}

} // namespace

void SetFatalMessageHandler(std::function<void(const char*, const char*)> handler) {
    Handler() = std::move(handler);
}

void FatalOutOfMemory() {
    static const char* const Text = "Speicherueberlauf!";
    static const char* const Caption = "Fataler Fehler!";
    if (Handler())
        Handler()(Text, Caption);
    else
        std::fprintf(stderr, "%s: %s\n", Caption, Text);
    std::exit(OutOfMemoryExitCode);
}

void InstallOutOfMemoryHandler() {
    // operator new would retry after a handler that returns; this one exits instead.
    std::set_new_handler([] { FatalOutOfMemory(); });
}

} // namespace ot

#pragma once
// The fatal stop after a failed allocation: "Speicherueberlauf!" titled "Fataler Fehler!",
// then the program ends with a non-zero exit status.

#include <functional>

namespace ot {

inline constexpr int OutOfMemoryExitCode = 3;

// The window layer installs the message box; without one the text goes to standard error.
void SetFatalMessageHandler(std::function<void(const char* text, const char* caption)> handler);

[[noreturn]] void FatalOutOfMemory();

// Installs a new-handler that ends in FatalOutOfMemory, so every failed allocation stops the same way.
void InstallOutOfMemoryHandler();

} // namespace ot

#pragma once
// SideBySide: runs f(0) .. f(count - 1) on every core, for work on parts of the model that
// share nothing (the nets of a body, the nets of a file). It returns when all have run. A build
// for the thread sanitizer runs them on plain threads, which it can follow.

#include <cstddef>
#include <functional>

namespace ot {

void SideBySide(std::size_t count, const std::function<void(std::size_t)>& f);

} // namespace ot

#pragma once
// RunParallel: runs work whose parallel loops use the given number of threads (0: every core);
// the calling thread takes part.

#include <functional>

namespace ot {

void RunParallel(int threads, const std::function<void()>& work);

} // namespace ot

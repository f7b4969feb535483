#include "render/parallel.h"

#include <oneapi/tbb/task_arena.h>

namespace ot {

void RunParallel(int threads, const std::function<void()>& work) {
    if (threads <= 0) {
        work();
        return;
    }
    tbb::task_arena arena(threads);
    arena.execute([&] { work(); });
}

} // namespace ot

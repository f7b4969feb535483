/*
 * Caps oneTBB's threads with a temporary arena; a count of zero or less, or a plain-thread build,
 * calls work directly.
 */
#include "render/parallel.h"

#ifndef OT_PLAIN_THREADS
#include <oneapi/tbb/task_arena.h>
#endif

namespace ot {

void RunParallel(int threads, const std::function<void()>& work) {
#ifndef OT_PLAIN_THREADS
    if (threads > 0) {
        tbb::task_arena arena(threads);
        arena.execute([&] { work(); });
        return;
    }
#else
    (void)threads;
#endif
    work();
}

} // namespace ot

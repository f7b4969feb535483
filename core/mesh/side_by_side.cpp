/*
 * Spreads independent calls over several threads and waits for them; an exception that leaves f in
 * a parallel run ends the program.
 */
#include "core/mesh/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <execution>
#include <numeric>
#include <thread>
#include <vector>

namespace ot {

void SideBySide(std::size_t count, const std::function<void(std::size_t)>& f) {
    if (count == 0) return;
    if (count == 1) return f(0);
#ifndef OT_PLAIN_THREADS
    std::vector<std::size_t> items(count);
    std::iota(items.begin(), items.end(), std::size_t{0});
    std::for_each(std::execution::par, items.begin(), items.end(), [&f](std::size_t i) { f(i); });
#else
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) f(i);
    };
    // The calling thread works too, hence one helper fewer. The 2 covers an unknown core count,
    // reported as 0; three items on eight cores start two helpers.
    const std::size_t helpers =
        std::min<std::size_t>(count, std::max(2u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < helpers; ++k) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
#endif
}

} // namespace ot

#pragma once
// The parallel loops of the render: RunParallel bounds the threads of the work it runs, and
// ParallelFor, ParallelInvoke and ParallelReduce split the work inside it. They run on oneTBB;
// a build for the thread sanitizer runs them on plain threads that it can follow instead, as
// it cannot see oneTBB's own synchronisation. Either way the results are the same: every loop
// body writes only its own elements, and every reduction is order-independent.

#include <cstddef>
#include <functional>

#ifndef OT_PLAIN_THREADS
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_invoke.h>
#include <oneapi/tbb/parallel_reduce.h>
#else
#include <algorithm>
#include <thread>
#include <utility>
#include <vector>
#endif

namespace ot {

// Runs work whose parallel loops use the given number of threads (0: every core); the calling
// thread takes part.
void RunParallel(int threads, const std::function<void()>& work);

#ifndef OT_PLAIN_THREADS

// body(first, last) for pieces of [begin, end) of at least grain elements (the last may be less).
template <class Body>
void ParallelForRanges(std::size_t begin, std::size_t end, std::size_t grain, const Body& body) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(begin, end, grain),
                      [&](const tbb::blocked_range<std::size_t>& r) { body(r.begin(), r.end()); });
}

// body(i) for every i in [begin, end).
template <class Body>
void ParallelFor(std::size_t begin, std::size_t end, const Body& body) {
    tbb::parallel_for(begin, end, body);
}

template <class First, class Second>
void ParallelInvoke(const First& first, const Second& second) {
    tbb::parallel_invoke(first, second);
}

// Folds the pieces of [begin, end) with piece(first, last, value) from identity and joins the
// results with join(a, b); join must not depend on the order.
template <class Value, class Piece, class Join>
Value ParallelReduce(std::size_t begin, std::size_t end, std::size_t grain, Value identity,
                     const Piece& piece, const Join& join) {
    return tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(begin, end, grain), identity,
        [&](const tbb::blocked_range<std::size_t>& r, Value value) {
            return piece(r.begin(), r.end(), value);
        },
        join);
}

#else

namespace plain_threads {
// Pieces that a plain-thread loop splits into.
inline std::size_t Pieces() { return std::max(2u, std::thread::hardware_concurrency()); }
} // namespace plain_threads

template <class Body>
void ParallelForRanges(std::size_t begin, std::size_t end, std::size_t grain, const Body& body) {
    if (end <= begin) return;
    const std::size_t n = end - begin;
    const std::size_t step = std::max(std::max<std::size_t>(grain, 1),
                                      (n + plain_threads::Pieces() - 1) / plain_threads::Pieces());
    std::vector<std::thread> threads;
    for (std::size_t first = begin; first < end; first += step)
        threads.emplace_back([&body, first, last = std::min(end, first + step)] { body(first, last); });
    for (auto& t : threads) t.join();
}

template <class Body>
void ParallelFor(std::size_t begin, std::size_t end, const Body& body) {
    ParallelForRanges(begin, end, 1, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) body(i);
    });
}

template <class First, class Second>
void ParallelInvoke(const First& first, const Second& second) {
    std::thread other([&] { second(); });
    first();
    other.join();
}

template <class Value, class Piece, class Join>
Value ParallelReduce(std::size_t begin, std::size_t end, std::size_t grain, Value identity,
                     const Piece& piece, const Join& join) {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    const std::size_t n = end > begin ? end - begin : 0;
    const std::size_t step = std::max(std::max<std::size_t>(grain, 1),
                                      (n + plain_threads::Pieces() - 1) / plain_threads::Pieces());
    for (std::size_t first = begin; first < end; first += step)
        ranges.emplace_back(first, std::min(end, first + step));
    std::vector<Value> values(ranges.size(), identity);
    ParallelFor(0, ranges.size(),
                [&](std::size_t k) { values[k] = piece(ranges[k].first, ranges[k].second, identity); });
    Value result = identity;
    for (const Value& v : values) result = join(result, v);
    return result;
}

#endif

} // namespace ot

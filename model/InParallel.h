#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

// Calls work(i) for every i below count, on up to four threads besides the calling one
// when parallel, and returns once all are done. Each call must touch only what no other
// call touches; an exception of any call reaches the caller.
template<typename Work>
void forEachIndex(std::size_t count, bool parallel, Work work)
{
    constexpr std::size_t MostThreads = 5;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = parallel ? std::min({count, MostThreads, cores}) : 1;
    std::atomic<std::size_t> next = 0;
    const auto share = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.push_back(std::async(std::launch::async, share));
    share();
    for (std::future<void> &helper : helpers)
        helper.get();
}

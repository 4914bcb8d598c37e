#include "support/Parallel.h"

#include <algorithm>
#include <thread>
#include <vector>

int workerThreadCount(int itemCount)
{
    constexpr int kAssumedHardwareThreads = 4;
    const int reported = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(itemCount, 1, reported > 0 ? reported : kAssumedHardwareThreads);
}

void parallelFor(int first, int end, int workerCount, const std::function<void(int, int)>& task)
{
    const int chunkSize = (end - first - 1) / std::max(workerCount, 1) + 1;

    std::vector<std::thread> workers;
    for (int from = first, chunk = 0; from < end; ++chunk) {
        const int to = from + std::min(chunkSize, end - from);
        workers.emplace_back([&task, from, to, chunk] {
            for (int index = from; index < to; ++index)
                task(index, chunk);
        });
        from = to;
    }
    for (std::thread& worker : workers)
        worker.join();
}

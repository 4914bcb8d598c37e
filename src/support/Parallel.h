#pragma once

#include <functional>

// One worker per hardware thread, but no more than there are items, and at least one.
[[nodiscard]] int workerThreadCount(int itemCount);

// Cuts [first, end) into `workerCount` consecutive chunks, runs the task for every index with one thread per chunk,
// and returns when all are done. Results kept per chunk need no lock, and joined in chunk order are in index order.
void parallelFor(int first, int end, int workerCount, const std::function<void(int index, int chunk)>& task);

#include "bench/Bench.h"

namespace {

constexpr double kLimit = 0.2;

void staticIds(Bench& bench)
{
    const auto& records = bench.data.doc.records;
    std::vector<quint64> original;
    for (const auto& record : records)
        original.push_back(std::exchange(record->staticId, 0));

    bench.measure("static ids for all items", kLimit, [&] { bench.data.assignStaticIds(); });

    for (size_t index = 0; index < records.size(); ++index)
        records[index]->staticId = original[index];
}

const BenchRow row("static-ids", 62, staticIds);

} // namespace

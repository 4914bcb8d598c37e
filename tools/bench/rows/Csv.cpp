#include "bench/Bench.h"

#include "reports/csv/CsvExport.h"
#include "reports/csv/CsvImport.h"

#include <numeric>

namespace {

constexpr double kExportLimit = 3;
constexpr double kImportLimit = 5;

// The collection's pictures do not exist, so both directions only look for them.
void measureCsv(Bench& bench)
{
    CDataFile& data = bench.data;
    const QString path = bench.scratchFolder + "items.csv";
    const int count = data.doc.recordCount();
    QVector<int> records(count);
    std::iota(records.begin(), records.end(), 0);

    bench.measure("CSV export", kExportLimit, [&] {
        if (exportCsv(path, data, records, {}, CsvStar::Asterisk, [](double) { return true; }) ==
            CsvExportResult::NotWritten)
            bench.fail("The CSV file was not written");
    });
    bench.measure("CSV import", kImportLimit, [&] {
        const QByteArray bytes = readCsvFile(path).value_or(QByteArray());
        if (importCsv(data, bytes, {}, bench.scratchFolder, [](double) {}).itemCount != count)
            bench.fail("The import lost items");
    });
    data.doc.records.resize(count);
}

const BenchRow row("csv", 83, measureCsv);

} // namespace

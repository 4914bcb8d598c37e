#include "bench/Bench.h"

#include "editing/ReplaceFieldDialog.h"

namespace {

// The worst case: every text field, a letter that most values hold, and either letter case.
void replace(Bench& bench)
{
    sDocument& doc = bench.data.doc;
    QVector<int> fields;
    for (int field = 0; field < doc.fieldCount(); ++field) {
        if (sStringValue::holds(doc.fieldType(field)))
            fields.append(field);
    }

    std::vector<std::unique_ptr<slinedata>> untouched;
    for (const auto& record : doc.records)
        untouched.push_back(std::make_unique<slinedata>(*record));
    const bool wasModified = bench.data.viewState.modified;

    bench.measure("replace in all text fields", 1.5, [&] {
        if (replaceInFields(bench.data, fields, "a", "oo", Qt::CaseInsensitive) == 0)
            bench.fail("nothing was replaced");
    });

    for (int i = 0; i < doc.recordCount(); ++i)
        *doc.recordAt(i) = std::move(*untouched[i]);
    bench.data.viewState.modified = wasModified;
}

const BenchRow row("replace", 90, replace);

} // namespace

#include "bench/Bench.h"

#include <QScopedValueRollback>

namespace {

// Rare, so that nearly every field of every item is looked at.
const QString kWord = QStringLiteral("cafe");

sFilter searchInAllTexts(const sDocument& doc)
{
    sFilter filter;
    for (int field = 0; field < doc.fieldCount(); ++field) {
        if (!sTextualValue::holds(doc.fieldType(field)))
            continue;
        sFormulaElement condition;
        condition.op = OP_CONTAINS;
        condition.field = field;
        condition.text = kWord;
        condition.setFoldedText(kWord);
        filter.conditions.append(condition);
    }
    return filter;
}

void measureSearch(const Bench& bench, const QString& label)
{
    int hits = 0;
    const double seconds = Bench::secondsOf([&] {
        for (const auto& record : bench.data.doc.records)
            hits += bench.data.isInSelectedCategories(record.get());
    });
    bench.report(QStringLiteral("%1 (%2 found)").arg(label).arg(hits), seconds, 0.3);
}

void search(Bench& bench)
{
    sDocument& doc = bench.data.doc;
    const QScopedValueRollback settings(doc.dbSettings);
    const QScopedValueRollback view(bench.data.viewState);
    bench.data.viewState.quickSearch = searchInAllTexts(doc);
    bench.data.viewState.activeFilter = sViewState::QuickSearch;
    doc.dbSettings[DbSetting::kSearchedString] = kWord;

    doc.dbSettings.remove(DbSetting::kIgnoreDiaeresis);
    measureSearch(bench, "quick search");
    doc.dbSettings[DbSetting::kIgnoreDiaeresis] = "true";
    measureSearch(bench, "... ignoring diaeresis");
}

const BenchRow row("search", 20, search);

} // namespace

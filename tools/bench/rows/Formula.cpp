#include "bench/Bench.h"

namespace {

// The variable of the first field of this type; a constant when the collection has none.
QString operand(const CDataFile& data, int type)
{
    const int field = data.fieldIndexByType(type);
    return field < 0 ? QStringLiteral("2") : "f_" + data.doc.fieldKey(field);
}

void measureFormula(Bench& bench, const QString& label, const QString& script)
{
    sDocument& doc = bench.data.doc;
    sFieldDesc field;
    field.type = FIELD_FORMULA;
    field.key = QStringLiteral("benchmark");
    field.values = QStringList{script};
    doc.docHeader.append(field);
    for (const auto& record : doc.records)
        record->appendValue(CDataFile::createValue(field.type, field.key), field.key);

    bench.measure(label, 1, [&] {
        for (int i = 0; i < doc.recordCount(); ++i)
            bench.data.recalcFormulaField(doc.recordAt(i), doc.fieldCount() - 1, i);
    });

    for (const auto& record : doc.records)
        record->values.pop_back();
    doc.docHeader.removeLast();
}

void formula(Bench& bench)
{
    const QString product = operand(bench.data, FIELD_NUMBER) + " * " + operand(bench.data, FIELD_INTEGER);
    measureFormula(bench, "formula, one expression", product);
    measureFormula(bench, "formula, statements",
                   "var total = " + product + "; if (total > 100) { total *= 0.9; } total");
    measureFormula(bench, "formula, if and else", "if (" + product + " > 100) { 'dear' } else { 'cheap' }");
    measureFormula(bench, "formula, switch",
                   "switch (" + operand(bench.data, FIELD_INTEGER) +
                       " % 3) { case 0: 'none'; break; case 1: " + product + "; break; default: 1 }");
    measureFormula(bench, "formula, declaring a function",
                   "function discounted(price) { return price * 0.9 } discounted(" + product + ")");
}

const BenchRow row("formula", 30, formula);

} // namespace

#include "bench/Bench.h"

#include "structure/TemplateMerge.h"

namespace {

// The deleted field stands near the front, so that almost every value moves; a Date is the dearest to make a text of.
void changeTemplate(Bench& bench)
{
    sDocument& doc = bench.data.doc;
    const int deleted = bench.data.fieldIndexByKey("series");
    const int converted = bench.data.fieldIndexByType(FIELD_DATE);
    if (deleted < 0 || converted < 0)
        return bench.fail("the collection lacks the fields to change");

    QVector<sFieldDesc> fields = doc.docHeader;
    fields[converted].type = FIELD_STRING;
    fields.append(fields[converted]);
    fields.last().key = "added";
    fields.remove(deleted);

    const QString path = bench.scratchFolder + "before-template.kz";
    if (!bench.data.saveFile(path))
        return bench.fail("could not save " + path);
    bench.measure("add, delete and convert a field", 1.0, [&] { applyTemplate(bench.data, fields, doc.forms); });
    if (bench.data.loadFile(path) != CDataFile::LOAD_OK)
        bench.fail("could not load " + path);
}

const BenchRow row("template", 99, changeTemplate);

} // namespace

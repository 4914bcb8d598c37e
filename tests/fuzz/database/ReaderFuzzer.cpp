// Any bytes are refused or read. What was read can be shown, filtered, saved and read again.

#include "database/DataFile.h"
#include "fuzz/Fuzzer.h"
#include "support/database/SampleFile.h"

#include <QDataStream>

namespace {

bool load(CDataFile& data, const QByteArray& bytes)
{
    QDataStream in(bytes);
    return data.load(in, "/fuzz/", "Fuzz.kz") == CDataFile::LOAD_OK;
}

void use(CDataFile& data)
{
    data.ensureDefaultLayout();
    data.reloadLayouts();
    for (const auto& record : data.doc.records) {
        for (int field = 0; field < data.doc.fieldCount(); ++field) {
            data.getFieldValueText(record.get(), field, true);
            record->getValueAsText(field, &data, false);
        }
        for (const sFilter& filter : qAsConst(data.doc.filters))
            data.matchFilter(record.get(), &filter.conditions);
    }
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    return {SampleFile().bytes(), SampleFile{535, kBooksDocType}.bytes(), SampleFile{530, kBooksDocType}.bytes(),
            SampleFile{515, kBooksDocType, "BooksCuratorixSuiteFile->"}.bytes(),
            SampleFile{256, kStampsDocType, "StampsCuratorixSuiteFile->"}.bytes()};
}

void fuzzOne(const QByteArray& input)
{
    static CDataFile& data = *new CDataFile(nullptr, nullptr); // one for all files, as in the program

    sDBFileInfo info;
    const bool hasHead = CDataFile::readFileHeader("Fuzz.kz", &info, {}, &input);
    if (!load(data, input))
        return;
    if (!hasHead)
        qFatal("The file loads, but its head does not");
    use(data);

    QByteArray saved;
    QDataStream out(&saved, QIODevice::WriteOnly);
    data.save(out, "/fuzz/", "Fuzz.kz");
    const int itemCount = data.doc.recordCount();
    if (!load(data, saved) || data.doc.recordCount() != itemCount)
        qFatal("The file loads, but not after it was saved");
}

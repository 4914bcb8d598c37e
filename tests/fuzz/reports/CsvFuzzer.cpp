// Any bytes can be imported as CSV. The items there were stay as they were, and those added can be shown, saved and
// read again.

#include "fuzz/Fuzzer.h"
#include "reports/csv/CsvExport.h"
#include "reports/csv/CsvImport.h"
#include "support/database/TestCollection.h"

#include <QDataStream>

#include <numeric>

namespace {

constexpr int kItemsBefore = 2;

QStringList textsOf(const CDataFile& data, const slinedata* record)
{
    QStringList texts;
    for (int field = 0; field < data.doc.fieldCount(); ++field)
        texts.append(data.getFieldValueText(record, field, true));
    return texts;
}

// A books collection, so that authors are read too, with two items.
struct Books {
    Books()
    {
        collection.addPicture(collection.addFullItem("Emma"));
        collection.addFullItem("Persuasion");
        collection.data.recalcAllRecords();
        QDataStream out(&saved, QIODevice::WriteOnly);
        collection.data.save(out, folder(), "Coins.kz");
        for (int record = 0; record < kItemsBefore; ++record)
            textsBefore.append(textsOf(collection.data, collection.doc.recordAt(record)));
    }

    QString folder() const { return collection.folder.path() + '/'; }

    void reset()
    {
        QDataStream in(saved);
        if (collection.data.load(in, folder(), "Coins.kz") != CDataFile::LOAD_OK)
            qFatal("Cannot read the collection again");
    }

    TestCollection collection{kBooksDocType};
    QByteArray saved;
    QList<QStringList> textsBefore;
    QTemporaryDir csvFolder; // empty, so that no picture is copied into the store at each run
};

Books& books()
{
    static Books* const made = new Books;
    return *made;
}

QByteArray exported(const CsvFormat& format)
{
    const QString path = books().csvFolder.filePath("seed.csv");
    QVector<int> records(kItemsBefore);
    std::iota(records.begin(), records.end(), 0);
    const auto result =
        exportCsv(path, books().collection.data, records, format, CsvStar::BlackStar, [](double) { return true; });
    QFile file(path);
    if (result == CsvExportResult::NotWritten || !file.open(QIODevice::ReadOnly))
        qFatal("Cannot export the seeds");
    const QByteArray bytes = file.readAll();
    file.remove();
    QDir(books().csvFolder.path()).removeRecursively();
    QDir().mkpath(books().csvFolder.path());
    return bytes;
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    return {exported({"UTF-8", ','}), exported({"UTF-16", '\t'}), exported({"Windows-1252", ';'}),
            "title;price;date;tags;rating\r\nTitle;Price;Date;Tags;Rating\r\n\"A \"\"B\"\"\";1.234,5;12.05.2021;"
            "Red; blue;***\r\n"};
}

void fuzzOne(const QByteArray& input)
{
    Books& fixture = books();
    fixture.reset();
    CDataFile& data = fixture.collection.data;

    const CsvImportResult result = importCsv(data, input, {"UTF-8", {}}, fixture.csvFolder.path(), [](double) {});
    if (result.itemCount != data.doc.recordCount() - kItemsBefore)
        qFatal("The import counts %d items, but added %d", result.itemCount, data.doc.recordCount() - kItemsBefore);
    for (int record = 0; record < data.doc.recordCount(); ++record) {
        const QStringList texts = textsOf(data, data.doc.recordAt(record));
        if (record < kItemsBefore && texts != fixture.textsBefore.at(record))
            qFatal("The import has changed an item that was there");
    }

    QByteArray saved;
    QDataStream out(&saved, QIODevice::WriteOnly);
    data.save(out, fixture.folder(), "Coins.kz");
    const int itemCount = data.doc.recordCount();
    QDataStream in(saved);
    if (data.load(in, fixture.folder(), "Coins.kz") != CDataFile::LOAD_OK || data.doc.recordCount() != itemCount)
        qFatal("The imported items cannot be saved and read again");
}

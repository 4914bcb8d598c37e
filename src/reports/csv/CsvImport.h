#pragma once

#include "platform/AtomicFile.h"
#include "reports/csv/CsvText.h"

#include <QMap>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class CDataFile;

// What the second line of a file was taken for.
enum class CsvSecondLine {
    Captions,       // after a first line of keys, as an export writes them
    UnsureCaptions, // after a first line of keys, though they are not the captions of the fields now
    Item,           // after a first line that names a field by its caption
};

struct CsvImportResult {
    int itemCount = 0;
    bool namesNoField = false;  // the first line names no field: nothing was imported
    QStringList readColumns;    // the captions of the fields read, in column order
    QStringList leftOutColumns; // what the first line names in the columns not read
    CsvSecondLine secondLine = CsvSecondLine::Captions;
    int rowsLeftOut = 0;               // with more or fewer cells than the first line
    QStringList failedPictures;        // the paths of those that could not be stored
    QStringList failureCauses;         // for each of them, why it could not be written; empty when it could not be read
    QMap<int, QStringList> addedNames; // by Tags or Category field: the names that its list gained
};

// Lies beside a collection while an import copies pictures into its folder: the items come to the file only with the
// next save, and a program stopped before it would leave the pictures without a word. It is a temporary file of the
// program's own making (see TemporaryFile), held for as long as the import runs, so that a file of any name of the
// user's is never taken for it; it goes when the import ends.
class ImportMark
{
public:
    explicit ImportMark(const QString& databasePath);
    ~ImportMark();
    Q_DISABLE_COPY_MOVE(ImportMark)

    // What the mark stands for: the name that its temporary file is made for, which is itself never written.
    [[nodiscard]] static QString targetFor(const QString& databasePath) { return databasePath + ".importing"; }
    [[nodiscard]] bool isMade() const { return m_mark->isOpen(); }

private:
    std::unique_ptr<TemporaryFile> m_mark;
};

// At an open: the pictures that an import which did not end copied into the folder of `data`, and that no item of
// it uses. The mark that it left goes; a mark that a running import holds is no sign of one that stopped. Empty when
// there was none.
[[nodiscard]] QStringList picturesLeftByImport(const CDataFile& data);

// What the user is told when the import is over: the items added, the columns read and left out, what was not
// imported, and the names that the lists gained; or why nothing was imported.
[[nodiscard]] QString importResultText(const CsvImportResult& result, const CDataFile& data);

// Nothing when the file cannot be read, or is larger than a text can be.
[[nodiscard]] std::optional<QByteArray> readCsvFile(const QString& path);

// The field of each cell of a first line: the one with that key, else the first with that caption, whatever its case
// and spaces, else -1.
[[nodiscard]] QVector<int> csvColumnFields(const CDataFile& data, const QStringList& header);

// Appends an item for each row that has as many cells as the first, which names the fields (see csvColumnFields). The
// second row is skipped as the captions row when the first names every field by its key, as an export writes it. A tag
// or a category that the field's list lacks is added to it, as the entry dialog would. Relative picture names start at
// `folder`. `progress` hears how much is done, from 0 to 1; thumbnails are left to the caller.
CsvImportResult importCsv(CDataFile& data, const QByteArray& bytes, const CsvFormat& format, const QString& folder,
                          const std::function<void(double done)>& progress);

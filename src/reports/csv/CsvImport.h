#pragma once

#include "reports/csv/CsvText.h"

#include <QMap>

#include <functional>
#include <optional>

class CDataFile;

struct CsvImportResult {
    int itemCount = 0;
    QStringList failedPictures;        // the paths of those that could not be stored
    QStringList failureCauses;         // for each of them, why it could not be written; empty when it could not be read
    QMap<int, QStringList> addedNames; // by Tags or Category field: the names that its list gained
};

// What the user is told when the import is over: the items added, and the names that the lists gained.
[[nodiscard]] QString importResultText(const CsvImportResult& result, const CDataFile& data);

// Nothing when the file cannot be read, or is larger than a text can be.
[[nodiscard]] std::optional<QByteArray> readCsvFile(const QString& path);

// Appends an item for each row that has as many cells as the first, which names the fields by their keys. The second
// row is skipped. A tag or a category that the field's list lacks is added to it, as the entry dialog would. Relative
// picture names start at `folder`. `progress` hears how much is done, from 0 to 1; thumbnails are left to the caller.
CsvImportResult importCsv(CDataFile& data, const QByteArray& bytes, const CsvFormat& format, const QString& folder,
                          const std::function<void(double done)>& progress);

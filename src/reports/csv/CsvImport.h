#pragma once

#include "reports/csv/CsvText.h"

#include <functional>
#include <optional>

class CDataFile;

struct CsvImportResult {
    int itemCount = 0;
    QStringList failedPictures; // the paths of those that could not be stored
    QStringList failureCauses;  // for each of them, why it could not be written; empty when it could not be read
};

// Nothing when the file cannot be read, or is larger than a text can be.
[[nodiscard]] std::optional<QByteArray> readCsvFile(const QString& path);

// Appends an item for each row that has as many cells as the first, which names the fields by their keys. The second
// row is skipped. Relative picture names start at `folder`. `progress` hears how much is done, from 0 to 1; thumbnails
// are left to the caller.
CsvImportResult importCsv(CDataFile& data, const QByteArray& bytes, const CsvFormat& format, const QString& folder,
                          const std::function<void(double done)>& progress);

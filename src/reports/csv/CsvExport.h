#pragma once

#include "reports/ReportProgress.h"
#include "reports/csv/CsvText.h"

#include <QList>
#include <QVector>

class CDataFile;
struct FileFailure;

// The character that a Rating cell has once for each star.
enum class CsvStar : char16_t { Asterisk = u'*', BlackStar = 0x2605 };

enum class CsvExportResult { Written, PicturesMissing, NotWritten };

// Writes a row of field keys, a row of captions and a row for each of the records, and copies their pictures beside the
// file. An export that `progress` stops leaves a valid file of the rows so far; one that cannot be written leaves an
// older file as it was. `missingPictures`, if given, gets why each picture that could not be copied beside the file
// failed, at the path that it would have had; a picture that the collection itself lacks is not among them. A file that
// is not written takes the pictures copied for it away again, and fills `failure`, if given.
[[nodiscard]] CsvExportResult exportCsv(const QString& path, const CDataFile& data, const QVector<int>& records,
                                        const CsvFormat& format, CsvStar star, const ReportProgress& progress,
                                        QList<FileFailure>* missingPictures = nullptr, FileFailure* failure = nullptr);

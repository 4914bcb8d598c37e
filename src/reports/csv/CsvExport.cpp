#include "reports/csv/CsvExport.h"

#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "database/images/Storage.h"
#include "platform/AtomicFile.h"
#include "platform/ChosenFolder.h"
#include "support/Files.h"
#include "support/PackedDate.h"

#include <QTextCodec>

namespace {

constexpr int kNumberDigits = 15; // all that a double keeps of a typed number
constexpr int kBlockLength = 1 << 16;
const QLatin1String kListSeparator("; ");

QString numberText(double number)
{
    return QString::number(number, 'g', kNumberDigits);
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

// Makes the cells of items, and copies the pictures that they name into a folder. The copies are the program's own
// names in a folder that the user chose: see ChosenFolder.
class CellWriter
{
public:
    CellWriter(const CDataFile& data, const QString& folder, CsvStar star)
        : m_data(data),
          m_folder(folder + '/'),
          m_copiesFolder(folder),
          m_star(char16_t(star)),
          m_listing(m_folder),
          m_pictures(data.guard.pictureRule(data.databasePath()))
    {
    }

    QStringList cellsOf(const slinedata& record)
    {
        QStringList cells;
        cells.reserve(m_data.doc.fieldCount());
        for (int index = 0; index < m_data.doc.fieldCount(); ++index)
            cells.append(cellOf(record, index));
        return cells;
    }

    bool copiedAllPictures() const { return m_copiedAll; }
    const QList<FileFailure>& failedCopies() const { return m_failedCopies; }
    // For an export that failed: what it put beside the file goes with it.
    void removeCopies()
    {
        for (const QString& copy : qAsConst(m_copies))
            m_copiesFolder.removeFile(copy);
    }

private:
    QString cellOf(const slinedata& record, int index);
    QString picturesCell(const ImageEntries& pictures);
    QString copyPicture(const QString& source);
    bool isInFolder(const QString& name) const;

    const CDataFile& m_data;
    const QString m_folder; // ends in "/"
    ChosenFolder m_copiesFolder;
    const QChar m_star;
    FolderListing m_listing; // with the copies
    const PictureRule m_pictures;
    bool m_copiedAll = true;
    QList<FileFailure> m_failedCopies; // at their paths
    QStringList m_copies;              // the names that this export wrote
};

QString CellWriter::cellOf(const slinedata& record, int index)
{
    const sFieldDesc& field = m_data.doc.docHeader[index];
    switch (field.type) {
    case FIELD_FORMULA:
        if (const QString text = record.getFormulaText(index, field.key); !text.isEmpty())
            return text;
        [[fallthrough]];
    case FIELD_NUMBER:
        return numberText(record.getDouble(index, field.type, field.key));
    case FIELD_LOCATION: {
        const sLocationValue location = record.getLocationValue(index, field.key);
        return numberText(location.latitude) + kListSeparator + numberText(location.longitude);
    }
    case FIELD_TIME: {
        const int time = record.getInt(index, field.type, field.key);
        return twoDigits(packedHour(time)) + ':' + twoDigits(packedMinute(time));
    }
    case FIELD_RATING:
        return QString(m_data.getFieldValueText(&record, index).size(), m_star);
    case FIELD_AUTHORS:
        // Not the display text: with its last names first, an import would take them for first names.
        return m_data.doc.isBooksCollection() ? record.getAuthors(index, field.key).join(kListSeparator).simplified()
                                              : QString();
    case FIELD_IMAGE_LIST:
        return picturesCell(record.getImageList(index, field.key));
    case FIELD_NONE:
        return {};
    default:
        return m_data.getFieldValueText(&record, index);
    }
}

QString CellWriter::picturesCell(const ImageEntries& pictures)
{
    QString cell;
    for (const sImageEntry& picture : pictures)
        cell += copyPicture(m_data.m_pStorage->getImagePath(picture.number)) + QLatin1String("\r\n");
    return cell;
}

// Gives the name of the copy. Every collection numbers its pictures from 1, so the name may be taken by another's.
QString CellWriter::copyPicture(const QString& source)
{
    const QFileInfo original(source);
    FileFailure unread;
    const std::optional<QByteArray> bytes =
        original.exists() ? outgoingPicture(source, m_pictures, &unread) : std::nullopt;
    QString name = original.fileName();
    for (int attempt = 2; isInFolder(name); ++attempt) {
        const QFileInfo present(m_folder + name);
        if (bytes && present.isFile() && present.size() == bytes->size() && readFile(m_folder + name) == bytes)
            return name;
        name = original.baseName() + '-' + QString::number(attempt) + '.' + original.suffix();
    }
    FileFailure unwritten;
    if (!original.exists()) {
        m_copiedAll = false;
    } else if (bytes && m_copiesFolder.writeFile(name, *bytes, &unwritten)) {
        m_copies.append(name);
    } else {
        // The name was free, so a copy cut short leaves nothing behind.
        m_copiedAll = false;
        const FileFailure& why = bytes ? unwritten : unread;
        m_failedCopies.append({m_folder + name, why.cause, why.error, /*reading*/ !bytes});
    }
    m_listing.add(name);
    return name;
}

bool CellWriter::isInFolder(const QString& name) const
{
    return m_listing.mayHold(name) && QFile::exists(m_folder + name);
}

QString headerRows(const sDocument& doc, QChar separator)
{
    QStringList keys;
    QStringList captions;
    for (const sFieldDesc& field : doc.docHeader) {
        keys.append(field.key);
        captions.append(field.caption);
    }
    QString text;
    appendCsvRow(text, keys, separator);
    appendCsvRow(text, captions, separator);
    return text;
}

} // namespace

CsvExportResult exportCsv(const QString& path, const CDataFile& data, const QVector<int>& records,
                          const CsvFormat& format, CsvStar star, const ReportProgress& progress,
                          QList<FileFailure>* missingPictures, FileFailure* failure)
{
    CellWriter writer(data, QFileInfo(path).absolutePath(), star);
    QTextEncoder encoder(QTextCodec::codecForName(format.codec), QTextCodec::IgnoreHeader);

    const bool written = writeFileAtomically(
        path,
        [&](QIODevice& file) {
            QString text = headerRows(data.doc, format.separator);
            const auto flush = [&] {
                const QByteArray bytes = encoder.fromUnicode(text);
                text.resize(0);
                return file.write(bytes) == bytes.size();
            };
            for (int row = 0; row < records.size(); ++row) {
                if (const slinedata* record = data.doc.recordAt(records[row]))
                    appendCsvRow(text, writer.cellsOf(*record), format.separator);
                if (text.size() >= kBlockLength && !flush())
                    return false;
                if (!progress(double(row + 1) / records.size()))
                    break;
            }
            return flush();
        },
        FileAccess::Default, failure);
    if (!written) {
        writer.removeCopies();
        return CsvExportResult::NotWritten;
    }
    if (missingPictures)
        *missingPictures = writer.failedCopies();
    return writer.copiedAllPictures() ? CsvExportResult::Written : CsvExportResult::PicturesMissing;
}

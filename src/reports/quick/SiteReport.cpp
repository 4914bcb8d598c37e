#include "reports/quick/SiteReport.h"

#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "database/images/Storage.h"
#include "platform/AtomicFile.h"
#include "platform/ChosenFolder.h"
#include "reports/quick/ItemTable.h"
#include "reports/quick/SitePage.h"
#include "support/Files.h"
#include "support/PictureMetadata.h"
#include "support/Text.h"
#include "views/preview/PreviewTemplate.h"

#include <QBuffer>
#include <QDirIterator>

namespace {

constexpr double kIndexShare = 0.3; // of the progress

// Relative to the site's folder.
const QString kIndexFile = QStringLiteral("index.html");
const QString kItemsFolder = QStringLiteral("items/");
const QString kImagesFolder = QStringLiteral("items/images/");
const QString kNoImageFile = QStringLiteral("items/images/thumb-noimage.png");

const QString kIndexStart =
    QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                   "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">             \r\n"
                   "<html xmlns=\"http://www.w3.org/1999/xhtml\">             \r\n"
                   "<head> <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
                   "<title>%1</title>\r\n"
                   "<style type=\"text/css\">\r\ntd {\r\npadding: 4px 4px 4px 4px; }\r\n"
                   "th {\r\npadding: 4px 4px 4px 4px; } </style></head>\r\n"
                   "<body>\r\n<table rules=\"all\" border=\"1\" align=\"center\"><thead>\r\n"
                   "<tr>%2</tr></thead>\r\n<tbody>");
constexpr char kIndexEnd[] = "\r\n</tbody></table>\r\n</body>\r\n</html>";

// The site's files are the program's own names in a folder that the user chose: see ChosenFolder.
bool writeUtf8TextFile(ChosenFolder& site, const QString& file, const QString& text, FileFailure* failure)
{
    return site.writeFile(file, text.toUtf8(), failure);
}

// What leaves the collection is its own, without what a camera wrote beside it. A picture that is not read is told as
// one that could not be read, not as a copy that could not be written.
bool copyPictureOver(const QString& picture, const PictureRule& rule, ChosenFolder& site, const QString& copy,
                     FileFailure* failure)
{
    const std::optional<QByteArray> bytes = outgoingPicture(picture, rule, failure);
    if (!bytes && failure)
        failure->reading = true;
    return bytes && site.writeFile(copy, *bytes, failure);
}

// Merges, since the target lies in a folder of the user's that may hold anything.
bool copyFolderOver(const QString& source, ChosenFolder& site, const QString& target)
{
    if (!QFileInfo(source).isDir() || folderRelation(source, site.pathOf(target)) == FolderRelation::Nested ||
        !site.makeFolder(target))
        return false;
    for (QDirIterator files(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QString copy = target + file.mid(source.size());
        if (isSameFile(file, site.pathOf(copy)))
            continue;
        const std::optional<QByteArray> bytes = readFile(file);
        if (!bytes || !site.writeFile(copy, *bytes))
            return false;
    }
    return true;
}

QString itemPageFile(const slinedata& record)
{
    return kItemsFolder + "item" + QString::number(record.id) + ".html";
}

QString thumbnailTag(const QString& file)
{
    return "<img src=\"" + file + R"(" hspace="1" vspace="1" />)";
}

class SiteWriter
{
public:
    SiteWriter(const QString& folder, const ItemTable& table, const ReportProgress& progress)
        : m_site(folder),
          m_table(table),
          m_database(*table.database),
          m_progress(progress),
          m_pictures(m_database.guard.pictureRule(m_database.databasePath()))
    {
    }

    [[nodiscard]] SiteResult write(const QString& pageTemplate);

private:
    [[nodiscard]] bool writeIndex(QIODevice& file);
    QString indexRow(int record);
    QString saveThumbnails(int record);
    void saveImage(const QImage& image, const QString& file);
    QString withOwnResources(QString pageTemplate);
    [[nodiscard]] bool writeItemPages(const SitePageTemplate& pageTemplate);
    // Notes a file of the site that is missing, and the first cause.
    void miss(const QString& file, const FileFailure& failure);

    ChosenFolder m_site;
    const ItemTable& m_table;
    const CDataFile& m_database;
    const ReportProgress& m_progress;
    const PictureRule m_pictures; // what may leave the collection, its thumbnails included
    bool m_stopped = false;
    QStringList m_missing;
    FileFailure m_failure;
};

SiteResult SiteWriter::write(const QString& pageTemplate)
{
    SiteResult result;
    const QString pages = m_site.pathOf(kItemsFolder.chopped(1));
    const bool pagesWereThere = holdsEntry(pages);
    if (!m_site.makeFolder(kImagesFolder.chopped(1), &result.failure)) {
        if (!pagesWereThere)
            removeFolderRecursively(pages);
        return result;
    }
    if (const QImage& noImage = m_database.noImage; !noImage.isNull()) {
        constexpr int side = ItemTable::kThumbnailSide;
        saveImage(noImage.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation), kNoImageFile);
    }
    const auto writeRows = [this](QIODevice& file) { return writeIndex(file); };
    if (!m_site.replaceFile(kIndexFile, writeRows, &result.failure)) {
        if (m_stopped)
            return {};
        // Pages without an index are no site: they would only be in the way of the next try.
        if (!pagesWereThere)
            removeFolderRecursively(pages);
        return result;
    }
    result.written = writeItemPages(SitePageTemplate(withOwnResources(pageTemplate), m_database));
    result.missing = m_missing;
    result.failure = m_failure;
    return result;
}

bool SiteWriter::writeIndex(QIODevice& file)
{
    QString header;
    for (const ItemTable::Column& column : m_table.columns)
        header += "<th>" + tableTextHtml(column.caption) + "</th>";
    file.write(kIndexStart.arg(escapeHtml(m_database.doc.docName), header).toUtf8());

    const int count = m_table.records.size();
    for (int row = 0; row < count; ++row) {
        if (!m_progress(kIndexShare * row / count)) {
            m_stopped = true;
            return false;
        }
        if (file.write(indexRow(m_table.records[row]).toUtf8()) < 0)
            return false;
    }
    return file.write(kIndexEnd) > 0;
}

QString SiteWriter::indexRow(int record)
{
    QString row = QStringLiteral("<tr>");
    for (const ItemTable::Column& column : m_table.columns) {
        QString cell = column.showsThumbnails ? saveThumbnails(record) : m_table.cellHtml(record, column);
        if (cell.isEmpty())
            cell = QStringLiteral("&nbsp;");
        if (&column == &m_table.columns.first())
            cell = "<a href=\"" + itemPageFile(*m_database.doc.recordAt(record)) + "\">" + cell + "</a>";
        row += QLatin1String("<td>") + cell + QLatin1String("</td>");
    }
    return row + "</tr>";
}

// Returns the tags that show them. A thumbnail is a copy of its picture: it leaves only with the picture.
QString SiteWriter::saveThumbnails(int record)
{
    const QList<ItemTable::Thumbnail> thumbnails = m_table.thumbnails(record);
    QString html;
    for (int i = 0; i < thumbnails.size(); ++i) {
        const QString file = kImagesFolder + "thumb" + QString::number(record) + QString::number(i) + ".jpg";
        if (QString cause; !m_pictures.isOwn(thumbnails[i].picture, &cause)) {
            miss(file, {thumbnails[i].picture, cause, 0, /*reading*/ true});
            continue;
        }
        saveImage(thumbnails[i].image, file);
        html += thumbnailTag(file);
    }
    return html.isEmpty() ? thumbnailTag(kNoImageFile) : html;
}

// Made anew from the pixels: what a reader found beside them, such as a camera's comment, stays behind.
void SiteWriter::saveImage(const QImage& image, const QString& file)
{
    QBuffer encoded;
    FileFailure failure;
    if (!imageWithoutTexts(image).save(&encoded, qPrintable(QFileInfo(file).suffix())) ||
        !m_site.writeFile(file, encoded.data(), &failure))
        miss(file, failure);
}

void SiteWriter::miss(const QString& file, const FileFailure& failure)
{
    m_missing.append(file);
    if (m_failure.path.isEmpty())
        m_failure = failure;
}

// Copies the files of a user's template into the site, and has the template refer to the copies. When they cannot
// all be copied, the pages refer to the template's own files, and the site is not whole when moved.
QString SiteWriter::withOwnResources(QString pageTemplate)
{
    QString name = m_database.layoutList.value(int(m_database.doc.currentLayout)).templateName;
    if (name == QLatin1String(layoutType::kBuiltInTemplate) || !isPlainFileName(name.remove(QLatin1String(".html"))))
        return pageTemplate;

    const CAppSettings& settings = *m_database.settings;
    const QString files = previewTemplateFolder(settings) + name;
    if (copyFolderOver(files, m_site, kItemsFolder + name))
        pageTemplate.remove(previewTemplateLinkPrefix(settings));
    else if (QFileInfo(files).isDir())
        m_missing.append(kItemsFolder + name + '/');
    return pageTemplate;
}

bool SiteWriter::writeItemPages(const SitePageTemplate& pageTemplate)
{
    const int count = m_table.records.size();
    for (int row = 0; row < count; ++row) {
        if (!m_progress(kIndexShare + (1 - kIndexShare) * row / count))
            return false;
        const slinedata& record = *m_database.doc.recordAt(m_table.records[row]);
        const SitePageTemplate::Page page = pageTemplate.pageOf(record);
        if (FileFailure failure; !writeUtf8TextFile(m_site, itemPageFile(record), page.html, &failure))
            miss(itemPageFile(record), failure);
        for (const QString& path : page.picturePaths) {
            // A picture that the collection itself lacks is no failure of the site.
            const QFileInfo picture(path);
            const QString copy = kImagesFolder + picture.fileName();
            FileFailure failure;
            if (picture.exists() && !m_missing.contains(copy) &&
                !copyPictureOver(path, m_pictures, m_site, copy, &failure))
                miss(copy, failure);
        }
    }
    return m_progress(1);
}

} // namespace

SiteResult writeSite(const QString& folder, const ItemTable& table, const QString& pageTemplate,
                     const ReportProgress& progress)
{
    return SiteWriter(folder, table, progress).write(pageTemplate);
}

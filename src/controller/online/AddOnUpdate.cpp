#include "controller/online/AddOnUpdate.h"

#include "platform/AtomicFile.h"
#include "settings/Services.h"
#include "support/Files.h"
#include "views/preview/PreviewTemplate.h"
#include "web/ParserTools.h"

#include <QDir>

namespace {

constexpr double kParserPercent = 50;
constexpr char kBrowserIdentity[] = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                    "Chrome/52.0.2743.116 Safari/537.36";

// The program runs what it gets here.
constexpr Download::Rules secureRules(int timeoutMs, qint64 largestBytes)
{
    return {timeoutMs, Download::Transport::HttpsOrLoopback, Download::Watch::Whole, largestBytes, kBrowserIdentity};
}

constexpr Download::Rules kIndexRules = secureRules(30'000, 1 << 20);
constexpr Download::Rules kParserRules = secureRules(30'000, 32 << 20);
constexpr Download::Rules kFileRules = secureRules(20'000, 32 << 20);

const QString kParserSuffix = QStringLiteral(".prm");
const QString kPageSuffix = QStringLiteral(".html");

QString indexText(QByteArray body)
{
    return QString::fromUtf8(body.replace('\0', QByteArray()));
}

// The cleaned name, or an empty text for one that does not lead to a place below the folder it is joined to.
QString nameInsideFolder(const QString& name)
{
    const QString clean = QDir::cleanPath(name.trimmed());
    const QStringList parts = clean.split('/');
    return std::all_of(parts.begin(), parts.end(), isPlainFileName) ? clean : QString();
}

struct TemplateIndex {
    QStringList pages;
    QStringList files; // each page, followed by its resources
};

TemplateIndex parseTemplateIndex(const QString& text)
{
    TemplateIndex index;
    for (const QString& entry : text.split("[#]")) {
        const QStringList fields = entry.split("[,]");
        const QString page = nameInsideFolder(fields.first());
        // "...html" is a harmless page, but its resources would go to "..".
        const QString folder = page.endsWith(kPageSuffix) ? nameInsideFolder(page.chopped(kPageSuffix.size())) : "";
        if (folder.isEmpty())
            continue;
        index.pages.append(page);
        index.files.append(page);
        for (const QString& listed : fields.value(1).split("[|]")) {
            if (const QString resource = nameInsideFolder(listed); !resource.isEmpty())
                index.files.append(folder + '/' + resource);
        }
    }
    return index;
}

bool writeWithFolders(const QString& path, const QByteArray& content)
{
    return QDir().mkpath(QFileInfo(path).path()) && writeFileAtomically(path, content);
}

} // namespace

AddOnUpdate::AddOnUpdate(const CAppSettings* settings, bool forced, QObject* parent)
    : QObject(parent), m_settings(settings), m_forced(forced), m_previewFolder(previewTemplateFolder(*settings))
{
}

void AddOnUpdate::start()
{
    request(serviceAddress(Service::ParsersFolder, "index.php"), kIndexRules, &AddOnUpdate::slotRepFinPars);
}

void AddOnUpdate::cancel()
{
    if (!m_download)
        return;
    m_download->disconnect(this);
    std::exchange(m_download, nullptr)->deleteLater();
}

void AddOnUpdate::request(const QString& address, const Download::Rules& rules, Step next)
{
    cancel();
    m_download = new Download(QUrl(address), rules, this);
    connect(m_download, &Download::finished, this, next);
}

void AddOnUpdate::slotRepFinPars(const Download::Body& index)
{
    enum Field { Version = 1, Format, FileName };
    const QStringList offer = indexText(index.value_or(QByteArray())).section("[n]", 0, 0).split("[,]");
    if (offer.size() <= FileName) {
        emit finished();
        return;
    }

    const sParserFile own = CParserTools::loadParserFiles(m_settings, kParserSuffix);
    if (!m_forced && own.version == offer[Version] && own.format == offer[Format])
        return requestTemplateIndex();

    m_percentBeforeFiles = kParserPercent;
    request(serviceAddress(Service::ParsersFolder, offer[FileName].trimmed()), kParserRules,
            &AddOnUpdate::slotLoadParsersList);
    emit progressed(0);
}

void AddOnUpdate::slotLoadParsersList(const Download::Body& parser)
{
    const QString path = CParserTools::userParserFolder(m_settings) + "/parser" + kParserSuffix;
    if (!parser || !Script::isParserFile(*parser) || !writeWithFolders(path, *parser))
        qWarning("The parser file was not updated");
    requestTemplateIndex();
    emit progressed(kParserPercent);
}

void AddOnUpdate::requestTemplateIndex()
{
    request(serviceAddress(Service::LayoutsFolder, "index.php"), kIndexRules, &AddOnUpdate::slotLoadItemTemplates);
}

void AddOnUpdate::slotLoadItemTemplates(const Download::Body& index)
{
    const TemplateIndex offered = parseTemplateIndex(indexText(index.value_or(QByteArray())));
    const auto isWanted = [this](const QString& page) { return m_forced || !QFile::exists(m_previewFolder + page); };
    if (std::none_of(offered.pages.begin(), offered.pages.end(), isWanted)) {
        emit finished();
        return;
    }
    m_files = offered.files;
    requestNextFile();
}

void AddOnUpdate::requestNextFile()
{
    const QString path = QString::fromLatin1(QUrl::toPercentEncoding(m_files[m_filesDone], "/"));
    request(serviceAddress(Service::LayoutsFolder, path), kFileRules, &AddOnUpdate::storeFile);
    emit progressed(m_percentBeforeFiles + (100 - m_percentBeforeFiles) * m_filesDone / m_files.size());
}

void AddOnUpdate::storeFile(const Download::Body& content)
{
    if (!content || content->isEmpty() || !writeWithFolders(m_previewFolder + m_files[m_filesDone], *content))
        m_allStored = false;
    if (++m_filesDone < m_files.size())
        return requestNextFile();

    if (m_forced && m_allStored)
        removeOtherTemplates();
    emit finished();
}

void AddOnUpdate::removeOtherTemplates() const
{
    // The program's own stay: the next start would install them all again, over the server's newer versions.
    QSet<QString> kept;
    for (const QFileInfo& shipped : folderEntries(shippedPreviewTemplateFolder(*m_settings)))
        kept.insert(shipped.fileName());
    for (const QString& file : m_files)
        kept.insert(file.section('/', 0, 0));

    // Any other may be the user's own work, so it goes to the trash or not at all.
    for (const QFileInfo& entry : folderEntries(m_previewFolder)) {
        if (!kept.contains(entry.fileName()) && !QFile::moveToTrash(entry.filePath()))
            qWarning().noquote() << "Cannot remove" << entry.filePath();
    }
}

#include "settings/AppSettings.h"

#include "platform/AtomicFile.h"
#include "platform/UserFolders.h"
#include "settings/Services.h"
#include "settings/SettingsFile.h"
#include "settings/Translation.h"
#include "support/DatabaseNames.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <utility>

namespace {

QString withForwardSlashes(QString path)
{
    return path.replace('\\', '/');
}

QString asFolderPath(const QString& folder)
{
    const QString path = withForwardSlashes(folder);
    return path.endsWith('/') ? path : path + '/';
}

bool appendOnce(QStringList& paths, const QString& path)
{
    if (paths.contains(path, Qt::CaseInsensitive))
        return false;
    paths.append(path);
    return true;
}

} // namespace

CAppSettings::CAppSettings(QObject* parent)
    : QObject(parent),
      dataFolder(QCoreApplication::applicationDirPath() + "/kzdata/"),
      templatesFolder(dataFolder + "templates/"),
      imagesFolder(dataFolder + "images/"),
      appstyle(new CAppStyle(dataFolder)),
      backupFolder(defaultBackupFolder()),
      lastUpdateCheck(QDateTime::currentDateTime().addYears(-1))
{
    loadLanguageList();
}

CAppSettings::~CAppSettings()
{
    delete appstyle;
}

void CAppSettings::loadLanguageList()
{
    const QString folder = dataFolder + "languages/";
    QFile file(folder + "lang.cfg");
    qDebug() << "path lang: " << file.fileName();
    if (!file.open(QIODevice::ReadOnly))
        return;

    languageNames.clear();
    languageFiles.clear();
    QTextStream stream(&file);
    // Not the locale's encoding: the list is the same file for every user.
    stream.setCodec("UTF-8");
    for (QString line; stream.readLineInto(&line);) {
        const QStringList parts = line.split(',');
        if (parts.size() == 2) {
            languageNames.append(parts[0]);
            languageFiles.append(folder + parts[1]);
        }
    }
}

void CAppSettings::setBackupFolder(const QString& folder)
{
    backupFolder = folder.trimmed().isEmpty() ? defaultBackupFolder() : asFolderPath(folder);
}

void CAppSettings::loadSettings()
{
    knownDatabases.clear();
    if (const std::optional<QByteArray> bytes = readFile(getSettingsFile())) {
        firstRun = false;
        decodeSettings(*bytes, *this);
    }

    setBackupFolder(backupFolder);
    for (const QString& path : std::exchange(knownDatabases, {}))
        appendOnce(knownDatabases, withForwardSlashes(path));

    appstyle->selectScheme(0);
    if (const int index = languageNames.lastIndexOf(language); index >= 0)
        loadTranslation(languageFiles.at(index));
}

bool CAppSettings::saveSettings(FileFailure* failure)
{
    const QString path = getSettingsFile();
    const bool exists = QFile::exists(path);
    qDebug() << "f.exists()  " << exists;
    if (!exists)
        firstRun = true;

    // For the owner only, because the file holds the cloud token.
    if (!QDir().mkpath(getSettingsFolder())) {
        qWarning() << "Cannot make the folder of" << path;
        if (failure)
            *failure = {getSettingsFolder(), {}};
        return false;
    }
    return writeFileAtomically(path, encodeSettings(*this), FileAccess::OwnerOnly, failure);
}

QString CAppSettings::getSettingsFolder() const
{
    if (localDataPath.isEmpty())
        localDataPath = getLocalDataPath();
    return localDataPath;
}

QString CAppSettings::getSettingsFile() const
{
    return QDir(getSettingsFolder()).filePath("kzset.cfg");
}

QString CAppSettings::getDocsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Bravik CuratorixSuite Docs/";
}

void CAppSettings::addKnownDatabase(const QString& path, bool save)
{
    const QString file = withForwardSlashes(path);
    if (!QFileInfo(file).isDir() && appendOnce(knownDatabases, file) && save)
        std::ignore = saveSettings(); // logged; the list goes along with the next save that works
}

void CAppSettings::removeKnownDatabase(const QString& path)
{
    knownDatabases.removeOne(path);
    std::ignore = saveSettings(); // logged; the list goes along with the next save that works
}

void CAppSettings::scanFolderForDatabases(const QString& folder)
{
    const QString prefix = asFolderPath(folder);
    QStringList names =
        QDir(prefix).entryList(QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::NoSort);
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const QString& name) { return !isDatabaseFileName(name); }),
        names.end());

    // A database may lie in a folder of its own name. The database manager drops the paths that lead nowhere.
    for (const QString& name : names)
        addKnownDatabase(prefix + name + '/' + name, false);
    for (const QString& name : names)
        addKnownDatabase(prefix + name, false);
}

QString CAppSettings::getUpdateCheckUrl()
{
    return serviceAddress(Service::UpdateCheck);
}

QString CAppSettings::getInstallerUrl()
{
    return serviceAddress(Service::Installer);
}

#include "platform/UserFolders.h"

#include "support/Files.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr char kProgramFolder[] = "/BravikKZ/";

QString makePrivateFolder(const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

QString getLocalDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString getUserDataFolder()
{
    return getLocalDataPath() + kProgramFolder;
}

QString getTempFolder()
{
    // Not below the system's temporary folder, where another user could claim the name first.
    static const QString folder = makePrivateFolder(
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + kProgramFolder + "kztemp-files");
    return folder;
}

void clearTempFolder()
{
    removeFilesInFolder(makePrivateFolder(getTempFolder()));
}

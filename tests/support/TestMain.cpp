#include "support/TestMain.h"

#include <QDir>

#include <unistd.h>

namespace {

struct Folder {
    const char* variable;
    const char* path;
};

constexpr Folder kFolders[] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_CACHE_HOME", "home/.cache"},
    {"XDG_RUNTIME_DIR", "run"},
    {"TMPDIR", "tmp"},
};

} // namespace

TestEnvironment::TestEnvironment() : m_root(QDir::tempPath() + "/kz-test-XXXXXX")
{
    for (const Folder& folder : kFolders) {
        const QString path = m_root.filePath(folder.path);
        if (!m_root.isValid() || !QDir().mkpath(path))
            qFatal("Cannot create the test's own folders");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(folder.variable, QFile::encodeName(path));
    }
    qunsetenv("KZ_SERVICES");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

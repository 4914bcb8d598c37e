#include "support/OpenedUrls.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace {

constexpr const char* kOpener = "xdg-open";

// Writes "$1", the path or the address handed over, as one line of the log beside the script.
constexpr const char* kRecorder = "printf '%s\\n' \"$1\" >>\"$(dirname \"$0\")/handed-over\"\n";

// The system's own opener, not one that a test put first, in a home and data folders without any desktop file or file
// type. Only the display is kept, so that it looks for graphical programs as on a desktop.
QByteArray withoutPrograms()
{
    const QByteArray real =
        QFile::encodeName(QStandardPaths::findExecutable(kOpener, {"/usr/local/bin", "/usr/bin", "/bin"}));
    if (real.isEmpty())
        qWarning("xdg-open is missing: the desktop's refusal is Qt's own");
    return "empty=$(dirname \"$0\")/empty; mkdir -p \"$empty\"\n"
           "exec env -i PATH=/usr/bin:/bin DISPLAY=\"$DISPLAY\" HOME=\"$empty\" XDG_DATA_HOME=\"$empty\" "
           "XDG_DATA_DIRS=\"$empty\" XDG_CONFIG_HOME=\"$empty\" XDG_CONFIG_DIRS=\"$empty\" '" +
           (real.isEmpty() ? QByteArray("false") : real) + "' \"$@\"\n";
}

} // namespace

DesktopOpener::DesktopOpener(const QByteArray& script) : m_searchPath(qgetenv("PATH"))
{
    QFile opener(m_folder.filePath(kOpener));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    QVERIFY(opener.write("#!/bin/sh\n" + script) > 0);
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
    qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_searchPath);
}

DesktopOpener::~DesktopOpener()
{
    qputenv("PATH", m_searchPath);
}

QStringList DesktopOpener::handedOver() const
{
    QFile log(m_folder.filePath("handed-over"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    lines.removeLast();
    return lines;
}

OpenedUrls::OpenedUrls() : DesktopOpener(kRecorder) {}

QStringList OpenedUrls::urls() const
{
    QStringList urls;
    for (const QString& line : handedOver())
        urls.append(QDir::isAbsolutePath(line) ? QUrl::fromLocalFile(line).toString(QUrl::FullyEncoded) : line);
    return urls;
}

OpenedFiles::OpenedFiles() : DesktopOpener(kRecorder) {}

RefusingDesktop::RefusingDesktop(Refusal refusal)
    : DesktopOpener(refusal == NoProgram ? withoutPrograms()
                                         : QByteArray("echo \"gio: $1: Failed to execute child process\" >&2\n"
                                                      "exit 1\n"))
{
}

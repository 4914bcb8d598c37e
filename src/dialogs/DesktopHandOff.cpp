#include "dialogs/DesktopHandOff.h"

#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// What could not be opened, and how the user can find it.
QString refusalText(const QUrl& url)
{
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        const char* what =
            QFileInfo(path).isDir() ? "No program could open this folder:" : "No program could open this file:";
        return translateText(what) + '\n' + QDir::toNativeSeparators(path);
    }
    if (url.scheme() == QLatin1String("mailto"))
        return translateText("No e-mail program could write to this address:") + '\n' + url.path();
    return translateText("No program could open this address:") + '\n' + url.toString();
}

} // namespace

bool openOnDesktop(const QUrl& url, CAppSettings* settings, QWidget* parent)
{
    if (QDesktopServices::openUrl(url))
        return true;
    qWarning() << "The desktop did not open" << url;
    showInfoMessage(translateText("Warning"), refusalText(url), settings, parent);
    return false;
}

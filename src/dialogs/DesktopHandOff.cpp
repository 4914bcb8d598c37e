#include "dialogs/DesktopHandOff.h"

#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// The desktop's own opener, which finds the program for a file or an address as the file manager would.
constexpr const char* kOpener = "xdg-open";
// An opener that has not ended by then has started a program that keeps it waiting, a browser for instance.
constexpr int kHandOverMs = 3000;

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

// Runs the opener on `url` and waits for its verdict, at most kHandOverMs.
bool handToOpener(const QString& opener, const QUrl& url)
{
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process.get(), qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(process.get(), &QProcess::errorOccurred, &loop, &QEventLoop::quit);

    // A path rather than a file address, which every opener reads without decoding.
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    patience.start(kHandOverMs);
    if (process->state() != QProcess::NotRunning)
        loop.exec();

    if (process->state() != QProcess::NotRunning) {
        // Let go: a process object kills its program when it is destroyed, and this opener may be the parent of
        // the user's browser. It deletes itself when the opener ends; one still running at the exit is left alone.
        QProcess* handedOver = process.release();
        QObject::connect(handedOver, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), handedOver,
                         &QObject::deleteLater);
        QObject::connect(handedOver, &QProcess::readyReadStandardError, handedOver,
                         [handedOver] { handedOver->readAllStandardError(); });
        return true;
    }
    if (process->error() == QProcess::FailedToStart) {
        qWarning() << "The desktop's opener did not start:" << process->errorString();
        return false;
    }
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
        // Its last line gives the reason ("no method available for opening ...").
        const QList<QByteArray> said = process->readAllStandardError().trimmed().split('\n');
        qWarning() << "The desktop's opener ended with" << process->exitCode() << "on" << url << said.last();
        return false;
    }
    return true;
}

} // namespace

bool openOnDesktop(const QUrl& url, CAppSettings* settings, QWidget* parent)
{
    // Without a scheme it is no address, and the opener could take it for one of its options.
    const bool isAddress = url.isValid() && !url.scheme().isEmpty();
    const QString opener = QStandardPaths::findExecutable(kOpener);
    if (isAddress && (opener.isEmpty() ? QDesktopServices::openUrl(url) : handToOpener(opener, url)))
        return true;
    qWarning() << "The desktop did not open" << url;
    showInfoMessage(translateText("Warning"), refusalText(url), settings, parent);
    return false;
}

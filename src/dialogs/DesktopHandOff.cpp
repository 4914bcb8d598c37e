#include "dialogs/DesktopHandOff.h"

#include "dialogs/MessageBoxes.h"
#include "platform/ChildProcess.h"
#include "settings/Translation.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <utility>

namespace {

// The desktop's own opener, which finds the program for a file or an address as the file manager would.
constexpr const char* kOpener = "xdg-open";
// An opener that has not ended by then has started a program that keeps it waiting, a browser for instance.
constexpr int kHandOverMs = 3000;

// What could not be opened, and how the user can find it. `written` says first what was written there.
QString refusalText(const QUrl& url, const QString& written)
{
    if (url.isLocalFile() && !written.isEmpty())
        return written + '\n' + QDir::toNativeSeparators(url.toLocalFile()) + '\n' +
               translateText("No program could open this file.");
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

// Who is told of a refusal.
struct Asker {
    QPointer<QWidget> window;
    bool askedFromWindow; // so that a window that has closed is told apart from none
    CAppSettings* settings;
    QString written; // what a command has just written at the file handed over, translated

    [[nodiscard]] bool isGone() const { return askedFromWindow && !window; }
};

void tellRefused(const QUrl& url, const Asker& asker)
{
    qWarning() << "The desktop did not open" << url;
    if (!asker.isGone())
        showInfoMessage(translateText("Warning"), refusalText(url, asker.written), asker.settings, asker.window);
}

void handOver(const QList<QUrl>& urls, const Asker& asker);

// Starts the opener on the first of `urls` and returns; the rest follow once it has been handed over.
void startOpener(const QString& opener, const QList<QUrl>& urls, const Asker& asker)
{
    const QUrl url = urls.first();
    const QList<QUrl> rest = urls.mid(1);

    // Owned by no window: a closed window must not end what the desktop was handed. It deletes itself when the
    // opener ends; one still running when the program exits is left alone, since deleting it would end it.
    auto* process = new PlainChildProcess;
    // What the opener leaves running, as openers that stay in the background do, would otherwise hold a pipe of
    // ours, and die of its first warning once nobody reads it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    auto* patience = new QTimer(process);
    patience->setSingleShot(true);
    auto decided = std::make_shared<bool>(false);
    const auto decide = [decided] { return !std::exchange(*decided, true); };

    QObject::connect(patience, &QTimer::timeout, process, [rest, asker, decide] {
        if (decide())
            handOver(rest, asker);
    });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [process, url, rest, asker, decide](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         const bool failed = status != QProcess::NormalExit || code != 0;
                         if (!decide()) {
                             // The program that it started may have failed on its own; the user sees that one.
                             if (failed)
                                 qWarning() << "The desktop's opener ended with" << code << "on" << url
                                            << "once it had handed it over";
                             return;
                         }
                         if (!failed) {
                             handOver(rest, asker);
                             return;
                         }
                         qWarning() << "The desktop's opener ended with" << code << "on" << url;
                         tellRefused(url, asker);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, url, asker, decide](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         qWarning() << "The desktop's opener did not start:" << process->errorString();
                         if (decide())
                             tellRefused(url, asker);
                     });

    // A path rather than a file address, which every opener reads without decoding.
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    patience->start(kHandOverMs);
}

void handOver(const QList<QUrl>& urls, const Asker& asker)
{
    if (urls.isEmpty() || asker.isGone())
        return;
    const QUrl& url = urls.first();
    // Without a scheme it is no address, and the opener could take it for one of its options.
    if (!url.isValid() || url.scheme().isEmpty()) {
        tellRefused(url, asker);
        return;
    }
    if (const QString opener = QStandardPaths::findExecutable(kOpener); !opener.isEmpty()) {
        startOpener(opener, urls, asker);
        return;
    }
    if (!QDesktopServices::openUrl(url)) {
        tellRefused(url, asker);
        return;
    }
    handOver(urls.mid(1), asker);
}

} // namespace

void openOnDesktop(const QUrl& url, CAppSettings* settings, QWidget* parent)
{
    openOnDesktop(QList<QUrl>{url}, settings, parent);
}

void openOnDesktop(const QList<QUrl>& urls, CAppSettings* settings, QWidget* parent)
{
    handOver(urls, {parent, parent != nullptr, settings, {}});
}

void openWrittenFile(const QString& path, const QString& written, CAppSettings* settings, QWidget* parent)
{
    handOver({QUrl::fromLocalFile(path)}, {parent, parent != nullptr, settings, written});
}

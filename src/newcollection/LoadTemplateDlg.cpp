#include "newcollection/LoadTemplateDlg.h"

#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "newcollection/CollectionTemplate.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "support/Text.h"
#include "web/Download.h"
#include "widgets/Styling.h"

#include <QScreen>
#include <QShortcut>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr QSize kWindowSize(1000, 820);
constexpr QSize kMinimumSize(800, 570);
constexpr int kRoomForFrame = 60;
constexpr int kPageTimeoutMs = 30'000;
constexpr char kLoadingText[] = "Loading Page...";

// A template holds formulas, which the program runs.
constexpr Download::Rules kPictureRules{10'000, Download::Transport::HttpsOrLoopback};
constexpr Download::Rules kDatabaseRules{30'000, Download::Transport::HttpsOrLoopback, Download::Watch::Stall};

const QLatin1String kTemplateMark(".kz?");

// Nothing, too, once the user has cancelled.
Download::Body fetch(const QUrl& url, const Download::Rules& rules, const CProgressDialog& progress)
{
    if (progress.wasCanceled())
        return std::nullopt;
    Download download(url, rules);
    QObject::connect(&progress, &CProgressDialog::canceled, &download, &Download::abort);
    return download.wait();
}

QString pictureName(const QString& entry)
{
    const QString path = QUrl::fromPercentEncoding(entry.toLatin1());
    return path.mid(path.indexOf("/img", 0, Qt::CaseInsensitive) + 1);
}

} // namespace

bool LinkWebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool)
{
    if (type != NavigationTypeLinkClicked)
        return true;
    emit linkClicked(url);
    return false;
}

CLoadTemplateDlg::CLoadTemplateDlg(sCollectionTemplate* collectionTemplate, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), view(new QWebEngineView(this)), m_template(collectionTemplate)
{
    const QSize room = screen()->availableSize() - QSize(0, kRoomForFrame);
    setUpWindow(translateText("Load Template"), kWindowSize.boundedTo(room), Sizing::Resizable);
    // The page scrolls in the view, which takes the window whatever its size: only the window grows.
    scaleFixedLayout();
    window->setMinimumSize(kMinimumSize.boundedTo(roomOnScreen(this)));

    // The web view keeps the key to itself.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &CLoadTemplateDlg::closeWindow);

    auto* page = new LinkWebEnginePage(view);
    view->setPage(page);
    page->setZoomFactor(textScaleOf(this, settings));
    for (const auto attribute :
         {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::PluginsEnabled,
          QWebEngineSettings::JavascriptCanOpenWindows, QWebEngineSettings::JavascriptCanAccessClipboard})
        page->settings()->setAttribute(attribute, false);
    // Queued, because the engine must not be entered again from inside its question.
    connect(page, &LinkWebEnginePage::linkClicked, this, &CLoadTemplateDlg::loadPage, Qt::QueuedConnection);

    // The text stays until the server answers; loading both at once would never show it.
    connect(
        view, &QWebEngineView::loadFinished, this,
        [this] {
            disconnect(view, &QWebEngineView::loadFinished, this, nullptr);
            watchPageLoads();
            // Without scripts the engine's own page for an unreachable server is blank. Later failures follow the
            // user's clicks, whose next page may already be on its way.
            connect(view, &QWebEngineView::loadFinished, this, [this](bool loaded) {
                disconnect(view, &QWebEngineView::loadFinished, this, nullptr);
                if (!loaded)
                    showUnreachable();
            });
            view->load(QUrl(serviceAddress(Service::TemplatesPage)));
        },
        Qt::QueuedConnection);
    view->setHtml(escapeHtml(translateText(kLoadingText)));
}

// The engine itself would wait for ever for a server that does not answer.
void CLoadTemplateDlg::watchPageLoads()
{
    pageTimer.setSingleShot(true);
    pageTimer.setInterval(kPageTimeoutMs);
    connect(view, &QWebEngineView::loadStarted, &pageTimer, qOverload<>(&QTimer::start));
    connect(view, &QWebEngineView::loadFinished, &pageTimer, &QTimer::stop);
    connect(&pageTimer, &QTimer::timeout, this, [this] {
        view->stop();
        // A page that lacks only some pictures is still of use.
        view->page()->toPlainText([this](const QString& text) {
            // A page that goes calls this with an empty text.
            if (text == translateText(kLoadingText))
                showUnreachable();
        });
    });
}

void CLoadTemplateDlg::showUnreachable()
{
    view->setHtml(escapeHtml(translateText("Unable to complete request!")));
}

void CLoadTemplateDlg::resizeEvent(QResizeEvent*)
{
    view->setGeometry(rect());
}

void CLoadTemplateDlg::loadPage(const QUrl& url)
{
    // A double click on a template link arrives twice.
    if (downloadStarted || (url.scheme() != "https" && url.scheme() != "http"))
        return;
    const QString address = url.toString(QUrl::FullyEncoded | QUrl::RemoveFragment);
    const int mark = address.indexOf(kTemplateMark, 0, Qt::CaseInsensitive);
    if (mark < 0)
        return view->load(url);

    downloadStarted = true;
    downloadTeplate(url, address.mid(mark + kTemplateMark.size()).split(',', Qt::SkipEmptyParts));
    closeWindow();
}

void CLoadTemplateDlg::downloadTeplate(const QUrl& url, const QStringList& fileList)
{
    CProgressDialog progress(translateText("Loading Template..."), translateText("Cancel"), 0, fileList.size() + 1,
                             window());
    progress.applyStandardLook(settings, CProgressDialog::Cancel::Offered);
    progress.setValue(0);
    progress.show();

    QList<sTemplateImage> images;
    for (const QString& entry : fileList) {
        if (const auto data = fetch(QUrl(serviceAddress(Service::TemplatesPage, entry)), kPictureRules, progress))
            images.append({pictureName(entry), *data});
        progress.setValue(progress.value() + 1);
    }
    const QByteArray database = fetch(url, kDatabaseRules, progress).value_or(QByteArray());
    progress.hide();
    if (progress.wasCanceled())
        return;

    if (isTemplate(database))
        *m_template = {database, images};
    else
        showInfoMessage(translateText("Error"), translateText("Template load ERROR!"), settings, window());
}

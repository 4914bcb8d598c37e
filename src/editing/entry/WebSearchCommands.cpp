#include "editing/entry/WebSearchPage.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/NotAvailable.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Text.h"
#include "views/preview/WView.h"
#include "views/preview/WebPage.h"
#include "web/ShopAddresses.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

namespace {

constexpr int kSearchTimeoutMs = 20'000;
constexpr double kGalleryZoom = 1.13;

QString processingPage(const QString& phrase)
{
    return "<html><body><font size=\"5\">" + escapeHtml(translateText("Processing request") + ": \"" + phrase + '"') +
           "</font></body></html>";
}

} // namespace

void WebSearchPage::connectControls()
{
    connect(eBayButton, &QPushButton::clicked, this, &WebSearchPage::OnEBaySearch);
    connect(amazonButton, &QPushButton::clicked, this, &WebSearchPage::OnAmazonSearch);
    connect(delcampeButton, &QPushButton::clicked, this, &WebSearchPage::OnDelcampe);
    connect(colnectMenu, &QMenu::triggered, this, &WebSearchPage::OnColnect);
    connect(openUrlButton, &QPushButton::clicked, this, &WebSearchPage::OnGoogleSearch);
    connect(backButton, &QAbstractButton::clicked, this, [this] { getWebView()->back(); });
    connect(captureButton, &QAbstractButton::clicked, this,
            [this] { emit viewCaptured(getWebView()->grab().toImage()); });

    pageTimer.setSingleShot(true);
    pageTimer.setInterval(kSearchTimeoutMs);
    connect(&pageTimer, &QTimer::timeout, this, &WebSearchPage::pageTimeout);
}

void WebSearchPage::connectWebView()
{
    connect(m_webView->webPage(), &MyQWebEnginePage::imageClicked, this, [this] { m_pickedForThisItem = true; });
    connect(m_webView, &CWView::imageClicked, this, [this](const QPixmap& picture) {
        if (m_pickedForThisItem)
            emit picturePicked(picture.toImage());
    });
}

void WebSearchPage::OnEBaySearch()
{
    startSearch(ShopSearch::Kind::EBay, Service::EBayCom,
                eBaySearchAddress(Service::EBayCom, queryWords(phraseEdit->text())));
}

void WebSearchPage::OnAmazonSearch()
{
    startSearch(ShopSearch::Kind::Amazon, Service::Amazon,
                serviceAddress(Service::Amazon, "/s?ref=nb_sb_noss&k=" + queryWords(phraseEdit->text())));
}

void WebSearchPage::OnDelcampe()
{
    startSearch(ShopSearch::Kind::Delcampe, Service::Delcampe, delcampeSearchAddress(queryWords(phraseEdit->text())));
}

void WebSearchPage::OnColnect(const QAction* category)
{
    const bool fixed = m_doc.isStampsCollection() || m_doc.isBooksCollection();
    const QString path = "/en/" + (fixed ? "stamps" : category->data().toString()) + "/list/item_name/";
    startSearch(ShopSearch::Kind::Colnect, Service::Colnect,
                serviceAddress(Service::Colnect, path + queryWords(phraseEdit->text())));
}

void WebSearchPage::startSearch(ShopSearch::Kind kind, Service site, const QString& address)
{
    if (queryWords(phraseEdit->text()).isEmpty() || !requireService(site, m_settings, window()))
        return;
    endSearch();
    getWebView()->setRelativeZoom(kGalleryZoom);
    m_webView->setHtml(processingPage(phraseEdit->text()));
    m_webView->setFocus(); // or disabling the pressed button would pass the focus to an editor

    m_search = new ShopSearch(kind, QUrl(address), m_settings->dataFolder, this);
    connect(m_search, &ShopSearch::failed, this, &WebSearchPage::failSearch);
    connect(m_search, &ShopSearch::found, this, [this, kind, address](const QStringList& pictures) {
        endSearch();
        // The catalogue's results make no gallery.
        if (kind == ShopSearch::Kind::Colnect)
            m_webView->setUrl(QUrl(address));
        else
            m_webView->setHtml(galleryHtml(pictures));
    });
    enableSearchButtons(false);
    pageTimer.start();
}

void WebSearchPage::pageTimeout()
{
    const int answer = askYesNoQuestion(translateText("Question"),
                                        translateText("Searching is not completed") + "\r\n" +
                                            translateText("Would you like to terminate search process?"),
                                        m_settings, window());
    if (!m_search) // it ended while the question was open
        return;
    if (answer == CInfoDlg::Accepted)
        failSearch();
    else
        pageTimer.start();
}

void WebSearchPage::failSearch()
{
    endSearch();
    m_webView->setHtml("<html><body>" + escapeHtml(translateText("Unable to complete request!")) + "</body></html>");
}

void WebSearchPage::endSearch()
{
    if (!m_search)
        return;
    m_search->disconnect(this);
    std::exchange(m_search, nullptr)->deleteLater();
    pageTimer.stop();
    enableSearchButtons(true);
}

void WebSearchPage::stop()
{
    endSearch();
    m_pickedForThisItem = false;
}

void WebSearchPage::enableSearchButtons(bool enabled)
{
    for (QPushButton* button : {eBayButton, amazonButton, delcampeButton, openUrlButton})
        button->setEnabled(enabled);
}

void WebSearchPage::OnGoogleSearch()
{
    QString address = addressEdit->text().trimmed();
    if (address.isEmpty()) {
        if (!requireService(Service::SearchEngine, m_settings, window()))
            return;
        address = serviceAddress(Service::SearchEngine);
    }
    static const QRegularExpression scheme("^(https?://|file:///)", QRegularExpression::CaseInsensitiveOption);
    getWebView()->setRelativeZoom(1);
    m_webView->setUrl(QUrl(address.contains(scheme) ? address : "http://" + address));
}

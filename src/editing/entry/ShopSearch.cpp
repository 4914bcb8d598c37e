#include "editing/entry/ShopSearch.h"

#include "database/text/HtmlFilter.h"
#include "support/Files.h"
#include "support/Text.h"
#include "views/preview/WebPage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineScript>

namespace {

constexpr int kMostCells = 30;
constexpr int kCellMultiple = 5;
constexpr int kCellsPerRow = 4;

// By kind: an expression for the picture addresses of a result page.
constexpr const char* kPictureExpressions[] = {
    "attributes('img', 'src').filter(src => src.indexOf('thumbs') > 0)",
    "attributes('img[srcset]', 'src')",
    "attributes('a.img-view[data-item-id][data-zoom]', 'href')",
    "[]",
};

constexpr char kResultScript[] = R"js(
(function () {
    const attributes = (selector, name) => qt.jQuery(selector).map((i, node) => node.getAttribute(name)).get();
    return JSON.stringify({ahrefi: %1});
})();
)js";

QString jQueryScript(const QString& dataFolder)
{
    return QString::fromUtf8(readFile(dataFolder + "jquery/jquery-3.1.0.min.js").value_or(QByteArray())) +
           "\nvar qt = { 'jQuery': jQuery.noConflict(true) };\n\n";
}

// A page that nobody sees must not speak to the user.
class SilentPage : public CWebPage
{
public:
    explicit SilentPage(QObject* parent) : CWebPage(parent) { setAudioMuted(true); }

protected:
    void javaScriptAlert(const QUrl&, const QString& message) override { qDebug() << "Page alert:" << message; }
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
};

} // namespace

ShopSearch::ShopSearch(Kind kind, const QUrl& address, const QString& dataFolder, QObject* parent)
    : QObject(parent), m_kind(kind), m_dataFolder(dataFolder), m_page(new SilentPage(this))
{
    connect(m_page, &QWebEnginePage::loadFinished, this, &ShopSearch::pageFinished);
    m_page->load(address);
}

// A page that goes still calls the handler of a pending script.
ShopSearch::~ShopSearch()
{
    blockSignals(true);
    m_page->disconnect(this);
    delete m_page;
}

void ShopSearch::pageFinished(bool ok)
{
    m_page->disconnect(this);
    if (!ok) {
        emit failed();
        return;
    }
    // In a world of their own, where the page's scripts neither see nor disturb them.
    m_page->runJavaScript(jQueryScript(m_dataFolder), QWebEngineScript::ApplicationWorld);
    m_page->runJavaScript(QString(kResultScript).arg(kPictureExpressions[int(m_kind)]),
                          QWebEngineScript::ApplicationWorld, [this](const QVariant& reply) { readResults(reply); });
}

void ShopSearch::readResults(const QVariant& reply)
{
    const QJsonObject lists = QJsonDocument::fromJson(reply.toString().toUtf8()).object();
    QStringList pictures;
    for (const QString& written : lists["ahrefi"].toVariant().toStringList()) {
        const bool isComplete = isWebPictureAddress(written) || written.isEmpty();
        const QString address = isComplete ? written : m_page->url().resolved(written).toString(QUrl::FullyEncoded);
        if (isWebPictureAddress(address))
            pictures.append(address);
    }
    emit found(pictures);
}

QString galleryHtml(const QStringList& pictures)
{
    const int cells = qMin((pictures.size() + kCellMultiple - 1) / kCellMultiple * kCellMultiple, kMostCells);
    QString html = R"(<html><body oncontextmenu="return false;"><table>)";
    for (int cell = 0; cell < cells; ++cell) {
        if (cell % kCellsPerRow == 0)
            html += cell == 0 ? "<tr>" : "</tr><tr>";
        html += R"(<td width="140px" align="center">)";
        if (cell < pictures.size()) {
            html += R"(<img class="img  img_click_really_catch" width="220px" src=")" + escapeHtml(pictures[cell]) +
                    R"(" alt="Item image" i="i" itemprop="image"><br>)";
        }
        html += "</td>";
    }
    return html + (cells > 0 ? "</tr>" : "") + "</table></body></html>";
}

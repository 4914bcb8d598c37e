#include "views/preview/WebPage.h"

#include "database/text/HtmlFilter.h"
#include "dialogs/DesktopHandOff.h"
#include "platform/FreedMemory.h"
#include "support/Diagnostics.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineScript>

#include <utility>

namespace {

// The engine loads HTML as a percent-encoded address, and refuses an address of 2 MB.
constexpr int kLargestHtmlBytes = 600'000;

QString writingScript(const QString& html)
{
    const QByteArray arguments = QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact);
    return "document.open(); document.write(..." + QString::fromUtf8(arguments) + "); document.close();";
}

} // namespace

MyQWebEnginePage::MyQWebEnginePage(QObject* parent) : CWebPage(parent)
{
    connect(this, &QWebEnginePage::loadFinished, this, &MyQWebEnginePage::finishLoading);
}

void MyQWebEnginePage::setHtml(const QString& html, const QUrl& base)
{
    m_htmlRequested = true;
    m_oversizedHtml = html.toUtf8().size() > kLargestHtmlBytes ? html : QString();
    CWebPage::setHtml(m_oversizedHtml.isEmpty() ? html : QStringLiteral("<html></html>"),
                      base.isEmpty() ? QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + '/') : base);
}

bool MyQWebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return true;
    // A link clicked before the script listens.
    if (openLinks && type == NavigationTypeLinkClicked && m_content != Content::Foreign) {
        openLink(url.toString(QUrl::FullyEncoded));
        return false;
    }
    // No page can send the main frame to a data address by itself, so one in the history is ours too.
    m_htmlRequested = (m_htmlRequested || type == NavigationTypeBackForward) && url.scheme() == QLatin1String("data");
    m_content = m_htmlRequested ? Content::OwnLoading : Content::Foreign;
    return true;
}

void MyQWebEnginePage::finishLoading(bool ok)
{
    // A load that the next one cut short ends without `ok`.
    if (!ok || m_content == Content::Foreign)
        return;
    m_content = Content::Own;
    if (!m_oversizedHtml.isEmpty()) {
        runJavaScript(writingScript(std::exchange(m_oversizedHtml, {})));
        // The copies that the script was made of are many megabytes, freed long after a closed window gave back what
        // it had freed: the page of an item with a million tags would keep a hundred of them.
        returnFreedMemoryWhenIdle();
    }
    runJavaScript(clickReportScript(imageClickMode, openLinks), QWebEngineScript::ApplicationWorld);
    emit htmlSetted();
}

void MyQWebEnginePage::openLink(const QString& address)
{
    if (isLinkAddress(address))
        openOnDesktop(QUrl(address), settings, view());
}

void MyQWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                                const QString&)
{
    debugMessage(message);
    if (m_content != Content::Own)
        return;
    if (const auto address = parseLinkClick(message); address && openLinks)
        openLink(*address);
    else if (const auto click = parseImageClick(message, imageClickMode, splitImageDomain))
        emit imageClicked(click->host, click->source);
}

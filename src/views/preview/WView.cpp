#include "views/preview/WView.h"

#include "database/text/HtmlFilter.h"
#include "views/preview/WebPage.h"
#include "web/Script.h"

namespace {

QPixmap loadWebPicture(const QString& address)
{
    return isWebPictureAddress(address) ? Script::getImagePixmap(address) : QPixmap();
}

} // namespace

CWView::CWView(QWidget* parent) : QWebEngineView(parent) {}

void CWView::ensurePage()
{
    if (!m_page)
        setWebPage(new MyQWebEnginePage(this));
}

void CWView::setWebPage(MyQWebEnginePage* page)
{
    if (m_page)
        disconnect(m_page, &MyQWebEnginePage::imageClicked, this, &CWView::emitImageClicked);
    m_page = page;
    setPage(page);
    if (!page)
        return;
    page->splitImageDomain = false;
    // Queued, because a download waits in an event loop, which must not run inside a call from the engine.
    connect(page, &MyQWebEnginePage::imageClicked, this, &CWView::emitImageClicked, Qt::QueuedConnection);
}

MyQWebEnginePage* CWView::webPage() const
{
    return m_page;
}

void CWView::setHtml(const QString& html)
{
    ensurePage();
    m_page->setHtml(html);
}

void CWView::setUrl(const QUrl& url)
{
    ensurePage();
    m_page->setUrl(url);
}

void CWView::emitImageClicked(const QString& host, const QString& path)
{
    const QPointer<CWView> alive(this);
    QPixmap picture = loadWebPicture(path);
    if (picture.isNull() && !isWebPictureAddress(path))
        picture = loadWebPicture(host.endsWith('/') ? host + path : host + '/' + path);
    if (alive)
        emit imageClicked(picture);
}

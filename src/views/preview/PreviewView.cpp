#include "views/preview/PreviewView.h"

#include "views/preview/WebPage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebEngineScript>
#include <QWebEngineSettings>

namespace {

constexpr QPointF kOutside(-10, -10);

// Every item is loaded on the same base address, which the engine takes for a reload of one page and so would open
// each item at the scroll offset of the one before.
constexpr char kStartAtTopScript[] = "history.scrollRestoration = 'manual';";

} // namespace

CPreviewView::CPreviewView(QWidget* parent) : QWebEngineView(parent), m_page(new MyQWebEnginePage(this))
{
    setPage(m_page);
    setMouseTracking(true);
    // Either would let the user lead the view away from the item.
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    settings()->setFontFamily(QWebEngineSettings::StandardFont, QStringLiteral("Arial"));

    connect(m_page, &MyQWebEnginePage::imageClicked, this, &CPreviewView::imageClicked);
    connect(m_page, &MyQWebEnginePage::htmlSetted, this, [this] {
        m_page->runJavaScript(QString::fromLatin1(kStartAtTopScript), QWebEngineScript::ApplicationWorld);
    });
}

void CPreviewView::setHtml(const QString& html, const QUrl& base)
{
    m_page->setHtml(html, base);
}

void CPreviewView::setHtml(const QString& html, const QUrl& base, int mode)
{
    setImageClickMode(mode);
    setHtml(html, base);
}

void CPreviewView::setImageClickMode(int mode)
{
    m_page->setImageClickMode(mode);
}

void CPreviewView::setSplitImageDomain(bool split)
{
    m_page->splitImageDomain = split;
}

void CPreviewView::setOpenLinks(bool open, CAppSettings* settings)
{
    m_page->openLinks = open;
    m_page->settings = settings;
}

void CPreviewView::leaveEvent(QEvent* event)
{
    QWebEngineView::leaveEvent(event);
    leaveEvent();
}

void CPreviewView::leaveEvent()
{
    // The proxy is the widget into which the engine renders.
    if (QWidget* canvas = focusProxy()) {
        QCoreApplication::postEvent(
            canvas, new QMouseEvent(QEvent::MouseMove, kOutside, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    }
}

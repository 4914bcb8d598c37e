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

// The places of the pictures in sight, in the page's pixels, as left, top, width and height.
constexpr char kPicturesScript[] = R"(Array.from(document.images).map(function (image) {
    var r = image.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; }))";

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
    connect(m_page, &QWebEnginePage::loadFinished, this, &CPreviewView::measurePictures);
    connect(m_page, &QWebEnginePage::scrollPositionChanged, this, &CPreviewView::measurePictures);
    connect(m_page, &QWebEnginePage::contentsSizeChanged, this, &CPreviewView::measurePictures);
}

void CPreviewView::resizeEvent(QResizeEvent* event)
{
    QWebEngineView::resizeEvent(event);
    measurePictures(); // the page flows anew in another width
}

void CPreviewView::measurePictures()
{
    m_page->runJavaScript(QString::fromLatin1(kPicturesScript), QWebEngineScript::ApplicationWorld,
                          [pictures = m_pictures, zoom = zoomFactor()](const QVariant& found) {
                              pictures->clear();
                              for (const QVariant& place : found.toList()) {
                                  const QVariantList edges = place.toList();
                                  if (edges.size() == 4) {
                                      pictures->append(QRectF(edges[0].toDouble() * zoom, edges[1].toDouble() * zoom,
                                                              edges[2].toDouble() * zoom, edges[3].toDouble() * zoom)
                                                           .toAlignedRect());
                                  }
                              }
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

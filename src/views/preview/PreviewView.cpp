#include "views/preview/PreviewView.h"

#include "views/preview/WebPage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWebEngineScript>
#include <QWebEngineSettings>

namespace {

constexpr QPointF kOutside(-10, -10);

// The scroll height alone is never less than the view's, which then could not shrink after a long item.
constexpr char kHeightScript[] = R"js(
(function () {
    if (!document.body)
        return 0;
    const boxes = [document.documentElement, document.body];
    const heights = boxes.map(box => box.style.height);
    boxes.forEach(box => box.style.height = 'auto');
    const isQuirky = document.compatMode === 'BackCompat';
    const range = document.createRange();
    range.selectNodeContents(document.body);
    const height = isQuirky ? range.getBoundingClientRect().bottom
                            : Math.max(document.documentElement.offsetHeight, document.body.scrollHeight);
    boxes.forEach((box, i) => box.style.height = heights[i]);
    return Math.ceil(height);
})();
)js";

constexpr char kHoverTopScript[] = "document.querySelectorAll('img[data-need_top_margin_when_scroll_perview]')"
                                   ".forEach(picture => picture.parentElement.style.top = '%1px');";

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
    connect(m_page, &MyQWebEnginePage::htmlSetted, this, &CPreviewView::pleaseUpdateMySize);
    connect(m_page, &QWebEnginePage::contentsSizeChanged, this, &CPreviewView::refitAfterReflow);
}

void CPreviewView::setHtml(const QString& html, const QUrl& base)
{
    m_contentsWidth = 0;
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

void CPreviewView::resizeMinHeigh(QSize size)
{
    m_minimumHeight = qMax(0, size.height());
    resize(size.width(), qMax(height(), m_minimumHeight));
    fitHeight();
}

void CPreviewView::fitHeight()
{
    // The engine also answers, with nothing, while the page is being destroyed.
    m_page->runJavaScript(QString::fromLatin1(kHeightScript), QWebEngineScript::ApplicationWorld,
                          [view = QPointer(this)](const QVariant& height) {
                              if (view && height.isValid())
                                  view->resize(view->width(), qMax(height.toInt(), view->m_minimumHeight));
                          });
}

// The page takes a new width later than the view. A new height is not answered: a page that is always a little taller
// than its view would grow for ever.
void CPreviewView::refitAfterReflow(const QSizeF& contents)
{
    if (qFuzzyCompare(contents.width(), m_contentsWidth))
        return;
    m_contentsWidth = contents.width();
    fitHeight();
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

void CPreviewView::previewAbsoluteImagesUpdateMarginTop(int value)
{
    m_page->runJavaScript(QString::fromLatin1(kHoverTopScript).arg(value), QWebEngineScript::ApplicationWorld);
}

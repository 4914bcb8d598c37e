#include "structure/editor/TEPage.h"

#include "database/model/TileGeometry.h"
#include "settings/FieldStyle.h"
#include "structure/editor/SampleEditors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGridColor(180, 180, 180);
const QColor kSelectedColor(255, 50, 50);
const QColor kValueCaptionColor(50, 50, 255);
const QColor kValueCaptionGround(220, 220, 255, 200);
constexpr int kCaptionHeight = 16;
constexpr int kCaptionFontPixels = 12; // the program's own font is too tall for the label
constexpr int kCaptionPadding = 4;
constexpr int kHandleSize = 8;
constexpr int kSmallestLength = 2 * kTileGridStep;

// Where a handle lies along one axis of its tile, in half lengths.
enum Side { Start = 0, Middle = 1, End = 2 };

struct HandleKind {
    Side across;
    Side down;
    Qt::CursorShape cursor;
};
constexpr HandleKind kHandleKinds[CTEPageItemHandle::kCount] = {
    {Start, Start, Qt::SizeFDiagCursor}, {Middle, Start, Qt::SizeVerCursor}, {End, Start, Qt::SizeBDiagCursor},
    {End, Middle, Qt::SizeHorCursor},    {End, End, Qt::SizeFDiagCursor},    {Middle, End, Qt::SizeVerCursor},
    {Start, End, Qt::SizeBDiagCursor},   {Start, Middle, Qt::SizeHorCursor},
};

int snapped(int length, int step)
{
    return length / step * step;
}

// A pointer this near to the far edge of the canvas, two handles wide, moves no handle.
bool isInDeadMargin(Side side, int pointer, int canvasLength, int handleSize)
{
    const int deadMargin = 2 * handleSize;
    return (side == Start && pointer > canvasLength - deadMargin) || (side == End && pointer < deadMargin);
}

int draggedLength(Side side, int length, int shift, double zoom, int step)
{
    const int smallest = qRound(kSmallestLength * zoom);
    return qMax(side == Middle ? length : snapped(side == End ? length + shift : length - shift, step), smallest);
}

// A tile outside the editor's canvas, as the field dialog's picture, is at the plain size.
double zoomOf(const QWidget* canvas)
{
    const auto* page = qobject_cast<const CTEPage*>(canvas);
    return page ? page->zoom() : 1.0;
}

} // namespace

QRect CTEPage::shownRect(const QRect& stored) const
{
    return {shown(stored.x()), shown(stored.y()), shown(stored.width()), shown(stored.height())};
}

// The canvas's places lie on its grid, so that they come back whole.
QRect CTEPage::storedRect(const QRect& onCanvas) const
{
    const auto stored = [this](int length) { return qRound(length / m_zoom); };
    return {stored(onCanvas.x()), stored(onCanvas.y()), stored(onCanvas.width()), stored(onCanvas.height())};
}

void CTEPage::paintEvent(QPaintEvent* event)
{
    const int step = gridStep();
    const QRect area = event->rect() & QRect(0, 0, snapped(width(), step) + 1, snapped(height(), step) + 1);
    QPainter painter(this);
    painter.setPen(kGridColor);
    for (int x = snapped(area.left(), step); x <= area.right(); x += step)
        painter.drawLine(x, area.top(), x, area.bottom());
    for (int y = snapped(area.top(), step); y <= area.bottom(); y += step)
        painter.drawLine(area.left(), y, area.right(), y);
}

CTEPageItemHandle::CTEPageItemHandle(CTEPageItem* item, int index)
    : QWidget(item->parentWidget()), m_item(item), m_index(index)
{
    const int size = qRound(kHandleSize * zoomOf(parentWidget()));
    setFixedSize(size, size);
    setCursor(kHandleKinds[index].cursor);
    hide();
}

void CTEPageItemHandle::followItem()
{
    const HandleKind& kind = kHandleKinds[m_index];
    move(m_item->x() + m_item->width() * kind.across / 2 - width() / 2,
         m_item->y() + m_item->height() * kind.down / 2 - height() / 2);
}

void CTEPageItemHandle::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = parentWidget()->mapFromGlobal(event->globalPos());
        m_startGeometry = m_item->geometry();
    }
}

void CTEPageItemHandle::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void CTEPageItemHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    const HandleKind& kind = kHandleKinds[m_index];
    const QSize canvas = parentWidget()->size();
    const QPoint pointer = parentWidget()->mapFromGlobal(event->globalPos());
    const QPoint point(qBound(0, pointer.x(), canvas.width()), qBound(0, pointer.y(), canvas.height()));
    if (isInDeadMargin(kind.across, point.x(), canvas.width(), width()) ||
        isInDeadMargin(kind.down, point.y(), canvas.height(), height()))
        return;

    const double zoom = zoomOf(parentWidget());
    const int step = qRound(kTileGridStep * zoom);
    const QPoint shift = point - m_pressPoint;
    QRect wanted = m_startGeometry;
    wanted.setWidth(draggedLength(kind.across, wanted.width(), shift.x(), zoom, step));
    wanted.setHeight(draggedLength(kind.down, wanted.height(), shift.y(), zoom, step));
    if (kind.across == Start)
        wanted.moveRight(m_startGeometry.right());
    if (kind.down == Start)
        wanted.moveBottom(m_startGeometry.bottom());

    // Qt caps the size, which is right only as long as the top-left corner stays.
    const bool fits = wanted.size() == wanted.size().boundedTo(m_item->maximumSize());
    if (fits || (kind.across != Start && kind.down != Start))
        m_item->setGeometry(wanted);
}

void CTEPageItemHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::blue);
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

CTEPageItem::CTEPageItem(QWidget* parent, CAppSettings* settings, CDataFile* dataFile, bool isTitle)
    : QWidget(parent), m_settings(settings), m_dataFile(dataFile), m_isTitle(isTitle)
{
    for (int index = 0; index < CTEPageItemHandle::kCount; ++index)
        m_handles[index] = new CTEPageItemHandle(this, index);
}

CTEPageItem::~CTEPageItem()
{
    for (const QPointer<CTEPageItemHandle>& handle : m_handles)
        delete handle;
}

void CTEPageItem::setField(const sFieldDesc& field)
{
    m_caption = field.caption;
    fieldKey = field.key;
    m_properties = field.properties;
    if (m_isTitle)
        applyTitleFont(this, m_properties, zoomOf(parentWidget()));
}

void CTEPageItem::setType(int type)
{
    if (type == m_type)
        return;
    m_type = type;
    m_sample = createSampleEditor(type, m_properties, m_dataFile, m_settings, m_sampleText, zoomOf(parentWidget()));
    previewImage = {};
    renderPreview();
}

void CTEPageItem::renderPreview()
{
    if (!m_sample || previewImage.size() == size())
        return;
    m_sample->resize(size());
    m_sample->setAttribute(Qt::WA_TranslucentBackground, m_type != FIELD_TEXT);
    m_sample->setAutoFillBackground(false);
    previewImage = QImage(size(), QImage::Format_ARGB32);
    previewImage.fill(Qt::transparent);
    m_sample->render(&previewImage);
}

void CTEPageItem::setSelected(bool on)
{
    if (on == m_selected)
        return;
    m_selected = on;
    update();
    showHandles(on);
}

void CTEPageItem::setTileVisible(bool on)
{
    setVisible(on);
    showHandles(on && m_selected);
}

void CTEPageItem::placeHandles()
{
    for (CTEPageItemHandle* handle : m_handles)
        handle->followItem();
}

void CTEPageItem::showHandles(bool on)
{
    placeHandles();
    for (CTEPageItemHandle* handle : m_handles) {
        handle->setVisible(on);
        if (on)
            handle->raise();
    }
}

void CTEPageItem::paintTile(QPainter* painter, bool drawFrame, bool fillTitle) const
{
    const QColor ownColor = m_isTitle ? palette().color(foregroundRole()) : kValueCaptionColor;
    painter->setPen(m_selected ? kSelectedColor : ownColor);
    painter->setFont(font());
    painter->drawImage(0, 0, previewImage);
    if (drawFrame && m_selected)
        painter->drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect textArea = rect().adjusted(1, 1, -1, -1);
    if (m_isTitle) {
        if (fillTitle)
            painter->fillRect(rect(), Qt::white);
        painter->drawText(textArea, int(alignmentFromSettings(m_properties, true) | Qt::AlignVCenter), m_caption);
        return;
    }

    const double zoom = zoomOf(parentWidget());
    const int captionHeight = qRound(kCaptionHeight * zoom);
    const int padding = qRound(kCaptionPadding * zoom);
    QFont captionFont = font();
    captionFont.setPixelSize(qRound(kCaptionFontPixels * zoom));
    painter->setFont(captionFont);
    const int textWidth = painter->fontMetrics().horizontalAdvance(m_caption);
    QPainterPath ground;
    ground.addRoundedRect((width() - textWidth) / 2 - padding, height() / 2 - captionHeight / 2,
                          textWidth + 2 * padding, captionHeight, padding, padding);
    painter->fillPath(ground, kValueCaptionGround);
    painter->drawText(textArea, Qt::AlignCenter, m_caption);
}

void CTEPageItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintTile(&painter, true, false);
}

void CTEPageItem::moveEvent(QMoveEvent*)
{
    placeHandles();
}

void CTEPageItem::resizeEvent(QResizeEvent*)
{
    renderPreview();
    placeHandles();
}

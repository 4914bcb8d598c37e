// Selecting, moving, resizing and rotating in the page editor. Each step of a drag starts again from the frame as it
// was at the press, so that errors do not add up.

#include "designer/editor/PageEditor.h"
#include "settings/Geometry.h"

#include <QMouseEvent>

namespace {

constexpr int kFadeInSteps = 5;
constexpr int kFadeOutSteps = 3;
constexpr int kAspectDecimals = 5;

// What a handle takes along, in each direction: -1 the left or top edge, 1 the right or bottom edge, 0 neither.
struct HandleTraits {
    int across;
    int down;
    Qt::CursorShape cursor;

    [[nodiscard]] bool isCorner() const { return across != 0 && down != 0; }
};

constexpr HandleTraits kHandles[HandleCount] = {
    {-1, -1, Qt::SizeFDiagCursor}, // HandleTopLeft
    {1, -1, Qt::SizeBDiagCursor},  // HandleTopRight
    {-1, 1, Qt::SizeBDiagCursor},  // HandleBottomLeft
    {1, 1, Qt::SizeFDiagCursor},   // HandleBottomRight
    {-1, 0, Qt::SizeHorCursor},    // HandleLeft
    {1, 0, Qt::SizeHorCursor},     // HandleRight
    {0, 1, Qt::SizeVerCursor},     // HandleBottom
    {0, 0, Qt::SizeAllCursor},     // HandleMoveBar
    {0, 0, Qt::OpenHandCursor},    // HandleRotate
    {0, 0, Qt::OpenHandCursor},    // HandleScaleButton
    {0, 0, Qt::OpenHandCursor},    // HandleScaleResetButton
};

QRectF withEdgesMoved(const QRectF& rect, const HandleTraits& handle, const QPointF& step)
{
    return rect.adjusted(handle.across < 0 ? step.x() : 0, handle.down < 0 ? step.y() : 0,
                         handle.across > 0 ? step.x() : 0, handle.down > 0 ? step.y() : 0);
}

double aspectOf(const QRectF& rect)
{
    return rect.width() / rect.height();
}

// Such content is laid out in its box, and must not be stretched with it.
bool isTextLike(const CREPageItem& frame)
{
    return frame.holds(CREPageItem::FieldText) || frame.holds(CREPageItem::TextOrVariable) ||
           frame.holds(CREPageItem::ImageListField) || frame.holds(CREPageItem::IconField) ||
           frame.holds(CREPageItem::Barcode);
}

bool isLeftHeld(const QMouseEvent* event)
{
    return event->buttons().testFlag(Qt::LeftButton);
}

} // namespace

std::optional<FrameHandle> CReportPE::handleAt(const CREPageItem& frame, const QPointF& point) const
{
    const HandleRects handles = frame.handleRects(frame.boundingRect(), pageTransform(), &editorStyle);
    for (int handle = 0; handle < HandleCount; ++handle) {
        if (handles[handle].contains(point))
            return FrameHandle(handle);
    }
    return std::nullopt;
}

void CReportPE::mousePressEvent(QMouseEvent* event)
{
    if (!currentPage || event->button() != Qt::LeftButton)
        return;
    pressPoint = lastPoint = toPage(event->pos());
    editMode = EditNone;
    if (CREPageItem* frame = selectedFrame()) {
        emit selectionChanged();
        pressHandle(frame);
    }
    if (editMode == EditNone)
        pressPage();
    viewport()->update();
}

void CReportPE::pressHandle(CREPageItem* frame)
{
    const std::optional<FrameHandle> handle = handleAt(*frame, pressPoint);
    if (!handle)
        return;
    editHandle = *handle;
    if (editHandle == HandleMoveBar)
        beginEdit(frame, EditMoveFrame);
    else if (editHandle == HandleRotate)
        beginEdit(frame, EditRotate);
    else if (editHandle <= HandleBottom)
        beginEdit(frame, isTextLike(*frame) ? EditResizeFree : EditResize);
}

void CReportPE::pressPage()
{
    const CREPageItem* previous = selectedFrame();
    CREPageItem* frame = currentPage->itemsAt(pressPoint).value(0); // the rearmost
    currentPage->clearSelection();
    if (frame)
        frame->setSelected(true);
    emit selectionChanged();

    if (frame != previous) {
        addFade(previous, false);
        addFade(frame, true);
    }
    if (frame && frame->content)
        beginEdit(frame, frame->rectGeometry ? EditMoveFrame : EditMoveContent);
}

void CReportPE::addFade(const CREPageItem* frame, bool fadeIn)
{
    const auto isOfFrame = [frame](const sSelectionFade& fade) { return fade.item == frame; };
    const int steps = fadeIn ? kFadeInSteps : kFadeOutSteps;
    if (frame && std::none_of(fades.cbegin(), fades.cend(), isOfFrame))
        fades.append({steps, steps, fadeIn, frame});
}

void CReportPE::beginEdit(CREPageItem* frame, EditMode mode)
{
    editMode = mode;
    activeItem = frame;
    startRect = frame->boundingRect();
    startTransform = frame->transform;
    startOutline = frame->outline;
    startRotation = frame->rotation;
}

void CReportPE::mouseMoveEvent(QMouseEvent* event)
{
    trackMouse(event, !isLeftHeld(event) && editMode != EditNone);
}

void CReportPE::mouseReleaseEvent(QMouseEvent* event)
{
    trackMouse(event, !isLeftHeld(event));
}

void CReportPE::leaveEvent(QEvent*)
{
    trackMouse(nullptr, true);
}

void CReportPE::trackMouse(const QMouseEvent* event, bool finish)
{
    if (event)
        lastPoint = toPage(event->pos());

    switch (editMode) {
    case EditNone:
        updateCursor();
        break;
    case EditMoveContent:
        dragContent();
        break;
    case EditMoveFrame:
        dragFrame();
        break;
    case EditRotate:
        dragRotation(finish);
        break;
    case EditResize:
    case EditResizeFree:
        dragHandle();
        break;
    }

    if (editMode != EditNone)
        viewport()->update();
    if (finish) {
        editMode = EditNone;
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void CReportPE::updateCursor()
{
    const CREPageItem* frame = selectedFrame();
    const std::optional<FrameHandle> handle = frame ? handleAt(*frame, lastPoint) : std::nullopt;
    viewport()->setCursor(handle ? kHandles[*handle].cursor : Qt::ArrowCursor);
}

void CReportPE::dragFrame()
{
    const QRectF rect(snapPoint(startRect.topLeft() + lastPoint - pressPoint, snapToGrid), startRect.size());
    activeItem->fitToRect(clampRectToPage(rect, currentPage->pageSize), false);
}

void CReportPE::dragContent()
{
    const QTransform scale = QTransform::fromScale(activeItem->transform.m11(), activeItem->transform.m22());
    const QPointF step = (scale.inverted() * QTransform().rotate(-activeItem->rotation)).map(lastPoint - pressPoint);
    activeItem->content->translate(step.x(), step.y());
    pressPoint = lastPoint;
}

void CReportPE::dragRotation(bool finish)
{
    const double angle = -angleAtPoint(startRect.center(), pressPoint, lastPoint);
    activeItem->transform = startTransform;
    activeItem->outline = startOutline;
    activeItem->rotate(angle, finish);
    const QPointF drift = startRect.center() - activeItem->boundingRect().center();
    activeItem->moveBy(drift.x(), drift.y());

    if (activeItem->content)
        activeItem->content->transform = rotationAbout(startOutline.boundingRect().center(), startRotation + angle);
}

void CReportPE::dragHandle()
{
    const QSizeF page = currentPage->pageSize;
    const HandleTraits& handle = kHandles[editHandle];
    const bool keepsAspect = editMode == EditResize && handle.isCorner();
    const double aspect = aspectOf(startRect);

    QPointF step = QPointF(qBound(0.0, lastPoint.x(), page.width()), qBound(0.0, lastPoint.y(), page.height()));
    step -= pressPoint;
    if (keepsAspect)
        step.setY(handle.across * handle.down * step.x() / aspect);
    QRectF rect = withEdgesMoved(startRect, handle, step);
    rect = constrainResizeRect(keepsAspect ? snappedInProportion(rect, aspect) : snappedRect(rect), page, editHandle);
    if (keepsAspect && roundToDecimals(aspectOf(rect), kAspectDecimals) != roundToDecimals(aspect, kAspectDecimals))
        return;

    activeItem->fitToRect(rect, editMode == EditResizeFree);
    // A frame that is turned by a quarter comes out beside the rectangle.
    const QPointF drift = rect.topLeft() - activeItem->boundingRect().topLeft();
    activeItem->moveBy(drift.x(), drift.y());
}

QRectF CReportPE::snappedRect(QRectF rect) const
{
    rect.moveTopLeft(snapPoint(rect.topLeft(), snapToGrid));
    rect.setBottomRight(snapPoint(rect.bottomRight(), snapToGrid));
    return rect;
}

// The left and right edges go to the grid, and the height follows.
QRectF CReportPE::snappedInProportion(QRectF rect, double aspect) const
{
    rect.moveLeft(snapPoint(rect.topLeft(), snapToGrid).x());
    rect.setRight(snapPoint(rect.bottomRight(), snapToGrid).x());
    const HandleTraits& handle = kHandles[editHandle];
    return withEdgesMoved(rect, handle, {0, handle.down * (rect.width() / aspect - rect.height())});
}

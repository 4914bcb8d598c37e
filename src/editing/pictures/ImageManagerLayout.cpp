#include "editing/pictures/ImageManager.h"

#include "platform/ScreenScale.h"
#include "widgets/EListWidget.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLabel>

#include <vector>

namespace {

constexpr int kMargin = 4;
constexpr int kButtonCell = 20;
constexpr int kButtonBand = 40; // what the buttons and the line take from the list
constexpr int kListStart = 35;
constexpr int kSeparatorPosition = 28;
constexpr int kEdge = 2; // the manager's border, which a button keeps clear of

bool isShrunkScreen()
{
    return screenScalePercent() == 75;
}

// Where the line of buttons starts: margin times `step`, plus the offset of its direction.
struct ButtonStart {
    int step;
    int columnOffset;
    int rowOffset;
};

ButtonStart buttonStart(double scale)
{
    const double effective = effectiveIconButtonScale(scale);
    if (effective == 1.0)
        return {1, -2, 0};
    return effective == 1.5 ? ButtonStart{4, -2, 0} : ButtonStart{6, 6, 5};
}

// The position of a button along the line, from the line's start.
double cellPosition(int index, int buttonSide, double scale)
{
    const int unscaled = index * kButtonCell + (kButtonCell - buttonSide) / 2;
    return unscaled * scale;
}

// Where each button starts along the line: where its cell puts it, the first never before the line's start, and
// nowhere (-1) for one that would reach past `end`, rather than cut off there.
std::vector<int> fittedPositions(std::vector<int> natural, int side, int end)
{
    const int shift = natural.empty() ? 0 : std::max(-natural.front(), 0);
    for (int& at : natural)
        at = at + shift + side <= end ? at + shift : -1;
    return natural;
}

} // namespace

void CImageManager::resizeEvent(QResizeEvent*)
{
    if (width() - kButtonBand * scale > height())
        placeInColumn();
    else
        placeInRow();
}

void CImageManager::placeInColumn()
{
    const int top = isShrunkScreen() ? 1 : kMargin;
    const ButtonStart start = buttonStart(scale);
    const int x = kMargin - (effectiveIconButtonScale(scale) == 1.0 || isShrunkScreen() ? 2 : 0);
    placeButtons(Qt::Vertical, x, [&](int index, int side) {
        return int(top * start.step + cellPosition(index, side, scale) + start.columnOffset);
    });

    const int listX = int((kMargin * scale + kListStart) * scale);
    thumbList->setGeometry(listX, 1, qMin(int(width() - kButtonBand * scale), width() - listX - 1), height() - 2);
    separatorLine->setGeometry(int(kSeparatorPosition * scale), top, 1, height() - top - 5);
}

void CImageManager::placeInRow()
{
    const int left = isShrunkScreen() ? 1 : kMargin;
    const int top = isShrunkScreen() ? 3 : kMargin;
    const ButtonStart start = buttonStart(scale);
    const int y = top - (effectiveIconButtonScale(scale) == 1.0 ? 2 : 1);
    placeButtons(Qt::Horizontal, y, [&](int index, int side) {
        return int(start.rowOffset + left * start.step + cellPosition(index, side, scale));
    });

    thumbList->setGeometry(left, int((top + kListStart) * scale), width() - 2 * kMargin,
                           int(height() - (kListStart + 2 * kMargin) * scale));
    separatorLine->setGeometry(left, int(kSeparatorPosition * scale), width() - left - 5, 1);
}

bool CImageManager::offers(const AweasomePushButton* button) const
{
    return maxCount > 1 || (button != clearButton && button != moveFirstButton);
}

void CImageManager::placeButtons(Qt::Orientation line, int across, const std::function<int(int, int)>& cellStart)
{
    const bool column = line == Qt::Vertical;
    QList<const IconButtonHolder*> offered;
    std::vector<int> natural;
    int side = 0;
    for (int i = 0; i < buttonCells.size(); ++i) {
        const AweasomePushButton* button = buttonCells[i].button;
        if (!offers(button))
            continue;
        side = column ? button->height() : button->width();
        natural.push_back(
            cellStart(offered.size(), side)); // one after the other, without the gaps of those not offered
        offered.append(&buttonCells[i]);
    }
    const std::vector<int> fitted = fittedPositions(natural, side, (column ? height() : width()) - kEdge);
    for (int i = 0; i < offered.size(); ++i) {
        QWidget* cell = offered[i]->container;
        const QSize button = offered[i]->button->size();
        const int along = fitted[size_t(i)];
        cell->setVisible(along >= 0);
        cell->setGeometry(column ? QRect(QPoint(across, along), button) : QRect(QPoint(along, across), button));
    }
}

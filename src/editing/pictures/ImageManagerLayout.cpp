#include "editing/pictures/ImageManager.h"

#include "platform/ScreenScale.h"
#include "widgets/EListWidget.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int kMargin = 4;
constexpr int kButtonCell = 20;
constexpr int kButtonBand = 40; // what the buttons and the line take from the list
constexpr int kListStart = 35;
constexpr int kSeparatorPosition = 28;
constexpr int kSmallScreenWidth = 1366;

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
    const int pull = QGuiApplication::primaryScreen()->geometry().width() <= kSmallScreenWidth ? 20 : 0;
    return effective == 1.5 ? ButtonStart{4, -2 - pull, -pull} : ButtonStart{6, 6 - pull, 5 - pull};
}

// The position of a button along the line, from the line's start.
double cellPosition(int index, int buttonSide, double scale)
{
    const int unscaled = index * kButtonCell + (kButtonCell - buttonSide) / 2;
    return unscaled * scale;
}

// A button that reaches the manager's far edge is cut off before the border.
int visibleLength(int position, int buttonSide, int available)
{
    const int over = position + buttonSide - available;
    return position > available || over < 0 ? buttonSide : qMax(0, buttonSide - over - 2);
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
    for (int i = 0; i < buttonCells.size(); ++i) {
        const QSize button = buttonCells[i].button->size();
        const int y = int(top * start.step + cellPosition(i, button.height(), scale) + start.columnOffset);
        buttonCells[i].container->setGeometry(x, y, button.width(), visibleLength(y, button.height(), height()));
    }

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
    for (int i = 0; i < buttonCells.size(); ++i) {
        const QSize button = buttonCells[i].button->size();
        const int x = int(start.rowOffset + left * start.step + cellPosition(i, button.width(), scale));
        buttonCells[i].container->setGeometry(x, y, visibleLength(x, button.width(), width()), button.height());
    }

    thumbList->setGeometry(left, int((top + kListStart) * scale), width() - 2 * kMargin,
                           int(height() - (kListStart + 2 * kMargin) * scale));
    separatorLine->setGeometry(left, int(kSeparatorPosition * scale), width() - left - 5, 1);
}

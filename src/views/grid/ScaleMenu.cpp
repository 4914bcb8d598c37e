#include "views/grid/ScaleMenu.h"

#include "settings/Translation.h"

void CMenu::mousePressEvent(QMouseEvent* event)
{
    emit mousePressSignal();
    QMenu::mousePressEvent(event);
}

void CMenu::showEvent(QShowEvent* event)
{
    shown = true;
    QMenu::showEvent(event);
}

void CMenu::hideEvent(QHideEvent* event)
{
    shown = false;
    QMenu::hideEvent(event);
}

void setPixelLabelText(PixLabel* label, int pixels)
{
    // Two blanks are as wide as the missing third digit.
    const QString padding = pixels < 100 ? "  " : "";
    const QString unit = "px  ";
    label->setText(padding + QString::number(pixels) + ' ' + (label->settings ? translateText(unit) : unit));
}

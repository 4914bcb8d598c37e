#include "widgets/IconButtons.h"

#include "platform/ScreenScale.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kButtonSide = 25;
constexpr int kIconSide = 50;
constexpr QColor kDiscColor(0xEC, 0xEC, 0xEC);
constexpr int kSmallScreenWidth = 1366;
constexpr double kSmallDisc = 0.55;

void fitDisc(AweasomePushButton* button, double scale)
{
    const double effective = effectiveIconButtonScale(scale);
    const int percent = screenScalePercent();
    if (effective == 1.0) {
        button->setCircleScale(kSmallDisc);
    } else if (effective != 1.5) {
        button->setCircleScale(0.8);
        button->setGlyphOffsetY(-1.0);
    } else if (percent == 100 || percent == 125) {
        button->setCircleScale(0.7);
        button->setTextOffsetX(-1);
    } else if (percent == 75) {
        button->setCircleScale(0.4);
        button->setTextOffsetX(0);
        button->setGlyphOffsetY(0.0);
    }
    if (QGuiApplication::primaryScreen()->geometry().width() <= kSmallScreenWidth)
        button->setCircleScale(kSmallDisc);
}

void makeRound(AweasomePushButton* button, double scale, const QColor& disc, const QColor& hoverDisc)
{
    button->setToolButtonPainting(false);
    button->resize(int(kButtonSide * scale), int(kButtonSide * scale));
    button->setBackgroundColor(Qt::transparent);
    button->setIconSize(int(kIconSide * scale), int(kIconSide * scale));
    button->setCircleBackground(true, disc, hoverDisc);
    fitDisc(button, scale);
    button->addStyleSheet("AweasomePushButton { padding-top: -2px; padding-left: 1px; }"
                          "AweasomePushButton { border: none; }");
    button->setGlyphCentered(true);
}

} // namespace

IconButtonHolder::IconButtonHolder(AweasomePushButton* button) : container(button->parentWidget()), button(button)
{
    container->setProperty("buttons_wgt", true);
    container->setStyleSheet(
        "QWidget[buttons_wgt=true] { border: none; border-radius: 0px; background-color: transparent; }");
}

void styleIconButtonRow(const QList<IconButtonHolder>& holders, double scale)
{
    for (const IconButtonHolder& holder : holders) {
        makeRound(holder.button, scale, kDiscColor, Qt::transparent);
        holder.container->resize(holder.button->size());
        holder.container->setProperty("wgt_asdf_adf", true);
        holder.container->setStyleSheet("QWidget[wgt_asdf_adf=true] { background: transparent; border: none; }");
    }
}

void styleIconButtons(const QList<AweasomePushButton*>& buttons, double scale)
{
    for (AweasomePushButton* button : buttons)
        makeRound(button, scale, Qt::transparent, kDiscColor);
}

double effectiveIconButtonScale(double scale)
{
    return screenScalePercent() == 75 && qRound(scale * 100) == 77 ? 1.5 : scale;
}

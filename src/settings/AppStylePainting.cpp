#include "settings/AppStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr QColor kFlatPanelColor(128, 128, 128);
constexpr QColor kGripHighlightColor(242, 242, 242);
constexpr QColor kGripDotColor(104, 104, 104);
constexpr QColor kCaptionColor(40, 40, 40);

// Measured from the panel's bottom-right corner.
constexpr QRectF kGripDots[] = {{-6, -6, 2, 2}, {-10, -6, 2, 2}, {-6, -10, 2, 2}};

void setCaptionFont(QPainter* painter, const QFont& font)
{
    painter->setFont(font);
    painter->setPen(QPen(kCaptionColor, 1));
}

} // namespace

void CAppStyle::paintPanel(QPainter* painter, QWidget* widget, bool styled, bool withGrip) const
{
    if (styled) {
        QStyleOption option;
        option.initFrom(widget);
        widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
    } else {
        painter->fillRect(widget->rect(), tintColor(kFlatPanelColor));
    }
    if (withGrip || !styled)
        paintGrip(painter, widget->size());
}

void CAppStyle::paintGrip(QPainter* painter, const QSize& panel) const
{
    painter->save();
    painter->translate(panel.width(), panel.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(tintColor(kGripHighlightColor));
    painter->setBrush(Qt::NoBrush);

    QPainterPath dots;
    for (const QRectF& dot : kGripDots) {
        painter->drawEllipse(dot);
        dots.addEllipse(dot.translated(-0.5, -0.5));
    }
    painter->fillPath(dots, tintColor(kGripDotColor));
    painter->restore();
}

void CAppStyle::setPainterFontVerdana(QPainter* painter)
{
    constexpr int kPointSize = 12;
    setCaptionFont(painter, QFont("Verdana", kPointSize, QFont::Normal));
}

void CAppStyle::setPainterFontArial(QPainter* painter)
{
    constexpr int kPixelSize = 15;
    QFont font("Arial");
    font.setBold(false);
    font.setPixelSize(kPixelSize);
    setCaptionFont(painter, font);
}

#include "widgets/ScaledStyle.h"

#include "widgets/Styling.h"

#include <QApplication>
#include <QProxyStyle>

#include <algorithm>

namespace {

// The metrics that stand beside a line of text.
constexpr QStyle::PixelMetric kScaledMetrics[] = {
    QStyle::PM_IndicatorWidth,           QStyle::PM_IndicatorHeight, QStyle::PM_ExclusiveIndicatorWidth,
    QStyle::PM_ExclusiveIndicatorHeight, QStyle::PM_SmallIconSize,   QStyle::PM_ButtonIconSize,
    QStyle::PM_ToolBarIconSize,
};

class ScaledStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int plain = QProxyStyle::pixelMetric(metric, option, widget);
        if (!widget ||
            std::find(std::begin(kScaledMetrics), std::end(kScaledMetrics), metric) == std::end(kScaledMetrics))
            return plain;
        return qRound(plain * textScaleOf(widget, nullptr));
    }
};

} // namespace

void installScaledStyle()
{
    QApplication::setStyle(new ScaledStyle); // the application takes it, on the style that it would have used
}

#include "widgets/ScrollBarStyle.h"

#include "widgets/Styling.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

constexpr char kSchemeProperty[] = "scroll_idProperty";

// %1 is the style id in both.
constexpr char kGeometryRules[] = R"(
%1 QScrollBar:horizontal { border: 0px; width: %2px; margin: 0px; padding: 0 -2px 0 -2px; border-radius: 0px; }
%1 QScrollBar:vertical { border: 0px; background: white; height: %3px; margin: 0px; padding: 0 -2px 0 -2px;
    border-radius: 0px; }
%1 QScrollBar::handle:vertical { border: 0px; border-radius: 0px; margin-top: -2px; margin-bottom: -2px; }
%1 QScrollBar::handle:horizontal { border: 0px; border-radius: 0px; margin-top: -2px; margin-bottom: -4px; }
%1 QScrollBar::up-arrow:vertical, %1 QScrollBar::down-arrow:vertical { border-radius: 0px; }
%1 QScrollBar::up-arrow:horizontal, %1 QScrollBar::down-arrow:horizontal { border-radius: 0px; }
)";

constexpr char kColorRules[] = R"(
QScrollBar, %1 QScrollBar:horizontal, %1 QScrollBar:vertical { background: %2; border-radius: 0px; }
%1 QScrollBar::handle:vertical, %1 QScrollBar::handle:horizontal { background: %3; border: none; border-radius: 0px; }
)";

} // namespace

QString scrollBarGeometryRules(int width, const QString& id)
{
    return QString(kGeometryRules).arg(id, QString::number(width - 2), QString::number(width));
}

QString scrollBarStyleWithId(const QColor& color, int width, const QString& propertyName, const QString& id)
{
    // Once more with the id, or the white of the geometry rules would outweigh it.
    return scrollBarGeometryRules(width, id) +
           QStringLiteral(R"( QScrollBar[%1="true"], %2 QScrollBar[%1="true"] { background: %3; border-radius: 0px;})")
               .arg(propertyName, id, rgbString(color));
}

QString scrollBarStyleForScheme(const CAppSettings* settings, int width, const QString& id)
{
    return scrollBarStyleWithId(lightSchemeColor(settings), width, kSchemeProperty, id);
}

QString scrollBarStyleForScheme(const CAppSettings* settings, const QString& id)
{
    return scrollBarStyleForScheme(settings, kScrollBarWidth, id);
}

QString scrollBarStyleSheet(const QColor& track, const QColor& handle, int width, const QString& id)
{
    return scrollBarGeometryRules(width, id) + QString(kColorRules).arg(id, rgbString(track), rgbString(handle));
}

void setScrollBarWidgetStyle(QWidget* bar, const CAppSettings* settings, const QString& id)
{
    if (!bar)
        return;
    bar->setProperty(kSchemeProperty, true);
    bar->setStyleSheet(scrollBarStyleForScheme(settings, id));
}

void setScrollAreaScrollBarStyle(QAbstractScrollArea* area, const CAppSettings* settings, const QString& id)
{
    if (!area)
        return;
    setScrollBarWidgetStyle(area->verticalScrollBar(), settings, id);
    setScrollBarWidgetStyle(area->horizontalScrollBar(), settings, id);
}

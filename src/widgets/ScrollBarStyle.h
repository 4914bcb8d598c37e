#pragma once

#include <QColor>
#include <QString>

class CAppSettings;
class QAbstractScrollArea;
class QWidget;

constexpr int kScrollBarWidth = 12;

// Style-sheet texts for scroll bars; `id` is the style id (see Styling.h) and may be empty.
[[nodiscard]] QString scrollBarGeometryRules(int width, const QString& id);
// Colours the bars whose dynamic property of that name is true.
[[nodiscard]] QString scrollBarStyleWithId(const QColor& color, int width, const QString& propertyName,
                                           const QString& id);
// The light scheme colour, for bars with the property "scroll_idProperty".
[[nodiscard]] QString scrollBarStyleForScheme(const CAppSettings* settings, int width, const QString& id);
[[nodiscard]] QString scrollBarStyleForScheme(const CAppSettings* settings, const QString& id);
// For lists that do not follow the scheme.
[[nodiscard]] QString scrollBarStyleSheet(const QColor& track, const QColor& handle, int width, const QString& id);

// These replace the style sheet of one bar, or of both bars of an area, by the scheme's. Null is ignored.
void setScrollBarWidgetStyle(QWidget* bar, const CAppSettings* settings, const QString& id);
void setScrollAreaScrollBarStyle(QAbstractScrollArea* area, const CAppSettings* settings, const QString& id);
inline constexpr auto& setListScrollBarStyle = setScrollAreaScrollBarStyle;
inline constexpr auto& setItemViewScrollBarStyle = setScrollAreaScrollBarStyle;

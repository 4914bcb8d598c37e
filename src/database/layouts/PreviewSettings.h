#pragma once

#include <QMap>
#include <QString>

// The width and colour of each position of a preview template, kept per layout in the database's settings map.
// A position is "header", "headerr", "left", "center", "right" or "bottom".

// Joins a layout's name to the template's and the position's in a key, and so may not stand in a layout's name.
inline const QLatin1String kPreviewKeySeparator("[,]");

// Stands for a width or colour that the template chooses.
inline const QString kPreviewDefault = QStringLiteral("default");

// The stored value, empty when there is none; getItemPreviewWidth and getItemPreviewColor take it apart.
QString getItemPreviewSetting(const QMap<QString, QString>& map, const QString& layout, const QString& templ,
                              const QString& position);
void setItemPreviewSetting(QMap<QString, QString>& map, const QString& layout, const QString& templ,
                           const QString& position, bool widthDefault, bool colorDefault, const QString& color,
                           const QString& width);
// Removes the entries of every layout whose name begins with `layout`.
void clearItemPreviewSettings(QMap<QString, QString>& map, const QString& layout);

// With `raw` these give the stored part even when it is switched to the default.
QString getItemPreviewWidth(const QString& value, bool raw);
QString getItemPreviewColor(const QString& value, bool raw);

#include "database/layouts/PreviewSettings.h"

#include <QStringList>

namespace {

const QLatin1String kKeyPrefix("item_preview[,]");
const QLatin1String kPartSeparator = kPreviewKeySeparator;
const QLatin1String kGroupSeparator("[|]");

// A value is two groups, each a setting and whether the default is used in its place.
enum Group { WidthGroup, ColorGroup, GroupCount };

QString settingKey(const QString& layout, const QString& templ, const QString& position)
{
    return kKeyPrefix + layout + kPartSeparator + templ + kPartSeparator + position;
}

QString groupText(const QString& setting, QLatin1String standIn, bool useDefault)
{
    return (setting == kPreviewDefault ? standIn : setting) + kPartSeparator + (useDefault ? "true" : "false");
}

QString groupSetting(const QString& value, Group group, bool raw)
{
    const QStringList groups = value.split(kGroupSeparator);
    if (groups.size() < GroupCount)
        return kPreviewDefault;
    const QStringList parts = groups[group].split(kPartSeparator);
    return parts.size() < 2 || (!raw && parts[1] == QLatin1String("true")) ? kPreviewDefault : parts[0];
}

} // namespace

QString getItemPreviewSetting(const QMap<QString, QString>& map, const QString& layout, const QString& templ,
                              const QString& position)
{
    return map.value(settingKey(layout, templ, position));
}

void setItemPreviewSetting(QMap<QString, QString>& map, const QString& layout, const QString& templ,
                           const QString& position, bool widthDefault, bool colorDefault, const QString& color,
                           const QString& width)
{
    map.insert(settingKey(layout, templ, position), groupText(width, QLatin1String("100"), widthDefault) +
                                                        kGroupSeparator +
                                                        groupText(color, QLatin1String("#000000"), colorDefault));
}

void clearItemPreviewSettings(QMap<QString, QString>& map, const QString& layout)
{
    const QString prefix = kKeyPrefix + layout;
    auto entry = map.lowerBound(prefix);
    while (entry != map.end() && entry.key().startsWith(prefix))
        entry = map.erase(entry);
}

QString getItemPreviewWidth(const QString& value, bool raw)
{
    return groupSetting(value, WidthGroup, raw);
}

QString getItemPreviewColor(const QString& value, bool raw)
{
    return groupSetting(value, ColorGroup, raw);
}

#include "controller/online/UpdateReply.h"

#include "settings/AppSettings.h"

#include <QUrl>

bool isUpdateCheckDue(UpdateCheckPeriod period, const QDateTime& lastCheck, const QDateTime& now)
{
    if (period == UpdateCheckPeriod::Never)
        return false;
    if (!lastCheck.isValid())
        return true;
    if (period == UpdateCheckPeriod::Monthly)
        return now > lastCheck.addMonths(1);
    return now > lastCheck.addDays(period == UpdateCheckPeriod::Weekly ? 7 : 1);
}

UpdateReply parseUpdateReply(const QByteArray& body)
{
    constexpr int kFirstAnnouncement = 2;
    const QStringList fields = QString::fromUtf8(body).split(';');
    if (fields.size() < kFirstAnnouncement)
        return {};

    bool isNumber = false;
    const quint32 version = fields.first().toUInt(&isNumber, 16);
    return {isNumber ? std::optional(version) : std::nullopt, fields.mid(kFirstAnnouncement)};
}

bool tryOpenWeb(const QString& data, QMap<QString, QString>& remembered, const std::function<void(const QUrl&)>& open)
{
    const QStringList parts = data.split(',');
    if (parts.size() < 3 || parts[0] != "#OPENWEB")
        return false;

    const QString shown = "showing";
    if (std::exchange(remembered["#OPENWEB_CODE_" + parts[1]], shown) == shown)
        return true;
    // Another scheme could start a program.
    if (const QUrl page(parts[2].trimmed()); page.scheme() == "https" || page.scheme() == "http")
        open(page);
    return true;
}

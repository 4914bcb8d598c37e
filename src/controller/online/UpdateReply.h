#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>

class QUrl;

enum class UpdateCheckPeriod : qint32;

[[nodiscard]] bool isUpdateCheckDue(UpdateCheckPeriod period, const QDateTime& lastCheck, const QDateTime& now);

// What the update server answers.
struct UpdateReply {
    std::optional<quint32> latestVersion; // packed like getAppVersion(); nothing when the reply is malformed
    QStringList announcements;
};

[[nodiscard]] UpdateReply parseUpdateReply(const QByteArray& body);

// Opens the page of an announcement with `open`, unless `remembered` has it as shown. False for a text that is no
// announcement.
bool tryOpenWeb(const QString& data, QMap<QString, QString>& remembered, const std::function<void(const QUrl&)>& open);

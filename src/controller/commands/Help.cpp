#include "controller/Collector.h"
#include "controller/Command.h"
#include "dialogs/MessageBoxes.h"
#include "platform/Logging.h"
#include "platform/ReportUpload.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "support/Version.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDebug>
#include <QFileInfo>
#include <QNetworkReply>

namespace {

// The upload takes its file away, so it gets a copy of the log. Null when nothing is being sent.
QNetworkReply* sendLogCopy(const QString& address)
{
    saveLogsToFile();
    const QFileInfo log(logFilePath());
    const QString copy = log.absolutePath() + '/' + log.completeBaseName() + "_." + log.suffix();
    QFile::remove(copy);
    if (!QFile::copy(log.filePath(), copy)) {
        qDebug().noquote() << "Failed - copy log file: " + log.filePath() + "  to: " + copy;
        return nullptr;
    }
    return sendFileToServer(copy, address, getAppVersion());
}

} // namespace

void CCollector::wireHelp()
{
    bindCommands({{tab->m_pSendLogsButton, [this] { OnSendLogs(); }}});
}

void CCollector::OnSendLogs(bool bSkipDialog)
{
    const auto report = [this, bSkipDialog](const char* title, const QString& text) {
        if (!bSkipDialog)
            showInfoMessage(translateText(title), text, settings, this);
    };
    const auto reportResult = [report](bool sent) {
        report(sent ? "Message" : "Error", translateText(sent ? "Log sent" : "The log could not be sent."));
    };

    const QString address = serviceAddress(Service::Reports);
    if (address.isEmpty())
        return report("Error", serviceNotConfiguredText());

    const QNetworkReply* reply = sendLogCopy(address);
    if (!reply)
        return reportResult(false);
    sendFileToServer(previousLogFilePath(), address, getAppVersion());
    connect(reply, &QNetworkReply::finished, this,
            [reply, reportResult] { reportResult(reply->error() == QNetworkReply::NoError); });
}

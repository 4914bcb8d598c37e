#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/NotAvailable.h"
#include "platform/Logging.h"
#include "platform/ReportUpload.h"
#include "settings/AppSettings.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "support/Version.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDebug>
#include <QFileInfo>
#include <QNetworkReply>

namespace {

// The product as the About box and the messages to the maker name it, with the system that it runs on.
#ifdef Q_OS_WIN
constexpr char kProduct[] = "Bravik CuratorixSuite for Win";
#else
constexpr char kProduct[] = "Bravik CuratorixSuite for Linux";
#endif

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

// A redirection is no error to Qt, but nobody has taken the file.
bool wasAccepted(const QNetworkReply& reply)
{
    constexpr int kFirstRedirection = 300;
    return reply.error() == QNetworkReply::NoError &&
           reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < kFirstRedirection;
}

} // namespace

void CCollector::wireHelp()
{
    bindCommands({
        {tab->m_pUserGuideButton, &CCollector::OnManual},
        {tab->m_pBugReportButton, &CCollector::OnSupport},
        {tab->m_pFeatureRequestButton, [this] { OnRequest(); }},
        {tab->m_pContactButton, &CCollector::OnContact},
        {tab->m_pSendLogsButton, [this] { OnSendLogs(); }},
        {tab->m_pAboutButton, &CCollector::OnAbout},
    });
}

void CCollector::writeToSupport(const QString& subject, const QString& body)
{
    if (!requireService(Service::SupportMail, settings, this))
        return;
    QString query = "?Subject=" + QUrl::toPercentEncoding(subject + ' ' + kProduct);
    if (!body.isEmpty())
        query += "&body=" + QUrl::toPercentEncoding(body);
    openOnDesktop(QUrl("mailto:" + serviceAddress(Service::SupportMail, query)), settings, this);
}

void CCollector::OnManual()
{
    openServicePage(Service::QuickStartPage, settings, this);
}

void CCollector::OnSupport()
{
    writeToSupport("Support request for");
}

void CCollector::OnRequest(bool isContact)
{
    writeToSupport("New feature request for", isContact ? "" : "Hello,\r\nI would like to request new features:");
}

void CCollector::OnContact()
{
    OnRequest(true);
}

void CCollector::OnAbout()
{
    const AutoSavePause pause(*this);
    const QString text = QString(kProduct) + "\r\n" + translateText("Version") + ' ' + versionText(getAppVersion());
    if (showPictureMessage(translateText("About"), text, translateText("Visit") + " Bravik", settings,
                           settings->imagesFolder + "logo.png", this) == CInfoDlg::Accepted)
        openServicePage(Service::HomePage, settings, this);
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
    connect(reply, &QNetworkReply::finished, this, [reply, reportResult] { reportResult(wasAccepted(*reply)); });
}

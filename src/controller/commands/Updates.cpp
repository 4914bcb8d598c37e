#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/online/AddOnUpdate.h"
#include "controller/online/UpdateReply.h"
#include "database/DataFile.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/NotAvailable.h"
#include "dialogs/ProgressDialog.h"
#include "platform/AtomicFile.h"
#include "platform/ChildProcess.h"
#include "settings/AppSettings.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "support/Version.h"
#include "views/preview/ItemPreview.h"
#include "views/preview/PreviewTemplate.h"
#include "web/ParserTools.h"
#include "widgets/IconFont.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePopupMenuColumnar.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QTemporaryDir>

namespace {

constexpr qint64 kLargestUpdateReply = 1 << 20;
constexpr qint64 kLargestInstaller = 512 << 20;

void askUpdateServer(QObject* owner, const std::function<void(const UpdateReply&)>& receive)
{
    Download::Rules rules;
    rules.largestBytes = kLargestUpdateReply;
    rules.userAgent = "Check for updates";
    Download::start(QUrl(CAppSettings::getUpdateCheckUrl()), rules, owner,
                    [receive](const Download::Body& body) { receive(parseUpdateReply(body.value_or(QByteArray()))); });
}

QString versionsText(quint32 latest)
{
    return "<blockquote><blockquote><blockquote><blockquote><p align=\"left\"><font size=\"4\">" +
           translateText("Current version") + ": " + versionText(getAppVersion()) + "<br>" +
           translateText("Latest version") + ": " + versionText(latest) +
           "</font></p></blockquote></blockquote></blockquote></blockquote>";
}

} // namespace

void CCollector::wireUpdates()
{
    bindCommands({
        {tab->m_pCheckUpdatesButton, &CCollector::onUpdate},
        {tab->m_pUpdateScriptsButton, &CCollector::onForcedUpdate},
    });
    connect(loadingBarData, &CProgressDialog::canceled, this, &CCollector::slotDownloadDataClose);
    connect(itemPreview, &CItemPreview::signalLoadTemplate, this, &CCollector::OnUpdateTemplatesSet);

    // Or "Manager" would take the mark from the chosen template.
    tab->m_pDetailsMenu->setExclusive(false);
    OnUpdateTemplatesSet();
}

void CCollector::checkForUpdatesAtStart()
{
    onUpdateAddOns(false);
    if (CAppSettings::getUpdateCheckUrl().isEmpty())
        return;

    const bool updateCheckDue =
        isUpdateCheckDue(settings->updateCheckPeriod, settings->lastUpdateCheck, QDateTime::currentDateTime());
    askUpdateServer(this, [this, updateCheckDue](const UpdateReply& reply) {
        for (const QString& announcement : reply.announcements)
            tryOpenWeb(announcement, settings->rememberedValues,
                       [this](const QUrl& page) { openOnDesktop(page, settings, this); });
        if (updateCheckDue)
            replyFinished(reply, false);
    });
}

void CCollector::onUpdate()
{
    if (!requireService(Service::UpdateCheck, settings, this))
        return;
    tab->m_pCheckUpdatesButton->setEnabled(false);
    askUpdateServer(this, [this](const UpdateReply& reply) {
        tab->m_pCheckUpdatesButton->setEnabled(true);
        replyFinished(reply, true);
    });
}

void CCollector::replyFinished(const UpdateReply& reply, bool askedByUser)
{
    const AutoSavePause pause(*this);
    if (!reply.latestVersion) {
        if (askedByUser)
            showError("Update error");
        return;
    }

    settings->lastUpdateCheck = QDateTime::currentDateTime();
    if (*reply.latestVersion <= quint32(getAppVersion())) {
        if (askedByUser)
            showInfoMessage(translateText("Update"), translateText("Your software is up to date"), settings, this);
        return;
    }

    const int choice = showUpdateAvailable("Bravik CuratorixSuite " + translateText("Update"),
                                           versionsText(*reply.latestVersion), settings, this);
    if (choice == CInfoDlg::Middle)
        OnDownloadUpdate();
    else if (choice == CInfoDlg::Accepted)
        openServicePage(Service::DownloadPage, settings, this);
}

void CCollector::OnDownloadUpdate()
{
    if (!requireService(Service::Installer, settings, this))
        return;
    CProgressDialog progress(translateText("Downloading") + "...", translateText("Cancel"), 0, 100, this);
    progress.applyStandardLook(settings, CProgressDialog::Cancel::Offered);
    progress.show();

    Download::Rules rules;
    rules.transport = Download::Transport::Https;
    rules.watch = Download::Watch::Stall;
    rules.largestBytes = kLargestInstaller;
    Download download(QUrl(CAppSettings::getInstallerUrl()), rules);
    connect(&progress, &CProgressDialog::canceled, &download, &Download::abort);
    connect(&download, &Download::progress, &progress, [&progress](qint64 bytes, qint64 bytesTotal) {
        progress.setMaximum(int(bytesTotal + 1));
        progress.setValue(int(bytes));
    });
    const QByteArray installer = download.wait().value_or(QByteArray());
    progress.hide();
    if (!progress.wasCanceled() && startInstaller(installer))
        parentWidget()->close();
}

bool CCollector::startInstaller(const QByteArray& installer)
{
    // A new folder that only the user can enter, so nobody can exchange the file before it runs.
    QTemporaryDir folder;
    const QString path = folder.filePath("bravik_collector_update.exe");
    if (installer.isEmpty() || !folder.isValid() || !writeFileAtomically(path, installer) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        showError("Update error");
        return false;
    }
    if (!startOnItsOwn(path, {})) {
        showError("The installer cannot be started on this system.");
        return false;
    }
    folder.setAutoRemove(false);
    return true;
}

void CCollector::onForcedUpdate()
{
    if (requireService(Service::ParsersFolder, settings, this))
        onUpdateAddOns(true);
}

void CCollector::onUpdateAddOns(bool forcedUpdate)
{
    for (const char* suffix : {".prb", ".prs", ".prm"})
        CParserTools::loadParserFiles(settings, suffix);
    if (serviceAddress(Service::ParsersFolder).isEmpty())
        return;

    slotDownloadDataClose();
    addOnUpdate = new AddOnUpdate(settings, forcedUpdate, this);
    connect(addOnUpdate, &AddOnUpdate::finished, this, &CCollector::slotDownloadDataClose);
    connect(addOnUpdate, &AddOnUpdate::progressed, loadingBarData, [this](double percent) {
        loadingBarData->setValue(percent);
        loadingBarData->show();
    });
    const QString title = translateText("Updating") + "...";
    loadingBarData->setWindowTitle(title);
    loadingBarData->setLabelText(title);
    addOnUpdate->start();
}

void CCollector::slotDownloadDataClose()
{
    if (!addOnUpdate)
        return;
    addOnUpdate->cancel();
    std::exchange(addOnUpdate, nullptr)->deleteLater();
    loadingBarData->hide();
    OnUpdateTemplatesSet();
}

void CCollector::OnUpdateTemplatesSet()
{
    AweasomePopupMenuColumnar* menu = tab->m_pDetailsMenu;
    menu->close();
    for (AweasomeAction* entry : menu->entries()) {
        // Later, because the choice of an entry leads here.
        if (entry != tab->m_pLayoutManagerAction)
            entry->deleteLater();
    }
    menu->clearActions();
    menu->addAction(tab->m_pLayoutManagerAction);
    menu->addSeparator();

    if (doc->currentLayout >= quint32(datafile->layoutList.size()))
        doc->currentLayout = 0;
    const QString chosen = datafile->layoutList.value(int(doc->currentLayout)).templateName;
    const auto addChoice = [&](const QString& caption, const QString& templateName) {
        AweasomeAction* entry = menu->addAction(tab->iconScale(), kCheckGlyph, caption + "  ");
        entry->setCheckable(true);
        entry->setChecked(templateName == chosen);
        connect(entry, &QAction::triggered, this, [this, templateName] { OnTemplateSelected(templateName); });
    };
    addChoice(translateText("Default"), layoutType::kBuiltInTemplate);
    if (datafile->layoutList.isEmpty())
        return;
    const QDir folder(previewTemplateFolder(*settings));
    for (const QFileInfo& page : folder.entryInfoList({"*.html"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        addChoice(page.completeBaseName(), page.fileName());
}

void CCollector::OnTemplateSelected(const QString& templateName)
{
    QList<layoutType>& layouts = datafile->layoutList;
    if (doc->currentLayout >= quint32(layouts.size()))
        return;
    layouts[int(doc->currentLayout)].templateName = templateName;
    CDataFile::layoutToString(datafile, layouts);
    docView->modified = true;
    itemPreview->OnTemplateChange();
}

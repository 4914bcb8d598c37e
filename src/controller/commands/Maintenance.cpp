#include "backup/BackupManagerDlg.h"
#include "backup/Copies.h"
#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "database/DataFile.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/StatusWidget.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "structure/CurSettingsDlg.h"
#include "views/layouts/LayoutManagerDlg.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeAction.h"
#include "widgets/aweasome/AweasomePushButton.h"

namespace {

} // namespace

void CCollector::reportBackup(const QString& name, const std::function<BackupOutcome()>& makeBackup)
{
    const QString started = translateText("Backing up database...");
    stat->addMessage(started);
    stat->repaint(); // copying processes no events
    const BackupOutcome outcome = makeBackup();
    if (outcome)
        stat->finishMessage(started,
                            backupWrittenText(name, outcome.writtenTo, outcome.copy == BackupCopy::WithoutPictures));
    else
        stat->finishMessage(started, translateText("No backup of %1 written").arg(name));
}

void CCollector::wireMaintenance()
{
    bindCommands({
        {tab->m_pBackupButton, &CCollector::manualBackupNow},
        {tab->m_pBackupManagerButton, &CCollector::OnBackupManager},
        {tab->m_pPasswordButton, &CCollector::OnSetPassword},
        {tab->m_pLayoutManagerAction, &CCollector::OnLayoutManager},
        {tab->m_pCurrencyDateButton, &CCollector::OnCurSettings},
    });
}

void CCollector::autoBackupNow()
{
    const AutoSavePause pause(*this);
    reportBackup(doc->docName, [this] {
        BackupOutcome outcome; // the daily copy shows its own messages
        outcome.copy = datafile->createBackup(&outcome.writtenTo) ? BackupCopy::Whole : BackupCopy::Failed;
        return outcome;
    });
}

void CCollector::manualBackupNow()
{
    if (datafile->isNoDocument())
        return;
    const AutoSavePause pause(*this);
    // A backup copies the file: changes that are not saved are not in it.
    if (!offerToSave(translateText("Would you like to save changes?") + "\r\n" +
                     translateText("The backup holds the collection as it was last saved.")))
        return;
    const QString folder = askFolder(window(), backupTitle(doc->docName), settings->backupFolder);
    if (!folder.isEmpty())
        reportBackup(doc->docName, [&] {
            const BackupOutcome outcome = datafile->createBackupIn(folder);
            showBackupProblem(outcome, settings, this);
            return outcome;
        });
}

void CCollector::OnBackupManager()
{
    const AutoSavePause pause(*this);
    if (!offerToSave(translateText("Would you like to save changes?") + "\r\n" +
                     translateText("All unsaved data will be lost!")))
        return;
    CBackupManagerDlgWin dialog(datafile, settings, this);
    dialog.mainWidget->mayRestoreOver = [this](const QString& target, std::unique_ptr<CollectionLock>& held) {
        return mayRestoreOver(target, false, datafile, this, held);
    };
    dialog.mainWidget->scanBackupFolder();
    dialog.exec();
    if (const QString& target = dialog.mainWidget->restoredTo; !target.isEmpty() && !dialog.mainWidget->restored)
        stat->addMessage(restoredText(target));
    if (!dialog.mainWidget->restored)
        return;
    rereadDatabase();
    if (!datafile->isNoDocument())
        stat->addMessage(translateText("Backup database restored!"));
}

void CCollector::OnSetPassword()
{
    const AutoSavePause pause(*this);
    QString oldPassword, newPassword, repetition;
    const auto isOldPassword = [this](const QString& typed) { return datafile->checkPassword(typed); };
    if (askChangePassword(settings, oldPassword, newPassword, repetition, this, isOldPassword) != CInfoDlg::Accepted)
        return;

    datafile->setPassword(newPassword);
    docView->modified = true; // should the save fail
    if (OnSaveDoc())
        tellWritten(translateText(newPassword.isEmpty() ? "Password removed from:" : "New password saved in:"),
                    datafile->databasePath());
}

void CCollector::OnLayoutManager()
{
    const AutoSavePause pause(*this);
    auto dialog = std::make_unique<CLayoutManagerDlgWin>(datafile, settings, this);
    connect(dialog->mainWidget, &CLayoutManagerDlg::previewData, itemPreview, &CItemPreview::OnTemplateChange);
    dialog->exec();
    const bool changed = dialog->mainWidget->accepted;
    dialog.reset(); // after Cancel this puts "Hide Empty Fields" back

    if (changed) {
        datafile->reloadLayouts();
        stat->addMessage(translateText("Layout updated..."));
        docView->modified = true;
    }
    itemPreview->fillLayoutMenu(); // which shows the item in the current layout
}

void CCollector::OnCurSettings()
{
    const AutoSavePause pause(*this);
    CCurSettingsDlgWin dialog(datafile, settings, this);
    dialog.exec();
    if (dialog.mainWidget->resultFlag <= 0)
        return;
    deleteEdlg();
    showChangedValues();
    stat->addMessage(translateText("Currency, Date Settings updated..."));
}

#include "backup/DropBoxManager.h"
#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/online/DropboxAccessDialog.h"
#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "web/WebDialogs.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeAction.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLineEdit>

namespace {

bool confirm(std::initializer_list<const char*> lines, CCollector* collector)
{
    QStringList translated;
    for (const char* line : lines)
        translated.append(translateText(line));
    return askYesNoQuestion(translateText("Warning"), translated.join("\r\n"), collector->settings, collector) ==
           CInfoDlg::Accepted;
}

} // namespace

void CCollector::wireCloud()
{
    bindCommands({
        {tab->m_pSendDropboxAction, &CCollector::OnSendDropBox},
        {tab->m_pImportDropboxAction, &CCollector::onSyncDropBox},
        {dbDropboxButton, &CCollector::onSyncDropBoxWraper},
    });
}

void CCollector::OnSendDropBox()
{
    const AutoSavePause pause(*this);
    if (!offerToSave("Would you like to save changes before sending?"))
        return;
    if (!dropBoxManager) {
        dropBoxManager = new CDropBoxManager(this);
        connect(dropBoxManager, &CDropBoxManager::complite, this, &CCollector::outMessageBox);
        connect(dropBoxManager, &CDropBoxManager::error, this, &CCollector::outMessageBox);
        connect(dropBoxManager, &CDropBoxManager::signalTokenExpired, this, &CCollector::dropBoxTokenExpired);
    }
    dropBoxManager->init(datafile);

    CProgressDialog progress(translateText("Uploading") + "...", translateText("Cancel"), 0, 100, this);
    progress.applyStandardLook(settings, CProgressDialog::Cancel::Offered);
    connect(&progress, &CProgressDialog::canceled, dropBoxManager, &CDropBoxManager::cancelConnect);
    connect(&progress, &CProgressDialog::canceled, &progress, &QWidget::hide);
    connect(dropBoxManager, &CDropBoxManager::progressDropBoxManager, &progress,
            qOverload<double>(&CProgressDialog::setValue));
    connect(dropBoxManager, &CDropBoxManager::setAdvString, &progress, &CProgressDialog::setAdvStr);
    progress.setValue(0);
    progress.show();
    dropBoxManager->uploadDatabase();
}

bool CCollector::onSyncDropBox()
{
    const AutoSavePause pause(*this);
    if (!datafile->isNoDocument() && !confirm({"Your current database will be overwritten!",
                                               "Would you like to proceed with previous DB restoration?"},
                                              this))
        return false;
    return CDropBoxManagerDlgWin(settings, this).exec() == QDialog::Accepted;
}

void CCollector::onSyncDropBoxWraper()
{
    if (onSyncDropBox())
        hideDatabaseManagerTopBar();
}

void CCollector::onSyncColnect()
{
    const AutoSavePause pause(*this);
    if (!doc->isBooksCollection() &&
        confirm({"Are You sure?", "Synchronization will erase items absent in", "Colnect collection"}, this))
        onImportColnect();
}

void CCollector::onImportColnect()
{
    const AutoSavePause pause(*this);
    if (!doc->isBooksCollection() && CGetMyCollectionDlgWin(settings, this).exec() == QDialog::Accepted)
        OnRefreshAll();
}

void CCollector::outMessageBox(const QString& mes)
{
    showInfoMessage(translateText("Message"), mes, settings, this);
}

void CCollector::dropBoxTokenExpired(const QString& url)
{
    DropboxAccessDialog tokenDialog(url, settings, this);
    if (tokenDialog.exec() != QDialog::Accepted) {
        dropBoxManager->cancelConnect();
        return;
    }
    const QString code = tokenDialog.authCodeEdit->text();
    dropBoxManager->setAuthCode(code);
    dropBoxManager->requestAccessToken(code, true);
}

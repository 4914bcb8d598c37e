#include "backup/DropBoxManager.h"
#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "database/DataFile.h"
#include "web/WebDialogs.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeAction.h"
#include "widgets/aweasome/AweasomePushButton.h"

// This version has no cloud client. Each cloud command says so first, and says nothing else: no question, no save
// and no transfer window comes before it, since none of them would lead anywhere.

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
    showNotAvailable(translateText("Dropbox"), settings, this);
}

bool CCollector::onSyncDropBox()
{
    const AutoSavePause pause(*this);
    return CDropBoxManagerDlgWin(settings, this).exec() == QDialog::Accepted;
}

void CCollector::onSyncDropBoxWraper()
{
    if (onSyncDropBox())
        hideDatabaseManagerTopBar();
}

void CCollector::onSyncColnect()
{
    onImportColnect();
}

void CCollector::onImportColnect()
{
    const AutoSavePause pause(*this);
    if (!doc->isBooksCollection() && CGetMyCollectionDlgWin(settings, this).exec() == QDialog::Accepted)
        OnRefreshAll();
}

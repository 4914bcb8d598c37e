#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/OpenFileDlg.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/NotAvailable.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "newcollection/CollectionFiles.h"
#include "newcollection/DBCreatorManager.h"
#include "newcollection/LoadTemplateDlg.h"
#include "newcollection/NewFileDlg.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomePushButton.h"

namespace {

QString askFolder(QWidget* parent)
{
    QDir().mkpath(CAppSettings::getDocsFolder());
    return askFolder(parent, translateText("Add DataBase"), CAppSettings::getDocsFolder());
}

bool writeDraft(CDataFile& draft, const QString& path, const QList<sTemplateImage>& images, CCollector* collector,
                FileFailure& failure, QStringList& skippedPictures)
{
    if (images.isEmpty())
        return writeNewCollection(draft, path, {}, nullptr, &failure);

    CProgressDialog progress(translateText("Saving database..."), translateText("Cancel"), 0, images.size(), collector);
    progress.applyStandardLook(collector->settings, CProgressDialog::Cancel::Hidden);
    progress.showAndPaint();
    return writeNewCollection(draft, path, images, &progress, &failure, &skippedPictures);
}

} // namespace

void CCollector::wireCreating()
{
    bindCommands({{dbNewButton, &CCollector::onCreateNew}});
}

void CCollector::onCreateNew()
{
    dbManagerWin->mainWidget->OnNew();
}

void CCollector::slotCreatDBDialog()
{
    const AutoSavePause pause(*this);
    sCollectionTemplate chosenTemplate;
    CDBCreatorManagerWin chooser(&chosenTemplate, settings, this);
    chooser.exec();

    switch (chooser.mainWidget->result) {
    case CDBCreatorManager::Choice::StandardType:
        OnNewDoc();
        break;
    case CDBCreatorManager::Choice::ExistingDatabase:
        OnNewDoc(&chosenTemplate);
        break;
    case CDBCreatorManager::Choice::OnlineTemplate:
        OnLoadTemplate();
        break;
    case CDBCreatorManager::Choice::None:
        OnOpenDoc();
        break;
    }
}

void CCollector::OnLoadTemplate()
{
    const AutoSavePause pause(*this);
    if (!requireService(Service::TemplatesPage, settings, this))
        return OnOpenDoc();
    if (!offerToSave("Would you like to save changes?"))
        return;

    sCollectionTemplate downloaded;
    CLoadTemplateDlgWin browser(&downloaded, settings, this);
    browser.exec();
    if (!browser.mainWidget->downloadStarted)
        OnOpenDoc();
    else if (!downloaded.templateBytes.isEmpty())
        OnNewDoc(&downloaded);
}

void CCollector::OnNewDoc(const sCollectionTemplate* fromTemplate)
{
    const AutoSavePause pause(*this);
    if (!fromTemplate && !offerToSave("Would you like to save changes?"))
        return;
    const QString path = createNewDatabase(fromTemplate);
    if (path.isEmpty())
        return;

    const QFileInfo file(path);
    datafile->setCFileName(file.fileName());
    datafile->setCFilePath(file.absolutePath());
    OnOpenDoc(true);
    if (localizeNewDatabase()) {
        if (!saveDatabase(false))
            return;
        rereadDatabase(); // every view takes the new captions
    }
    if (!datafile->isNoDocument())
        stat->addMessage("New document created");
}

// The collection is put together in a data file of its own, so whatever goes wrong, the open database stays as it is.
QString CCollector::createNewDatabase(const sCollectionTemplate* fromTemplate)
{
    CDataFile draft(nullptr, settings);
    if (fromTemplate && !loadTemplate(draft, *fromTemplate)) {
        showError("Template load ERROR!");
        return {};
    }
    const QString folder = askFolder(this);
    if (folder.isEmpty())
        return {};

    CNewFileDlgWin window(&draft, settings, this,
                          fromTemplate ? CNewFileDlg::Mode::FromTemplate : CNewFileDlg::Mode::BuiltInType,
                          fromTemplate ? &fromTemplate->templateBytes : nullptr);
    CNewFileDlg* wizard = window.mainWidget;
    wizard->makeUniqueName(folder);
    window.exec();
    if (wizard->result != CNewFileDlg::Created)
        return {};

    if (fromTemplate)
        applyIdentity(draft.doc, wizard->identity());
    else
        draft.doc.dbSettings[DbSetting::kColorScheme] = QString::number(settings->appstyle->currentScheme);
    FileFailure failure;
    QStringList skipped;
    if (!writeDraft(draft, wizard->resultPath, fromTemplate ? fromTemplate->templateImages : QList<sTemplateImage>(),
                    this, failure, skipped)) {
        showFileFailure(translateText("Can't save DB!"), failure, settings, this);
        return {};
    }
    if (!skipped.isEmpty()) {
        showListMessage(translateText("Warning"),
                        fileList(translateText("The collection was made, but without these pictures:"), skipped),
                        settings, this);
    }
    return wizard->resultPath;
}

bool CCollector::localizeNewDatabase()
{
    if (datafile->isNoDocument() || settings->isEnglish())
        return false;
    if (askYesNoQuestion(translateText("Localize"), translateText("Localize to Current Language ?"), settings, this) !=
        CInfoDlg::Accepted)
        return false;

    localizeCollection(*doc);
    datafile->rebuildIconFieldList();
    docView->modified = true;
    return true;
}

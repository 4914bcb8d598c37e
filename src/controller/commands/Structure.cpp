#include "controller/AutoSavePause.h"
#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "settings/Translation.h"
#include "structure/DBStructureDlg.h"
#include "structure/TmplEditor.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QFileInfo>
#include <QFutureSynchronizer>
#include <QtConcurrentRun>

namespace {

// How far the making of items may run ahead of the making of their thumbnails.
constexpr int kThumbnailBatch = 50;

// Appends an item with the default values and this picture. Gives the numbers of its pictures: none, and no item, for
// a file that cannot be read or stored; why it could not be stored goes to `failure`.
QList<int> appendItemFromImage(CDataFile& data, const QString& imagePath, QString& failure)
{
    auto record = std::make_unique<slinedata>();
    data.initRecordFromTemplate(record.get(), {imagePath}, &failure);
    const auto* pictures = record->valueAs<sImageListValue>(data.fieldIndexByType(FIELD_IMAGE_LIST));
    if (!pictures || pictures->entries.isEmpty())
        return {};

    record->setText(0, QFileInfo(imagePath).baseName(), FIELD_STRING, data.doc.fieldKey(0));
    const int index = data.doc.recordCount();
    data.recalcFormulas(data.appendRecord(std::move(record)), index);
    data.viewState.modified = true;
    return pictures->numbers();
}

// The thumbnail jobs know their items by index, so none of them outlives this function. Stops at the first picture
// that cannot be stored, as on a full disk, and gives the message for it; files that are no pictures are passed over.
QString appendItemsFromImages(CDataFile& data, const QStringList& images, CProgressDialog* dialog)
{
    QFutureSynchronizer<void> jobs;
    ThrottledProgress progress(dialog);
    const FormulaPass formulas(data);
    QString failure;
    for (int done = 0; done < images.size() && failure.isEmpty() && progress.report(done); ++done) {
        const LoadThumbIconArgs request{data.doc.recordCount(), appendItemFromImage(data, images[done], failure)};
        if (!request.imageNumbers.isEmpty())
            jobs.addFuture(QtConcurrent::run(data.m_pStorage, &CStorage::requestThumbnail, request));
        if (jobs.futures().size() >= kThumbnailBatch) {
            jobs.waitForFinished();
            jobs.clearFutures();
        }
    }
    return failure;
}

// The address comes from a web page, which a template's script can make say anything. Empty unless it names one of the
// store's pictures.
QString storedPictureAt(QString address, const CStorage& storage)
{
    for (const QLatin1String scheme : {QLatin1String("data://"), QLatin1String("file://")}) {
        if (address.startsWith(scheme))
            address.remove(0, scheme.size());
    }
    const QFileInfo file(QFileInfo(address).canonicalFilePath());
    const bool isStored = file.isFile() && CStorage::imageNumberOf(file.fileName()) != CStorage::kNoImage &&
                          file.path() == QFileInfo(storage.imageFolder()).canonicalFilePath();
    return isStored ? file.filePath() : QString();
}

bool confirmTemplateChange(CCollector* collector)
{
    QStringList lines;
    for (const char* line :
         {"Are You sure?", "Do You want to change template?", "Make sure you have reserve copy of your DB.",
          "Your data in modified fields will be permanently ERASED!"})
        lines.append(translateText(line));
    return askYesNoQuestion(translateText("Question"), lines.join("\r\n"), collector->settings, collector) ==
           CInfoDlg::Accepted;
}

// True when the database has been given the edited structure.
bool runTemplateEditor(CCollector* collector)
{
    CTmplEditorWin window(collector->datafile, collector->settings, collector);
    window.mainWidget->useStockPagesAndKeys();
    window.mainWidget->refreshLists();
    window.makeResizable();
    window.exec();
    return window.mainWidget->result == CTmplEditor::Applied;
}

} // namespace

void CCollector::wireStructure()
{
    bindCommands({
        {tab->m_pDbSettingsButton, [this] { OnChangeStructure(); }},
        {tab->m_pEditTemplateButton, &CCollector::OnEditTemplate},
    });
    connect(listWidget, &CListWidget::pleaseCrateItemsFromImages, this, &CCollector::createItemFromImage);
    connect(itemPreview, &CItemPreview::imageClicked, this, &CCollector::itemViewImageClicked);
}

void CCollector::createItemFromImage(const QStringList& images)
{
    const AutoSavePause pause(*this);
    if (refusesReadOnly(*datafile, this)) // each item would be a picture in the collection's folder
        return;
    const int firstNew = doc->recordCount();
    QString failure;
    {
        CProgressDialog importProgress(translateText("Creating items..."), translateText("Cancel"), 0, images.size(),
                                       this);
        importProgress.applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
        importProgress.setPrecisionForCount(images.size());
        importProgress.showAndPaint();
        failure = appendItemsFromImages(*datafile, images, &importProgress);
    }
    if (!failure.isEmpty())
        showInfoMessage(QCoreApplication::applicationName(), failure, settings, this);
    if (doc->recordCount() == firstNew)
        return;

    datafile->assignStaticIds();
    refreshItemViews();
    stat->addMessage(translateText("Item added"));
    onSelectItem(firstNew);
}

void CCollector::itemViewImageClicked(const QString&, const QString& address)
{
    qDebug().noquote() << "url  " + address;
    if (const QString picture = storedPictureAt(address, *m_pStorage); !picture.isEmpty())
        openOnDesktop(QUrl::fromLocalFile(picture), settings, this);
}

void CCollector::OnChangeStructure(bool skipDialog)
{
    qDebug("CCollector::OnChangeStructure(bool skipDialog)");
    const AutoSavePause pause(*this);
    const int shown = docView->currentItem;
    const int oldQuality = doc->previewQuality;
    deleteEdlg();
    if (!skipDialog && !runDatabaseSettings())
        return;

    datafile->applyPictureOptions();
    addThumbToCash(doc->previewQuality != oldQuality);
    refreshItemViews();
    slotSubSortingList();
    onSelectItem(shown);
    if (!skipDialog)
        stat->addMessage(translateText("Structure changed"));
}

bool CCollector::runDatabaseSettings()
{
    if (refusesReadOnly(*datafile, this)) // the dialog rewrites the pictures when their size changes
        return false;
    CDBStructureDlgWin window(datafile, settings, this);
    window.exec();
    const CDBStructureDlg* dialog = window.mainWidget;
    if (dialog->result != CDBStructureDlg::Finished)
        return false;

    doc->imagesForPreview = quint8(dialog->previewCountBox->currentIndex() + 1);
    doc->previewQuality = quint8(dialog->previewQualityBox->currentIndex() + 1);
    doc->titleFieldIndex = window.getTitleFieldIndex();
    // The value that the tree narrows the grid to is gone once it is translated.
    if (dialog->localizeBox->isChecked() && localizeNewDatabase())
        catList->OnItemChanged(nullptr);
    return true;
}

void CCollector::OnEditTemplate()
{
    const AutoSavePause pause(*this);
    if (!confirmTemplateChange(this))
        return;

    deleteEdlg();
    const QString sortKey = docView->gridColumns.value(listWidget->dataGrid->header->sortIndicatorSection()).key;
    const QString searchKey = doc->fieldKey(fastSearchParam.field);
    if (!runTemplateEditor(this))
        return;

    showEditedTemplate(sortKey, searchKey);
    stat->addMessage(translateText("Template updated"));
    // After a failed save the file is the old one: reading it would discard all unsaved work.
    if (!saveDatabase(false))
        return;

    const bool wasFastEdit = m_autoSave.heldByFastEdit;
    rereadDatabase();
    if (wasFastEdit && !datafile->isNoDocument())
        OnFastEdit();
}

void CCollector::showEditedTemplate(const QString& sortKey, const QString& searchKey)
{
    datafile->recalcAllRecords();
    datafile->syncLayoutsWithFields(true);
    datafile->reloadLayouts();

    fastSearchParam.field = qMax(datafile->fieldIndexByKey(searchKey), 0);
    storeQuickSearch(*doc, fastSearchParam);
    storeTagFilter(*doc);
    catList->OnItemChanged(nullptr);
    refreshItemViews();
    sortGrid(qMax(gridColumnOf(*docView, sortKey), 0), listWidget->dataGrid->header->sortIndicatorOrder());
    slotSubSortingList();

    itemPreview->fillLayoutMenu();
    startBrowsing();
}

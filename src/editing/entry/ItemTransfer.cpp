#include "editing/entry/EntryDlg.h"

#include "database/DataFile.h"
#include "database/ReadOnly.h"
#include "database/images/Storage.h"
#include "dialogs/MessageBoxes.h"
#include "editing/entry/FieldEditor.h"
#include "editing/entry/WebSearchPage.h"
#include "editing/pictures/ImageManager.h"
#include "platform/FreedMemory.h"
#include "settings/Translation.h"
#include "support/Diagnostics.h"
#include "widgets/MassEdit.h"
#include "widgets/ScrollArea.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QCoreApplication>

void CEntryDlg::updateLayout(slinedata* cld, int id, Mode mode, bool isFirstTab)
{
    KZ_RETURN_IF_NULL(m_data, 516548489654);
    if (!cld || m_data->doc.forms.isEmpty())
        return;

    // The focus moves below, and a live save must not find the form half filled.
    currentItem = nullptr;
    itemIndex = id;
    m_mode = mode;
    m_controlHeld = false;
    m_data->recalcAllFormulas = false;
    webPage->reset(*cld);

    const bool isMassEdit = mode == Mode::MassEdit;
    if (isFirstTab) {
        tabList->setCurrentRow(0);
        scrollArea->ensureVisible(0, 0);
        if (m_firstEditor)
            m_firstEditor->setFocus();
    }
    for (int row = itemPageCount(); row < tabList->count(); ++row)
        tabList->setRowHidden(row, isMassEdit);

    m_categoriesInUse = FieldEditor::categoriesInUse(*m_data, m_editors);
    for (const auto& editor : m_editors) {
        editor->load(*cld, mode == Mode::Add);
        MassEdit::setState(editor->widget(), isMassEdit ? MassEdit::State::Unchanged : MassEdit::State::Off);
        if (editor->type == FIELD_IMAGE_LIST || editor->type == FIELD_ICON)
            editor->widget()->setEnabled(!isMassEdit);
    }

    currentItem = cld;
    saveItemValues();
    // A step would drop a record that is none of the items.
    previousButton->setEnabled(isItemListed());
    nextButton->setEnabled(isItemListed());
    setButtonsVisible(m_buttonsVisible);
}

void CEntryDlg::unloadItem()
{
    currentItem = nullptr;
    for (const auto& editor : m_editors)
        editor->unload();
    returnFreedMemoryWhenIdle();
}

bool CEntryDlg::isItemListed() const
{
    return currentItem && m_data->doc.recordAt(itemIndex) == currentItem;
}

void CEntryDlg::saveItemValues()
{
    if (currentItem)
        m_snapshot = *currentItem;
}

void CEntryDlg::restoreSavedValues()
{
    if (!currentItem)
        return;
    currentItem->setValueList(slinedata(m_snapshot).values);
    currentItem->modifiedTime = m_snapshot.modifiedTime;
    // A default formula that was set meanwhile stays, so the old results may be wrong.
    recalculateFormulas();
    if (isItemListed() && m_storage)
        m_storage->prepareItemThumbnails(itemIndex);
}

void CEntryDlg::writeBack()
{
    const int pictureField = m_data->fieldIndexByType(FIELD_IMAGE_LIST);
    const ImageEntries picturesBefore = currentItem->getImageList(pictureField);
    for (const auto& editor : m_editors) {
        if (MassEdit::state(editor->widget()) != MassEdit::State::Unchanged)
            editor->store(*currentItem);
    }
    if (isItemListed() && m_storage && currentItem->getImageList(pictureField) != picturesBefore)
        m_storage->prepareItemThumbnails(itemIndex, true);

    recalculateFormulas();
    if (m_mode == Mode::MassEdit)
        emptyUnchangedSlots();
    currentItem->touch();
}

void CEntryDlg::recalculateFormulas()
{
    if (std::exchange(m_data->recalcAllFormulas, false))
        m_data->recalcAllRecords();
    m_data->recalcFormulas(currentItem, itemIndex);
}

void CEntryDlg::emptyUnchangedSlots()
{
    for (int index = 0; index < currentItem->valueCount(); ++index) {
        const QWidget* editor = editorOfField(index);
        if (!editor || MassEdit::state(editor) != MassEdit::State::Edited)
            currentItem->freeValueAt(index);
    }
}

bool CEntryDlg::refusesToStore()
{
    for (const auto& editor : m_editors) {
        const QString refusal = editor->refusal();
        if (refusal.isEmpty() || MassEdit::state(editor->widget()) == MassEdit::State::Unchanged)
            continue;
        const sFieldDesc& field = m_data->doc.docHeader.at(editor->index);
        tabList->setCurrentRow(field.page - 1);
        editor->widget()->setFocus();
        showInfoMessage(translateText("Error"), field.caption + ": " + refusal, settings, window());
        return true;
    }
    return false;
}

bool CEntryDlg::refusesToLeave()
{
    return liveSave && currentItem && m_mode != Mode::MassEdit && refusesToStore();
}

void CEntryDlg::OnOk(bool noExit)
{
    m_controlHeld = false;
    KZ_RETURN_IF_NULL(m_data, 32144698541);
    // A live save leaves the value in its box, which shows that it is refused; leaving the form would lose it.
    if (!noExit && currentItem && refusesToStore())
        return;
    if (currentItem) {
        writeBack();
        resultCode = Written;
    }
    emit itemUpdated(currentItem);
    if (!noExit)
        closeWindow();
}

void CEntryDlg::OnOkNotExit()
{
    if (!liveSave || !currentItem || m_mode == Mode::MassEdit)
        return;
    writeBack();
    // A new item must be confirmed before it counts.
    if (isItemListed())
        resultCode = Written;
    emit itemUpdated(currentItem);
}

void CEntryDlg::OnApply()
{
    if (currentItem && refusesToStore())
        return;
    OnOk(true);
    saveItemValues();
    OnFormulaUpdated();
}

void CEntryDlg::OnCancel()
{
    restoreSavedValues();
    closeWindow();
}

void CEntryDlg::OnExit()
{
    closeWindow();
}

void CEntryDlg::OnEditTemplate()
{
    if (refusesToLeave())
        return;
    OnOkNotExit();
    resultCode = EditTemplate;
    closeWindow();
}

void CEntryDlg::OnFormulaUpdated()
{
    if (!currentItem)
        return;
    for (const auto& editor : m_editors) {
        if (editor->type == FIELD_FORMULA)
            editor->store(*currentItem);
    }
    recalculateFormulas();
    for (const auto& editor : m_editors)
        editor->showResult(*currentItem);
}

void CEntryDlg::addPicture(const QImage& image)
{
    if (!imageStrip || !m_storage)
        return;
    if (CDataFile* data = m_storage->dataFile(); data && refusesReadOnly(*data, window()))
        return;
    if (imageStrip->isFull()) {
        showInfoMessage(translateText("Error"), translateText("You have added max number of images!"), settings,
                        window());
        return;
    }
    const sStoredImage entry = m_storage->storeImage(image);
    if (entry.number == CStorage::kNoImage) {
        // A picture from the camera or a web page has no file of its own until it is stored.
        showInfoMessage(QCoreApplication::applicationName(),
                        pictureFailureText(QFileInfo(entry.target).fileName(), entry.writeFailure), settings, window());
        return;
    }
    imageStrip->addImageItem(entry);
}

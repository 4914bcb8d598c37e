#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/FieldCalculatorDlg.h"
#include "database/DataFile.h"
#include "database/text/CustomFiles.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/StatusWidget.h"
#include "editing/ReplaceFieldDialog.h"
#include "editing/categories/CatManagerDlg.h"
#include "editing/entry/EntryDlg.h"
#include "platform/AtomicFile.h"
#include "settings/Translation.h"
#include "stats/Stats.h"
#include "support/WaitCursor.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDir>
#include <QMenu>

namespace {

bool confirmIrreversible(const char* warning, CCollector* collector)
{
    const QString text = translateText(warning) + '\n' + translateText("Do You want to continue?");
    return askYesNoQuestion(translateText("Warning"), text, collector->settings, collector) == CInfoDlg::Accepted;
}

} // namespace

void CCollector::wireTools()
{
    bindCommands({
        {tab->m_pDefaultValuesButton, &CCollector::OnDataDefValues},
        {tab->m_pUserFilesButton, &CCollector::OnShowUserFiles},
        {tab->m_pCalculateButton, &CCollector::OnFieldCalculator},
        {tab->m_pReplaceButton, &CCollector::OnFieldReplace},
        {tab->m_pTrashButton, &CCollector::OnImagesTrash},
        {itemActions.statisticsOfSelected, [this] { OnCalcSelectedItemsStat(false); }},
        {itemActions.statisticsOfVisible, [this] { OnCalcSelectedItemsStat(true); }},
    });
}

void CCollector::OnDataDefValues()
{
    const AutoSavePause pause(*this);
    CEntryDlgWin window(this, m_pStorage, settings, true);
    window.content->updateLayout1(datafile);
    doc->templateRecord->isTemplate = true;
    window.content->updateLayout(doc->templateRecord.get(), doc->recordCount());
    window.setWindowTitle("Default Fields Values");
    window.fitToContent();
    window.execOnScreen();

    // Tags and default formulas can be changed from inside the dialog.
    showChangedValues();
    stat->addMessage(translateText("Default values set"));
}

void CCollector::OnShowUserFiles()
{
    const QString folder = customFilesFolder(*datafile);
    // The folder of a read-only collection is opened when it is there, but not made.
    if (!QFileInfo(folder).isDir() && refusesReadOnly(*datafile, this))
        return;
    if (!QDir().mkpath(folder)) {
        showInfoMessage(translateText("Error"), fileFailureText({QDir::cleanPath(folder), {}, 0}), settings, this);
        return;
    }
    openOnDesktop(QUrl::fromLocalFile(folder), settings, this);
}

void CCollector::showChangedValues()
{
    const int shown = docView->currentItem;
    datafile->recalcAllRecords();
    refreshItemViews();
    onSelectItem(shown);
    if (docView->currentItem < 0)
        itemPreview->refresh(); // its item is not among the rows
}

void CCollector::OnFieldCalculator()
{
    const AutoSavePause pause(*this);
    if (!confirmIrreversible("Recalculation makes irreversible actions.", this))
        return;
    FieldCalculatorDlg dialog(datafile, this);
    if (dialog.run() != CInfoDlg::Accepted)
        return;
    if (!withWaitCursor([&] { return dialog.calculate(); })) {
        showInfoMessage(translateText("Error"), translateText("The formula gives no number. No item was changed."),
                        settings, this);
        return;
    }
    withWaitCursor([this] { showChangedValues(); });
    showInfoMessage(translateText("Message"), translateText("Recalculation completed"), settings, this);
}

void CCollector::OnFieldReplace()
{
    const AutoSavePause pause(*this);
    // Only texts change, so the thumbnails need not be made anew.
    if (!confirmIrreversible("Replace makes irreversible actions.", this))
        return;
    CReplaceFieldDialogWin window(datafile, this);
    window.exec();
    if (window.mainWidget->replaced)
        withWaitCursor([this] { showChangedValues(); });
}

void CCollector::OnCategoryManager()
{
    const AutoSavePause pause(*this);
    deleteEdlg();
    CCatManagerDlgWin(datafile, settings, this).exec();
    showChangedValues();
    stat->addMessage(translateText("Categories updated"));
}

void CCollector::OnCalcSelectedItemsStat(bool isVis)
{
    const RowScope scope = isVis ? RowScope::Visible : RowScope::Selected;
    itemPreview->stats->subset = listWidget->dataGrid->recordsInDisplayOrder(scope).toList();
    itemPreview->slotStatsRefresh();
}

void CCollector::OnLayoutSettings()
{
    itemPreview->fillLayoutMenu();
    itemPreview->layoutMenu->popup(QCursor::pos());
}

void CCollector::OnImagesTrash()
{
    const AutoSavePause pause(*this);
    // What another program saved meanwhile is not known here.
    if (refusesReadOnly(*datafile, this))
        return;
    const CDataFile::Trash trash = withWaitCursor([this] { return datafile->listTrash(); });
    const QStringList& unused = trash.files;
    // Why pictures that nothing here uses stay: another collection beside this one takes the same picture folder.
    QString kept;
    if (!trash.unreadable.isEmpty())
        kept = translateText("Pictures that %1 beside it may use stay, since it cannot be read.")
                   .arg(trash.unreadable.join(", "));
    else if (trash.kept > 0)
        kept = trash.kept == 1
                   ? translateText("One picture that %1 beside it uses stays.").arg(trash.keptFor.join(", "))
                   : translateText("%1 pictures that %2 beside it uses stay.")
                         .arg(QString::number(trash.kept), trash.keptFor.join(", "));
    if (unused.isEmpty()) {
        showInfoMessage(translateText("Message"),
                        translateText("There are no images in Trash.") + (kept.isEmpty() ? "" : "\r\n" + kept),
                        settings, this);
        return;
    }
    const QString question =
        translateCount(unused.size(), "You have %1 image in Trash", "You have %1 images in Trash") + "\r\n" +
        (kept.isEmpty() ? QString() : kept + "\r\n") +
        translateText(unused.size() == 1 ? "Would you like to delete it?" : "Would you like to delete them?");
    // The lock may have been lost while the question was open.
    if (askYesNoQuestion(translateText("Question"), question, settings, this) == CInfoDlg::Accepted &&
        !refusesReadOnly(*datafile, this))
        CDataFile::removeFiles(unused);
}

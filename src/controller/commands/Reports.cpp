#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "database/images/PicturePlace.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "reports/Printing.h"
#include "reports/RecordScope.h"
#include "reports/ReportDlg.h"
#include "reports/custom/CustomReport.h"
#include "reports/quick/BrowserPrint.h"
#include "reports/quick/ItemTable.h"
#include "reports/quick/ListReport.h"
#include "reports/quick/SiteReport.h"
#include "reports/wizard/WizardContentList.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDir>
#include <QTimer>

namespace {

constexpr int kPercent = 100;

QString reportLabel()
{
    return translateText("Generating report...");
}

ListMessage missingFiles(const QString& folder, const QStringList& missing, const QString& cause)
{
    QStringList paths;
    for (const QString& file : missing)
        paths.append(QDir(folder).filePath(file));
    return fileList(translateText("The site was written, but without these files:"), paths, cause);
}

} // namespace

void CCollector::wireReports()
{
    bindCommands({
        {reportActions.advanced, &CCollector::OnTACT},
        {reportActions.checklistWizard, [this] { slotOnContentList(WizardMode::Checklist); }},
        {reportActions.cardsWizard, &CCollector::slotOnCards},
        {reportActions.pdfList, &CCollector::genPDFReport},
        {reportActions.fullReport, &CCollector::OnGenFullPDFReport},
        {reportActions.htmlReport, [this] { genHTMLReport(); }},
        {tab->m_pPrintButton, &CCollector::OnPrintPreview},
        {itemActions.print, &CCollector::OnPrintItem},
        {itemActions.saveToHtml, &CCollector::OnSaveHTMLItem},
    });
}

void CCollector::OnReport()
{
    const AutoSavePause pause(*this);
    CReportDlgWin chooser(datafile, settings, this);
    chooser.exec();
    switch (chooser.mainWidget->result) {
    case ReportChoice::None:
        return;
    case ReportChoice::PdfList:
        return genPDFReport();
    case ReportChoice::HtmlSite:
        return genHTMLReport();
    case ReportChoice::Advanced:
        return OnTACT();
    case ReportChoice::Full:
        return OnGenFullPDFReport();
    case ReportChoice::ChecklistWizard:
        return slotOnContentList(WizardMode::Checklist);
    case ReportChoice::CardsWizard:
        return slotOnCards();
    }
}

void CCollector::OnTACT()
{
    const AutoSavePause pause(*this);
    CCustomReportWin manager(datafile, settings, this);
    manager.report->itemsView = listWidget;
    manager.exec();
}

void CCollector::slotOnContentList(WizardMode mode)
{
    const AutoSavePause pause(*this);
    CWizardContentListWin wizard(datafile, settings, mode, this);
    wizard.exec();
    if (wizard.mainWidget->result != 0)
        return;

    CCustomReportWin manager(datafile, settings, this);
    manager.report->records = listWidget->dataGrid->recordsInDisplayOrder(RowScope::Visible);
    manager.report->selectReport(wizard.mainWidget->reportPath);
    // From inside the manager's run: a window that is shown before it is not modal.
    QTimer::singleShot(0, manager.report, &CCustomReport::OnEdit);
    manager.exec();
}

void CCollector::slotOnCards()
{
    slotOnContentList(WizardMode::Cards);
}

void CCollector::genPDFReport()
{
    const AutoSavePause pause(*this);
    const QString path = askPdfPath(this);
    if (path.isEmpty())
        return;
    const std::optional<QVector<int>> records = askRecordsToPrint(*listWidget->dataGrid, settings, this);
    if (!records)
        return;
    const std::optional<QPageLayout> layout = askPageLayout(settings, Paper(), this);
    if (!layout)
        return;

    const ItemTable table = ItemTable::ofGrid(*listWidget->dataGrid, *records);
    QList<FileFailure> heldBack;
    const auto write = [&](const ReportProgress& progress, FileFailure* failure) {
        return writePdf(
            path, *layout, doc->docName,
            [&](QPagedPaintDevice& device) { return printItemTable(device, table, progress, &heldBack); }, failure);
    };
    if (!writeWithProgress(reportLabel(), write))
        return;
    tellPicturesLeftOut(translateText("The PDF was written, but without the thumbnails of these pictures:"), heldBack);
    openWrittenFile(path, translateText("The PDF was written:"), settings, this);
}

void CCollector::tellPicturesLeftOut(const QString& heading, const QList<FileFailure>& pictures)
{
    if (!pictures.isEmpty())
        showListMessage(translateText("Warning"), picturesLeftOut(heading, pictures), settings, this);
}

void CCollector::genHTMLReport(bool isSelected)
{
    const AutoSavePause pause(*this);
    const QString folder = askFolder(this, QStringLiteral("Save folder"), CAppSettings::getDocsFolder());
    if (folder.isEmpty())
        return;
    const CDataGridView& grid = *listWidget->dataGrid;
    const std::optional<QVector<int>> records =
        isSelected ? grid.recordsInDisplayOrder(RowScope::Selected) : askRecordsToPrint(grid, settings, this);
    if (!records)
        return;

    const ItemTable table = ItemTable::ofGrid(grid, *records);
    SiteResult site;
    const bool written = writeWithProgress(reportLabel(), [&](const ReportProgress& progress, FileFailure* failure) {
        site = writeSite(folder, table, itemPreview->pageTemplate, progress);
        *failure = site.failure;
        return site.written;
    });
    if (!written)
        return;
    if (!site.missing.isEmpty()) {
        const QString cause = site.failure.path.isEmpty() ? QString() : fileFailureText(site.failure);
        showListMessage(translateText("Warning"), missingFiles(folder, site.missing, cause), settings, this);
    }
    tellWritten(translateText("HTML site written:"), QDir(folder).filePath("index.html"));
}

void CCollector::OnSaveHTMLItem()
{
    if (listWidget->dataGrid->selectedIndexCount() > 0)
        genHTMLReport(true);
}

void CCollector::OnPrintPreview()
{
    const AutoSavePause pause(*this);
    printInBrowser(listWidget->dataGrid->recordsInDisplayOrder(RowScope::Selected), Viewports::All);
}

void CCollector::OnGenFullPDFReport()
{
    const AutoSavePause pause(*this);
    if (const std::optional<QVector<int>> records = askRecordsToPrint(*listWidget->dataGrid, settings, this))
        printInBrowser(*records, Viewports::LastOnly);
}

void CCollector::printInBrowser(const QVector<int>& records, Viewports viewports)
{
    if (records.isEmpty())
        return;
    // The browser may print to a file, and the page may be saved with its pictures.
    OutgoingPictures outgoing(datafile->guard.pictureRule(datafile->databasePath()));
    const auto pageOf = [&](int record) {
        QString html;
        itemPreview->genItemHTML(html, datafile, doc->recordAt(record), /*useRealImageSize*/ true,
                                 /*useCharaterStar*/ true, /*highlightSearch*/ false, /*fullHeight*/ false, &outgoing);
        return html;
    };
    const auto write = [&](const ReportProgress& progress, FileFailure* failure) {
        return writeBrowserPrint(records, pageOf, viewports, progress, failure);
    };
    if (!writeWithProgress(reportLabel(), write))
        return;
    tellPicturesLeftOut(translateText("The pages to print were written, but without these pictures:"),
                        outgoing.heldBack());
    openOnDesktop(QUrl::fromLocalFile(browserPrintPath()), settings, this);
}

bool CCollector::writeWithProgress(const QString& label,
                                   const std::function<bool(const ReportProgress&, FileFailure* failure)>& write)
{
    FileFailure failure;
    stopRequested = false;
    CProgressDialog dialog(label, translateText("Cancel"), 0, kPercent, this);
    dialog.applyStandardLook(settings, CProgressDialog::Cancel::Offered);
    connect(&dialog, &CProgressDialog::canceled, this, &CCollector::onStopReport);
    dialog.showAndPaint();

    ThrottledProgress throttled(&dialog);
    const bool written = write(
        [&](double done) {
            if (done < 1)
                throttled.report(done * kPercent);
            else
                dialog.setValueWait(kPercent); // which also takes a "Cancel" pressed since the last update
            return !stopRequested;
        },
        &failure);
    dialog.close();
    if (!written && !stopRequested)
        showFileFailure(translateText("Can't create file!"), failure, settings, this);
    return written;
}

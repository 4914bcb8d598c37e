#include "database/DataFile.h"
#include "designer/ReportDocument.h"
#include "designer/page/DrawMode.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "platform/AtomicFile.h"
#include "reports/Printing.h"
#include "reports/RecordScope.h"
#include "reports/custom/CustomReport.h"
#include "reports/custom/SheetPrinting.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"

#include <QPrinter>
#include <QUrl>

void CCustomReport::printReport(Output output)
{
    stopRequested = false;
    const sDBFile* file = currentFile();
    if (!file)
        return;

    // First, so that a damaged layout costs the user no answers.
    ReportDocument report(datafile, settings);
    if (!report.loadFile(file->path))
        return showError("Can't open file!");

    if (output == Output::Printer) {
        if (chooseRecords())
            printOnPaper(report);
    } else if (const QString path = askPdfPath(this); !path.isEmpty() && chooseRecords()) {
        printToPdf(report, path);
    }
}

bool CCustomReport::chooseRecords()
{
    if (!itemsView)
        return true;
    const std::optional<QVector<int>> chosen = askRecordsToPrint(*itemsView->dataGrid, settings, this);
    records = chosen.value_or(QVector<int>());
    return chosen.has_value();
}

void CCustomReport::printOnPaper(ReportDocument& report)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(printer, settings, paperOf(report), this))
        return;
    LostBarcodes lost;
    QList<FileFailure> heldBack;
    if (!printWithProgress(printer, report, lost, heldBack))
        return showError("Can't create file!");
    // Also after a Cancel: the sheets printed until then lack them.
    tellLost(translateText("The report was printed, but without these bar codes:"), lost);
    tellHeldBack(translateText("The report was printed, but without these pictures:"), heldBack);
}

void CCustomReport::printToPdf(ReportDocument& report, const QString& path)
{
    const std::optional<QPageLayout> layout = askPageLayout(settings, paperOf(report), this);
    if (!layout)
        return;

    LostBarcodes lost;
    QList<FileFailure> heldBack;
    const auto paint = [&](QPagedPaintDevice& device) {
        return printWithProgress(device, report, lost, heldBack) && !stopRequested;
    };
    if (FileFailure failure; writePdf(path, *layout, datafile->doc.docName, paint, &failure)) {
        tellLost(translateText("The PDF was written, but without these bar codes:"), lost);
        tellHeldBack(translateText("The PDF was written, but without these pictures:"), heldBack);
        openWrittenFile(path, translateText("The PDF was written:"), settings, this);
    } else if (!stopRequested) {
        showFileFailure(translateText("Can't create file!"), failure, settings, this);
    }
}

void CCustomReport::tellLost(const QString& heading, const LostBarcodes& lost)
{
    if (!lost.lines().isEmpty())
        showListMessage(translateText("Warning"), {heading, lost.lines(), {}}, settings, this);
}

void CCustomReport::tellHeldBack(const QString& heading, const QList<FileFailure>& pictures)
{
    if (!pictures.isEmpty())
        showListMessage(translateText("Warning"), picturesLeftOut(heading, pictures), settings, this);
}

bool CCustomReport::printWithProgress(QPagedPaintDevice& device, ReportDocument& report, LostBarcodes& lost,
                                      QList<FileFailure>& heldBack)
{
    CProgressDialog dialog(translateText("Generating report..."), translateText("Cancel"), 0, records.size(), this);
    dialog.applyStandardLook(settings, CProgressDialog::Cancel::Offered);
    connect(&dialog, &CProgressDialog::canceled, this, &CCustomReport::onStopReport);
    dialog.showAndPaint();

    ThrottledProgress progress(&dialog);
    const bool printed = printSheets(
        device, report, records,
        [&](int done) {
            progress.report(done);
            return !stopRequested;
        },
        &lost, &heldBack);
    if (!stopRequested)
        dialog.setValueWait(records.size()); // which also takes a "Cancel" pressed during the last sheet
    return printed;
}

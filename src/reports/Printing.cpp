#include "reports/Printing.h"

#include "designer/PaperSizeDlg.h"
#include "designer/page/PageGeometry.h"
#include "dialogs/FileDialogs.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

void setUpPage(QPrinter& printer, const CAppSettings& settings, const Paper& paper)
{
    if (paper.size.isValid())
        printer.setPageSize(paper.size);
    printer.setPageOrientation(paper.orientation);
    printer.setPageMargins({settings.marginLeft, settings.marginTop, settings.marginRight, settings.marginBottom},
                           QPageLayout::Millimeter);
}

// The program's own dialog, for where no printer service can show the system's: it asks for the paper alone, and the
// margins stay those of the settings.
bool askPaper(QPrinter& printer, CAppSettings* settings, QWidget* parent)
{
    CPaperSizeDlgWin window(settings, parent, CPaperSizeDlg::Variant::Paper);
    CPaperSizeDlg& dialog = *window.dialog;
    dialog.setPageSize(printer.pageLayout().fullRect(QPageLayout::Inch).size() * kUnitsPerInch); // turned as laid
    if (!window.run())
        return false;
    const QSizeF inches = dialog.pageSize() / kUnitsPerInch;
    const bool landscape = inches.width() > inches.height();
    const QSizeF portrait = landscape ? inches.transposed() : inches;
    printer.setPageSize(QPageSize(portrait, QPageSize::Inch, {}, QPageSize::FuzzyMatch));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

} // namespace

QString askPdfPath(QWidget* parent)
{
    return askSaveFileName(parent, translateText("Save Report to") + " PDF",
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                           "PDF " + translateText("Files") + " (*.pdf)", "pdf");
}

std::optional<QPageLayout> askPageLayout(CAppSettings* settings, const Paper& paper, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer service the printer stays a PDF one, which the system's page set-up cannot serve.
    printer.setOutputFormat(QPrinter::NativeFormat);
    setUpPage(printer, *settings, paper);
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        if (!askPaper(printer, settings, parent))
            return std::nullopt;
    } else if (QPageSetupDialog dialog(&printer); !runUnstyled(dialog, parent)) {
        return std::nullopt;
    }

    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    settings->marginLeft = margins.left();
    settings->marginTop = margins.top();
    settings->marginRight = margins.right();
    settings->marginBottom = margins.bottom();
    return printer.pageLayout();
}

bool askPrinter(QPrinter& printer, const CAppSettings* settings, const Paper& paper, QWidget* parent)
{
    setUpPage(printer, *settings, paper);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(translateText("Print Report"));
    if (!runUnstyled(dialog, parent))
        return false;
    printer.setResolution(kPrintResolution);
    return true;
}

bool writePdf(const QString& path, const QPageLayout& layout, const QString& title,
              const std::function<bool(QPagedPaintDevice&)>& paint, FileFailure* failure)
{
    return writeFileAtomically(
        path,
        [&](QIODevice& file) {
            QPdfWriter writer(&file);
            writer.setTitle(title);
            writer.setCreator(QCoreApplication::applicationName());
            writer.setResolution(kPrintResolution);
            writer.setPageLayout(layout);
            return paint(writer);
        },
        FileAccess::Default, failure);
}

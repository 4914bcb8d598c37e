#include "reports/Printing.h"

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
    printer.setOutputFormat(QPrinter::PdfFormat);
    setUpPage(printer, *settings, paper);
    QPageSetupDialog dialog(&printer);
    if (!runUnstyled(dialog, parent))
        return std::nullopt;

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
              const std::function<bool(QPagedPaintDevice&)>& paint)
{
    return writeFileAtomically(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setResolution(kPrintResolution);
        writer.setPageLayout(layout);
        return paint(writer);
    });
}

#pragma once

#include "designer/page/BarcodeFit.h"

#include <QPageLayout>

#include <functional>
#include <optional>

class CAppSettings;
struct FileFailure;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// What all reports on paper and in PDF files share.

constexpr int kPrintResolution = kPaperDotsPerInch; // dots to the inch

// Asks where to save a report as PDF; empty when cancelled.
[[nodiscard]] QString askPdfPath(QWidget* parent);

// The paper that the page set-up and print dialogs start with.
struct Paper {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize size; // invalid for the printer's own
};

// Runs the system's page set-up dialog, or, without a printer service, the program's own paper dialog. It starts with
// the margins of the settings, and leaves the chosen ones there.
[[nodiscard]] std::optional<QPageLayout> askPageLayout(CAppSettings* settings, const Paper& paper, QWidget* parent);

// Runs the print dialog on a printer with the margins of the settings. False when cancelled.
[[nodiscard]] bool askPrinter(QPrinter& printer, const CAppSettings* settings, const Paper& paper, QWidget* parent);

// `paint` draws the pages, and returns false to give up. The file is replaced by a whole PDF or not at all; `failure`,
// if given, says why not.
[[nodiscard]] bool writePdf(const QString& path, const QPageLayout& layout, const QString& title,
                            const std::function<bool(QPagedPaintDevice&)>& paint, FileFailure* failure = nullptr);

#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "platform/AtomicFile.h"
#include "reports/csv/CsvExport.h"
#include "reports/csv/CsvImport.h"
#include "reports/csv/CsvTransferDlg.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/FileSizes.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeAction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <numeric>
#include <optional>

namespace {

constexpr int kPercent = 100;
// A file that was moved without its pictures must not raise thousands of boxes.
constexpr int kMostPictureMessages = 5;

QString csvFilter()
{
    return "CSV " + translateText("Files") + " (*.csv)";
}

QString csvOrTextFilter()
{
    return csvFilter() + ";;" + translateText("Text files") + "(*.txt)";
}

// Runs work that cannot be cancelled behind a progress window. It is handed a function to tell the share done.
template <typename Work>
auto withProgress(const QString& label, CCollector* owner, Work work)
{
    CProgressDialog dialog(label, translateText("Cancel"), 0, kPercent, owner);
    dialog.applyStandardLook(owner->settings, CProgressDialog::Cancel::Hidden);
    dialog.showAndPaint();
    ThrottledProgress progress(&dialog);
    return work([&progress](double done) { progress.report(done * kPercent); });
}

// A picture that could not be read has a box of its own, and the last such box counts the files that get none. Those
// that could not be written share a box for each cause, which names it once.
void showFailedPictures(const CsvImportResult& result, CCollector* owner)
{
    QStringList unreadable;
    QStringList causes;
    QVector<QStringList> unwritten; // for each cause
    for (int i = 0; i < result.failedPictures.size(); ++i) {
        const QString& path = result.failedPictures[i];
        const QString cause = result.failureCauses.value(i);
        if (cause.isEmpty()) {
            unreadable.append(path);
            continue;
        }
        if (!causes.contains(cause)) {
            causes.append(cause);
            unwritten.append(QStringList());
        }
        unwritten[causes.indexOf(cause)].append(path);
    }

    const int shown = qMin(unreadable.size(), kMostPictureMessages);
    for (int i = 0; i < shown; ++i) {
        QString text = pictureFailureText(unreadable[i]);
        if (i == shown - 1 && shown < unreadable.size())
            text += QStringLiteral(" (+%1)").arg(unreadable.size() - shown);
        showInfoMessage(QCoreApplication::applicationName(), text, owner->settings, owner);
    }
    for (int i = 0; i < causes.size(); ++i) {
        showListMessage(QCoreApplication::applicationName(),
                        fileList(translateText("These pictures were not added:"), unwritten[i], causes[i]),
                        owner->settings, owner);
    }
}

// The first line above, the rest, which names every column and name, as a list that scrolls where it is long.
void showImportResult(const QString& title, const QString& text, CCollector* owner)
{
    QStringList lines = text.split('\n');
    const QString heading = lines.takeFirst();
    if (lines.isEmpty())
        showInfoMessage(title, heading, owner->settings, owner);
    else
        showListMessage(title, {heading, lines, {}}, owner->settings, owner);
}

} // namespace

void CCollector::wireCsv()
{
    bindCommands({
        {tab->m_pImportCsvAction, &CCollector::OnImportCSV},
        {tab->m_pExportCsvAction, &CCollector::OnExportCSV},
        {tab->m_pExportVisibleCsvAction, &CCollector::OnExportCSVVisible},
        {itemActions.exportVisible, &CCollector::OnExportCSVVisible},
        {itemActions.exportSelected, [this] { OnExportCSVSel(false); }},
    });
}

void CCollector::OnExportCSV()
{
    const AutoSavePause pause(*this);
    QVector<int> records(doc->recordCount());
    std::iota(records.begin(), records.end(), 0);
    exportRecords(records, CsvStar::Asterisk, translateText("Export to file"), csvOrTextFilter());
}

void CCollector::OnExportCSVSel(bool isVisible)
{
    const AutoSavePause pause(*this);
    exportRecords(listWidget->dataGrid->recordsInDisplayOrder(isVisible ? RowScope::Visible : RowScope::Selected),
                  CsvStar::BlackStar, translateText("Export to") + " .CSV", csvFilter());
}

void CCollector::exportRecords(const QVector<int>& records, CsvStar star, const QString& title, const QString& filter)
{
    const std::optional<CsvFormat> format = askCsvFormat(CCSVTransferDlg::Mode::Export, settings, this);
    if (!format)
        return;
    const QString path = askSaveFileName(this, title, CAppSettings::getDocsFolder(), filter, "csv");
    if (path.isEmpty())
        return;
    QList<FileFailure> missing;
    const bool written =
        writeWithProgress(translateText("Export") + "...", [&](const ReportProgress& progress, FileFailure* failure) {
            return exportCsv(path, *datafile, records, *format, star, progress, &missing, failure) !=
                   CsvExportResult::NotWritten;
        });
    if (!written)
        return;
    // An import of the file would lack them.
    if (!missing.isEmpty()) {
        QStringList paths;
        QStringList causes;
        for (const FileFailure& failure : qAsConst(missing)) {
            paths.append(failure.path);
            const QString cause = failure.cause.isEmpty() ? translateText("The cause is not known.") : failure.cause;
            if (!causes.contains(cause))
                causes.append(cause);
        }
        showListMessage(translateText("Warning"),
                        fileList(translateText("The file was written, but without these pictures:"), paths,
                                 translateText("They could not be copied: %1").arg(causes.join("; "))),
                        settings, this);
    }
    tellWritten(translateText("CSV file written:"), path);
}

void CCollector::OnImportCSV()
{
    const AutoSavePause pause(*this);
    const std::optional<CsvFormat> format = askCsvFormat(CCSVTransferDlg::Mode::Import, settings, this);
    if (!format)
        return;
    const QString path =
        askOpenFileName(this, translateText("Import from file"), CAppSettings::getDocsFolder(), csvOrTextFilter());
    if (path.isEmpty())
        return;
    const std::optional<QByteArray> bytes = readCsvFile(path);
    if (!bytes)
        showInfoMessage(translateText("Error"), translateText("Can't open file!"), settings, this);
    if (!bytes || bytes->isEmpty())
        return;

    const CsvImportResult result = withProgress(translateText("File load..."), this, [&](const auto& progress) {
        std::optional<ImportMark> mark; // nothing is written beside a collection open read-only
        if (!datafile->guard.isReadOnly())
            mark.emplace(datafile->databasePath());
        return importCsv(*datafile, *bytes, *format, QFileInfo(path).absolutePath(), progress);
    });
    if (result.namesNoField) {
        showImportResult(translateText("Error"), importResultText(result, *datafile), this);
        return;
    }
    updateIconsOfLastItems(result.itemCount);
    refreshItemViews();
    showFailedPictures(result, this);
    showImportResult(translateText("Import"), importResultText(result, *datafile), this);
}

void CCollector::tellPicturesLeftByImport()
{
    const QStringList left = picturesLeftByImport(*datafile);
    if (left.isEmpty())
        return;
    qint64 bytes = 0;
    for (const QString& picture : left)
        bytes += QFileInfo(picture).size();
    const QString text =
        translateText("An import into %1 stopped before it ended, and its items were never saved.").arg(doc->docName) +
        ' ' +
        translateCount(left.size(),
                       "%1 picture (%2) that it had copied into %3 belongs to no item: Trash, on the Tools page, "
                       "deletes it.",
                       "%1 pictures (%2) that it had copied into %3 belong to no item: Trash, on the Tools page, "
                       "deletes them.")
            .arg(formatFileSize(quint64(bytes)), QDir::toNativeSeparators(m_pStorage->imageFolder()));
    showInfoMessage(translateText("Warning"), text, settings, this);
}

void CCollector::updateIconsOfLastItems(int count)
{
    const int iconField = datafile->fieldIndexByType(FIELD_ICON);
    for (const auto& record : doc->records)
        record->setIconStamp(iconField, sIconValue::freshStamp());

    withProgress(translateText("Updating Icons...") + "...", this, [&](const auto& progress) {
        for (int i = 0; i < count; ++i) {
            m_pStorage->prepareItemThumbnails(doc->recordCount() - count + i);
            progress(double(i + 1) / count);
        }
    });
}

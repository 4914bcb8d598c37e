#pragma once

#include "designer/file/LayoutFile.h"
#include "dialogs/DialogWindow.h"

#include <QVector>

class AweasomeListWidget;
class CDataFile;
class CListWidget;
struct FileFailure;
class LostBarcodes;
class QLabel;
class QPagedPaintDevice;
class ReportDocument;

// The report manager: lists the report layouts of the database, and makes, edits, prints and deletes them.
class CCustomReport : public DialogPanel
{
    Q_OBJECT

public:
    CCustomReport(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    // What is printed: the rows of this list's grid or, without one, these record indexes.
    CListWidget* itemsView = nullptr;
    QVector<int> records;

    // Does nothing for a file that is not listed.
    void selectReport(const QString& path);

public slots:
    void OnOk() { closeWindow(); }
    void OnItemChanged();
    void OnNew();
    void OnEdit();
    void OnAdd();
    void OnCopy();
    void OnDelete();
    void OnPrint() { printReport(Output::Printer); }
    void OnPDF() { printReport(Output::Pdf); }
    void onStopReport() { stopRequested = true; }

private:
    enum class Output { Printer, Pdf };

    void buildList();
    void buildCommands();
    [[nodiscard]] QString reportFolder() const;
    // Null when no row is current.
    [[nodiscard]] const sDBFile* currentFile() const;
    // Fills the list from the folder, and keeps the current row where possible.
    void scanReports();
    void fillList();
    void updateButtons();
    void addCopyOf(const QString& path);
    void showError(const char* text);

    void printReport(Output output);
    [[nodiscard]] bool chooseRecords();
    void printOnPaper(ReportDocument& report);
    void printToPdf(ReportDocument& report, const QString& path);
    [[nodiscard]] bool printWithProgress(QPagedPaintDevice& device, ReportDocument& report, LostBarcodes& lost,
                                         QList<FileFailure>& heldBack);
    // Once an output is over, what it left out, if anything.
    void tellLost(const QString& heading, const LostBarcodes& lost);
    void tellHeldBack(const QString& heading, const QList<FileFailure>& pictures);

    CDataFile* const datafile;
    QList<sDBFile> files; // one for each row
    int lastRow = 0;
    bool stopRequested = false;

    AweasomeListWidget* const m_list;
    QLabel* const m_preview;
    QList<QWidget*> m_buttonsForRow;
};

class CCustomReportWin : public DialogWindow
{
    Q_OBJECT

public:
    CCustomReportWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), report(new CCustomReport(datafile, settings, this))
    {
    }

    CCustomReport* const report;
};

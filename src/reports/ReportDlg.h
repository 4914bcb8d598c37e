#pragma once

#include "dialogs/DialogWindow.h"

class CDataFile;

enum class ReportChoice {
    None = -1,
    PdfList = 1,
    HtmlSite = 2,
    Advanced = 3,
    Full = 4,
    ChecklistWizard = 5,
    CardsWizard = 6,
};

// The report chooser: a large button for each kind of report. It only notes the choice; its caller runs the report.
class CReportDlg : public DialogPanel
{
    Q_OBJECT

public:
    CReportDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    ReportChoice result = ReportChoice::None;

protected:
    void paintCaptions(QPainter& painter) override;

private:
    void choose(ReportChoice choice, bool modifiesDatabase);

    CDataFile* const datafile;
};

class CReportDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CReportDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CReportDlg(datafile, settings, this))
    {
    }

    CReportDlg* const mainWidget;
};

#include "reports/ReportDlg.h"

#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"

#include <QToolButton>

namespace {

constexpr QSize kWindowSize(544, 342);
constexpr QSize kButtonSize(160, 128);
constexpr QSize kIconSize(64, 64);

struct Choice {
    ReportChoice choice;
    const char* caption;
    const char* secondLine;
    const char* icon;
    QPoint position;
    bool modifiesDatabase;
};

constexpr Choice kChoices[] = {
    {ReportChoice::Advanced, "Advanced Report", nullptr, "rep-adv.png", {16, 32}, true},
    {ReportChoice::ChecklistWizard, "Checklist Wizard", nullptr, "rep-wiz-list.png", {192, 32}, true},
    {ReportChoice::CardsWizard, "Cards Wizard", nullptr, "rep-wiz-card.png", {368, 32}, true},
    {ReportChoice::PdfList, "PDF List Report", nullptr, "rep-pdf.png", {16, 199}, false},
    {ReportChoice::Full, "Full report", "for all visible items", "rep-html.png", {192, 199}, false},
    {ReportChoice::HtmlSite, "HTML Report", "browsable collection", "rep-html.png", {368, 199}, false},
};

} // namespace

CReportDlg::CReportDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), datafile(datafile)
{
    setUpWindow(translateText("Report manager"), kWindowSize);
    for (const Choice& entry : kChoices) {
        auto* button = new QToolButton(this);
        button->setText(translateText(entry.caption) +
                        (entry.secondLine ? "\r\n" + translateText(entry.secondLine) : QString()));
        button->setIcon(QIcon(settings->imagesFolder + entry.icon));
        button->setIconSize(kIconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        applyStyle(button, StyleKind::Button);
        button->setGeometry(QRect(entry.position, kButtonSize));
        connect(button, &QToolButton::clicked, this, [this, &entry] { choose(entry.choice, entry.modifiesDatabase); });
    }
    scaleFixedLayout();
}

void CReportDlg::paintCaptions(QPainter& painter)
{
    drawCaption(painter, {16, 5, 300, 25}, "Advanced Reporting Tools");
    drawCaption(painter, {16, 168, 300, 25}, "Basic Reporting Tools");
}

void CReportDlg::choose(ReportChoice choice, bool modifiesDatabase)
{
    result = choice;
    if (modifiesDatabase)
        datafile->viewState.modified = true;
    closeWindow();
}

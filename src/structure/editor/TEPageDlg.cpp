#include "structure/editor/TEPageDlg.h"

#include "settings/Translation.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QApplication>
#include <QLineEdit>

namespace {

constexpr QSize kWindowSize(250, 235);
constexpr QSize kIconSize(64, 64);
constexpr int kFlashes = 4;
constexpr int kFlashStepMs = 50;

} // namespace

CTEPageDlg::CTEPageDlg(CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      titleEdit(new QLineEdit(this)),
      iconList(new AweasomeListWidget(settings, "CTEPageDlg", this))
{
    addLabel(translateText("Title") + ':', {10, 10, 140, 20});
    titleEdit->setGeometry(10, 30, 230, 28);
    applyStyle(titleEdit, StyleKind::Edit);

    addLabel(translateText("Icon") + ':', {10, 60, 140, 20});
    iconList->setGeometry(10, 80, 230, 100);
    iconList->setViewMode(QListView::IconMode);
    iconList->setMovement(QListView::Static);
    iconList->setFlow(QListView::TopToBottom);
    iconList->setIconSize(kIconSize);
    applyStyle(iconList, StyleKind::ItemView);

    addButton(translateText("Ok"), StyleKind::OkButton, {35, 205, 80, 20}, &CTEPageDlg::OnOk);
    addButton(translateText("Cancel"), StyleKind::CancelButton, {135, 205, 80, 20}, &CTEPageDlg::OnCancel);
    connect(&m_flashTimer, &QTimer::timeout, this, &CTEPageDlg::flashStep);
    setUpWindow(translateText("Edit"), kWindowSize);
    scaleFixedLayout();
}

void CTEPageDlg::OnCancel()
{
    result = Cancelled;
    closeWindow();
}

void CTEPageDlg::OnOk()
{
    if (!titleEdit->text().isEmpty()) {
        result = Accepted;
        closeWindow();
        return;
    }

    QApplication::beep();
    titleEdit->setFocus();
    m_flashStepsLeft = 2 * kFlashes;
    m_flashTimer.start(kFlashStepMs);
    flashStep();
}

void CTEPageDlg::flashStep()
{
    const bool red = --m_flashStepsLeft % 2 != 0;
    replaceStyleRules(titleEdit, "flash", red ? " QLineEdit { border: 1 solid red;}" : "");
    if (m_flashStepsLeft == 0)
        m_flashTimer.stop();
}

#include "reports/cards/CardsManager.h"

#include "database/DataFile.h"
#include "designer/cards/CardDrawing.h"
#include "designer/window/ReportCreator.h"
#include "dialogs/MessageBoxes.h"
#include "reports/cards/QuickCards.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QLabel>
#include <QToolButton>

namespace {

constexpr QSize kWindowSize(460, 570);
constexpr QRect kListRect(10, 10, 350, 220);
constexpr QRect kPreviewRect(10, 240, 440, 280);
constexpr QRect kDoneRect(kWindowSize.width() / 2 - 40, kWindowSize.height() - 30, 80, 20);
constexpr int kCommandLeft = 370;
constexpr QSize kCommandSize(80, 44);
constexpr QSize kCommandIconSize(20, 20);

} // namespace

CManagerThumbnailDlg::CManagerThumbnailDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      list(new AweasomeListWidget(settings, "CManagerThumbnailDlg", this)),
      preview(new QLabel(this)),
      datafile(datafile)
{
    setUpWindow(translateText("Cards Manager"), kWindowSize);
    applyStyle(list, StyleKind::ItemView);
    list->setGeometry(kListRect);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list, &QListWidget::itemSelectionChanged, this, &CManagerThumbnailDlg::OnItemChanged);

    preview->setGeometry(kPreviewRect);
    preview->setAlignment(Qt::AlignCenter);
    preview->setStyleSheet("QLabel { background: white; border: none; }");

    addCommand(translateText("New"), "bnew.png", 10, &CManagerThumbnailDlg::OnNew);
    m_buttonsForRow = {addCommand(translateText("Delete"), "bdelete.png", 60, &CManagerThumbnailDlg::OnDelete),
                       addCommand(translateText("Edit"), "bedit.png", 110, &CManagerThumbnailDlg::OnEdit)};
    addButton(translateText("Done"), StyleKind::OkButton, kDoneRect, &CManagerThumbnailDlg::OnOk);
    scaleFixedLayout();
    OnUpdateSettingList(0);
}

QToolButton* CManagerThumbnailDlg::addCommand(const QString& text, const char* picture, int top,
                                              void (CManagerThumbnailDlg::*slot)())
{
    auto* button = new QToolButton(this);
    applyStyle(button, StyleKind::Button);
    button->setText(text);
    button->setIcon(QIcon(settings->imagesFolder + picture));
    button->setIconSize(kCommandIconSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry({{kCommandLeft, top}, kCommandSize});
    connect(button, &QToolButton::clicked, this, slot);
    return button;
}

void CManagerThumbnailDlg::OnUpdateSettingList(int row)
{
    templates = getThimbSet(datafile);
    {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const CardTemplateEntry& entry : qAsConst(templates))
            list->addItem(entry.name);
        list->setCurrentRow(qMin(row, list->count() - 1));
    }
    OnItemChanged();
}

void CManagerThumbnailDlg::templatesChanged(int row)
{
    OnUpdateSettingList(row);
    changed = true;
    datafile->viewState.modified = true;
}

int CManagerThumbnailDlg::currentTemplate() const
{
    return templates.value(list->currentRow()).index;
}

void CManagerThumbnailDlg::OnItemChanged()
{
    const int index = currentTemplate();
    for (QWidget* button : qAsConst(m_buttonsForRow))
        button->setEnabled(index >= 0);

    preview->clear();
    ReportDocument card(datafile, settings);
    if (index < 0 || !card.loadBytes(datafile->doc.cardTemplates.at(index)))
        return;
    // At its own size, unless it would be cut off.
    const QSize size = cardSize(card);
    preview->setPixmap(
        cardPicture(card, 0, size.scaled(size.boundedTo(preview->size()), Qt::KeepAspectRatio), devicePixelRatioF()));
}

void CManagerThumbnailDlg::OnNew()
{
    CThumbnailSettingWin creator(datafile, settings, this);
    creator.exec();
    if (creator.mainWidget->result == CThumbnailSetting::CardSaved)
        templatesChanged(list->count());
}

void CManagerThumbnailDlg::OnEdit()
{
    const int index = currentTemplate();
    if (index < 0)
        return;

    CReportCreatorWin designer(datafile, settings, this, CReportCreator::Cards);
    designer.creator->templateIndex = index;
    if (!designer.creator->pageEditor->loadBytes(datafile->doc.cardTemplates.at(index))) {
        showInfoMessage(translateText("Error"), translateText("Can't open file!"), settings, this);
        return;
    }
    designer.exec();
    templatesChanged(list->currentRow());
}

void CManagerThumbnailDlg::OnDelete()
{
    const int index = currentTemplate();
    const QString question =
        translateText("Do You want to delete selected item?") + "\r\n" + translateText("Are You sure?");
    if (index < 0 || askYesNoQuestion(translateText("Question"), question, settings, this) != CInfoDlg::Accepted)
        return;
    CListWidget::removeCard(index, datafile);
    templatesChanged(list->currentRow());
}

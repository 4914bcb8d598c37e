#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/StoredViewState.h"
#include "database/DataFile.h"
#include "designer/ReportDocument.h"
#include "designer/cards/CardTemplates.h"
#include "dialogs/MessageBoxes.h"
#include "reports/cards/CardsManager.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"
#include "widgets/IconFont.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomePopupMenu.h"

#include <QActionGroup>

namespace {

constexpr int kZoomSnap = 10;    // zooms closer than this to 100 % become 100 %
constexpr int kRowsKeptFree = 5; // of the screen's height, for the ribbon and the menu's fixed entries

// A submenu that takes the entries for which `menu` has no room.
AweasomePopupMenu* continueMenu(AweasomePopupMenu* menu)
{
    auto* next = new AweasomePopupMenu(menu);
    next->copyStyleFrom(menu);
    next->setHighlightColor(menu->highlightColor());
    next->setTitle(' ' + translateText("Next"));
    menu->addMenu(next);
    return next;
}

} // namespace

void CCollector::wireCards()
{
    bindCommands({
        {tab->m_pThumbSplitButton->firstButton(), &CCollector::OnThumb},
        {tab->m_pThumbSplitButton->secondButton(), &CCollector::OnThumbSelSet},
        {tab->m_pThumbSetAction, &CCollector::slotOnThumbSet},
    });
    connect(listWidget->zoomSlider, &QSlider::valueChanged, this, &CCollector::slotScaledThumbs);
}

void CCollector::OnThumb()
{
    doc->dbSettings[DbSetting::kViewer] = "Thumb";
    tab->m_pListButton->setChecked(false);
    tab->m_pThumbSplitButton->firstButton()->setChecked(true);
    listWidget->updateThumbs(datafile);
    listWidget->thumbview->show();
    listWidget->thumbview->setFocus();
    listWidget->dataGrid->hide();
    listWidget->wvbkg->hide();
    slotScaledThumbs(listWidget->zoomSlider->value());
}

void CCollector::slotScaledThumbs(int percent)
{
    if (qAbs(percent - CListWidget::kNormalZoom) < kZoomSnap)
        percent = CListWidget::kNormalZoom;
    listWidget->setZoom(percent);
    CListWidget::storeThumbScale(CListWidget::chosenCard(datafile), percent, datafile);
    docView->modified = true;
}

void CCollector::OnThumbSelSet()
{
    delete cardLayoutGroup;
    delete thumbSelMenu->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    thumbSelMenu->clearActions();
    cardLayoutGroup = new QActionGroup(this);

    thumbSelMenu->setItemHeight(tab->m_pDetailsMenu->itemHeight());
    thumbSelMenu->setItemStyle(false);
    thumbSelMenu->addAction(tab->m_pThumbSetAction);
    thumbSelMenu->addAction(tab->m_pThumbScaleAction);
    thumbSelMenu->addSeparator();
    addCardChoice(thumbSelMenu, translateText("Default"), CListWidget::kDefaultCard)->setChecked(true);

    const QWidget* button = tab->m_pThumbSplitButton;
    const QPoint corner = button->mapToGlobal({-button->width() / 2, button->height()});
    thumbSelMenu->move(corner);
    const int rowsPerMenu = qMax(1, thumbSelMenu->screenSize().height() / thumbSelMenu->itemHeight() - kRowsKeptFree);

    AweasomePopupMenu* menu = thumbSelMenu;
    int rows = 0;
    for (const CardTemplateEntry& card : getThimbSet(datafile)) {
        if (++rows > rowsPerMenu) {
            menu = continueMenu(menu);
            rows = 0;
        }
        addCardChoice(menu, card.name, card.index)->setChecked(card.index == CListWidget::chosenCard(datafile));
    }
    thumbSelMenu->popup(corner);
}

AweasomeAction* CCollector::addCardChoice(AweasomePopupMenu* menu, const QString& name, int cardIndex)
{
    const AweasomeAction* model = tab->m_pThumbSetAction;
    auto* entry =
        new AweasomeAction(model->scale(), kCheckGlyph, name, cardLayoutGroup, model->font(), cardLayoutGroup);
    entry->setCheckable(true);
    menu->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, cardIndex] { OnCatChange(cardIndex); });
    return entry;
}

void CCollector::OnCatChange(int cardIndex)
{
    if (cardIndex != CListWidget::kDefaultCard &&
        !ReportDocument(datafile, settings).loadBytes(doc->cardTemplates.value(cardIndex))) {
        const AutoSavePause pause(*this);
        showInfoMessage(translateText("Error"), translateText("Can't open file!"), settings, this);
        return;
    }
    CListWidget::chooseCard(cardIndex, datafile);
    OnThumb();
}

void CCollector::slotOnThumbSet()
{
    const AutoSavePause pause(*this);
    CCManagerThumbnailDlgWin manager(datafile, settings, this);
    manager.exec();
    if (manager.mainWidget->changed && listWidget->thumbview->isVisible())
        OnThumb();
}

#include "widgets/Styling.h"
#include "controller/AutoSavePause.h"
#include "controller/CategoryList.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/SettingsDlg.h"
#include "database/DataFile.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "settings/AppSettings.h"
#include "stats/Stats.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/ScrollArea.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/Tab.h"
#include "widgets/TreeWidget.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomePopupMenu.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>

namespace {

constexpr int kHeaderHeight = 25;

constexpr char kGreyButtonRules[] = R"(
CCategoryList QAbstractButton[willBeStillGray="true"] {
    border-width: 0px; border-radius: 0px; background: #DDDDDD; /*FONT_SCALE_12PX*/ }
CCategoryList QAbstractButton[willBeStillGray="true"]:hover { background: #EEEEEE; }
CCategoryList QAbstractButton[willBeStillGray="true"]:pressed { background: #BBBBBB; }
)";

// The sizes are shares of a splitter's length.
struct PaneLayout {
    Qt::Orientation listAndPreview;
    int categoryShare;
};

constexpr int kViewsShare = 600;
constexpr int kHalfShare = 300;
constexpr int kPreviewTopOffset = 7;
constexpr int kPreviewBottomOffset = 4;
constexpr PaneLayout kPaneLayouts[CAppSettings::kLayoutCount] = {
    {Qt::Horizontal, 100},
    {Qt::Vertical, 150},
    {Qt::Horizontal, 0},
    {Qt::Vertical, 0},
};

int checkedIndex(const QList<AweasomeAction*>& entries)
{
    const auto checked = std::find_if(entries.begin(), entries.end(), std::mem_fn(&AweasomeAction::isChecked));
    return checked == entries.end() ? -1 : int(checked - entries.begin());
}

void checkOnly(const QList<AweasomeAction*>& entries, int index)
{
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setChecked(i == index);
}

// The style sheets give a widget with this mark a plain white ground without a frame.
void markAsPanes(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setProperty("isPLayout", true);
}

void applyScaledStyle(QWidget* widget, StyleKind kind, const CAppSettings* settings)
{
    settings->appstyle->applyWidgetStyle(widget, kind);
    widget->setStyleSheet(scaleStyleSheet(widget->styleSheet(), settings->textScale));
}

void styleCategoryPane(CCategoryList* pane, const CAppSettings* settings)
{
    markAsPanes({pane, pane->pCollapse, pane->pExpand, pane->m_pSortButton, pane->tree});
    settings->appstyle->applyWidgetStyle(pane, StyleKind::ItemView);
    applyScaledStyle(pane->tree, StyleKind::Tree, settings);
    setScrollBarWidgetStyle(pane->tree->verticalScrollBar(), settings, {});

    for (QWidget* button : std::initializer_list<QWidget*>{pane->m_pSortButton, pane->pExpand, pane->pCollapse}) {
        button->setProperty("willBeStillGray", true);
        applyScaledStyle(button, StyleKind::Panel, settings);
        appendStyleSheet(button, scaleStyleSheet(kGreyButtonRules, settings->textScale));
    }
    for (const auto& [button, file] : {std::pair(pane->pExpand, "expand.png"), {pane->pCollapse, "collapse.png"}}) {
        const QPixmap picture(settings->imagesFolder + file);
        button->setIconSize(picture.size() * settings->textScale);
        button->setIcon(picture.scaled(button->iconSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void styleListPane(CListWidget* pane, const CAppSettings* settings)
{
    markAsPanes({pane, pane->wvbkg, pane->dataGrid, pane->thumbview});
    settings->appstyle->applyWidgetStyle(pane, StyleKind::Container);
    settings->appstyle->applyWidgetStyle(pane->wvbkg, StyleKind::Frame);

    const QString headerRule = QString("QHeaderView::section { %1 }").arg(kFontScaleMarker);
    pane->dataGrid->setStyleSheet(scaleStyleSheet(headerRule, settings->textScale));
    pane->dataGrid->header->setMinimumHeight(int(kHeaderHeight * settings->textScale));

    setScrollAreaScrollBarStyle(pane->dataGrid, settings, {});
    setScrollAreaScrollBarStyle(pane->thumbview, settings, {});
    appendStyleSheet(pane->thumbview->horizontalScrollBar(), "QScrollBar:horizontal { height: 13px; }");
}

void stylePreviewPane(CItemPreview* pane, const CAppSettings* settings)
{
    markAsPanes({pane, pane->detailsBackground, pane->stats});
    settings->appstyle->applyWidgetStyle(pane, StyleKind::WebView);
    settings->appstyle->applyWidgetStyle(pane->detailsBackground, StyleKind::Frame);
    pane->fastEditArea->setStyleSheet("QScrollArea {background: white}");

    for (ScrollArea* area : {pane->statsArea, pane->fastEditArea})
        setScrollAreaScrollBarStyle(area, settings, {});
}

void styleRibbon(CTab* ribbon, const CAppStyle& style, const QColor& accent)
{
    style.applyWidgetStyle(ribbon, StyleKind::TabBar);
    ribbon->applyTextScale();
    ribbon->setFixedHeight(ribbon->heightAtScale(CCollector::topBarHeight));
    ribbon->setComboAccentColor(accent);
    // Buttons in the grey of the white scheme would look disabled.
    ribbon->updateColors(style.schemeColor == Qt::white ? CAppStyle::tintHexColorWith(QColor("#c8dcff"), "777777")
                                                        : style.tintHexColor("777777"));
    for (AweasomePopupMenuColumnar* menu : {ribbon->m_pDetailsMenu, ribbon->m_pStatSplitButton->popupMenu(),
                                            ribbon->m_pSortCombo->popupMenu(), ribbon->m_pSubSortCombo->popupMenu()})
        menu->setBorderColor(style.schemeColor);
    ribbon->updateBackground();
}

// The tree's names grow with the text scale, and so does its width, as far as the splitter has room.
QList<int> rescaledTreeWidth(QList<int> sizes, double factor)
{
    if (sizes.size() != 2 || sizes[0] <= 0)
        return sizes;
    const int total = sizes[0] + sizes[1];
    sizes[0] = std::min(qRound(sizes[0] * factor), total / 2);
    sizes[1] = total - sizes[0];
    return sizes;
}

} // namespace

void CCollector::wireStyling()
{
    bindCommands({{tab->m_pPreferencesButton, &CCollector::OnPreferences}});
    for (AweasomeAction* entry : qAsConst(styleActions))
        bindCommands({{entry, &CCollector::OnStyleChange}});
    for (AweasomeAction* entry : qAsConst(layoutActions))
        bindCommands({{entry, &CCollector::OnLayoutChange}});
}

void CCollector::applyMainWindowStyle()
{
    const CAppStyle& style = *settings->appstyle;
    const QColor accent = style.tintHexColor("AAAAAA");

    setOwnTextScale(window(), settings->textScale); // for what the window shows that takes no style sheet of ours
    applyScaledStyle(this, StyleKind::Dialog, settings);
    contentWidget->setStyleSheet("background-color: " + rgbString(style.tintHexColor("444444")) + ";");
    style.applyWidgetStyle(mainSplitter, StyleKind::Container);
    style.applyWidgetStyle(viewSplitter, StyleKind::Container);
    loadingBarData->applyStandardLook(settings, CProgressDialog::Cancel::Offered);

    styleCategoryPane(catList, settings);
    styleListPane(listWidget, settings);
    stylePreviewPane(itemPreview, settings);
    styleRibbon(tab, style, accent);
    scaleDatabaseManagerTopBar(textScaleOf(tab, settings));
    placeLeftBarButtons(height());
    stat->setTextScale(settings->textScale);

    // The tree's and the grid header's field lists look like the ribbon's sort lists, at the ribbon's text scale.
    for (AweasomePopupMenuColumnar* menu : {catList->m_pPopupMenu, fieldListMenu}) {
        menu->setItemFont(tab->m_pSortCombo->font());
        menu->setItemHeight(tab->m_pSortCombo->itemHeight());
        menu->setHighlightColor(accent);
        menu->setBorderColor(style.schemeColor);
    }
    thumbSelMenu->setHighlightColor(accent);
    OnRowList();
}

void CCollector::OnStyleChange()
{
    if (const int scheme = checkedIndex(styleActions); scheme >= 0)
        OnApplyStyle(scheme);
}

void CCollector::OnApplyStyle(int scheme)
{
    CAppStyle& style = *settings->appstyle;
    const int previous = style.currentScheme;
    style.selectScheme(scheme);
    checkOnly(styleActions, style.currentScheme);
    if (style.currentScheme != previous)
        applyMainWindowStyle();

    finishFastEditItem();
    deleteEdlg();
    resumeFastEdit();
    itemPreview->OnTemplateChange();
    docView->modified = true; // each database keeps its own scheme
}

void CCollector::selectPaneLayout(int index)
{
    checkOnly(layoutActions, index >= 0 && index < layoutActions.size() ? index : CAppSettings::kDefaultLayout);
    OnLayoutChange();
}

void CCollector::OnLayoutChange()
{
    const int index = checkedIndex(layoutActions);
    if (index < 0)
        return;

    settings->layoutIndex = index;
    m_panesBeforeFastEdit.reset(); // they were of another layout
    const PaneLayout& layout = kPaneLayouts[index];
    viewSplitter->setOrientation(layout.listAndPreview);
    // The tree's names grow with the text scale, and so does its share.
    mainSplitter->setSizes({qRound(layout.categoryShare * settings->textScale), kViewsShare});
    viewSplitter->setSizes({kHalfShare, kHalfShare});

    // Beside the list, the preview starts as far below the ribbon as the list does.
    const bool sideBySide = layout.listAndPreview == Qt::Horizontal;
    itemPreview->topOffset = sideBySide ? kPreviewTopOffset : 0;
    itemPreview->bottomOffset = sideBySide ? kPreviewBottomOffset : 0;
    itemPreview->updateSize();
}

void CCollector::OnPreferences()
{
    const AutoSavePause pause(*this);
    const double textScale = settings->textScale;
    CSettingsDlgWin dialog(settings, datafile, this);
    dialog.exec();
    if (dialog.mainWidget->getResult() != CSettingsDlg::Confirmed)
        return;

    deleteEdlg();
    applyMainWindowStyle();
    itemPreview->slotStatsRefresh();
    itemPreview->fillLayoutMenu();
    itemPreview->updateSize();
    catList->sizeUpdate();
    if (settings->textScale != textScale && !datafile->isNoDocument()) {
        // The widths and heights of the open database are stored at scale 1, and shown at the scale in force.
        const QScopedValueRollback quiet(m_gridEventsMuted, true);
        listWidget->dataGrid->applyColumnWidths();
        applyGridRowHeight();
        listWidget->setZoom(listWidget->zoomSlider->value());
        mainSplitter->setSizes(rescaledTreeWidth(mainSplitter->sizes(), settings->textScale / textScale));
    }
}

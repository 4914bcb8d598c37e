#include "designer/window/ReportCreator.h"

#include "designer/window/FieldPalette.h"
#include "designer/window/IconList.h"
#include "designer/window/PagesPanel.h"
#include "dialogs/StatusWidget.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/Styling.h"

#include <QLabel>
#include <QSplitter>

#include <QSplitter>
#include <array>

namespace {

constexpr int kStatusGap = 10; // between the Close button and the status lines
constexpr QSize kWindowSize(1000, 640);
constexpr QMargins kSplitterMargins(5, 10, 5, 0);
constexpr int kPagesWidth = 100;
constexpr int kEditorWidth = 700;
constexpr int kFieldsWidth = 200;
constexpr int kMinFieldsWidth = 100;
constexpr int kMaxFieldsWidth = 300;
constexpr int kMinGridHeight = 163; // the six rows of a field
constexpr QMargins kEditorMargins(0, 30, 0, 45);
constexpr QSize kToolButtonSize(35, 26);
constexpr QSize kToolIconSize(20, 20);
constexpr QSize kDialogButtonSize(80, 20);
constexpr QSize kLabelSize(150, 20);

struct ToolButton {
    const char* icon;
    const char* toolTip;
    void (CReportPE::*slot)();
    bool needsSelection;
};

constexpr ToolButton kToolButtons[] = {
    {"bzoomn.png", "100%", &CReportPE::OnZoomNormal, false},
    {"bzoomi.png", "Zoom In", &CReportPE::OnZoomIn, false},
    {"bzoomo.png", "Zoom Out", &CReportPE::OnZoomOut, false},
    {"bgrid.png", "Show Grid", &CReportPE::OnGrid, false},
    {"bsnap.png", "Snap to Grid", &CReportPE::OnSnap, false},
    {"bbound.png", "Boundaries", &CReportPE::OnBoundaries, false},
    {"bdelete.png", "Delete", &CReportPE::deleteSelectedItems, true},
    {"bbringfront.png", "Bring to Front", &CReportPE::moveToFrontSelItems, true},
    {"bbringback.png", "Send to Back", &CReportPE::moveToBackSelItems, true},
};

} // namespace

// How small the window and its page may grow, and where the tool buttons stand, for the normal text size.
struct CReportCreator::Places {
    QSize minimumWindow;
    int minEditorWidth; // the tool buttons
    std::array<int, std::size(kToolButtons)> toolX;
    int propertiesX;
};

namespace {

constexpr CReportCreator::Places kWide{{800, 500}, 520, {0, 45, 85, 165, 205, 245, 365, 445, 485}, 325};

// For a screen too small for the wide places at the text scale: the tool buttons stand closer in their groups, and
// the window may be lower.
constexpr CReportCreator::Places kNarrow{{600, 320}, 380, {0, 37, 74, 115, 152, 189, 267, 308, 345}, 230};

} // namespace

CReportCreator::CReportCreator(CDataFile* datafile, CAppSettings* settings, QWidget* window, Mode mode)
    : DialogPanel(settings, window), mode(mode), datafile(datafile), splitter(new QSplitter(this))
{
    setUpWindow(translateText(mode == Cards ? "Cards Creator" : "Report Creator"), kWindowSize, Sizing::Resizable);
    const Places& places = fitsOnScreenAtTextScale(kWide.minimumWindow) ? kWide : kNarrow;
    window->setMinimumSize(places.minimumWindow);
    setGripVisible(true);
    applyStyle(splitter, StyleKind::Container);
    splitter->setChildrenCollapsible(false);

    buildPagesPanel();
    buildEditorPanel();
    buildToolButtons(places);
    buildFieldsPanel();
    scaleFixedLayout({editorPanel, fieldsPanel});
    pagesPanel->setFixedWidth(scaled(kPagesWidth));
    editorPanel->setMinimumWidth(scaled(places.minEditorWidth));
    fieldsPanel->setMinimumWidth(scaled(kMinFieldsWidth));
    fieldsPanel->setMaximumWidth(scaled(kMaxFieldsWidth));
    statusLine = new CStatusWidget(editorPanel);
    statusLine->setTextScale(textScaleOf(this, settings));
    // Right of Save and Close, below the page; over the page's lower right corner where a line is longer than that.
    statusLine->keepToFreeRoom(
        [this] {
            const int left = closeButton->geometry().right() + 1 + scaled(kStatusGap);
            const int top = pageEditor->geometry().bottom() + 1;
            return QRect(left, top, qMax(0, editorPanel->width() - left), qMax(0, editorPanel->height() - top));
        },
        [this] {
            const QWidget* page = pageEditor->viewport();
            return QRect(page->mapTo(editorPanel, QPoint()), page->size());
        });
    splitter->setSizes({scaled(kPagesWidth), scaled(kEditorWidth), scaled(kFieldsWidth)});
    splitter->setStretchFactor(splitter->indexOf(editorPanel), 1);
    pageEditor->setFocus();
    updatePageLists();
}

CReportCreatorPanel* CReportCreator::addPanel()
{
    auto* panel = new CReportCreatorPanel(splitter);
    connect(panel, &CReportCreatorPanel::updateWidgetGeometry, this, &CReportCreator::OnUpdateWidgetGeometry);
    return panel;
}

void CReportCreator::buildPagesPanel()
{
    pagesPanel = addPanel();
    if (mode == Cards)
        pagesPanel->hide();
    pagesWidget = new CReportPEPages(settings, this, pagesPanel);

    const std::pair<QPushButton*, void (CReportCreator::*)()> commands[] = {
        {pagesWidget->addPageButton, &CReportCreator::OnAddPage},
        {pagesWidget->deletePageButton, &CReportCreator::OnDelPage},
        {pagesWidget->pagePropButton, &CReportCreator::OnPageProp},
        {pagesWidget->addBlockButton, &CReportCreator::OnAddBlock},
        {pagesWidget->deleteBlockButton, &CReportCreator::OnDelBlock},
        {pagesWidget->blockPropButton, &CReportCreator::OnBlockProp},
    };
    for (const auto& [button, slot] : commands)
        connect(button, &QPushButton::clicked, this, slot);
    connect(pagesWidget->pageList, &CIconList::itemSelected, this, &CReportCreator::OnPageSelected);
    connect(pagesWidget->pageList, &CIconList::signalItemDrop, this, &CReportCreator::OnListDrop);
    connect(pagesWidget->blockList, &CIconList::itemSelected, this, &CReportCreator::OnPageSelected);
    connect(pagesWidget->blockList, &CIconList::itemDropped, this, &CReportCreator::OnBlockItemDropped);
    connect(pagesWidget->blockList, &CIconList::signalItemDrop, this, &CReportCreator::OnBlockDrop);
}

void CReportCreator::buildEditorPanel()
{
    editorPanel = addPanel();
    pageEditor = new CReportPE(datafile, settings, editorPanel);
    applyStyle(pageEditor, StyleKind::List);
    setScrollAreaScrollBarStyle(pageEditor, settings, "CReportCreator");
    connect(pageEditor, &CReportPE::itemDropped, this, &CReportCreator::OnAddField);
    connect(pageEditor, &CReportPE::selectionChanged, this, &CReportCreator::OnPageSelectionChanged);
    connect(pageEditor, &CReportPE::pagesReplaced, this, &CReportCreator::updatePageLists);
    // Only a layout that is read is replaced whole: closing it unchanged asks nothing.
    connect(pageEditor, &CReportPE::pagesReplaced, this, [this] { m_savedLayout = pageEditor->saveBytes(); });

    saveButton = addButton(translateText("Save"), StyleKind::OkButton, {}, &CReportCreator::OnOk);
    closeButton = addButton(translateText("Close"), StyleKind::CancelButton, {}, &CReportCreator::OnCancel);
    saveButton->setParent(editorPanel);
    closeButton->setParent(editorPanel);
}

void CReportCreator::buildToolButtons(const Places& places)
{
    const auto addToolButton = [this](const char* icon, const char* toolTip, int x) {
        auto* button = new QPushButton(QIcon(settings->imagesFolder + icon), {}, editorPanel);
        button->setGeometry({{x, 0}, kToolButtonSize});
        button->setIconSize(kToolIconSize);
        button->setToolTip(translateText(toolTip));
        applyStyle(button, StyleKind::Button);
        return button;
    };
    for (size_t i = 0; i < std::size(kToolButtons); ++i) {
        const ToolButton& tool = kToolButtons[i];
        QPushButton* button = addToolButton(tool.icon, tool.toolTip, places.toolX[i]);
        connect(button, &QPushButton::clicked, pageEditor, tool.slot);
        if (tool.needsSelection)
            m_buttonsForSelection.append(button);
    }
    connect(addToolButton("bprops.png", mode == Cards ? "Card Properties" : "Report Properties", places.propertiesX),
            &QPushButton::clicked, this, &CReportCreator::OnProperties);
}

void CReportCreator::buildFieldsPanel()
{
    fieldsPanel = addPanel();
    const auto addHeading = [this](const char* text) {
        QLabel* label = addLabel(translateText(text), {{}, kLabelSize});
        label->setParent(fieldsPanel);
        appendStyleSheet(label, "QLabel { color: black; }");
        return label;
    };

    addHeading("Fields:");
    fieldTree = new FieldPalette(*datafile, settings, mode == Cards, fieldsPanel);
    applyStyle(fieldTree, StyleKind::Tree);

    propertiesLabel = addHeading("Properties");
    propertiesWidget = new CPropertiesWidget(datafile, settings, fieldsPanel);
    applyStyle(propertiesWidget, StyleKind::Frame);
    connect(propertiesWidget, &CPropertiesWidget::dataChanged, this, &CReportCreator::OnPropertyChanged);
}

void CReportCreator::resizeEvent(QResizeEvent*)
{
    splitter->setGeometry(rect() - scaled(kSplitterMargins));
}

void CReportCreator::OnUpdateWidgetGeometry()
{
    pagesWidget->setGeometry(pagesPanel->rect());

    pageEditor->setGeometry(editorPanel->rect() - scaled(kEditorMargins));
    const QRect middle({(editorPanel->width() - scaled(10)) / 2, editorPanel->height() - scaled(30)},
                       scaled(kDialogButtonSize));
    saveButton->setGeometry(middle.translated(-scaled(90), 0));
    closeButton->setGeometry(middle.translated(scaled(10), 0));

    const int gridHeight = qMax(scaled(kMinGridHeight), fieldsPanel->height() / 8 + scaled(85));
    const int gridTop = fieldsPanel->height() - gridHeight - scaled(15);
    const int labelHeight = scaled(kLabelSize.height());
    propertiesWidget->setGeometry(0, gridTop, fieldsPanel->width(), gridHeight);
    propertiesLabel->setGeometry({{0, gridTop - labelHeight}, scaled(kLabelSize)});
    fieldTree->setGeometry(0, labelHeight, fieldsPanel->width(), gridTop - 2 * labelHeight);
}

void CReportCreator::updateCommandStates()
{
    for (QWidget* button : qAsConst(m_buttonsForSelection))
        button->setEnabled(pageEditor->selectedFrame());

    const bool hasPage = pagesWidget->pageList->selectedItem();
    pagesWidget->pagePropButton->setEnabled(hasPage);
    pagesWidget->deletePageButton->setEnabled(hasPage && pagesWidget->pageList->items().size() > 1);
    const bool hasBlock = pagesWidget->blockList->selectedItem();
    pagesWidget->blockPropButton->setEnabled(hasBlock);
    pagesWidget->deleteBlockButton->setEnabled(hasBlock);
}

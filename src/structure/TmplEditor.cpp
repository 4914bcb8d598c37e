#include "structure/TmplEditor.h"

#include "database/DataFile.h"
#include "database/model/TileGeometry.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "structure/TemplateMerge.h"
#include "structure/editor/TEPage.h"
#include "support/WaitCursor.h"
#include "widgets/IconFont.h"
#include "widgets/ScrollArea.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace {

constexpr char kStyleId[] = "CTmplEditor";
constexpr QSize kWindowSize(850, 595);
constexpr QSize kSmallestWindow(100, 100);
constexpr QSize kButtonSize(80, 20);
constexpr QSize kSidePanelSize(160, 560);
constexpr QRect kFieldListPlace(5, 115, 150, 410);
constexpr int kFieldButtonsTop = 535;
constexpr QSize kCanvasSize(2048, 2048); // as far as a stored tile can reach
constexpr QMargins kCanvasMargins(5, 15, 0, 0);
constexpr QSize kSmallestTile(16, 8);
constexpr int kTallestTitleTile = 64;
constexpr int kMaxFieldRows = 1000;
constexpr int kPlusGlyph = 0xF067;
constexpr int kMinusGlyph = 0xF068;

struct StockPage {
    const char* name;
    const char* iconFile;
};
constexpr StockPage kStockPages[] = {{"Main", "grp1.png"}, {"Item details", "grp2.png"}, {"Add On", "grp3.png"}};

} // namespace

CTmplEditor::CTmplEditor(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), fields(datafile->doc.docHeader), pages(datafile->doc.forms), datafile(datafile)
{
    createCanvas();
    createSidePanel();
    createContextMenu();
    m_okButton = addButton(translateText("Ok"), StyleKind::OkButton, {}, &CTmplEditor::OnOk);
    m_cancelButton = addButton(translateText("Cancel"), StyleKind::CancelButton, {}, &CTmplEditor::OnCancel);
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setProperty("theUpperCase2", true);
        button->resize(kButtonSize);
    }
    setAcceptDrops(true);
    // The editor places its controls anew in what room its window has, and its canvas and lists scroll: a window too
    // large for the screen at the text scale takes the room there is, rather than scroll as a whole.
    const bool fits = fitsOnScreenAtTextScale(kWindowSize);
    setUpWindow(translateText("Template Editor"), kWindowSize, fits ? Sizing::Fixed : Sizing::Resizable);
    if (!fits)
        window->setMinimumSize(kSmallestWindow);
    scaleFixedLayout({m_sidePanel}); // the canvas grew already, from the page's own sizes as stored
}

void CTmplEditor::createCanvas()
{
    // A scroll area places its widget itself, so the margins need one more around the canvas.
    auto* mat = new QWidget;
    canvas = new CTEPage(mat);
    canvas->setZoom(textScaleOf(this, settings));
    const QSize canvasSize(canvas->shown(kCanvasSize.width()), canvas->shown(kCanvasSize.height()));
    mat->resize(canvasSize.grownBy(kCanvasMargins));
    canvas->setGeometry({{kCanvasMargins.left(), kCanvasMargins.top()}, canvasSize});

    m_canvasArea = new ScrollArea(settings, kStyleId, this);
    m_canvasArea->setWidget(mat);
    setScrollAreaScrollBarStyle(m_canvasArea, settings, "CTmplEditor QScrollArea");
}

// The text of a glyph button is its tool tip.
template <typename Slot>
QPushButton* CTmplEditor::addSideButton(int glyph, const char* text, const QRect& geometry, Slot slot)
{
    QPushButton* button = addButton(translateText(text), StyleKind::Button, {}, slot);
    button->setParent(m_sidePanel);
    button->setGeometry(geometry);
    if (glyph != kNoGlyph) {
        button->setToolTip(button->text());
        button->setText(awesomeGlyph(glyph));
        button->setFont(awesomeFont());
        button->setProperty("butDelPage_", true);
        appendStyleSheet(button, "QPushButton[butDelPage_=true] { padding-top: -1px;  }");
    }
    return button;
}

void CTmplEditor::createSidePanel()
{
    m_sidePanel = new QWidget(this);
    m_sidePanel->resize(kSidePanelSize);
    for (const auto& [text, y] : {std::pair("Pages:", 5), std::pair("Fields:", 95)}) {
        QLabel* label = addLabel(translateText(text), {0, 0, 150, 20});
        label->setParent(m_sidePanel);
        label->move(5, y);
    }

    pageCombo = new AweasomeComboBox(false, kStyleId, settings, m_sidePanel);
    pageCombo->setGeometry(5, 25, 150, 25);
    applyStyle(pageCombo, StyleKind::ComboBox);
    pageCombo->refreshStyle();
    connect(pageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CTmplEditor::OnPageChanged);
    addSideButton(kNoGlyph, "Edit", {5, 60, 60, 22}, &CTmplEditor::OnEditPage);
    m_addPageButton = addSideButton(kPlusGlyph, "Add", {70, 60, 30, 22}, &CTmplEditor::OnAddPage);
    m_deletePageButton = addSideButton(kMinusGlyph, "Delete", {120, 60, 30, 22}, &CTmplEditor::OnDelPage);

    fieldList = new AweasomeListWidget(settings, kStyleId, m_sidePanel);
    fieldList->setGeometry(kFieldListPlace);
    applyStyle(fieldList, StyleKind::ItemView);
    connect(fieldList, &QListWidget::itemSelectionChanged, this, &CTmplEditor::OnFieldChanged);
    connect(fieldList, &QListWidget::itemDoubleClicked, this, &CTmplEditor::OnFieldDoubleClicked);
    m_editFieldButton = addSideButton(kNoGlyph, "Edit", {5, kFieldButtonsTop, 60, 22}, &CTmplEditor::OnEditField);
    m_addFieldButton = addSideButton(kPlusGlyph, "Add", {70, kFieldButtonsTop, 30, 22}, &CTmplEditor::OnAddField);
    m_deleteFieldButton =
        addSideButton(kMinusGlyph, "Delete", {120, kFieldButtonsTop, 30, 22}, &CTmplEditor::OnDelField);

    m_sideArea = new ScrollArea(settings, kStyleId, this);
    m_sideArea->setWidget(m_sidePanel);
}

void CTmplEditor::createContextMenu()
{
    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(translateText("Delete"), this, &CTmplEditor::OnDelField);
    m_contextMenu->addAction(translateText("Edit"), this, &CTmplEditor::OnEditField);
    m_contextMenu->addAction(translateText("Copy"), this, &CTmplEditor::OnCopyField);
    m_contextMenu->addSeparator();
    m_moveMenu = m_contextMenu->addMenu(translateText("Move to page"));
    pageActions = new QActionGroup(this);
    connect(pageActions, &QActionGroup::triggered, this, &CTmplEditor::OnMoveSelectedTopage);
}

void CTmplEditor::resizeEvent(QResizeEvent*)
{
    const int sideWidth = scaled(kSidePanelSize.width());
    m_okButton->move(width() / 2 - scaled(90), height() - scaled(30));
    m_cancelButton->move(width() / 2 + scaled(10), height() - scaled(30));
    m_sideArea->setGeometry(width() - sideWidth, 0, sideWidth, height());
    m_canvasArea->setGeometry(scaled(10), 0, width() - sideWidth - scaled(20), height() - scaled(35));

    // A taller window gives its extra height to the field list.
    const int extra = qMax(0, height() - scaled(kWindowSize.height()));
    m_sidePanel->resize(sideWidth, scaled(kSidePanelSize.height()) + extra);
    fieldList->resize(scaled(kFieldListPlace.width()), scaled(kFieldListPlace.height()) + extra);
    for (QPushButton* button : {m_editFieldButton, m_addFieldButton, m_deleteFieldButton})
        button->move(button->x(), scaled(kFieldButtonsTop) + extra);
}

void CTmplEditor::useStockPagesAndKeys()
{
    defaultPages.clear();
    for (const StockPage& page : kStockPages)
        defaultPages.append({page.name, QIcon(settings->imagesFolder + page.iconFile)});

    protectedKeys = QStringList{"", "title", "images"};
    if (datafile->doc.isBooksCollection())
        protectedKeys += QStringList{"id", "authors"};
}

void CTmplEditor::refreshLists()
{
    refreshAtPage(0);
}

void CTmplEditor::refreshAtPage(int page)
{
    fillPageSelector(page);
    fillFieldList();
    OnPageChanged(kNone);
}

void CTmplEditor::fillPageSelector(int current)
{
    const QSignalBlocker blocker(pageCombo);
    pageCombo->clear();
    for (const sForm& page : std::as_const(pages))
        pageCombo->addItem(page.name);
    pageCombo->setCurrentIndex(qMax(current, 0));
    OnLoadPagesMenuList();
}

// Row 0 stands for no field.
void CTmplEditor::fillFieldList()
{
    const QSignalBlocker blocker(fieldList);
    const auto addRow = [this](const QString& text, int fieldIndex) {
        (new QListWidgetItem(text, fieldList))->setData(Qt::UserRole, fieldIndex);
    };
    fieldList->clear();
    addRow({}, kNone);
    fieldList->setRowHidden(0, true); // so that no field chosen shows as nothing chosen, not as an empty choice
    for (int index = 0; index < fields.size(); ++index) {
        if (fields[index].type != FIELD_ICON)
            addRow(fields[index].caption, index);
    }
}

void CTmplEditor::OnLoadPagesMenuList()
{
    m_moveMenu->clear();
    for (int index = 0; index < pages.size(); ++index) {
        QAction* action = m_moveMenu->addAction(QString(pages[index].name).replace('&', "&&"));
        action->setCheckable(true);
        action->setData(index);
        pageActions->addAction(action);
    }
}

void CTmplEditor::updateButtons()
{
    const int index = currentFieldIndex();
    m_deleteFieldButton->setEnabled(index != kNone && !protectedKeys.contains(fields[index].key));
    m_editFieldButton->setEnabled(index != kNone);
    m_addFieldButton->setEnabled(fieldList->count() <= kMaxFieldRows);
    m_deletePageButton->setEnabled(pageCombo->currentIndex() > 0);
    m_addPageButton->setEnabled(pages.size() < kMaxPages);
}

void CTmplEditor::OnPageChanged(int index)
{
    selectTile(nullptr);
    if (index < 0)
        currentPage = kNone;
    if (pageCombo->currentIndex() >= 0)
        showPage(pageCombo->currentIndex());
    syncListToTiles();
}

void CTmplEditor::showPage(int page)
{
    if (page == currentPage)
        return;
    currentPage = page;
    storePageGeometry();
    qDeleteAll(std::exchange(tiles, {}));
    for (const sFieldDesc& field : std::as_const(fields)) {
        if (field.page == page + 1 && field.type != FIELD_ICON) {
            addTile(field, sFieldDesc::CaptionTile);
            addTile(field, sFieldDesc::EditorTile);
        }
    }
}

void CTmplEditor::addTile(const sFieldDesc& field, sFieldDesc::Tile kind)
{
    const bool isTitle = kind == sFieldDesc::CaptionTile;
    auto* tile = new CTEPageItem(canvas, settings, datafile, isTitle);
    tile->setMinimumSize(canvas->shown(kSmallestTile.width()), canvas->shown(kSmallestTile.height()));
    tile->setMaximumSize(canvas->width() - canvas->gridStep(),
                         isTitle ? canvas->shown(kTallestTitleTile) : canvas->height() - 2 * canvas->gridStep());
    tile->setGeometry(canvas->shownRect(tileOf(field, kind)));
    tile->setField(field);
    if (!isTitle)
        tile->setType(field.type);
    tile->show();
    tiles.append(tile);
}

void CTmplEditor::storePageGeometry()
{
    for (const CTEPageItem* tile : std::as_const(tiles)) {
        for (sFieldDesc& field : fields) {
            if (field.key == tile->fieldKey)
                setTile(field, tile->isTitle() ? sFieldDesc::CaptionTile : sFieldDesc::EditorTile,
                        canvas->storedRect(tile->geometry()));
        }
    }
}

void CTmplEditor::OnOk()
{
    storePageGeometry();
    if (!datafile->isNoDocument() && !confirm(translateText("Do You want to APPLY template changes?")))
        return;

    const WaitCursor waitCursor;
    applyTemplate(*datafile, fields, pages);
    result = Applied;
    closeWindow();
}

void CTmplEditor::OnCancel()
{
    result = Cancelled;
    closeWindow();
}

void CTmplEditorWin::makeResizable()
{
    setMinimumSize(kSmallestWindow);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Where the screen was too small for it, the editor now places its controls in what room the window has.
    mainWidget->setMinimumSize(kSmallestWindow);
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    centreOverOwner(this);
}

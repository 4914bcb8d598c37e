#include "widgets/Tab.h"

#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/EmptySpace.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomeFastSearch.h"
#include "widgets/aweasome/AweasomePopupMenuColumnar.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr QColor kHomeAccent(0x10, 0x7C, 0x10);
constexpr QColor kFileAccent(0xF4, 0x43, 0x36);
constexpr QColor kToolsAccent(0xAC, 0x66, 0x33);
constexpr QColor kSettingAccent(0x9A, 0x00, 0x89);
constexpr QColor kHelpAccent(0x00, 0x78, 0xD7);
constexpr QColor kHoverBackground(0xE8, 0xE8, 0xE8);
constexpr QColor kDisabledColor(171, 171, 171);
constexpr QColor kCheckedFill(199, 199, 199);
constexpr QColor kSeparatorColor(0xE1, 0xE1, 0xEA);

constexpr int kControlHeight = 61;
constexpr int kArrowWidth = 18; // of the arrows at the ends of a page wider than the ribbon
constexpr int kIconHeight = 27;
constexpr double kGlyphScale = 0.73;
constexpr int kSeparatorWidth = 3;
constexpr int kTitleMargin = 10;
constexpr int kChoiceRowHeight = 24; // the Style and Layout menus list short names
constexpr QSize kSortComboSize(100, 22);
constexpr int kEmptySortComboWidth = 60;
constexpr int kSortPanelMargin = 5;
constexpr int kSearchBoxWidth = 150;
constexpr int kDetailsMenuShift = 30;
constexpr int kCaptionLift = 12; // puts a plain button's caption on the line of those in the split buttons
constexpr char kCaptionLiftRules[] = "captionLift";

constexpr int kCaretGlyph = 0xF0D7;
constexpr int kCaretLeftGlyph = 0xF0D9;
constexpr int kCaretRightGlyph = 0xF0DA;
constexpr int kCogsGlyph = 0xF085;

struct ButtonSpec {
    AweasomePushButton* CTab::*member;
    const char* caption;
    int glyph;
    int width = 0; // at least; the caption may need more
};

constexpr ButtonSpec kToolsButtons[] = {
    {&CTab::m_pDefaultValuesButton, "Default Values", 0xF040},
    {&CTab::m_pEditTemplateButton, "Edit Template", 0xF044},
    {&CTab::m_pAuthorsButton, "Authors Manager", 0xF0C0},
    {&CTab::m_pDbSettingsButton, "DB Settings", kCogsGlyph},
    {&CTab::m_pUserFilesButton, "Files in database", 0xF07B, 100},
    {&CTab::m_pCurrencyDateButton, "Currency, Date", 0xF073},
    {&CTab::m_pCalculateButton, "Calculate", 0xF1EC, 60},
    {&CTab::m_pReplaceButton, "Replace", 0xF079},
    {&CTab::m_pRefreshDbButton, "Refresh DB", 0xF0E2},
    {&CTab::m_pTrashButton, "Trash", 0xF1F8},
};

constexpr ButtonSpec kHelpButtons[] = {
    {&CTab::m_pUserGuideButton, "User Guide", 0xF02D}, {&CTab::m_pAboutButton, "About", 0xF05A},
    {&CTab::m_pContactButton, "Contact Us", 0xF003},   {&CTab::m_pFeatureRequestButton, "Feature Request", 0xF0C0, 100},
    {&CTab::m_pBugReportButton, "Bug Report", 0xF188}, {&CTab::m_pSendLogsButton, "Send Logs", 0xF093},
};

AweasomeButtonBox pageBox(QWidget* page, const QColor& accent)
{
    AweasomeButtonBox box(page);
    box.setGlyphColor(accent);
    box.setTextColor(accent);
    box.setDisabledGlyphColor(kDisabledColor);
    box.setDisabledTextColor(kDisabledColor);
    box.setHoverColors(Qt::white, Qt::white, kHoverBackground);
    return box;
}

// Has no parent until it is put into a box or a split button.
AweasomePushButton* ribbonButton(const QString& caption, int glyph, int width = 0)
{
    auto* button = new AweasomePushButton(nullptr, glyph, Qt::black, kGlyphScale);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMaximumIconHeight(kIconHeight);
    button->setMinimumIconHeight(kIconHeight);
    button->setText(caption);
    button->resize(width, kControlHeight);
    return button;
}

AweasomePushButton* addButton(AweasomeButtonBox& box, const QString& caption, int glyph, int width = 0)
{
    AweasomePushButton* button = ribbonButton(caption, glyph, width);
    replaceStyleRules(button, kCaptionLiftRules,
                      QString("AweasomePushButton { padding-bottom: %1px; }").arg(kCaptionLift));
    box.addButton(button);
    return button;
}

template <size_t N>
void addButtons(CTab* tab, AweasomeButtonBox& box, const ButtonSpec (&specs)[N])
{
    for (const ButtonSpec& spec : specs)
        tab->*spec.member = addButton(box, translateText(spec.caption), spec.glyph, spec.width);
}

AweasomePushButton* withCheckedLook(AweasomePushButton* button)
{
    button->setCheckedColors(kCheckedFill, Qt::white);
    return button;
}

AweasomePushButton* checkable(AweasomePushButton* button)
{
    button->setCheckable(true);
    return withCheckedLook(button);
}

void addSplitButton(AweasomeButtonBox& box, AweasomeDoubleButtonVertical* splitButton)
{
    splitButton->resizeParts(0, kControlHeight);
    box.addSplitButton(splitButton);
}

void addSeparator(AweasomeButtonBox& box)
{
    box.addWidget(new EmptySpace(kSeparatorColor, QSize(kSeparatorWidth, kControlHeight)));
}

void setTitleHoverColors(AweasomeDropDownList* list)
{
    list->titleButton()->setHoverColors(Qt::blue, Qt::white, kHoverBackground);
}

// The menu takes the metrics of `model`, if there is one.
AweasomeDropDownList* addList(AweasomeButtonBox& box, const char* title, const AweasomePopupMenuColumnar* model)
{
    auto* list = new AweasomeDropDownList(translateText(title), nullptr);
    list->setFixedHeight(kControlHeight);
    list->setTitleMargins(kTitleMargin);
    setTitleHoverColors(list);
    if (model)
        list->popupMenu()->copyFrom(model);
    box.addWidget(list);
    return list;
}

QString paddedCaption(const char* key)
{
    return translateText(key) + "  ";
}

void widenTo(AweasomeDropDownList* list, int width)
{
    if (list->width() < width)
        list->setFixedWidth(width);
}

// What a widget measured before the first scaling, so that every later scale starts from the plain sizes again.
constexpr char kPlainWidth[] = "kzPlainWidth";

int scaled(int length, double scale)
{
    return qRound(length * scale);
}

int plainWidth(QWidget* widget)
{
    return plainValue(widget, kPlainWidth, widget->width()).toInt();
}

void setIconHeight(AweasomePushButton* button, int height)
{
    button->setMinimumIconHeight(height);
    button->setMaximumIconHeight(height);
}

void scaleButton(AweasomePushButton* button, double scale)
{
    setIconHeight(button, scaled(kIconHeight, scale));
    button->resize(scaled(plainWidth(button), scale), scaled(kControlHeight, scale));
    if (hasStyleRules(button, kCaptionLiftRules)) {
        replaceStyleRules(button, kCaptionLiftRules,
                          QString("AweasomePushButton { padding-bottom: %1px; }").arg(scaled(kCaptionLift, scale)));
    }
}

void scaleList(AweasomeDropDownList* list, double scale)
{
    const int width = plainWidth(list); // before the new font widens it
    list->setFixedHeight(scaled(kControlHeight, scale));
    // The caption shares the list's width with the arrow, which grows with the height.
    const AweasomePushButton* title = list->titleButton();
    const int captionWidth = title->fontMetrics().horizontalAdvance(list->title()) + title->iconSize().width() +
                             2 * scaled(kTitleMargin, scale);
    list->setFixedWidth(std::max(scaled(width, scale), captionWidth));
}

// A menu's rows before the first scaling, for the same reason.
constexpr char kPlainItemHeight[] = "kzPlainItemHeight";
constexpr char kPlainItemFont[] = "kzPlainItemFont";

void scaleMenu(AweasomePopupMenuColumnar* menu, double scale)
{
    menu->setItemFont(scaledFont(plainValue(menu, kPlainItemFont, menu->itemFont()).value<QFont>(), scale));
    menu->setItemHeight(scaled(plainValue(menu, kPlainItemHeight, menu->itemHeight()).toInt(), scale));
}

void scaleEntry(AweasomeAction* entry, double scale)
{
    entry->setFont(scaledFont(plainValue(entry, kPlainItemFont, entry->font()).value<QFont>(), scale));
}

} // namespace

CTab::CTab(CAppSettings* settings, QWidget* parent) : QWidget(parent), settings(settings), appstyle(settings->appstyle)
{
    createPages();
    createPictureButtons();
    createHomePage();
    createFilePage();
    createToolsPage();
    createSettingPage();
    createHelpPage();
    createLooseActions();
}

void CTab::createPages()
{
    m_pPagesScroller = new QScrollArea(this);
    m_pPagesScroller->setFrameShape(QFrame::NoFrame);
    m_pPagesScroller->setFocusPolicy(Qt::NoFocus); // the focus stays where the user works
    m_pPagesScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPagesScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPagesScroller->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    m_pPagesWidget = new QWidget;
    m_pPagesWidget->setStyleSheet("QTabWidget {border-radius: 3px; border: none;}");
    m_pPagesScroller->setWidget(m_pPagesWidget);
    m_pPagesScroller->viewport()->installEventFilter(this); // the wheel moves the pages sideways
    connect(m_pPagesScroller->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CTab::showPagesFrom);
    const auto end = [this](int glyph, bool right) {
        auto* button = new AweasomePushButton(this, glyph, kDisabledColor, kGlyphScale);
        button->setGlyphCentered(true);
        button->setHoverColors(Qt::black, Qt::black, kHoverBackground);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(translateText("More"));
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, right] { scrollByView(right); });
        return button;
    };
    m_pMoreLeft = end(kCaretLeftGlyph, false);
    m_pMoreRight = end(kCaretRightGlyph, true);
    AweasomeBox box(m_pPagesWidget);
    for (QLabel** page : {&m_pHomePage, &m_pFilePage, &m_pToolsPage, &m_pSettingPage, &m_pHelpPage}) {
        *page = new QLabel(m_pPagesWidget);
        box.addWidget(*page);
        if (*page != m_pHomePage)
            (*page)->hide();
        (*page)->installEventFilter(this); // a control that changes its size moves those after it
    }
}

void CTab::createPictureButtons()
{
    const auto create = [this](const char* picture, const QPoint& position) {
        constexpr QSize kSize(28, 28);
        auto* button = new QToolButton(this);
        button->setGeometry(QRect(position, kSize));
        button->setStyleSheet(
            QStringLiteral("QToolButton, QToolButton:disabled { image: url(\"%1.png\"); background: transparent; }"
                           "QToolButton:hover, QToolButton:pressed { image: url(\"%1-h.png\"); }")
                .arg(settings->imagesFolder + picture));
        button->hide();
        return button;
    };
    m_pOpenIconButton = create("menuicons/open-s", {24, 2});
    m_pSaveIconButton = create("menuicons/save-s", {1, 1});
}

void CTab::createHomePage()
{
    AweasomeButtonBox box = pageBox(m_pHomePage, kHomeAccent);
    createViewButtons(box);
    addSeparator(box);
    m_pRefreshButton = addButton(box, translateText("Refresh"), 0xF021);
    addSeparator(box);
    m_pFilterButton = checkable(addButton(box, translateText("Filter"), 0xF0B0));
    m_pTagsButton = withCheckedLook(addButton(box, translateText("TAGs"), 0xF14A));

    createSortPanel();
    box.addWidget(m_pSortPanel);

    m_pFastSearch = new AweasomeFastSearch(settings);
    m_pFastSearch->setFixedSize(kSearchBoxWidth, kControlHeight);
    box.addSearchBox(m_pFastSearch);
}

void CTab::createViewButtons(AweasomeButtonBox& box)
{
    m_pListButton = checkable(ribbonButton(" " + translateText("List") + " ", 0xF00A));
    m_pGridScaleButton = ribbonButton({}, kCaretGlyph);
    m_pListSplitButton = new AweasomeDoubleButtonVertical(m_pListButton, m_pGridScaleButton);
    addSplitButton(box, m_pListSplitButton);

    AweasomePushButton* cardsButton = withCheckedLook(ribbonButton(translateText("Cards"), 0xF03E));
    cardsButton->setObjectName("m_pThumbButton_1");
    m_pThumbSplitButton = new AweasomeDoubleButtonVertical(cardsButton, ribbonButton({}, kCaretGlyph));
    addSplitButton(box, m_pThumbSplitButton);
    addSeparator(box);

    m_pDetailsButton = checkable(ribbonButton(translateText("Details"), 0xF2C3));
    m_pDetailsSplitButton = new AweasomeDoubleButtonVertical_PopupMenu(m_pDetailsButton);
    m_pDetailsSplitButton->setMenuXShift(kDetailsMenuShift);
    m_pDetailsMenu = m_pDetailsSplitButton->popupMenu();
    m_pDetailsMenu->setIconScale(m_iconScale);
    addSplitButton(box, m_pDetailsSplitButton);

    m_pEditButton = checkable(addButton(box, translateText("Edit"), 0xF2C3));

    m_pStatButton = checkable(ribbonButton(translateText("Statistic"), 0xF200));
    m_pStatSplitButton = new AweasomeDoubleButtonVertical_PopupMenu(m_pStatButton);
    m_pStatSplitButton->popupMenu()->setIconScale(m_iconScale);
    m_pStatManagerAction = m_pStatSplitButton->popupMenu()->addAction(kCogsGlyph, paddedCaption("Manager"));
    addSplitButton(box, m_pStatSplitButton);
}

void CTab::createSortPanel()
{
    m_pSortPanel = new QWidget;
    auto* layout = new QVBoxLayout(m_pSortPanel);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(kSortPanelMargin, kSortPanelMargin, kSortPanelMargin, kSortPanelMargin);
    layout->setSpacing(0);

    for (AweasomeDropDownComboBox** member : {&m_pSortCombo, &m_pSubSortCombo}) {
        auto* combo = *member = new AweasomeDropDownComboBox(m_pSortPanel);
        combo->resize(kSortComboSize);
        combo->setEmitsSizeChanged(true);
        setTitleHoverColors(combo);
        layout->addWidget(combo);
    }
    connect(m_pSortCombo, &AweasomeDropDownList::sizeChanged, this, &CTab::sortPanel_sortingSizeChanged);
    connect(m_pSubSortCombo, &AweasomeDropDownList::sizeChanged, this, &CTab::sortPanel_subSortingSizeChanged);
}

void CTab::createFilePage()
{
    AweasomeButtonBox box = pageBox(m_pFilePage, kFileAccent);

    m_pSaveAsList = addList(box, "Save As", m_pDetailsMenu);
    m_pSaveAsList->setPopupCentred(false);
    m_pSaveCopyAction = m_pSaveAsList->addItem(0xF0C7, translateText("Save As"));
    m_pSaveTemplateAction = m_pSaveAsList->addItem(0xF0C7, translateText("Save Template"));

    m_pReportList = addList(box, "Report", nullptr);
    m_pReportList->setPopupCentred(false);
    m_pReportList->setGlyphColumnCollapsed(true);

    m_pPrintButton = addButton(box, translateText("Print"), 0xF02F);

    m_pImportList = addList(box, "Import", m_pDetailsMenu);
    m_pImportCsvAction = m_pImportList->addItem(0xF175, translateText("Import from") + " .CSV");
    m_pImportDropboxAction = m_pImportList->addItem(0xF090, translateText("Import from Dropbox"));

    m_pExportList = addList(box, "Export", m_pDetailsMenu);
    m_pExportCsvAction = m_pExportList->addItem(0xF176, translateText("Export All to") + " .CSV");
    m_pExportVisibleCsvAction = m_pExportList->addItem(0xF08B, translateText("Export Visible Items to") + " .CSV");
    m_pSendDropboxAction = m_pExportList->addItem(0xF176, translateText("Send to Dropbox"));
}

void CTab::createToolsPage()
{
    AweasomeButtonBox box = pageBox(m_pToolsPage, kToolsAccent);
    addButtons(this, box, kToolsButtons);
    // A flat glyph: enlarged, and lifted off the caption.
    m_pReplaceButton->setScale(1.0);
    m_pReplaceButton->setGlyphOffsetY(-4.0);
}

void CTab::createSettingPage()
{
    AweasomeButtonBox box = pageBox(m_pSettingPage, kSettingAccent);
    m_pPreferencesButton = addButton(box, translateText("Preferences"), 0xF013);
    m_pStyleList = addList(box, "Style", m_pDetailsMenu);
    m_pStyleList->setItemHeight(kChoiceRowHeight);
    m_pPasswordButton = addButton(box, translateText("Password"), 0xF13E, 60);
    m_pBackupButton = addButton(box, translateText("Backup"), 0xF1C0);
    m_pBackupManagerButton = addButton(box, translateText("Backup") + " " + translateText("Manager"), 0xF187);
    m_pUpdateScriptsButton = addButton(box, translateText("Update Scripts"), 0xF021);
    m_pCheckUpdatesButton = addButton(box, translateText("Check for updates"), 0xF021, 100);
    m_pLayoutList = addList(box, "Layout", m_pDetailsMenu);
    m_pLayoutList->setItemHeight(kChoiceRowHeight);
}

void CTab::createHelpPage()
{
    AweasomeButtonBox box = pageBox(m_pHelpPage, kHelpAccent);
    addButtons(this, box, kHelpButtons);
}

void CTab::createLooseActions()
{
    const auto create = [this](int glyph, const char* caption) {
        return new AweasomeAction(m_iconScale, glyph, paddedCaption(caption), m_pSaveAsList->font(), this);
    };
    m_pThumbSetAction = create(kCogsGlyph, "Manager");
    m_pThumbScaleAction = create(0xF248, "Scale");
    m_pThumbScaleAction->setGlyphSizeFollowsScale(true); // at full size this wide glyph touches the text
    m_pLayoutManagerAction = create(kCogsGlyph, "Manager");
}

void CTab::sortPanel_sortingSizeChanged(QSize)
{
    widenTo(m_pSubSortCombo, m_pSortCombo->width());
}

void CTab::sortPanel_subSortingSizeChanged(QSize)
{
    widenTo(m_pSortCombo, m_pSubSortCombo->width());
}

void CTab::clearSortCombos()
{
    for (AweasomeDropDownComboBox* combo : {m_pSortCombo, m_pSubSortCombo}) {
        combo->clear();
        combo->setTitle(QString());
        combo->setFixedWidth(kEmptySortComboWidth);
    }
}

QList<AweasomeDropDownList*> CTab::dropDownLists() const
{
    return m_pPagesWidget->findChildren<AweasomeDropDownList*>();
}

void CTab::setComboAccentColor(const QColor& color)
{
    for (AweasomeDropDownList* list : dropDownLists())
        list->setHighlightColor(color);
    m_pDetailsSplitButton->setHighlightColor(color);
    m_pStatSplitButton->setHighlightColor(color);
}

void CTab::updateColors(const QColor& color)
{
    for (AweasomePushButton* end : {m_pMoreLeft, m_pMoreRight})
        end->setGlyphColor(color);
    for (AweasomePushButton* button : m_pPagesWidget->findChildren<AweasomePushButton*>()) {
        const QWidget* owner = button->parentWidget();
        if (owner == m_pFastSearch && button != m_pFastSearch->searchButton())
            continue;
        // The arrows of the drop-down lists keep their colour.
        if (!qobject_cast<const AweasomeDropDownList*>(owner))
            button->setGlyphColor(color);
        button->setTextColor(color);
        button->setCheckedColors(button->checkedFillColor(), color);
    }
}

void CTab::applyTextScale()
{
    // The widest page's row at the plain size.
    int measured = 0;
    for (const QLabel* page : {m_pHomePage, m_pFilePage, m_pToolsPage, m_pSettingPage, m_pHelpPage})
        measured = std::max(measured, page->layout() ? page->layout()->sizeHint().width() : 0);
    const int widest = plainValue(this, kPlainWidth, measured).toInt();
    Q_UNUSED(widest)
    const double scale = settings->textScale;
    setOwnTextScale(this, scale);

    const QList<AweasomePushButton*> buttons = plainButtons();
    for (AweasomePushButton* button : buttons)
        plainValue(button, kPlainWidth, button->width()); // before a larger font widens it
    scaleFonts(m_pPagesWidget, scale);
    for (AweasomePushButton* button : buttons) {
        button->setGlyphGrowth(scale); // the glyph grows with its caption
        scaleButton(button, scale);
    }
    for (AweasomeDoubleButtonVertical* splitButton : m_pPagesWidget->findChildren<AweasomeDoubleButtonVertical*>()) {
        splitButton->firstButton()->setGlyphGrowth(scale);
        for (AweasomePushButton* part : {splitButton->firstButton(), splitButton->secondButton()})
            setIconHeight(part, scaled(kIconHeight, scale));
        splitButton->resizeParts(0, scaled(kControlHeight, scale));
        splitButton->setArrowScale(scale);
    }
    for (AweasomeDropDownList* list : dropDownLists()) {
        if (list->parentWidget() == m_pSortPanel) {
            list->setFixedHeight(scaled(kSortComboSize.height(), scale));
            list->setTitle(list->title()); // measured anew in its new font
        } else {
            scaleList(list, scale);
        }
    }
    m_pFastSearch->setFixedSize(scaled(kSearchBoxWidth, scale), scaled(kControlHeight, scale));
    // The lists' and split buttons' menus, whose rows are laid out anew from their fonts as they open.
    for (AweasomePopupMenuColumnar* menu : findChildren<AweasomePopupMenuColumnar*>())
        scaleMenu(menu, scale);
    // These are shown in the owner's menus, whose rows are as high as those of the Details menu.
    for (AweasomeAction* entry : {m_pThumbSetAction, m_pThumbScaleAction, m_pLayoutManagerAction})
        scaleEntry(entry, scale);
    updateBackground();
}

// Those of the split buttons and of the search box are their owners' to size.
QList<AweasomePushButton*> CTab::plainButtons() const
{
    QList<AweasomePushButton*> buttons;
    for (AweasomePushButton* button : m_pPagesWidget->findChildren<AweasomePushButton*>()) {
        if (button->parentWidget() && button->parentWidget()->parentWidget() == m_pPagesWidget)
            buttons.append(button);
    }
    return buttons;
}

int CTab::heightAtScale(int plainHeight)
{
    m_plainHeight = plainHeight;
    const int bar = pagesScroll() ? m_pPagesScroller->horizontalScrollBar()->sizeHint().height() : 0;
    return qRound(plainHeight * textScaleOf(this, settings)) + bar;
}

const QLabel* CTab::shownPage() const
{
    for (const QLabel* page : {m_pHomePage, m_pFilePage, m_pToolsPage, m_pSettingPage, m_pHelpPage}) {
        if (!page->isHidden())
            return page;
    }
    return nullptr;
}

int CTab::shownPageWidth() const
{
    const QLabel* page = shownPage();
    return page && page->layout() ? page->layout()->sizeHint().width() : 0;
}

bool CTab::pagesScroll() const
{
    return shownPageWidth() > width();
}

void CTab::updateBackground()
{
    const bool scrolls = pagesScroll();
    QScrollBar* bar = m_pPagesScroller->horizontalScrollBar();
    const int barHeight = bar->sizeHint().height();
    m_pPagesScroller->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A little larger than the ribbon, so that the pages' own edges lie outside it.
    m_pPagesWidget->setFixedSize(std::max(shownPageWidth(), width() + 2), height() - (scrolls ? barHeight : -2));
    showPagesFrom(scrolls ? bar->value() : 0);
    if (m_plainHeight > 0 && heightAtScale(m_plainHeight) != height())
        setFixedHeight(heightAtScale(m_plainHeight));
    emit signalRepaint();
}

void CTab::resizeEvent(QResizeEvent*)
{
    updateBackground();
}

QVector<QPair<int, int>> CTab::controlSpans() const
{
    QVector<QPair<int, int>> spans;
    const QLabel* page = shownPage();
    if (!page)
        return spans;
    if (page->layout())
        page->layout()->activate(); // a page just shown has not placed its controls yet
    for (const QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isHidden())
            continue;
        const int left = control->mapTo(m_pPagesWidget, QPoint()).x();
        spans.append({left, left + control->width()});
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

int CTab::arrowWidth() const
{
    return qRound(kArrowWidth * textScaleOf(this, settings));
}

void CTab::showPagesFrom(int offset)
{
    if (m_placingPages)
        return;
    const QScopedValueRollback placing(m_placingPages, true);
    QScrollBar* bar = m_pPagesScroller->horizontalScrollBar();
    if (!pagesScroll()) {
        m_pMoreLeft->hide();
        m_pMoreRight->hide();
        m_pPagesScroller->setGeometry(rect());
        bar->setValue(0);
        return;
    }
    const QLabel* page = shownPage();
    if (page != m_lastShownPage)
        offset = 0; // another page starts at its start
    m_lastShownPage = page;
    const int arrow = arrowWidth();
    const int room = width() - 2 * arrow;
    const int pageWidth = shownPageWidth();
    const QVector<QPair<int, int>> spans = controlSpans();
    // From the start of a control, so that none is cut on the left.
    int from = 0;
    for (const auto& [left, right] : spans) {
        if (left <= offset)
            from = left;
    }
    // At the end of the page the view stays full: it starts at the earliest control from which the rest fits.
    for (const auto& [left, right] : spans) {
        if (left < from && pageWidth - left <= room) {
            from = left;
            break;
        }
    }
    // Up to the end of the last control that fits whole: the rest of the page, if all of it fits.
    int to = pageWidth - from <= room ? pageWidth : from;
    for (const auto& [left, right] : spans) {
        if (left >= from && right - from <= room)
            to = std::max(to, right);
    }
    if (to == from)
        to = std::min(pageWidth, from + room); // a control wider than the room shows its start
    const int barHeight = bar->sizeHint().height();
    m_pPagesScroller->setGeometry(arrow, 0, to - from, height());
    bar->setRange(0, std::max(0, pageWidth - (to - from))); // as the scroll area sets it once it hears of its size
    bar->setValue(from);
    const int strip = height() - barHeight;
    for (AweasomePushButton* end : {m_pMoreLeft, m_pMoreRight}) {
        end->resize(arrow, strip);
        end->setGlyphGrowth(textScaleOf(this, settings));
    }
    m_pMoreLeft->move(0, 0);
    m_pMoreRight->move(width() - arrow, 0);
    m_pMoreLeft->setVisible(from > 0);
    m_pMoreRight->setVisible(to < pageWidth);
    m_pMoreLeft->raise();
    m_pMoreRight->raise();
}

QRect CTab::shownPart() const
{
    return QRect(-m_pPagesWidget->pos(), m_pPagesScroller->viewport()->size());
}

void CTab::scrollByControls(int steps)
{
    const QVector<QPair<int, int>> spans = controlSpans();
    const QRect shown = shownPart();
    int from = shown.left();
    for (; steps > 0 && shown.right() + 1 < shownPageWidth(); --steps) {
        const auto next =
            std::find_if(spans.begin(), spans.end(), [from](const auto& span) { return span.first > from; });
        if (next == spans.end())
            break;
        from = next->first;
    }
    for (; steps < 0 && from > 0; ++steps) {
        int previous = 0;
        for (const auto& [left, right] : spans) {
            if (left < from)
                previous = left;
        }
        from = previous;
    }
    showPagesFrom(from);
}

void CTab::scrollByView(bool right)
{
    const QVector<QPair<int, int>> spans = controlSpans();
    const QRect shown = shownPart();
    if (right) {
        showPagesFrom(shown.right() + 1); // the first control not wholly shown
        return;
    }
    // The earliest start from which the controls up to the first one shown fit.
    const int room = width() - 2 * arrowWidth();
    int from = shown.left();
    for (const auto& [left, right] : spans) {
        if (left < from && shown.left() - left <= room) {
            from = left;
            break;
        }
    }
    showPagesFrom(from == shown.left() ? 0 : from);
}

void CTab::wheelSideways(QWheelEvent* event)
{
    constexpr int kNotch = 120;
    const QPoint turned = event->angleDelta();
    m_wheelRest += turned.x() != 0 ? turned.x() : turned.y();
    const int notches = m_wheelRest / kNotch;
    m_wheelRest -= notches * kNotch;
    if (notches != 0)
        scrollByControls(-notches); // turning towards oneself moves on to the right, as it moves down a list
    event->accept();
}

void CTab::wheelEvent(QWheelEvent* event)
{
    if (pagesScroll())
        wheelSideways(event);
    else
        QWidget::wheelEvent(event);
}

bool CTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched != m_pPagesScroller->viewport())
        QTimer::singleShot(0, this, &CTab::updateBackground); // once the page has placed its controls anew
    if (watched == m_pPagesScroller->viewport() && event->type() == QEvent::Wheel && pagesScroll()) {
        wheelSideways(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

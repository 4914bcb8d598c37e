#include "controller/Collector.h"
#include "controller/Command.h"
#include "controller/OpenFileDlg.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/EmptySpace.h"
#include "widgets/Styling.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

using ButtonMember = AweasomePushButton* CCollector::*;

// The left bar

constexpr QSize kLeftButtonSize{50, 42};
constexpr double kLeftGlyphScale = 0.79;
constexpr int kLeftPressedBrightness = 120;
constexpr int kLeftSpacerHeight = 50;

struct LeftButton {
    ButtonMember member;
    const char* tip;
    int glyph;
    const char* color;
    const char* disabledColor;
};

constexpr LeftButton kLeftButtons[] = {
    {&CCollector::homeTabButton, "Home", 0xF015, "white", "#888888"},
    {&CCollector::fileTabButton, "File", 0xF15B, "white", "#888888"},
    {&CCollector::toolsTabButton, "Tools", 0xF1E0, "white", "#888888"},
    {&CCollector::settingTabButton, "Setting", 0xF085, "white", "#888888"},
    {&CCollector::helpTabButton, "Help", 0xF059, "white", "#888888"},
    {&CCollector::leftOpenButton, "Open", 0xF114, "white", "#888888"},
    {&CCollector::leftSaveButton, "Save", 0xF0C7, "white", "#585858"},
    {&CCollector::addItemButton, "Add", 0xF055, "#8bc3f1", "#888888"},
    {&CCollector::addItemWebButton, "Add (Web)", 0xF0FE, "#70c3f1", "#888888"},
    {&CCollector::helpButton, "Help", 0xF05A, "#8bc34a", "#888888"},
};

AweasomePushButton* makeLeftButton(const LeftButton& row, QWidget* bar)
{
    auto* button = new AweasomePushButton(bar, row.glyph, QColor(row.color), kLeftGlyphScale);
    button->setBackgroundColors(Qt::black, QColor("#495364"));
    button->setCheckedColors(QColor(53, 63, 79), QColor("#8BC34A"));
    button->setDisabledColor(QColor(row.disabledColor));
    button->setPressedBrightness(kLeftPressedBrightness);
    button->setGlyphCentered(true);
    button->resize(kLeftButtonSize);
    button->setToolTip(translateText(row.tip));
    button->setAccessibleName(button->toolTip());
    return button;
}

// The ribbon's pages, and the buttons that show them

enum RibbonPage { Home, File, Tools, Setting, Help };

struct RibbonTab {
    QLabel* CTab::*page;
    ButtonMember button;
};

constexpr RibbonTab kRibbonTabs[] = {
    {&CTab::m_pHomePage, &CCollector::homeTabButton},   {&CTab::m_pFilePage, &CCollector::fileTabButton},
    {&CTab::m_pToolsPage, &CCollector::toolsTabButton}, {&CTab::m_pSettingPage, &CCollector::settingTabButton},
    {&CTab::m_pHelpPage, &CCollector::helpTabButton},
};

// The bar of the database manager

constexpr double kManagerGlyphScale = 0.6;
constexpr double kManagerCircleScale = 0.8;
constexpr QPointF kManagerCircleOffset{0.1, -0.25};

struct ManagerButton {
    int gapBefore;
    ButtonMember member;
    const char* caption;
    int glyph;
    const char* circle;
    const char* hoveredCircle;
    int pressedBrightness;
};

constexpr ManagerButton kManagerButtons[] = {
    {30, &CCollector::dbNewButton, "New", 0xF15B, "#4b73eb", "#8AA4F2", 200},
    {0, &CCollector::dbAddButton, "Add", 0xF0F6, "#4b73eb", "#8AA4F2", 200},
    {30, &CCollector::dbBackupButton, "Backup", 0xF1C0, "#a562a6", "#C599C5", 150},
    {0, &CCollector::dbBackupManagerButton, "Manager", 0xF0A0, "#a562a6", "#C599C5", 150},
    {30, &CCollector::dbDropboxButton, "Dropbox", 0xF16B, "#67b254", "#a1cf96", 150},
    {130, &CCollector::dbDeleteButton, "Delete", 0xF00D, "#e96e5f", "#F1A298", 200},
};

AweasomePushButton* makeManagerButton(const ManagerButton& row, QWidget* bar)
{
    const QColor circle(row.circle);
    const QColor hovered(row.hoveredCircle);
    auto* button = new AweasomePushButton(bar, row.glyph, Qt::white, kManagerGlyphScale, false, false);
    button->setCircleScale(kManagerCircleScale);
    button->setCircleOffset(kManagerCircleOffset);
    button->setCircleBackground(true, circle, hovered);
    button->setCirclePressedColorEnabled(true);
    button->setPressedBrightness(row.pressedBrightness);
    button->setTextColors(circle, hovered);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->resize(CCollector::topBarHeight, CCollector::topBarHeight);
    button->setText(translateText(row.caption));
    return button;
}

} // namespace

void CCollector::initMainMenu_leftBar()
{
    leftBar = new QWidget(this);
    leftBar->setStyleSheet("background: black;");
    leftBar->setFixedWidth(kLeftButtonSize.width());
    for (const LeftButton& row : kLeftButtons)
        this->*row.member = makeLeftButton(row, leftBar);

    leftBarSpacer1 = new EmptySpace(kLeftButtonSize.width(), kLeftSpacerHeight, leftBar);
    leftBarSpacer2 = new EmptySpace(kLeftButtonSize.width(), kLeftSpacerHeight, leftBar);

    auto* layout = new QVBoxLayout(leftBar);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    for (const RibbonTab& ribbonTab : kRibbonTabs)
        layout->addWidget(this->*ribbonTab.button);
    layout->addWidget(leftBarSpacer1);
    layout->addWidget(leftOpenButton);
    layout->addWidget(leftBarSpacer2);
    layout->addWidget(leftSaveButton);

    // These three wait for a database. Adding from the web is offered by its key only, so that button stays out of
    // sight even when it is shown.
    leftSaveButton->setEnabled(false);
    addItemButton->hide();
    auto* leftBarHiddenHost = new QWidget(this);
    leftBarHiddenHost->hide();
    addItemWebButton->setParent(leftBarHiddenHost);
}

void CCollector::initDatabaseManagerTopBar()
{
    dbManagerTopBar = new QWidget(this);
    dbManagerTopBar->setStyleSheet("background-color: white");
    dbManagerTopBar->setFixedHeight(topBarHeight);

    auto* layout = new QHBoxLayout(dbManagerTopBar);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const ManagerButton& row : kManagerButtons) {
        this->*row.member = makeManagerButton(row, dbManagerTopBar);
        layout->addSpacing(row.gapBefore);
        layout->addWidget(this->*row.member);
    }
    layout->addStretch();
}

void CCollector::scaleDatabaseManagerTopBar(double scale)
{
    const int side = qRound(topBarHeight * scale);
    dbManagerTopBar->setFixedHeight(side);
    scaleFonts(dbManagerTopBar, scale);
    for (const ManagerButton& row : kManagerButtons) {
        AweasomePushButton* button = this->*row.member;
        button->setGlyphGrowth(scale); // the glyph and its circle grow with the caption
        button->setCircleScale(kManagerCircleScale * scale);
        button->resize(side, side);
    }
    // The gaps come in the order of the buttons, then the stretch. In a window too narrow for the bar they give way
    // first, so that the buttons keep their captions whole.
    QLayout* layout = dbManagerTopBar->layout();
    for (int i = 0, gap = 0; i < layout->count() && gap < int(std::size(kManagerButtons)); ++i) {
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem())
            spacer->changeSize(qRound(kManagerButtons[gap++].gapBefore * scale), 0, QSizePolicy::Preferred);
    }
    layout->invalidate();
}

void CCollector::wireBars()
{
    const auto onManagerPage = [this](void (COpenFileDlg::*command)()) {
        return [this, command] {
            if (dbManagerWin)
                (dbManagerWin->mainWidget->*command)();
        };
    };
    bindCommands({
        {homeTabButton, &CCollector::showMainMenuTopBarTab_home},
        {fileTabButton, &CCollector::showMainMenuTopBarTab_file},
        {toolsTabButton, &CCollector::showMainMenuTopBarTab_some},
        {settingTabButton, &CCollector::showMainMenuTopBarTab_tools},
        {helpTabButton, &CCollector::showMainMenuTopBarTab_help},
        {helpButton, &CCollector::OnManual}, // also before the manager page was first shown
        {dbAddButton, onManagerPage(&COpenFileDlg::OnBrowse)},
        {dbBackupButton, onManagerPage(&COpenFileDlg::manualBackupNow)},
        {dbBackupManagerButton, onManagerPage(&COpenFileDlg::OnBckManager)},
        {dbDeleteButton, onManagerPage(&COpenFileDlg::OnDelete)},
    });
}

void CCollector::placeLeftBarButtons(int height)
{
    constexpr int kRoomyHeight = 600;
    constexpr int kCrampedHeight = 450;
    constexpr int kNarrowSpacerHeight = 20;
    constexpr int kAddFromBottom = 190;
    constexpr int kAddWebFromBottom = 140;
    constexpr int kHelpMargin = 20;
    // The pages' five, Open and Save above; Add and Help below, with the least room between.
    constexpr int kShownButtons = 9;
    constexpr int kLeastRoom = kHelpMargin + kNarrowSpacerHeight;

    // The buttons grow with the text as far as the window's height holds all of them.
    const double fits = double(height) / (kShownButtons * kLeftButtonSize.height() + kLeastRoom);
    const double scale = std::min(settings->textScale, std::max(1.0, fits));
    const QSize size(qRound(kLeftButtonSize.width() * scale), qRound(kLeftButtonSize.height() * scale));
    const auto scaled = [scale](int length) { return qRound(length * scale); };
    leftBar->setFixedWidth(size.width());
    for (const LeftButton& row : kLeftButtons) {
        AweasomePushButton* button = this->*row.member;
        button->setGlyphGrowth(scale);
        button->resize(size);
    }

    const bool roomy = height >= scaled(kRoomyHeight);
    const int button = size.height();
    addItemButton->move(0, height - (roomy ? scaled(kAddFromBottom) : 3 * button));
    addItemWebButton->move(0, height - (roomy ? scaled(kAddWebFromBottom) : 2 * button));
    helpButton->move(0, height - button - scaled(kHelpMargin));

    const int narrowSpacer = height > scaled(kCrampedHeight) ? scaled(kNarrowSpacerHeight) : 0;
    leftBarSpacer1->setSize(size.width(), roomy ? scaled(kLeftSpacerHeight) : narrowSpacer);
    leftBarSpacer2->setSize(size.width(), roomy ? scaled(kLeftSpacerHeight) : 0);
}

void CCollector::showMainMenuTopBarTab_home()
{
    showRibbonPage(Home);
}

void CCollector::showMainMenuTopBarTab_file()
{
    showRibbonPage(File);
}

void CCollector::showMainMenuTopBarTab_some()
{
    showRibbonPage(Tools);
}

void CCollector::showMainMenuTopBarTab_tools()
{
    showRibbonPage(Setting);
}

void CCollector::showMainMenuTopBarTab_help()
{
    showRibbonPage(Help);
}

void CCollector::showRibbonPage(int page)
{
    hideDatabaseManagerTopBar();
    for (const RibbonTab& ribbonTab : kRibbonTabs)
        (tab->*ribbonTab.page)->hide();
    (tab->*kRibbonTabs[page].page)->show();
    tab->updateBackground(); // a page wider than the ribbon scrolls
    leftToolbar_tabBtn_setCurrent(this->*kRibbonTabs[page].button);
    rememberedTab = page;
}

void CCollector::showDatabaseManagerTopBar()
{
    tab->hide();
    dbManagerTopBar->show();
    setTabButtonsExceptHomeEnabled(false);
    leftToolbar_tabBtn_setCurrent(leftOpenButton);
}

void CCollector::hideDatabaseManagerTopBar()
{
    if (dbManagerTopBar->isHidden())
        return;

    dbManagerTopBar->hide();
    if (dbManagerWin)
        dbManagerWin->close();
    tab->show();
    setTabButtonsExceptHomeEnabled(true);
    showRibbonPage(rememberedTab);
    dbPreviewsStale = true;
}

void CCollector::setTabButtonsExceptHomeEnabled(bool value)
{
    for (AweasomePushButton* button :
         {fileTabButton, toolsTabButton, settingTabButton, addItemButton, addItemWebButton})
        button->setEnabled(value);
}

void CCollector::leftToolbar_tabBtn_setCurrent(AweasomePushButton* button)
{
    if (currentLeftButton)
        currentLeftButton->setChecked(false);
    currentLeftButton = button;
    currentLeftButton->setChecked(true);
}

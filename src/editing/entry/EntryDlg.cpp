#include "editing/entry/EntryDlg.h"

#include "editing/entry/FieldEditor.h"
#include "editing/entry/WebSearchPage.h"
#include "editing/pictures/CamWidget.h"
#include "editing/pictures/ImageManager.h"
#include "platform/ScreenScale.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/IconFont.h"
#include "widgets/ScrollArea.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

constexpr char kStyleId[] = "CEntryDlg";

// These grow with the scale.
constexpr QSize kStandardSize(800, 570);
constexpr int kBottomMargin = 40;
constexpr int kButtonHeight = 20;
constexpr int kButtonFontSize = 12;
constexpr int kButtonWidth = 80;
constexpr int kArrowWidth = 30;
constexpr int kTemplateButtonWidth = 100;
constexpr int kTabListWidth = 115;
constexpr int kScrollingTabListWidth = 130;
constexpr QSize kTabIconSize(100, 48);
constexpr int kStripHeight = 128;

constexpr int kGap = 10;
constexpr int kButtonMargin = 15;
constexpr int kScrollBarWidth = 12;
constexpr int kPageInset = 3;
constexpr int kStripLeft = 8;
constexpr int kStripSideMargins = 22;
constexpr int kStripBottom = 2;
constexpr int kFixedPageCount = 2;

constexpr QColor kCurrentTabColor(0xE2, 0xE2, 0xE2);
constexpr int kPreviousGlyph = 0xF104;
constexpr int kNextGlyph = 0xF105;

const char* arrowFontRule(int uiScalePercent)
{
    switch (uiScalePercent) {
    case 125:
        return "font-size: 13pt; padding-top: -3px;";
    case 150:
        return "font-size: 21pt; padding-top: -1px;";
    case 175:
        return "font-size: 20pt; padding-top: -1px;";
    case 200:
    case 225:
        return "font-size: 15pt; padding-top: -1px;";
    default:
        return "font-size: 18pt; padding-top: -3px;";
    }
}

} // namespace

CEntryDlg::CEntryDlg(QWidget* parent, CStorage* storage, CAppSettings* settings, bool defaultsMode)
    : DialogPanel(settings, parent), m_storage(storage), m_defaultsMode(defaultsMode), m_scale(settings->textScale)
{
    setOwnTextScale(this, m_scale);
    setUpWindow(translateText("Edit Item"), standardSize(), Sizing::Resizable);
    appendStyleSheet(this, " CEntryDlg { background-color: white; } ");
    setGripVisible(true);
    createPageArea();
    createButtons();
    setupStyles();
    setButtonsVisible(true);
}

CEntryDlg::~CEntryDlg() = default;

void CEntryDlg::createButtons()
{
    const auto button = [this](const QString& text, StyleKind kind, int width, auto slot) {
        QPushButton* made = addButton(text, kind, {0, 0, scaled(width), scaled(kButtonHeight)}, slot);
        made->setAutoDefault(false);
        made->setProperty("redesign06062017", true);
        made->setProperty(width == kArrowWidth ? "QPushButton_2q3443" : "theUpperCase2", true);
        return made;
    };
    // Pictures and authors have no live save of their own, and would be lost by the step.
    const auto step = [this](void (CEntryDlg::*signal)()) {
        return [this, signal] {
            if (refusesToLeave())
                return;
            OnOkNotExit();
            emit(this->*signal)();
        };
    };
    okButton = button(translateText("Ok"), StyleKind::OkButton, kButtonWidth, [this] { OnOk(); });
    cancelButton = button(translateText("Cancel"), StyleKind::CancelButton, kButtonWidth, &CEntryDlg::OnCancel);
    applyButton = button(translateText("Apply"), StyleKind::OkButton, kButtonWidth, &CEntryDlg::OnApply);
    previousButton =
        button(awesomeGlyph(kPreviousGlyph), StyleKind::CancelButton, kArrowWidth, step(&CEntryDlg::moveLeft));
    nextButton = button(awesomeGlyph(kNextGlyph), StyleKind::CancelButton, kArrowWidth, step(&CEntryDlg::moveRight));
    editTemplateButton =
        button(translateText("Edit Template"), StyleKind::OkButton, kTemplateButtonWidth, &CEntryDlg::OnEditTemplate);
}

void CEntryDlg::createPageArea()
{
    scrollArea = new ScrollArea(settings, kStyleId, this);
    scrollArea->setEmitKeyPressEvents(true);
    connect(scrollArea, &ScrollArea::keyPressEventSignal, this, &CEntryDlg::keyPressEvent);
    pageStack = new QStackedWidget(this);
    scrollArea->setWidget(pageStack);

    tabList = new AweasomeListWidget(settings, kStyleId, this);
    tabList->setViewMode(QListView::IconMode);
    tabList->setMovement(QListView::Static);
    tabList->setIconSize(kTabIconSize * m_scale);
    tabList->setSelectionMode(QAbstractItemView::SingleSelection);
    tabList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabList->setSpacing(2);
    tabList->setAutoScroll(false);
    connect(tabList, &QListWidget::currentRowChanged, this, &CEntryDlg::OnChangeTab);
    // Queued, because the range changes in the middle of the list's own layout.
    connect(
        tabList->verticalScrollBar(), &QScrollBar::rangeChanged, this,
        [this] {
            placePages();
            placeButtons();
        },
        Qt::QueuedConnection);
}

void CEntryDlg::setupStyles()
{
    const QString arrowRule = QString("CEntryDlg QPushButton[QPushButton_2q3443=true] { %1 font-family: '%2'; }"
                                      "QPushButton:disabled { background: #dddddd; }")
                                  .arg(arrowFontRule(calcUiScalePercent()), awesomeFontFamily());
    appendStyleSheet(previousButton, arrowRule);
    appendStyleSheet(nextButton, arrowRule + "QPushButton { padding-left: 2px; }");

    for (QPushButton* button : {applyButton, okButton, cancelButton, editTemplateButton}) {
        appendStyleSheet(button, QString("QPushButton { font-size: %1px; }").arg(scaled(kButtonFontSize)));
        button->ensurePolished();
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text().toUpper());
        button->resize(std::max(button->width(), textWidth + scaled(kGap)), button->height());
    }

    scrollArea->setProperty("scrollArea_", true);
    scrollArea->addStyleSheet(scrollArea->styleId() + " ScrollArea[scrollArea_=true]::corner { background: " +
                              lightSchemeRgb(settings) + "; }");
    pageStack->setStyleSheet("QWidget { background: transparent; border: none; } ");

    applyStyle(tabList, StyleKind::List);
    tabList->setProperty("tabsList_", true);
    tabList->addStyleSheet(" CEntryDlg QListWidget[tabsList_=true] { border-width: 0; border-left-width: 2px; }"
                           " QListWidget[tabsList_=true]::item { color: black; }"
                           " QListWidget { border-left: 2px solid #B6B6B6; padding-left: 5px; padding-top: 5px; }");
    tabList->addStyleSheet("QListWidget::item:selected { border-radius: 2px; background: " +
                           settings->appstyle->tintColor(kCurrentTabColor).name() + "; }");
}

void CEntryDlg::setButtonsVisible(bool visible)
{
    m_buttonsVisible = visible;
    okButton->setVisible(visible);
    cancelButton->setVisible(visible);
    editTemplateButton->setVisible(visible && !m_defaultsMode);
    for (QPushButton* button : {applyButton, previousButton, nextButton})
        button->setVisible(visible && m_mode != Mode::MassEdit);
    // The button that closed the last run never saw the pointer leave.
    for (QPushButton* button : {okButton, cancelButton, editTemplateButton}) {
        if (!button->isVisible())
            button->setAttribute(Qt::WA_UnderMouse, false);
    }
    update();
}

int CEntryDlg::bottomMargin() const
{
    return scaled(kBottomMargin);
}

int CEntryDlg::itemPageCount() const
{
    return std::max(pageStack->count() - kFixedPageCount, 0);
}

QSize CEntryDlg::sizeForForm() const
{
    if (!m_formSize.isValid())
        return {};
    return m_formSize + QSize(scaled(kTabListWidth) + 2 * kGap, bottomMargin());
}

// The text keeps its size where the screen has less room: the pages scroll.
QSize CEntryDlg::standardSize() const
{
    return QSize(scaled(kStandardSize.width()), scaled(kStandardSize.height())).boundedTo(roomOnScreen(this));
}

void CEntryDlg::fitWindowToScreen()
{
    show();
    window()->resize(window()->size().expandedTo(standardSize()));
}

void CEntryDlg::resizeEvent(QResizeEvent*)
{
    placePages();
    placeButtons();
}

void CEntryDlg::placeButtons()
{
    const int y = height() - kGap - scaled(kButtonHeight);
    const auto after = [](const QWidget* widget, int gap) { return widget->x() + widget->width() + gap; };
    applyButton->move(kButtonMargin, y);
    previousButton->move(after(applyButton, kGap), y);
    nextButton->move(after(previousButton, kGap), y);

    // In the middle, unless the window is too narrow for that.
    const int gap = scaled(kGap);
    const int centred = width() / 2 - gap - okButton->width();
    const bool crowded = centred < after(nextButton, gap);
    okButton->move(crowded ? after(nextButton, gap) : centred, y);
    cancelButton->move(after(okButton, crowded ? gap : 2 * gap), y);

    const int right = kButtonMargin + (tabList->verticalScrollBar()->maximum() > 0 ? kScrollBarWidth : 0);
    editTemplateButton->move(std::max(width() - editTemplateButton->width() - right, after(cancelButton, gap)), y);
}

void CEntryDlg::placePages()
{
    const int tabsWidth = scaled(tabList->verticalScrollBar()->maximum() > 0 ? kScrollingTabListWidth : kTabListWidth);
    const int areaHeight = height() - bottomMargin();
    tabList->setGeometry(width() - kGap - tabsWidth, 0, tabsWidth, areaHeight);
    scrollArea->setGeometry(kGap, 0, width() - tabsWidth - 2 * kGap, areaHeight);

    // The fixed pages fit themselves to the window; the item pages scroll.
    const bool onItemPage = pageStack->currentIndex() < itemPageCount();
    scrollArea->setVerticalScrollBarPolicy(onItemPage ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    pageStack->resize(onItemPage ? m_formSize : scrollArea->size() - QSize(kPageInset, 0));
    placeImageStrip();
}

// The strip follows the user to the pages on which pictures are taken.
void CEntryDlg::placeImageStrip()
{
    if (!webPage)
        return;
    const int stripHeight = scaled(kStripHeight);
    const QRect bottom(kStripLeft, pageStack->height() - stripHeight - kStripBottom,
                       pageStack->width() - kStripSideMargins, stripHeight);
    const bool onItemPage = pageStack->currentIndex() < itemPageCount();
    if (!onItemPage)
        webPage->fitAbove(bottom);
    if (!imageStrip)
        return;

    QWidget* page = onItemPage ? m_stripHome : pageStack->currentWidget();
    if (imageStrip->parentWidget() != page)
        imageStrip->setParent(page);
    imageStrip->setGeometry(onItemPage ? m_stripPlace : bottom);
    imageStrip->show();
}

void CEntryDlg::OnChangeTab()
{
    if (tabList->currentRow() < 0)
        return;
    pageStack->setCurrentIndex(tabList->currentRow());
    placePages();
}

void CEntryDlg::stopCamera()
{
    if (camera)
        camera->OnStopCam();
}

// No key goes further: in the preview pane, Delete would reach the main window and delete the item.
void CEntryDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Control)
        m_controlHeld = true;
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers().testFlag(Qt::ControlModifier))
        OnOk();
    else if (key == Qt::Key_Escape)
        OnExit();
}

void CEntryDlg::keyReleaseEvent(QKeyEvent* event)
{
    m_controlHeld = event->key() != Qt::Key_Control && event->modifiers().testFlag(Qt::ControlModifier);
}

bool CEntryDlg::event(QEvent* event)
{
    // Control may be released in another window.
    if (event->type() == QEvent::WindowDeactivate)
        m_controlHeld = false;
    return DialogPanel::event(event);
}

void CEntryDlg::paintCaptions(QPainter& painter)
{
    if (m_mode != Mode::MassEdit || !m_buttonsVisible)
        return;
    constexpr int kFirstLine = 22;
    constexpr int kSecondLine = 8;
    constexpr int kFontSize = 11;
    QFont hintFont = painter.font();
    hintFont.setPixelSize(kFontSize);
    hintFont.setWeight(QFont::Black);
    painter.setFont(hintFont);
    painter.setPen(Qt::black);
    painter.drawText(kGap, height() - kFirstLine, translateText("USE CTRL/CMD+MOUSE CLICK"));
    painter.drawText(kGap, height() - kSecondLine, translateText("TO RESET FIELD CHANGES"));
}

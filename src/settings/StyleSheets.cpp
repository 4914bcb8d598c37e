#include "settings/StyleSheets.h"

// The order of the blocks in a sheet, and of the rules in a block, matters: of two rules of equal weight the later
// one holds. Colours need all six digits, because they are tinted as text.
namespace {

constexpr char kImagesPlaceholder[] = "@images/";

constexpr char kUpperCase[] = "QPushButton[theUpperCase2=true] { text-transform: uppercase; }  "
                              "QPushButton[capitalizeBtnText=true] { text-transform: capitalize; }";

constexpr char kManagerRadius[] =
    "CCategoryManager[CCategoryManager_=true], CImageManager[CImageManager_=true] { border-radius: 0px; }";

constexpr char kRedesignButton[] = R"(
QPushButton[redesign06062017=true] { border: 0px solid #AAAAAA; border-radius: 2px; }
)";

// Backgrounds

constexpr char kPanel[] = R"(
QWidget { font-size: 12px; color: black; border: 1px solid #777777; border-radius: 4px; /*STYLE_MOD*/ }
QWidget[isPLayout="true"] {
    color: black; background: #ffffff; border: 0px solid #99C701; border-radius: 0px; /*STYLE_MOD*/ }
QWidget[isMassEdit="true"] { color: black; background: #C0C0C0; border: 1px solid #777777; border-radius: 4px; }
QToolButton[isRectButton="true"], QPushButton[isRectButton="true"] {
    color: #111111; /*FONT_SCALE_12PX*/ background: #AAAAAA; border: 0px solid #888888; border-radius: 2px; }
)";

constexpr char kWhitePage[] = R"(
QWidget { color: black; background: white; border: 0px solid #777777; }
)";

constexpr char kGradientPanel[] = R"(
QWidget {
    color: black; background: qlineargradient(x1: 0, y1: 0, x2: 0.5, y2: 1, stop: 0 #dddddd, stop: 1.0 #bbbbbb);
    border: 1px solid #777777; border-radius: 6px; }
)";

constexpr char kPageLabels[] = R"(
QLabel, QScrollArea { background: transparent; border: none; font-size: 10px; }
)";

constexpr char kMenus[] = R"(
QMenu { border: 1px solid #bebebe; margin: 0px; padding-left: -1px; /*FONT_SCALE_12PX*/ }
QMenu::item:selected { background: #bebebe; }
QMenu::item:disabled { color: #808080; }
)";

constexpr char kTransparentContainer[] = R"(
QWidget { background: transparent; border: none; font-size: 12px; }
)";

constexpr char kTransparentField[] = R"(
QWidget { background: transparent; border: none; font-size: 12px; /*STYLE_MOD*/ }
)";

constexpr char kLightTextContainer[] = R"(
QWidget { color: white; font-size: 12px; background: transparent; border: none; }
QSplitter::handle { background: transparent; }
QTreeWidget, QListWidget, QListView {
    outline: none; color: black; background: #ffffff; border: 1px solid #ababab; border-radius: 0px; /*STYLE_MOD*/ }
QTreeWidget::corner, QListWidget::corner, QListView::corner { background: none; border: none; }
QWebView, QGraphicsView { color: black; background: #ffffff; border: 0px solid #99C701; border-radius: 0px; }
)";

constexpr char kCaptionLabel[] = R"(
QLabel {
    font-weight: bold; color: white;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #c5c5c5, stop: 1 #b0b2b2);
    border: none; border-bottom-left-radius: 5px; border-bottom-right-radius: 5px; /*STYLE_MOD*/ }
)";

// Buttons

constexpr char kPushButtons[] = R"(
QToolButton[isRectButton="true"]:hover, QPushButton[isRectButton="true"]:hover { background: #888888; }
QToolButton[isRectButton="true"]:pressed, QPushButton[isRectButton="true"]:pressed { background: #bbbbbb; }
QToolButton[isRectButton="true"]:disabled, QPushButton[isRectButton="true"]:disabled {
    color: #dddddd; background: #cccccc; }
QPushButton, QToolButton {
    color: #111111; font-size: 12px; background: #AAAAAA; border: 0px solid #888888; border-radius: 2px; }
QPushButton:hover, QToolButton:hover { background: #888888; }
QPushButton:pressed, QToolButton:pressed { background: #bbbbbb; }
QPushButton:disabled, QToolButton:disabled { color: #ffffff; background: #cccccc; }
)";

constexpr char kCategoryListButtons[] = R"(
CCategoryList[disableGradientBackground="true"] QToolButton,
CCategoryList[disableGradientBackground="true"] QPushButton { background: #dddddd; }
CCategoryList[disableGradientBackground="true"] QToolButton:hover,
CCategoryList[disableGradientBackground="true"] QPushButton:hover { background: #eeeeee; }
CCategoryList[disableGradientBackground="true"] QToolButton:pressed,
CCategoryList[disableGradientBackground="true"] QPushButton:pressed { background: #bbbbbb; }
CCategoryList QPushButton[m_pSortButton=true] { color: black; }
)";

constexpr char kTransparentToolButtons[] = R"(
QPushButton, QToolButton {
    color: black; font-size: 12px; background: transparent; border: 0px solid #aaaaaa; border-radius: 2px; }
)";

constexpr char kDarkHover[] = R"(
QPushButton:hover, QToolButton:hover { color: white; background: #aaaaaa; border: none; border-radius: 2px; }
QPushButton:pressed, QToolButton:pressed { color: white; background: #444444; border: none; border-radius: 2px; }
QPushButton:disabled, QToolButton:disabled {
    color: black; background: #444444; border: 0px solid #545454; border-radius: 2px; }
)";

// %1 is the colour of the text.
constexpr char kDialogButton[] = R"(
QPushButton {
    background: #808080; border: none; text-align: center; padding: 0px; margin: 0px; font-size: 12px; color: %1;
    border-radius: 2px; }
)";

constexpr char kDialogButtonHover[] = R"(
QPushButton:hover { background: #aaaaaa; }
QPushButton:pressed { background: #777777; }
QPushButton:disabled { color: #ffffff; background: #cccccc; }
)";

constexpr char kFlatButtons[] = R"(
QPushButton, QToolButton { background: transparent; border: none; color: black; border-radius: 2px; }
)";

constexpr char kFlatButtonHover[] = R"(
QPushButton:hover { background: #aaaaaa; border-radius: 2px; }
QPushButton:pressed, QToolButton:pressed { background: #888888; border-radius: 2px; }
)";

// %1 is the colour of the text.
constexpr char kTextButtons[] = R"(
QPushButton, QToolButton { color: %1; font-size: 12px; background: transparent; border: none; border-radius: 2px; }
)";

// Lists, trees and tabs

// The indicator's empty picture keeps the style from drawing a check box of its own.
constexpr char kLists[] = R"(
QListWidget, QListView {
    outline: none; color: black; background: #ffffff; border: 1px solid #AAAAAA; border-radius: 0px; /*STYLE_MOD*/ }
QListWidget[isMassEdit="true"] {
    outline: none; color: black; background: #C0C0C0; border: 1px solid #AAAAAA; border-radius: 0px; /*STYLE_MOD*/ }
QListWidget::corner { background: none; border: none; }
QListWidget QLineEdit { border: 1px solid #000000; }
QListWidget::indicator { image: none; }
)";

constexpr char kTree[] = R"(
QTreeWidget {
    outline: none; show-decoration-selected: 1; selection-background-color: transparent; border-radius: 0px;
    /*FONT_SCALE_12PX*/ }
QTreeWidget::item {
    height: 22px; /*TREE_ITEM_HEIGHT_22PX*/
    border: 0px solid #d9d9d9; border-top-color: transparent; border-bottom-color: transparent; }
QTreeWidget::item:hover { background: #d8eafd; border: 0px solid #bfcde4; }
QTreeWidget::item:selected { background: #8fbae7; }
QTreeWidget::item:selected:active { background: #8fbae7; }
QTreeWidget::item:has-children {
    margin: 2px; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #CCCCCC, stop: 1 #EEEEEE);
    border: 0px solid #BBBBBB; border-radius: 0px; }
QTreeWidget::item:has-children:selected { background: #8fbae7; }
)";

constexpr char kTabBar[] = R"(
QTabWidget::tab-bar { alignment: left; left: 65px; top: 1px; }
QTabBar::tab {
    color: white; margin-top: 4px; left: 0px; border: 0px solid #7f7f7f; margin-right: 5; margin-left: 5;
    height: 24px; background: transparent; padding-left: 5px; padding-right: 5px;
    border-top-left-radius: 2px; border-top-right-radius: 2px; }
QTabBar::tab:selected {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
        stop: 0 #adadad, stop: 0.319 #9d9d9d, stop: 0.32 #959595, stop: 1.0 #a7a7a7); }
QTabBar::tab:hover { }
)";

// Form controls

constexpr char kScrollBars[] = R"(
QScrollBar:horizontal {
    height: 12px; border: none; margin: 0px; padding: 0px -2px 0px -2px;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #EEEEEE, stop: 0.5 #FFFFFF, stop: 1 #F2F2F2); }
QScrollBar:vertical {
    width: 12px; border: none; margin: 0px; padding: 0px -2px 0px -2px;
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #EEEEEE, stop: 0.5 #FFFFFF, stop: 1 #F2F2F2); }
QScrollBar::handle:horizontal {
    border-radius: 0px; border: none; min-width: 20px; margin: -2px 2px -4px 2px;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #AAAAAA, stop: 1 #AFAFAF); }
QScrollBar::handle:vertical {
    border-radius: 0px; border: none; min-height: 20px; margin: -2px 2px -2px 2px;
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #AAAAAA, stop: 1 #AFAFAF); }
QScrollBar::handle:horizontal:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #A0A0A0, stop: 1 #A3A3A3); }
QScrollBar::handle:vertical:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #A0A0A0, stop: 1 #A3A3A3); }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; background: transparent; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: none; border: none; }
)";

// Not "transparent": Qt's own style takes the colour of the box from the background, and would draw none.
constexpr char kCheckBox[] = R"(
QCheckBox { background: none; border: none; /*STYLE_MOD*/ }
QCheckBox:disabled { color: gray; }
)";

constexpr char kTextEdits[] = R"(
QLineEdit {
    color: black; padding-left: 5px; padding-right: 5px; font-size: 12px; background: white;
    border: none; border-bottom: 1px solid #6086C5; /*STYLE_MOD*/ }
QLineEdit[isMassEdit="true"], QPlainTextEdit[isMassEdit="true"] {
    color: black; padding-left: 5px; padding-right: 5px; font-size: 12px; background: #C0C0C0;
    border: none; border-bottom: 1px solid #6086C5; /*STYLE_MOD*/ }
QLineEdit:disabled, QLineEdit:read-only { color: gray; }
QLineEdit[isMassEdit="true"]:disabled, QLineEdit[isMassEdit="true"]:read-only { color: gray; background: #C0C0C0; }
QLineEdit[refusedValue="true"] { color: #C00000; border-bottom: 2px solid #C00000; }
QTextEdit, QPlainTextEdit {
    padding-left: 5px; padding-right: 0px; background: white; border: 1px solid #6086C5; /*STYLE_MOD*/ }
QTextEdit:read-only, QPlainTextEdit:disabled, QPlainTextEdit:read-only { color: gray; border: 1px solid #6086C5; }
)";

// %1 selects a drop-down button and %2 the owner of its arrow.
constexpr char kChevron[] = R"(
%1 { border: none; background: white; }
%2::down-arrow {
    image: url("@images/font-awesome_4-7-0_chevron-down_400_0_4fadd8_none.png");
    width: 10px; height: 10px; background: white; }
%2::down-arrow:hover { image: url("@images/font-awesome_4-7-0_chevron-down_400_0_4fadd8_none - Copy.png"); }
)";

constexpr char kUnderlinedEdits[] = R"(
QLineEdit, QComboBox, CDateEdit, QTimeEdit {
    background: white; border: none; border-bottom: 1px solid #6086C5; border-radius: 0px; }
)";

constexpr char kUnderlinedCompanions[] = R"(
QTextEdit, QPlainTextEdit { background: white; border: 1px solid #6086C5; }
QPushButton { border: 0px solid #AAAAAA; border-radius: 2px; }
CLocationWidget QAbstractButton, CFormulaWidget QAbstractButton {
    background: #EEEEEE; border: 0px solid #AAAAAA; border-radius: 2px; }
)";

constexpr char kComboPopup[] = R"(
QComboBox QAbstractItemView { border-radius: 0px; border-width: 0px; padding-right: 0px; }
QComboBox > QWidget { background: white; border: 1px solid #77b4de; }
)";

constexpr char kGradientCombo[] = R"(
QComboBox {
    padding: 1px 4px 1px 4px; border: 1px solid #B0B0B0; border-radius: 0px;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
        stop: 0 #F0F0F0, stop: 0.3 #FFFFFF, stop: 0.7 #FFFFFF, stop: 1 #F0F0F0); }
QComboBox[isMassEdit="true"] { background: #C0C0C0; }
QComboBox:disabled { color: gray; }
QComboBox::drop-down {
    background: #EEEEEE; border: 0px solid #B0B0B0; border-left-width: 1px; border-left-style: solid;
    border-radius: 0px; subcontrol-origin: padding; subcontrol-position: top right; width: 15px; }
QComboBox QAbstractItemView { border: 0px solid darkgray; selection-background-color: #004080; }
QComboBox QAbstractItemView::indicator:checked { background: black; image: url("@images/darrow.png"); }
QComboBox::down-arrow { image: url("@images/darrow.png"); }
QComboBox::down-arrow:hover { image: url("@images/darrowh2.png"); }
)";

constexpr char kTable[] = R"(
QTableWidget, CDataGridView {
    color: black; background: #ffffff; border: none; border-radius: 4px; selection-background-color: #8fbae7;
    selection-color: #ffffff; alternate-background-color: #e6f0fe; /*FONT_SCALE_12PX*/ }
QHeaderView { color: #111111; background: white; border: none; }
QHeaderView::section, QTableCornerButton::section {
    border-radius: 0px; border: none; color: #111111; min-height: 25px;
    border-right: 1px solid
        qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dddddd, stop: 0.5 #eeeeee, stop: 1 #dddddd);
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dddddd, stop: 0.5 #bbbbbb, stop: 1 #bbbbbb); }
QHeaderView::down-arrow, QHeaderView::up-arrow {
    subcontrol-origin: margin; subcontrol-position: top right; margin-right: 10px; margin-top: 1px;
    width: 10px; height: 10px; }
QTableWidget::corner, CDataGridView::corner { background: white; border: none; }
QHeaderView::section { background: #bbbbbb; }
QTableWidget[disableGradientBackground="true"] QHeaderView::section { background: #bbbbbb; }
)";

constexpr char kSpinEdits[] = R"(
QDateEdit, QTimeEdit, QSpinBox {
    padding-left: 4px; padding-right: 15px; color: #000000; background: white; border: 1px solid #B0B0B0;
    border-top-left-radius: 4px; border-bottom-left-radius: 4px;
    border-top-right-radius: 0px; border-bottom-right-radius: 0px; /*STYLE_MOD*/ }
QDateEdit[isMassEdit="true"], QTimeEdit[isMassEdit="true"], QSpinBox[isMassEdit="true"] {
    padding-left: 4px; padding-right: 15px; color: #000000; background: #C0C0C0; border: 1px solid #B0B0B0;
    border-top-left-radius: 4px; border-bottom-left-radius: 4px;
    border-top-right-radius: 0px; border-bottom-right-radius: 0px; }
QSpinBox { border: none; border-bottom: 1px solid #6086C5; border-radius: 0px; }
QSpinBox:disabled { background: #DDDDDD; }
QSpinBox::up-button, QSpinBox::down-button { height: 13px; }
)";

constexpr char kRedesignedDateEdits[] = R"(
QDateEdit[redesign06062017=true], QTimeEdit[redesign06062017=true] { background: white; border: 1px solid #6086C5; }
)";

QString joined(const QStringList& blocks)
{
    return blocks.join(QString());
}

QString chevronOfBox(const QString& box)
{
    return QString(kChevron).arg(box + "::drop-down", box);
}

QString chevronOfButton(const QString& button)
{
    return QString(kChevron).arg(button, button);
}

QString formControls()
{
    const QString underlined =
        joined({kUnderlinedEdits, chevronOfBox("QComboBox"), chevronOfButton("CDateEdit QAbstractButton"),
                kUnderlinedCompanions, kUpperCase, kComboPopup});
    // The underlined look comes a second time to override the gradient combo box wherever both set a property.
    return joined({kScrollBars, kCheckBox, kTextEdits, underlined, kGradientCombo, underlined, kTable, kSpinEdits,
                   chevronOfBox("QDateEdit[redesign06062017=true]"), kRedesignedDateEdits});
}

} // namespace

StyleSheets baseStyleSheets()
{
    const QString forms = formControls();
    const QString redesign = joined({kRedesignButton, kUpperCase});
    const auto dialogButton = [&redesign](const char* textColor) {
        return joined({QString(kDialogButton).arg(textColor), kUpperCase, kDialogButtonHover, redesign});
    };
    const auto textButton = [&redesign](const char* textColor) {
        return joined({QString(kTextButtons).arg(textColor), kUpperCase, redesign});
    };

    StyleSheets sheets;
    sheets[StyleSlot::Panel] =
        joined({kPanel, kUpperCase, kPushButtons, forms, kLists, kManagerRadius, kCategoryListButtons, kUpperCase});
    sheets[StyleSlot::WhitePage] = joined({kWhitePage, kPageLabels, kMenus, forms});
    sheets[StyleSlot::Transparent] = joined({kTransparentContainer, kManagerRadius});
    sheets[StyleSlot::LightText] = joined({kManagerRadius, kLightTextContainer, forms, redesign});
    sheets[StyleSlot::ToolButton] = joined({kTransparentToolButtons, kUpperCase, kDarkHover, redesign, kManagerRadius});
    sheets[StyleSlot::TransparentField] = joined({kManagerRadius, kTransparentField});
    sheets[StyleSlot::OkButton] = dialogButton("#c0f731");
    sheets[StyleSlot::CancelButton] = dialogButton("#fbc270");
    sheets[StyleSlot::FlatButton] = joined({kFlatButtons, kUpperCase, kFlatButtonHover, redesign});
    sheets[StyleSlot::Tree] = kTree;
    sheets[StyleSlot::GradientPanel] = joined({kGradientPanel, kPageLabels, forms});
    sheets[StyleSlot::Caption] = kCaptionLabel;
    sheets[StyleSlot::YellowTextButton] = textButton("#f0d880");
    sheets[StyleSlot::GreyTextButton] = textButton("#808080");
    sheets[StyleSlot::TabBar] = kTabBar;
    return sheets;
}

void insertImagesFolder(StyleSheets& sheets, const QString& imagesFolder)
{
    const QString quotable = QString(imagesFolder).replace('\\', "\\\\").replace('"', "\\\"");
    for (QString& sheet : sheets)
        sheet.replace(kImagesPlaceholder, quotable);
}

QString scaleStyleSheet(QString styleSheet, double textScale)
{
    constexpr int kFontSize = 12;
    constexpr int kTreeItemHeight = 22;
    styleSheet.replace(kFontScaleMarker, QString("font-size: %1px;").arg(qRound(kFontSize * textScale)));
    styleSheet.replace(kTreeItemHeightMarker, QString("height: %1px;").arg(qRound(kTreeItemHeight * textScale)));
    return styleSheet;
}

#include "editing/entry/WebSearchPage.h"

#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "views/preview/WView.h"
#include "widgets/IconButtons.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWebEngineSettings>

namespace {

// The controls keep these places whatever the text scale.
constexpr QRect kPhraseLabel(8, 0, 640, 18);
constexpr QRect kPhraseEdit(8, 18, 640, 22);
constexpr QRect kFirstShopButton(8, 45, 70, 20);
constexpr int kShopButtonStep = 80;
constexpr QRect kAddressEdit(8, 70, 500, 22);
constexpr QRect kOpenUrlButton(518, 70, 65, 22);
constexpr int kBackButtonX = 588;
constexpr int kCaptureButtonX = 618;
constexpr QRect kWebFrame(8, 96, 638, 288);
constexpr QMargins kFrameMargins(2, 2, 2, 2);
constexpr QRect kHint(12, 384, 600, 20);
constexpr int kHintOverlap = 2;

constexpr int kBackGlyph = 0xF060;
constexpr int kCaptureGlyph = 0xF030;
constexpr QColor kGlyphColor(0xB6, 0xB6, 0xB6);
constexpr double kGlyphScale = 0.5;

// Pages are laid out this wide, and zoomed to the width of the frame.
constexpr double kPageWidth = 1066;
constexpr char kEmptyPage[] = "<html><body></body></html>";

struct ColnectCategory {
    const char* caption;
    const char* path;
};

constexpr ColnectCategory kColnectCategories[] = {
    {"Coins", "coins"},
    {"Stamps", "stamps"},
    {"Bank Cards", "bank_cards"},
    {"Banknotes", "banknotes"},
    {"Beer Coasters", "beer_coasters"},
    {"Bottle Caps", "bottlecaps"},
    {"Casino Cards", "casino_cards"},
    {"Drink Labels", "drink_labels"},
    {"Functional Cards", "functional_cards"},
    {"Gift Cards", "gift_cards"},
    {"Hotel Key Cards", "hotel_key_cards"},
    {"Lego Sets", "lego_sets"},
    {"Lottery Tickets", "lottery_tickets"},
    {"Medals", "medals"},
    {"Phonecards", "phonecards"},
    {"Pocket Calendars", "pocket_calendars"},
    {"Postcards", "postcards"},
    {"Stickers", "stickers"},
    {"Sugar Packets", "sugar_packets"},
    {"Tea Bags", "teabags"},
    {"Tea Labels", "tea_labels"},
    {"Tokens", "tokens"},
    {"Trading Card Games", "trading_card_games"},
    {"Transportation Tickets", "transportation_tickets"},
    {"Video Games", "video_games"},
};

QString searchPhraseOf(const sDocument& doc, const slinedata& record)
{
    const QString title = record.getString(CDataFile::indexOfKeyIn(doc.docHeader, "title"), FIELD_STRING);
    const int idField = CDataFile::indexOfKeyIn(doc.docHeader, "id");
    const QString id = doc.fieldType(idField) == FIELD_STRING ? record.getString(idField, FIELD_STRING) : QString();
    return title.isEmpty() || id.isEmpty() ? title + id : title + ' ' + id;
}

} // namespace

template <typename Widget>
Widget* WebSearchPage::place(Widget* widget, StyleKind kind, const QRect& geometry)
{
    m_settings->appstyle->applyWidgetStyle(widget, kind);
    widget->setGeometry(geometry);
    return widget;
}

WebSearchPage::WebSearchPage(const sDocument& doc, CAppSettings* settings, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_settings(settings)
{
    place(new QLabel(translateText("Search phrase"), this), StyleKind::Label, kPhraseLabel);
    phraseEdit = place(new QLineEdit(this), StyleKind::Edit, kPhraseEdit);
    addShopButtons();
    addBrowserBar();
    m_webFrame = place(new QWidget(this), StyleKind::Frame, kWebFrame);
    hintLabel = place(new QLabel(translateText("Double click or use Right Button on Image to Add it into list"), this),
                      StyleKind::Label, kHint);
    createColnectMenu();
    connectControls();
}

void WebSearchPage::addShopButtons()
{
    const auto shopButton = [this](const char* name, int position) {
        return place(new QPushButton(name, this), StyleKind::Button,
                     kFirstShopButton.translated(position * kShopButtonStep, 0));
    };
    const bool stamps = m_doc.isStampsCollection();
    eBayButton = shopButton("eBay", stamps ? 1 : 0);
    delcampeButton = shopButton("Delcampe", stamps ? 0 : 1);
    amazonButton = shopButton("Amazon", 2);
    amazonButton->setHidden(stamps);
}

void WebSearchPage::addBrowserBar()
{
    addressEdit = place(new QLineEdit(this), StyleKind::Edit, kAddressEdit);
    openUrlButton = place(new QPushButton(translateText("Open URL"), this), StyleKind::Button, kOpenUrlButton);
    backButton = addGlyphButton(kBackGlyph, kBackButtonX);
    captureButton = addGlyphButton(kCaptureGlyph, kCaptureButtonX);
    styleIconButtons({captureButton, backButton}, 1.0);
}

AweasomePushButton* WebSearchPage::addGlyphButton(int glyph, int x)
{
    auto* button = new AweasomePushButton(this, glyph, kGlyphColor, kGlyphScale);
    button->move(x, kAddressEdit.y());
    return button;
}

void WebSearchPage::createColnectMenu()
{
    colnectMenu = new QMenu(this);
    auto* group = new QActionGroup(this);
    for (const ColnectCategory& category : kColnectCategories) {
        QAction* entry = group->addAction(translateText(category.caption));
        entry->setData(QString(category.path));
        entry->setCheckable(true);
    }
    colnectMenu->addActions(group->actions());
}

void WebSearchPage::reset(const slinedata& record)
{
    stop();
    phraseEdit->setText(searchPhraseOf(m_doc, record));
    addressEdit->setText(serviceAddress(Service::SearchEngine));
    if (m_webView)
        m_webView->setHtml(kEmptyPage);
}

void WebSearchPage::fitAbove(const QRect& strip)
{
    hintLabel->move(kHint.x(), strip.y() - kHint.height() + kHintOverlap);
    m_webFrame->resize(strip.width(), hintLabel->y() - kWebFrame.y());
    fitWebView();
}

CWView* WebSearchPage::getWebView()
{
    if (m_webView)
        return m_webView;

    m_webView = new CWView(m_webFrame);
    m_webView->ensurePage();
    connectWebView();
    QWebEngineSettings* web = m_webView->settings();
    web->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    web->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    web->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    web->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    web->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    web->setFontFamily(QWebEngineSettings::StandardFont, font().family());
    m_webView->setHtml(kEmptyPage);
    fitWebView();
    m_webView->show();
    return m_webView;
}

void WebSearchPage::fitWebView()
{
    if (!m_webView)
        return;
    const double relativeZoom = m_webView->zoomFactor() / m_webView->baseZoom;
    m_webView->setGeometry(m_webFrame->rect().marginsRemoved(kFrameMargins));
    m_webView->baseZoom = std::max(m_webView->width(), kWebFrame.width()) / kPageWidth;
    m_webView->setRelativeZoom(relativeZoom);
}

void WebSearchPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    getWebView()->show();
}

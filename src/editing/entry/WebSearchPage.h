#pragma once

#include "editing/entry/ShopSearch.h"
#include "settings/StyleKind.h"

#include <QTimer>
#include <QWidget>

class AweasomePushButton;
class CAppSettings;
class CWView;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
enum class Service;
struct sDocument;
struct slinedata;

// The "Manage images" page of the entry dialog, on which the user looks for pictures of the item on the web.
class WebSearchPage : public QWidget
{
    Q_OBJECT

public:
    WebSearchPage(const sDocument& doc, CAppSettings* settings, QWidget* parent = nullptr);

    // Proposes the item's title and id as the phrase, and empties the browser.
    void reset(const slinedata& record);
    // Gives up a running search, and a picked picture that has not arrived yet.
    void stop();
    // Lets the browser end above the image strip, and puts the hint between the two.
    void fitAbove(const QRect& strip);
    // Made at its first use: starting the web engine is slow, and most edits never come here.
    [[nodiscard]] CWView* getWebView();

    QLineEdit* phraseEdit = nullptr;
    QLineEdit* addressEdit = nullptr;
    QPushButton* eBayButton = nullptr;
    QPushButton* amazonButton = nullptr;
    QPushButton* delcampeButton = nullptr;
    QPushButton* openUrlButton = nullptr;
    AweasomePushButton* backButton = nullptr;
    AweasomePushButton* captureButton = nullptr;
    QLabel* hintLabel = nullptr;
    // The categories of the catalogue; an entry's data is its part of the address.
    QMenu* colnectMenu = nullptr;
    // When it runs out, the user is asked whether the search is to go on.
    QTimer pageTimer;

signals:
    // Null when the picture could not be loaded.
    void picturePicked(const QImage& picture);
    void viewCaptured(const QImage& picture);

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <typename Widget>
    Widget* place(Widget* widget, StyleKind kind, const QRect& geometry);
    void addShopButtons();
    void addBrowserBar();
    AweasomePushButton* addGlyphButton(int glyph, int x);
    void createColnectMenu();
    void fitWebView();

    // WebSearchCommands.cpp
    void connectControls();
    void connectWebView();
    void OnEBaySearch();
    void OnAmazonSearch();
    void OnDelcampe();
    void OnColnect(const QAction* category);
    void OnGoogleSearch(); // "Open URL"
    void startSearch(ShopSearch::Kind kind, Service site, const QString& address);
    void pageTimeout();
    void failSearch();
    void endSearch();
    void enableSearchButtons(bool enabled);

    const sDocument& m_doc;
    CAppSettings* const m_settings;
    QWidget* m_webFrame = nullptr;
    CWView* m_webView = nullptr;
    ShopSearch* m_search = nullptr;   // null unless one is running
    bool m_pickedForThisItem = false; // the user may have gone on to another item while a picture was loading
};

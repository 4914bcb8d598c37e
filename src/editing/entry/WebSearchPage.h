#pragma once

#include "settings/StyleKind.h"

#include <QWidget>

class AweasomePushButton;
class CAppSettings;
class CWView;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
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

    const sDocument& m_doc;
    CAppSettings* const m_settings;
    QWidget* m_webFrame = nullptr;
    CWView* m_webView = nullptr;
};

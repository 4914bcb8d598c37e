#pragma once

#include "dialogs/DialogWindow.h"
#include "views/preview/WebPage.h"

#include <QTimer>

class QWebEngineView;
struct sCollectionTemplate;

// A page that reports the click on a link instead of following it.
class LinkWebEnginePage : public CWebPage
{
    Q_OBJECT

public:
    using CWebPage::CWebPage;

signals:
    void linkClicked(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

// Shows the maker's page of database templates, downloads the one that the user clicks, and closes.
//
// A template link is the address of a database file, then "?" and the paths of its pictures, which are joined by ","
// and relative to the templates page.
class CLoadTemplateDlg : public DialogPanel
{
    Q_OBJECT

public:
    // `collectionTemplate` is filled only when a template has arrived.
    CLoadTemplateDlg(sCollectionTemplate* collectionTemplate, CAppSettings* settings, QWidget* window);

    void loadPage(const QUrl& url);

    QWebEngineView* const view;
    bool downloadStarted = false;
    // Runs while a page is loading.
    QTimer pageTimer;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void watchPageLoads();
    void showUnreachable();
    void downloadTeplate(const QUrl& url, const QStringList& fileList);

    sCollectionTemplate* const m_template;
};

class CLoadTemplateDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CLoadTemplateDlgWin(sCollectionTemplate* collectionTemplate, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent, Keys::Standard), mainWidget(new CLoadTemplateDlg(collectionTemplate, settings, this))
    {
    }

    CLoadTemplateDlg* const mainWidget;
};

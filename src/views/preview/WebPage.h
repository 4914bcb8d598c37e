#pragma once

#include "views/preview/PageReports.h"

#include <QWebEnginePage>

class CAppSettings;

// The type of every web page of the program, shown or hidden.
class CWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit CWebPage(QObject* parent = nullptr) : QWebEnginePage(parent) {}
};

// A page that reports clicks on the pictures and links of the HTML given to setHtml(). A page loaded by its address is
// not listened to.
class MyQWebEnginePage : public CWebPage
{
    Q_OBJECT

public:
    explicit MyQWebEnginePage(QObject* parent = nullptr);

    // Hides QWebEnginePage's. An empty base stands for the program's folder.
    void setHtml(const QString& html, const QUrl& base = {});

    // The mode, an ImageClickMode, and `openLinks` take effect with the next setHtml().
    void setImageClickMode(int mode) { imageClickMode = mode; }
    bool openLinks = false;           // in the desktop's own programs
    CAppSettings* settings = nullptr; // for the message when the desktop cannot open a link
    bool splitImageDomain = true;

signals:
    // The HTML of setHtml() has loaded.
    void htmlSetted();
    void imageClicked(const QString& hostName, const QString& src);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;

private:
    enum class Content { Foreign, OwnLoading, Own };

    void finishLoading(bool ok);
    void openLink(const QString& address);

    int imageClickMode = ReportImageSource;
    Content m_content = Content::Foreign;
    bool m_htmlRequested = false;
    QString m_oversizedHtml; // waits for an empty page to be written into
};

#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWebEngineView>

class MyQWebEnginePage;

// The web view of the entry dialog, which loads a picture that the user picks in it.
class CWView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit CWView(QWidget* parent = nullptr);

    // Makes a page, which the view owns, unless there is one.
    void ensurePage();
    // The page keeps its owner.
    void setWebPage(MyQWebEnginePage* page);
    [[nodiscard]] MyQWebEnginePage* webPage() const;

    // These hide QWebEngineView's. Pictures can be picked only in HTML that was set, not in a page loaded by address.
    void setHtml(const QString& html);
    void setUrl(const QUrl& url);

    void setRelativeZoom(double factor) { setZoomFactor(baseZoom * factor); }
    double baseZoom = 1.0;

public slots:
    // Loads `path`, or else `path` on `host`. Never reads a local file.
    void emitImageClicked(const QString& host, const QString& path);

signals:
    // Null when the picture could not be loaded.
    void imageClicked(const QPixmap& picture);

private:
    QPointer<MyQWebEnginePage> m_page;
};

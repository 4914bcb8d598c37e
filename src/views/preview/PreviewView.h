#pragma once

#include <QWebEngineView>

class CAppSettings;
class MyQWebEnginePage;

// The web view of the item preview. It is as tall as its document, and a scroll area around it does the scrolling.
class CPreviewView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit CPreviewView(QWidget* parent = nullptr);

    // These hide QWebEngineView's. The mode is an ImageClickMode.
    void setHtml(const QString& html, const QUrl& base);
    void setHtml(const QString& html, const QUrl& base, int mode);

    void setImageClickMode(int mode);
    void setSplitImageDomain(bool split);
    // The settings style the message when the desktop cannot open a link.
    void setOpenLinks(bool open, CAppSettings* settings);

public slots:
    // Takes the width at once, and the height of the document, at least the given one, when the page has answered.
    void resizeMinHeigh(QSize size);
    // Makes the page forget the mouse, so that an enlarged picture goes away.
    void leaveEvent();
    // Keeps enlarged pictures in sight while the view is scrolled up by `value` pixels.
    void previewAbsoluteImagesUpdateMarginTop(int value);

signals:
    void imageClicked(const QString& host, const QString& source);
    void pleaseUpdateMySize();

protected:
    void leaveEvent(QEvent* event) override;

private:
    void fitHeight();
    void refitAfterReflow(const QSizeF& contents);

    MyQWebEnginePage* m_page;
    int m_minimumHeight = 0;
    qreal m_contentsWidth = 0; // at the last measuring
};

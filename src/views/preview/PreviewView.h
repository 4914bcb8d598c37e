#pragma once

#include <QRect>
#include <QVector>
#include <QWebEngineView>

#include <memory>

class CAppSettings;
class MyQWebEnginePage;

// The web view of the item preview. It keeps the size of the pane, and the page scrolls inside it: a view as tall as a
// long item's page would cost memory in proportion to the page's height.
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

    // Where the page shows its pictures now, in the view's places, as last measured: after each load and scroll.
    [[nodiscard]] const QVector<QRect>& pictureRects() const { return *m_pictures; }

public slots:
    // Makes the page forget the mouse, so that an enlarged picture goes away.
    void leaveEvent();

signals:
    void imageClicked(const QString& host, const QString& source);

protected:
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void measurePictures();

    MyQWebEnginePage* m_page;
    // Shared with the measure under way, whose answer may come as the page goes, after the view's members.
    std::shared_ptr<QVector<QRect>> m_pictures = std::make_shared<QVector<QRect>>();
};

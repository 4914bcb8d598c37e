#pragma once

#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>

class QFontMetrics;
class QTimer;

struct sStatusMessage {
    QString text;
    int ageMs = 0;
};

// Short status lines over the main window. A line rests for a second, longer when it has more to read, then rises
// and fades, and is gone a second later. Each line lies on a plate of its own, so that it reads alike over any colour
// scheme and over whatever lies beneath; it never leaves the widget, which keeps to a right corner of its parent, the
// top one unless told otherwise, or to the free room that its owner names where the lines fit there, and widens for a
// long line.
class CStatusWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int lineHeight = 17; // the font's 13 pixels and the plate's edges, at the plain text size
    static constexpr int interval = 60;   // of the ageing timer, in milliseconds

    explicit CStatusWidget(QWidget* parent = nullptr);

    // Where the free room of the parent is.
    void keepToBottom();
    // The lines keep to the top right of the room that `freeRoom` gives, in the parent's places, while they fit in it,
    // and go to the lower right corner of `otherwise`, or of the parent, when they do not: so they cover none of the
    // controls around that room.
    void keepToFreeRoom(std::function<QRect()> freeRoom, std::function<QRect()> otherwise = {});
    // The text, the rows and the plates at this scale of their plain sizes.
    void setTextScale(double scale);
    // The size it keeps at least, at the plain text size, so that it need not move for the usual short lines.
    void setSmallestSize(QSize plain);
    [[nodiscard]] int rowHeight() const;

    // The caller translates the text.
    void addMessage(const QString& text);
    // Replaces the newest line while that still rests, and adds a line otherwise.
    void updateMessage(const QString& text);
    // Says how a step ended in place of the newest line that said it started, however old that line is, so that no
    // line is left saying that the step is still under way. Adds a line when there is none.
    void finishMessage(const QString& started, const QString& outcome);

    // Where each line's plate is drawn, newest first. A rising line stops below the one above it, so that no two
    // lines are ever drawn over each other.
    [[nodiscard]] QVector<QRect> plates() const;

    // The size that the lines ask for now, at least the smallest size.
    [[nodiscard]] QSize wantedSize() const;
    // The first corner of `pane`, from the lower right one round to the upper left, where lines of the `wanted` size,
    // or as wide as the pane where they are wider, cover none of `pictures`; empty when each corner covers one, or the
    // pane is too low.
    [[nodiscard]] static QRect cornerClearOf(const QRect& pane, const QSize& wanted, const QVector<QRect>& pictures);

    // The line as it is drawn in `room` pixels: whole when it fits there, else shortened in the path that it names,
    // between the path's ends, or at its end when it names none.
    [[nodiscard]] static QString fittedText(const QString& text, const QFontMetrics& metrics, int room);

    // How long a line stays at full strength: a second, and for a long text the time to read it.
    [[nodiscard]] static int restMsOf(const QString& text);
    // The plate's colour and the text's, at full strength.
    static const QColor plateColor;
    static const QColor textColor;

    // Newest first.
    QVector<sStatusMessage> messages;

public slots:
    void OnPTmr();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How far a line has risen from its place at rest, and how strong it is there.
    [[nodiscard]] int riseOf(const sStatusMessage& message) const;
    [[nodiscard]] int alphaOf(const sStatusMessage& message) const;
    [[nodiscard]] int scaled(int length) const;
    [[nodiscard]] QFont statusFont() const;
    [[nodiscard]] QString shownText(const sStatusMessage& message) const;
    [[nodiscard]] QSize neededSize() const;
    // Its minimum size, widened and heightened for the lines, and placed in the parent's top right corner.
    void fit();

    QTimer* const timer;
    bool m_atBottom = false;
    std::function<QRect()> m_freeRoom;
    std::function<QRect()> m_otherwise;
    double m_scale = 1.0;
    QSize m_smallest;
};

#pragma once

#include <QRect>
#include <QVector>
#include <QWidget>

class QTimer;

struct sStatusMessage {
    QString text;
    int ageMs = 0;
};

// Short status lines over the main window. A line rests for a second, longer when it has more to read, then rises
// and fades, and is gone a second later. Each line lies on a plate of its own, so that it reads alike over any colour
// scheme and over whatever lies beneath; it never leaves the widget, which keeps to a right corner of its parent, the
// top one unless told otherwise, and widens for a long line.
class CStatusWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int lineHeight = 17; // the font's 13 pixels and the plate's edges
    static constexpr int interval = 60;   // of the ageing timer, in milliseconds

    explicit CStatusWidget(QWidget* parent = nullptr);

    // Where the free room of the parent is.
    void keepToBottom();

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
    [[nodiscard]] static int riseOf(const sStatusMessage& message);
    [[nodiscard]] static int alphaOf(const sStatusMessage& message);
    // Its minimum size, widened and heightened for the lines, and placed in the parent's top right corner.
    void fit();

    QTimer* const timer;
    bool m_atBottom = false;
};

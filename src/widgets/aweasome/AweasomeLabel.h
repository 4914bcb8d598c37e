#pragma once

#include "widgets/IconFont.h"

#include <QLabel>
#include <QTimer>

// A label that draws one glyph of the icon font, and can spin it in quarter turns.
class AweasomeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AweasomeLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    explicit AweasomeLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The setters show at the next paint.
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    int glyph() const { return m_glyph; }
    void setGlyph(int code) { m_glyph = code; }
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int size) { m_pixelSize = size; }
    // Off hides the text as well.
    bool isPaintEnabled() const { return m_paintEnabled; }
    void setPaintEnabled(bool on) { m_paintEnabled = on; }

    // Milliseconds per quarter turn; 0 stops.
    void setRotationInterval(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void rotate();

private:
    QColor m_color = Qt::black;
    int m_glyph = kNoGlyph;
    int m_pixelSize = 25;
    bool m_paintEnabled = true;
    int m_angle = 0;
    QTimer m_timer;
};

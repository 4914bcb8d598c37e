#pragma once

#include <QColor>
#include <QLabel>

// A label that reports where it is pressed and dragged, and the colour it stands for.
class CModLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CModLabel(QWidget* parent = nullptr);

    QRgb rgbValue = 0;

signals:
    // During a drag the position may lie outside the label.
    void signalClick(QPoint pos);
    void signalClick(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool pressed = false;
};

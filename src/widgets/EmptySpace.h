#pragma once

#include <QColor>
#include <QWidget>

// A spacer of fixed size. With a colour it draws a vertical bar.
class EmptySpace : public QWidget
{
    Q_OBJECT

public:
    explicit EmptySpace(QWidget* parent = nullptr);
    EmptySpace(int width, int height, QWidget* parent = nullptr);
    explicit EmptySpace(const QSize& size, QWidget* parent = nullptr);
    EmptySpace(const QColor& color, const QSize& size, QWidget* parent = nullptr);

    void setSize(const QSize& size);
    void setSize(int width, int height) { setSize(QSize(width, height)); }
    void setWidth(int width) { setSize(width, height()); }
    void setHeight(int height) { setSize(width(), height); }

    // A dimension that is not fixed is left to the layout.
    void setWidthFixed(bool fixed);
    void setHeightFixed(bool fixed);

    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_widthFixed = true;
    bool m_heightFixed = true;
    QColor m_color;
};

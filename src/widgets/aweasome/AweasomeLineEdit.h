#pragma once

#include <QColor>
#include <QLineEdit>

// A borderless, transparent line edit that paints one horizontal line in proportion to its height.
class AweasomeLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit AweasomeLineEdit(QWidget* parent = nullptr);

    // The line's distance from the top and its thickness, both in fifths of the height.
    void setLineFactors(double position, double width);
    [[nodiscard]] double positionFactor() const { return m_positionFactor; }
    void setPositionFactor(double factor) { setLineFactors(factor, m_widthFactor); }
    [[nodiscard]] double widthFactor() const { return m_widthFactor; }
    void setWidthFactor(double factor) { setLineFactors(m_positionFactor, factor); }

    [[nodiscard]] QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color);

    // These hide QWidget's: a locked dimension is also fixed at its new value.
    void resize(const QSize& size);
    void resize(int width, int height) { resize(QSize(width, height)); }

    [[nodiscard]] bool isWidthLocked() const { return m_widthLocked; }
    void setWidthLocked(bool locked);
    [[nodiscard]] bool isHeightLocked() const { return m_heightLocked; }
    void setHeightLocked(bool locked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_lineColor{"gray"};
    double m_positionFactor = 0.65;
    double m_widthFactor = 0.02;
    bool m_widthLocked = false;
    bool m_heightLocked = false;
};

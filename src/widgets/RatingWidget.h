#pragma once

#include <QColor>
#include <QWidget>

// Shows a rating as a row of stars and, when editable, lets the user set it with a click.
class CRatingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CRatingWidget(const bool* unmarkFlag, QWidget* parent = nullptr);

    [[nodiscard]] int rating() const { return m_rating; }
    // Repaints at once.
    void setRating(int rating);

    // The underline of a field editor; owners append it after their own styling.
    [[nodiscard]] QString baseStyleSheet() const;
    void addStyleSheet(const QString& rules);

    static constexpr int maxStars = 5;

    bool editable = false;
    bool useDefaultColour = true; // green, whatever starColor holds
    QColor starColor;

signals:
    void focusOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] int starSize() const;
    [[nodiscard]] int starsUpTo(int x) const;

    int m_rating = 3;
    int hoverCount = 0;
    const bool* unmarkFlag;
};

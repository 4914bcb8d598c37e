#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>

class QWidget;

// Moves a widget towards a target, half of the remaining way at each tick and the odd pixel with it, so that the
// last step lands exactly. The widget holds it as a member.
class Glide : public QObject
{
public:
    explicit Glide(QWidget* widget);

    // From where the widget stands now.
    void glideTo(const QPoint& target);
    // At once.
    void place(const QPoint& target);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget* const m_widget;
    QPoint m_target;
    QBasicTimer m_timer; // runs only while the widget is on its way
};

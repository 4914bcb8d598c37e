#include "widgets/WheelRule.h"

#include "widgets/RatingWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPointer>

namespace {

// Date and time editors are spin boxes. Sliders are left out: the program's own stand alone in pop-ups, where the
// wheel is the way to move them, and scroll bars are sliders too.
bool holdsValue(const QObject* object)
{
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           qobject_cast<const CRatingWidget*>(object);
}

// The value control that a widget is, or is part of, such as the line edit of a spin box. Null for any other.
QWidget* valueControlOf(QObject* object)
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (holdsValue(widget))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

bool hasFocusWithin(const QWidget* control)
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == control || control->isAncestorOf(focused));
}

// The focus that a window hands out as it opens, or that the program gives, is not the user's choice of a control.
bool isChosenByTheUser(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

class WheelRule : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            if (holdsValue(watched)) {
                // Qt gives the focus to a control with this policy before the control sees the wheel.
                auto* control = static_cast<QWidget*>(watched);
                if (control->focusPolicy() == Qt::WheelFocus)
                    control->setFocusPolicy(Qt::StrongFocus);
            }
            break;
        case QEvent::FocusIn:
            // A control keeps the user's choice while its own list is open, and when its window comes back.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window()->windowType() != Qt::Popup) {
                QWidget* control = valueControlOf(watched);
                if (control != m_chosen)
                    m_chosen =
                        control && isChosenByTheUser(static_cast<QFocusEvent*>(event)->reason()) ? control : nullptr;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // Working in the control that has the focus already chooses it as well.
            if (QWidget* control = valueControlOf(watched))
                m_chosen = control;
            break;
        case QEvent::Wheel:
            if (holdsValue(watched) && !(watched == m_chosen && hasFocusWithin(m_chosen))) {
                // Untaken, the wheel goes on to the parents, up to the scroll area that holds the control.
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> m_chosen; // the value control into which the user last moved the keyboard focus
};

} // namespace

void installWheelRule(QApplication& application)
{
    application.installEventFilter(new WheelRule(&application));
}

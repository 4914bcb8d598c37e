#include "widgets/WheelRule.h"

#include "widgets/RatingWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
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

// Qt has moved the focus already as it tells the widget that loses it.
bool goesToAnotherWindow(const QFocusEvent& focusOut)
{
    const QWidget* focused = QApplication::focusWidget();
    return focusOut.reason() == Qt::ActiveWindowFocusReason || focusOut.reason() == Qt::PopupFocusReason ||
           (focused && focused->window()->windowType() == Qt::Popup);
}

// A key that works on the value: one that moves through it or erases, or a typed character. A chord with Ctrl or Alt
// types none, though it carries one (Ctrl+S carries "\x13"), which a list takes for the start of an item's name.
bool editsValue(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    const QString text = key.text();
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty() &&
           text.at(0).isPrint();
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
        case QEvent::FocusOut:
            // Its own list opening, or another window coming to the front, keeps the choice; any other way ends it.
            if (m_chosen && valueControlOf(watched) == m_chosen &&
                !goesToAnotherWindow(*static_cast<QFocusEvent*>(event)))
                m_chosen = nullptr;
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
            // Working in the control that has the focus already chooses it as well.
            if (QWidget* control = valueControlOf(watched))
                m_chosen = control;
            break;
        case QEvent::KeyPress:
            if (watched->isWidgetType()) // the window system's window sees the key first
                takeKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
            break;
        case QEvent::KeyRelease:
            m_keyTrial = {}; // the key has gone its whole way by now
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
    // A key chooses a control only when it works on the value, and only once the control takes it, as it does a typed
    // character or an arrow that moves the value. Which it does shows only as the key goes its way: a key that the
    // control leaves is offered next to the widgets around the control. So such a key chooses the control on trial,
    // and the trial fails when the same key reaches a widget that holds the control.
    void takeKey(QWidget* receiver, const QKeyEvent& key)
    {
        if (QWidget* control = valueControlOf(receiver)) {
            m_keyTrial = {};
            if (control != m_chosen && editsValue(key)) {
                m_keyTrial = {control, m_chosen};
                m_chosen = control;
            }
        } else if (m_keyTrial.control && receiver->isAncestorOf(m_keyTrial.control)) {
            m_chosen = m_keyTrial.chosenBefore;
            m_keyTrial = {};
        }
    }

    QPointer<QWidget> m_chosen; // the value control into which the user last moved the keyboard focus

    // A key pressed and not yet released, with the choice that it replaced.
    struct KeyTrial {
        QPointer<QWidget> control;
        QPointer<QWidget> chosenBefore;
    } m_keyTrial;
};

} // namespace

void installWheelRule(QApplication& application)
{
    application.installEventFilter(new WheelRule(&application));
}

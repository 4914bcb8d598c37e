#include "widgets/WheelRule.h"

#include "widgets/RatingWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>

namespace {

// Date and time editors are spin boxes. Sliders are left out: the program's own stand alone in pop-ups, where the
// wheel is the way to move them, and scroll bars are sliders too.
bool holdsValue(const QObject* object)
{
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           qobject_cast<const CRatingWidget*>(object);
}

// An editable combo box and a spin box have the focus in their line edit.
bool hasFocusWithin(const QWidget* control)
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == control || control->isAncestorOf(focused));
}

class WheelRule : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && holdsValue(watched)) {
            // Qt gives the focus to a control with this policy before the control sees the wheel.
            auto* control = static_cast<QWidget*>(watched);
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
        } else if (event->type() == QEvent::Wheel && holdsValue(watched) &&
                   !hasFocusWithin(static_cast<QWidget*>(watched))) {
            // Untaken, the wheel goes on to the parents, up to the scroll area that holds the control.
            event->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void installWheelRule(QApplication& application)
{
    application.installEventFilter(new WheelRule(&application));
}

#include "widgets/MassEdit.h"

#include <QEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace MassEdit {

namespace {

constexpr char kProperty[] = "isMassEdit";

QString textOf(State state)
{
    switch (state) {
    case State::Unchanged:
        return QStringLiteral("true");
    case State::Edited:
        return QStringLiteral("true|edited");
    case State::Off:
        break;
    }
    return QStringLiteral("false");
}

// Style sheets do not notice a changed property by themselves.
void restyle(QWidget* widget)
{
    if (const QString sheet = widget->styleSheet(); !sheet.isEmpty()) {
        widget->setStyleSheet(sheet);
    } else {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    widget->update();
}

bool mark(QWidget* owner, State state)
{
    if (!isActive(owner))
        return false;
    setState(owner, state);
    return true;
}

class StateFollower : public QObject
{
public:
    explicit StateFollower(QWidget* part) : QObject(part) {}

    bool eventFilter(QObject* owner, QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kProperty)
            setState(static_cast<QWidget*>(parent()), state(static_cast<QWidget*>(owner)));
        return false;
    }
};

} // namespace

State state(const QWidget* owner)
{
    const QString text = owner->property(kProperty).toString();
    for (const State candidate : {State::Unchanged, State::Edited}) {
        if (text == textOf(candidate))
            return candidate;
    }
    return State::Off;
}

bool isActive(const QWidget* owner)
{
    return state(owner) != State::Off;
}

void setState(QWidget* owner, State newState)
{
    // Restyling parses the whole sheet again, which is too slow for every key press and every item loaded.
    const bool changed = state(owner) != newState;
    owner->setProperty(kProperty, textOf(newState));
    if (changed)
        restyle(owner);
}

bool markEdited(QWidget* owner)
{
    return mark(owner, State::Edited);
}

bool markUnchanged(QWidget* owner)
{
    return mark(owner, State::Unchanged);
}

bool markClicked(QWidget* owner, const bool* controlFlag)
{
    return mark(owner, isControlHeld(controlFlag) ? State::Unchanged : State::Edited);
}

bool admitButtonClick(QWidget* owner, bool* controlFlag)
{
    if (!admitDialogClick(owner, controlFlag))
        return false;
    markEdited(owner);
    return true;
}

bool admitDialogClick(QWidget* owner, bool* controlFlag)
{
    if (isControlHeld(controlFlag) && markUnchanged(owner))
        return false;
    if (controlFlag)
        *controlFlag = false;
    return true;
}

void followOwner(QWidget* part, QWidget* owner)
{
    owner->installEventFilter(new StateFollower(part));
}

} // namespace MassEdit

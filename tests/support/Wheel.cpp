#include "support/Wheel.h"

#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

void turnWheel(QWidget* widget, QPoint position, int notches)
{
    QWidget* top = widget->window();
    const QPoint local = widget->mapTo(top, position);
    const QPoint global = widget->mapToGlobal(position);
    const QPoint notch(0, notches > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
    for (int turned = 0; turned < qAbs(notches); ++turned) {
        QWindowSystemInterface::handleWheelEvent(top->windowHandle(), local, global, {}, notch);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
}

void turnWheel(QWidget* widget, int notches)
{
    turnWheel(widget, widget->rect().center(), notches);
}

namespace {

void sendKey(QWidget* widget, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWindowSystemInterface::handleKeyEvent(widget->window()->windowHandle(), type, key, modifiers, text);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    sendKey(widget, QEvent::KeyPress, key, modifiers, text);
}

void releaseKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    sendKey(widget, QEvent::KeyRelease, key, modifiers, text);
}

void typeKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    pressKey(widget, key, modifiers, text);
    releaseKey(widget, key, modifiers, text);
}

void holdChord(QWidget* widget, const KeyChord& chord, const std::function<void()>& whileHeld)
{
    constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
        {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}, {Qt::ShiftModifier, Qt::Key_Shift}};
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, key] : kModifierKeys) {
        if (chord.modifiers.testFlag(modifier)) {
            pressKey(widget, key, held);
            held |= modifier;
        }
    }
    pressKey(widget, chord.key, held, chord.text);
    whileHeld();
    releaseKey(widget, chord.key, held, chord.text);
    for (auto modifier = std::rbegin(kModifierKeys); modifier != std::rend(kModifierKeys); ++modifier) {
        if (chord.modifiers.testFlag(modifier->first)) {
            releaseKey(widget, modifier->second, held);
            held &= ~modifier->first;
        }
    }
}

QVector<ChordCase> chordCases()
{
    return {
        {"Ctrl+S", {Qt::Key_S, Qt::ControlModifier, "\x13"}, false},
        {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier, "\x03"}, false},
        {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier, "\x01"}, false},
        {"Ctrl+Z", {Qt::Key_Z, Qt::ControlModifier, "\x1a"}, false},
        {"Ctrl+X", {Qt::Key_X, Qt::ControlModifier, "\x18"}, false},
        {"Alt+S", {Qt::Key_S, Qt::AltModifier, "s"}, false},
        {"Ctrl+Tab", {Qt::Key_Tab, Qt::ControlModifier, "\t"}, false},
        {"Ctrl+1", {Qt::Key_1, Qt::ControlModifier, "1"}, false},
        {"Ctrl alone", {Qt::Key_Control, {}, {}}, false},
        {"Shift alone", {Qt::Key_Shift, {}, {}}, false},
        {"Up", {Qt::Key_Up, {}, {}}, true},
        {"Page Down", {Qt::Key_PageDown, {}, {}}, true},
        {"Home", {Qt::Key_Home, {}, {}}, true},
        {"End", {Qt::Key_End, {}, {}}, true},
    };
}

bool wheelChanges(QWidget* control, const std::function<QString()>& value)
{
    const QString before = value();
    turnWheel(control, -2);
    if (value() == before)
        turnWheel(control, 4);
    return value() != before;
}

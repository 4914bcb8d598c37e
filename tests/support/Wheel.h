#pragma once

#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// Turns the mouse wheel over a point of a visible widget, as the window system reports a user's wheel: Qt finds the
// widget under the pointer, gives it the focus when its policy asks for that, and offers the turn to its parents for
// as long as none takes it. Positive notches turn away from the user, which scrolls up. The pointer stays where it is
// while the notches arrive one by one, whatever moves under it meanwhile.
void turnWheel(QWidget* widget, QPoint position, int notches);
void turnWheel(QWidget* widget, int notches);

// Presses or lets go a key as the window system reports it to the widget's window: Qt offers it to the shortcuts
// first, then to the widget with the focus, and from there to its parents for as long as none takes it.
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
void releaseKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
void typeKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

// A key as a hand presses it, with what the window system says it carries: Ctrl+S carries "\x13", Alt+S "s".
struct KeyChord {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
Q_DECLARE_METATYPE(KeyChord)

// Presses the chord's modifier keys one by one, then its key, runs `whileHeld` and lets them go in the reverse order.
void holdChord(QWidget* widget, const KeyChord& chord, const std::function<void()>& whileHeld);

// A chord that carries a character but types none, a modifier key alone or a key that works on a value. Only the last
// kind chooses the value control that has the keyboard focus. Typed characters are left to the tests, since each
// control takes others, and so is Escape, which closes some windows.
struct ChordCase {
    const char* name;
    KeyChord chord;
    bool choosesControl;
};
[[nodiscard]] QVector<ChordCase> chordCases();

// Whether the wheel changes what `value` reads from the control: it turns two notches one way and, if that changes
// nothing, as at the end of a list, four the other way.
[[nodiscard]] bool wheelChanges(QWidget* control, const std::function<QString()>& value);

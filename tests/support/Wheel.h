#pragma once

#include <QPoint>
#include <QString>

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

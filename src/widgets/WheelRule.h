#pragma once

class QApplication;

// A wheel turned over a value control that the user is not working in (a list, combo box, spin box, date or time
// editor, star rating) scrolls what lies around it, as the user meant, and leaves the value alone. Once the user has
// chosen the control, with a click, Tab, a shortcut or a key that works on its value and that the control takes (a
// typed character, an arrow, Page Up or Down, Home, End, Backspace, Delete), and while it keeps the keyboard focus, it
// takes the wheel as usual. The focus that a window gives its first control as it opens does not count, nor does a
// modifier key, a chord with Ctrl or Alt or a shortcut pressed in it. Nor does the wheel give these controls the focus
// any more, or the next notch would change the value after all. Installed once, on the application, so that it holds
// in every window.
void installWheelRule(QApplication& application);

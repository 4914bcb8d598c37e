#pragma once

// Lets check boxes, radio buttons and the small icons of Qt's own controls grow with the text scale of the window that
// shows them, as the text beside them does. Style sheets that set their own sizes still win.
void installScaledStyle();

// Keys shared by the numeric and text boxes: Enter and Down move to the next control, Up to the
// previous one, as Tab and Shift+Tab do, so that a column of values is typed without the mouse
// and Enter in a box never confirms the dialog by accident.
#pragma once

class QObject;
class QEvent;

// Handles event for the box's edit field; true when it was one of these keys and the focus moved.
bool MoveFocusOnBoxKey(QObject* edit, QEvent* event);

/*
 * Blocks in the window's own modal loop until it closes.
 */
#include "ui/shell/modal_windows.h"

#include <QDialog>

int ExecModalWindows::Show(QDialog& window) { return window.exec(); }

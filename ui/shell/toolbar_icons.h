// The pictures of the main window: the toolbar's file commands and page setup, and the print and
// exit buttons, drawn as simple line pictures so that they look alike on every desktop theme.
#pragma once

#include <QIcon>

enum class ShellPicture { New, Open, SaveAs, Save, Printer, Exit };

QIcon ShellIcon(ShellPicture picture);

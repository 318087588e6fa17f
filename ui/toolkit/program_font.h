// The one font of the program's windows, set explicitly so that every machine lays the Japanese
// texts out alike.
#pragma once

#include <QFont>

// The font the program's own windows set on themselves: IPAGothic, 13 pixels.
QFont ProgramFont();

// The same font sized in points, for the application's default (QApplication::setFont), which the
// toolkit's own dialogs use: they scale it by its point size (the page-setup preview to a quarter
// of it), and a font sized in pixels has none (-1), which gave them a size of -0.25. Needs the
// application object, for the screen's resolution.
QFont ApplicationFont();

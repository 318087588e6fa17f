// The one font of the program's windows, set explicitly so that every machine lays the Japanese
// texts out alike.
#pragma once

#include <QFont>

QFont ProgramFont();

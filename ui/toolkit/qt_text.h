// The program's texts, UTF-8 std::string, as the toolkit's text: for the windows that show what
// the core layers hand them (names, reasons, paths, report lines).
#pragma once

#include <QString>
#include <string>

inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

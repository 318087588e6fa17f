// What the program and its print viewer agree on once the viewer is started on a report's files:
// the viewer, in its window mode, writes kViewerReadLine and a line end on its standard output
// once it has read the print file and every file it names (before its window opens), and writes
// nothing more there. The program deletes the files it handed the viewer only after that line, or
// once the viewer has ended, or at its own exit: never while the viewer may still read them.
#pragma once

inline constexpr char kViewerReadLine[] = "Paxolet: 印刷ファイルを読み込みました。";

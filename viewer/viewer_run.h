// What the print viewer does with its command line: the output modes (--pdf, --png, --dump) write
// and end; the window mode reads the report and opens the window. The style tables are read from
// styleFolder (the viewer's own folder). Exit status: 0 done, 1 the print file could not be read or
// is no print file, a figure of a PDF or page images could not be read, the output was not
// written, or a window was asked for without a display; 2 the command line was not understood.
// What else could not be read (a style table, a character) is said on standard error as a warning.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "viewer/command_line.h"

class ViewerServices;
class ViewerWindow;

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The viewer's toolkit aborts when it finds no display, so what needs no window is answered before
// it starts: --help prints the usage on out (status 0); a command line that was not understood is
// said on err with the usage (kExitUsage) unless a window can show it; a window asked for without a
// display says so on err (kExitFailure). True when it has answered; status then holds the exit
// status.
bool AnswerBeforeToolkit(const ViewerOptions& options, bool hasDisplay, std::ostream& out,
                         std::ostream& err, int& status);

// Whether a display is named for the toolkit: a platform chosen (QT_QPA_PLATFORM), an X display
// (DISPLAY) or a Wayland one (WAYLAND_DISPLAY).
bool HasDisplay();

// Runs an output mode; what it wrote is listed on out, a failure on err.
int RunOutputMode(const ViewerOptions& options, const std::string& styleFolder, std::ostream& out,
                  std::ostream& err);

// The window for options, or null after the message that says why there is none (status then
// holds the exit status).
std::unique_ptr<ViewerWindow> OpenViewerWindow(const ViewerOptions& options,
                                               const std::string& styleFolder,
                                               ViewerServices& services, int& status);

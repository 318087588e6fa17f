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
#include "viewer/report_document.h"

class ViewerServices;
class ViewerWindow;

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The viewer's toolkit aborts when it finds no display, so what needs no window is answered before
// it starts: --help prints the usage on out (status 0); a command line that was not understood is
// said on err with the usage (kExitUsage), and only where nobody reads err (errIsTerminal false: a
// viewer started from the desktop) and a window could show it is it left to a message box; a
// window asked for without a display says so on err (kExitFailure). True when it has answered;
// status then holds the exit status.
bool AnswerBeforeToolkit(const ViewerOptions& options, bool hasDisplay, bool errIsTerminal,
                         std::ostream& out, std::ostream& err, int& status);

// Whether a display is named for the toolkit: a platform chosen (QT_QPA_PLATFORM), an X display
// (DISPLAY) or a Wayland one (WAYLAND_DISPLAY).
bool HasDisplay();

// Whether the viewer's standard error is a terminal: someone started it from one and reads it.
bool StandardErrorIsTerminal();

// The report of a command line as read before the toolkit starts. The program that wrote its files
// deletes them when the window that made them closes, which may be at once after starting the
// viewer; the toolkit takes 0.15 s and more to start. So the viewer reads every file first, and
// its window says so (SayReportRead) before it opens.
struct ReadReport {
  std::unique_ptr<ReportDocument> Document;  // null when the print file could not be read
  std::string Problem;                       // why it could not, in words
};

// Reads the print file of options, its figures and the style tables in styleFolder, without the
// toolkit. A command line that was not understood reads nothing.
ReadReport ReadReportBeforeToolkit(const ViewerOptions& options, const std::string& styleFolder);

// Tells whoever started the viewer's window that the report's files are read (and may be
// deleted): kViewerReadLine on standard output, which then leads nowhere (/dev/null), so that
// nothing more reaches a reader that has stopped reading, and no write fails for one gone.
void SayReportRead();

// Runs an output mode on the report read; what it wrote is listed on out, a failure on err.
int RunOutputMode(const ViewerOptions& options, ReadReport report, std::ostream& out,
                  std::ostream& err);

// The window on the report read, or null after the message that says why there is none (status
// then holds the exit status).
std::unique_ptr<ViewerWindow> OpenViewerWindow(const ViewerOptions& options, ReadReport report,
                                               ViewerServices& services, int& status);

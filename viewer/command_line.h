// The print viewer's command line. The system starts it as
//   Paxolet /INI="<per-user folder>" <print file>
// with the print file unquoted, so a path with blanks may arrive split into several arguments:
// whatever is left after the options is joined with single blanks into the one path. For use
// without a display: --pdf OUT.pdf, --png OUTDIR and --dump choose an output instead of the window.
#pragma once

#include <string>
#include <vector>

enum class ViewerMode { Window, Pdf, Png, Dump };

struct ViewerOptions {
  ViewerMode Mode = ViewerMode::Window;
  std::string OutPath;    // --pdf: the PDF file; --png: the folder of the page images
  std::string IniFolder;  // /INI=: the per-user work folder, without its quotes
  std::string PrintFile;  // the print file to show
  std::string Error;      // "" when the command line was understood; what is wrong otherwise
};

// args without the program name.
ViewerOptions ParseCommandLine(const std::vector<std::string>& args);

// The usage line shown with a command line that was not understood.
extern const char kViewerUsage[];

// The print viewer's command line. The program starts it as
//   Paxolet /INI=<per-user folder> /TITLE=<window title> /PDFNAME=<suggested PDF>
//           [/PDFTITLE=<the PDF's title>] -- <print file>
// each an argument of its own; a command line from elsewhere may have the print file unquoted and
// without "--", so a path with blanks may arrive split into several arguments:
// whatever is left after the options is joined with single blanks into the one path (a quoted
// option value split the same way is joined up to its closing quote). For use without a display:
// --pdf OUT.pdf, --png OUTDIR and --dump choose an output instead of the window; --help shows the
// usage. Any other argument beginning with "-" is refused as an unknown option, not read as a
// file name; after "--" every argument is part of the print file's path.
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
  bool Help = false;      // --help (or -h): the usage is asked for; nothing else is done
  // /TITLE=: what the report is, as its window and its PDF are titled ("擁壁A.kvx - 計算書"); ""
  // names it after the print file.
  std::string Title;
  // /PDFNAME=: the PDF file the export suggests (the design's folder and name); "" suggests the
  // print file's name.
  std::string PdfName;
  // /PDFTITLE=: the title a PDF of the report carries (the design's 件名); "" the window's.
  std::string PdfTitle;
};

// args without the program name.
ViewerOptions ParseCommandLine(const std::vector<std::string>& args);

// What the report is called, in its window and its PDF: /TITLE= when given, else the print file's
// name; a PDF of one of the program's temporary print files ("~KV….tmp", a name nobody gave it)
// takes the PDF file's own name ("擁壁A_計算書" for 擁壁A_計算書.pdf).
std::string ReportTitle(const ViewerOptions& options);

// The title a PDF (or a printing) of the report carries: /PDFTITLE= when given, else ReportTitle.
std::string DocumentTitle(const ViewerOptions& options);

// The usage shown for --help and with a command line that was not understood.
extern const char kViewerUsage[];

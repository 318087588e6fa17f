// Everything the print viewer shows of one report, read into memory at start so that the program
// that wrote the files may delete them at once: the print file's pages, every figure page file it
// refers to with the figure files that page lists, and the two style tables from the viewer's own
// folder. What cannot be read is kept as a problem and shown as such; it never stops the rest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "print/figure_file.h"
#include "print/page_file.h"
#include "print/print_file_reader.h"
#include "print/style_tables.h"

// One drawing of a figure page: where the page file puts it, and its figure file as read.
struct LoadedDrawing {
  basResOutPrnZ::SubFigure Place;  // figure file path and origin on the page, mm
  bool Readable = false;
  basResOutPrnZ::FigureFile Figure;  // when Readable
};

// A figure page as a figure line of the print file refers to it.
struct LoadedPage {
  // True when the page file was read and at least one of its drawings: the page can be drawn.
  bool Readable = false;
  std::string Problem;  // why not, when not Readable
  // As read; its Width and Height are 0 when they are no usable page size.
  basResOutPrnZ::PageFile Page;
  std::vector<LoadedDrawing> Drawings;
};

struct ReportDocument {
  std::string PrintFile;
  basResOutPrn::PrintFileContent Text;
  // Figure pages by their path as written in the figure lines; "" (a figure that could not be
  // made) is never listed.
  std::map<std::string, LoadedPage> FigurePages;
  basResOutPrnZ::LineStyleTable LineStyles;
  basResOutPrnZ::TextStyleTable TextStyles;
  // Everything that could not be read, one sentence each, in the order it was met.
  std::vector<std::string> Problems;
  // Those of Problems that are figures (a figure not made, a page or figure file not read): the
  // window shows a box in their place, an output of the command line refuses them.
  std::vector<std::string> FigureProblems;
};

// Largest page of a figure the viewer draws, mm: a size beyond it, or not above 0, is no page.
inline constexpr double kMaxFigurePageMm = 1000;

// Reads printFile, its figure pages and the style tables in styleFolder into document. False
// with a reason only when the print file itself cannot be read; document is then empty.
bool LoadReportDocument(const std::string& printFile, const std::string& styleFolder,
                        ReportDocument& document, std::string& reason);

// The figure page a figure line refers to; null for "" and for a path that was not read.
const LoadedPage* FindFigurePage(const ReportDocument& document, const std::string& pageFile);

// The frame every figure entry of the report is built in. An entry takes the report run and its
// own arguments and returns the path of its page file, or "" when the figure could not be made;
// it never fails otherwise. It is written as
//
//   std::string MakeShapeFigure(basResOutPrn::ReportRun& run, double width, double height) {
//     return basResOutPrnZ::FigureEntry(run, "形状図", [&] {
//       basResOutPrnZ::FigureState f =
//           basResOutPrnZ::StartFigure(run, basResOutPrnZ::kStructureFigureDimensions);
//       …draw into f.Fig, with the dimension routines…
//       basResOutPrnZ::AddSubFigure(run, f, run.FigureProducer(), "形状図");
//       return basResOutPrnZ::WriteNewCenteredPageFile(run, f.SubFigures, "形状図", width,
//                                                      height);
//     });
//   }
//
// Every file is made through the run (WriteNewFigureFile), so it is listed and deleted with it; it
// is made when its bytes are ready and written through the descriptor that made it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/figure_state.h"
#include "print/page_file.h"
#include "print/report_run.h"

namespace basResOutPrnZ {

// A figure's state with the style tables of run.StyleFolder (read at the run's first figure) and
// the given dimension settings; an empty drawing and no sub-figures. RunTimeError when a style
// table cannot be read.
FigureState StartFigure(const basResOutPrn::ReportRun& run, const DimensionSettings& dimensions);

// Writes f.Fig as the page's next sub-figure: a new figure file named through the run, listed in
// f.SubFigures with origin (0, 0). The drawing stays in f.Fig (f.NewDrawing() starts the next one).
// Error 9 past 10 sub-figures or 100 files in the run.
void AddSubFigure(basResOutPrn::ReportRun& run, FigureState& f, std::string_view producer,
                  std::string_view title);

// Writes the page file listing `subFigures` (origins as the caller set them) as a new file of the
// run; its path. Error 9 past 10 sub-figures or 100 files in the run.
std::string WriteNewPageFile(basResOutPrn::ReportRun& run, const std::vector<SubFigure>& subFigures,
                             std::string_view title, double width, double height);
// CentreFirstSubFigure on a page of width × height mm, then WriteNewPageFile.
std::string WriteNewCenteredPageFile(basResOutPrn::ReportRun& run,
                                     std::vector<SubFigure>& subFigures, std::string_view title,
                                     double width, double height);

// Runs draw(), which returns the page file's path, and returns that path. When draw() fails
// (a RunTimeError, or any other exception, taken as kErrInternal), returns "" and adds
// {name, error number} to run.FigureFailures(). Files already named stay listed in the run.
std::string FigureEntry(basResOutPrn::ReportRun& run, std::string_view name,
                        const std::function<std::string()>& draw);

}  // namespace basResOutPrnZ

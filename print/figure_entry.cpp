/*
 * Frames the drawing of a report figure: style tables and scratch room come from the run's caches,
 * finished drawings become files named through the run, and a page file then lists them.
 * StartFigure must come first, since AddSubFigure measures texts with the tables it puts in the
 * state. Errors thrown on the way are left to FigureEntry, which turns them into a recorded
 * failure and an empty path.
 */
#include "print/figure_entry.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_time_error.h"
#include "print/figure_file.h"

namespace basResOutPrnZ {
namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  // The empty test comes first because back() needs a character; it also keeps a bare name from
  // becoming "/name". "a" and "a/" both give "a/name".
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

FigureState StartFigure(const basResOutPrn::ReportRun& run, const DimensionSettings& dimensions) {
  // A reference to the cache slot itself, so the assignment below also serves the run's later
  // figures.
  std::shared_ptr<const StyleTables>& kept = run.Caches().Styles;
  if (!kept || kept->Folder != run.StyleFolder()) {
    auto styles = std::make_shared<StyleTables>();
    styles->Folder = run.StyleFolder();
    styles->Lines = LoadLineStyles(InFolder(run.StyleFolder(), kLineStyleFileName));
    styles->Texts = LoadTextStyles(InFolder(run.StyleFolder(), kTextStyleFileName));
    kept = styles;  // only tables read whole are kept
  }
  std::shared_ptr<FigureScratch>& scratch = run.Caches().FigureRoom;
  if (!scratch) scratch = std::make_shared<FigureScratch>();
  FigureState f;
  f.Scratch = scratch;
  f.LineStyles = kept->Lines;
  f.TextStyles = kept->Texts;
  f.Dim = dimensions;
  return f;
}

void AddSubFigure(basResOutPrn::ReportRun& run, FigureState& f, std::string_view producer,
                  std::string_view title) {
  // Checked before any file is made: with ten listed, the eleventh call throws and leaves the
  // run's files as they were.
  if (static_cast<long>(f.SubFigures.size()) >= kMaxSubFigures) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more than 10 figures on one page");
  }
  SubFigure s;
  const std::string bytes = FigureFileContents(f.Fig, f.TextStyles, producer, title, s.Extent);
  s.File = run.WriteNewFigureFile(bytes);
  s.ExtentKnown = true;  // the page file centres it without reading the file back
  // Listed last, so a failed write leaves no entry without a file.
  f.SubFigures.push_back(s);
}

std::string WriteNewPageFile(basResOutPrn::ReportRun& run, const std::vector<SubFigure>& subFigures,
                             std::string_view title, double width, double height) {
  return run.WriteNewFigureFile(PageFileContents(subFigures, title, width, height));
}

std::string WriteNewCenteredPageFile(basResOutPrn::ReportRun& run,
                                     std::vector<SubFigure>& subFigures, std::string_view title,
                                     double width, double height) {
  CentreFirstSubFigure(subFigures, width, height);
  return WriteNewPageFile(run, subFigures, title, width, height);
}

std::string FigureEntry(basResOutPrn::ReportRun& run, std::string_view name,
                        const std::function<std::string()>& draw) {
  int error = 0;
  try {
    return draw();
  } catch (const RunTimeError& e) {
    error = e.Number();
  } catch (const std::exception&) {
    // Not a failure of the design's data but of the program: the report goes on without the
    // figure rather than ending the program with the engineer's work.
    error = kErrInternal;
  }
  // Reached only after a caught exception, as success returns inside the try.
  run.RecordFigureFailure({std::string(name), error});
  return "";
}

}  // namespace basResOutPrnZ

// The results window frmResOutAnt ("結果の確認"): the safety margins of every check of the last
// calculation as bar charts, one tab per part of the wall that was designed (stability always, the
// shear key with a key, the stem with a footing, the toe slab with a toe slab), and the button that
// writes the one-page summary and shows it in the print viewer. It only reads the design and its
// results; it writes only its own position to the settings file, and lets go of the print, figure
// and page files it had made when it closes (and of those of a previous summary when a new one is
// made): they are deleted once no print viewer started on them is still reading them.
#pragma once

#include <QDialog>
#include <string>

#include "reports/full_report/whole_report.h"
#include "ui/dialogs/window_placement.h"
#include "ui/shell/program_paths.h"

struct InputDesign;
struct CalculationResults;
class CSystem;
class MessageBoxes;
class ReportFolder;
class QPushButton;
class QTabWidget;
namespace basResOutPrn {
class TemplateCache;
}

// The services the results window and the print menu use.
struct ReportWindowServices {
  MessageBoxes& messages;
  CSystem& system;
  window_placement::ScreenMetrics screen;
  ProgramPaths paths;
  std::string inputFile;       // the design's input data file; "" while it was never saved
  std::string untitledFolder;  // where the PDF of a design never saved is suggested
  // How the print menu writes the chapters joined: empty, the program's own way (the tests make it
  // fail).
  whole_report::PrintFileWriter writePrintFile = nullptr;
  // Made ready before each report run (ShellServices::runFolder); none: the temporary folder as
  // it stands.
  ReportFolder* runFolder = nullptr;
  // The template files the program run has read, which every report reads the template through
  // (the main window's); none: each report reads the file itself.
  basResOutPrn::TemplateCache* reportTemplates = nullptr;
};

// How a report was handed to the print viewer.
enum class ViewerHandOff { Started, NotStarted, FolderReplaced };

// Starts the print viewer on printFile, the report `what` ("計算書", "結果一覧") of the design,
// whose files are `files`: the viewer holds them until it has read them. Right before the start
// the report's folder is asked whether its path still reaches it, the viewer reading by name:
// when another folder stands at the name, nothing is started (FolderReplaced), and said only when
// sayReplaced (the caller writes the report anew first). The design gives the PDF its title. A
// viewer that cannot be started is said; both in a box titled `title` over `owner`.
ViewerHandOff ShowInViewer(const ReportWindowServices& services, QWidget* owner,
                           const std::string& title, const std::string& printFile,
                           const std::string& what, const whole_report::SharedReportFiles& files,
                           bool sayReplaced, const InputDesign& design);

class frmResOutAnt : public QDialog {
  Q_OBJECT

 public:
  // design and results must outlive the window.
  frmResOutAnt(const InputDesign& design, const CalculationResults& results,
               const ReportWindowServices& services, QWidget* parent = nullptr);
  ~frmResOutAnt() override;

  // "結果一覧(&P)": writes the summary into a new print file and starts the print viewer on it,
  // or says that the summary could not be made. A summary whose folder was replaced under its
  // name before the viewer could be handed it is written once more in a new folder.
  void PrintSummary();

  // The print, figure and page files of the summary shown last (let go when the window closes).
  const whole_report::ReportFiles& Files() const;

 protected:
  void done(int result) override;

 private:
  const InputDesign& design_;
  const CalculationResults& results_;
  ReportWindowServices services_;
  whole_report::SharedReportFiles files_;
  QTabWidget* TabStrip1_;
  QPushButton* cmdClose_;
  QPushButton* cmdHelp_;
  QPushButton* cmdPreview_;
};

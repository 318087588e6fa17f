// The print menu frmMenuPrint ("検討結果の印刷"): while it opens it writes the whole report of the
// calculated design once, one print file per chapter, and lists every chapter or figure that
// failed in one message; the user ticks the chapters to print, and "印刷(&P)" joins the ticked
// ones into one print file, a form feed between two chapters, and starts the print viewer on it.
// The ticks and the window's position are kept in the settings file (section "MenuPrint"); the
// report's temporary files are let go when the window closes, and deleted once no print viewer
// started on them is still reading them.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "reports/full_report/whole_report.h"
#include "ui/shell/results_window.h"

class QCheckBox;
class QPushButton;

class frmMenuPrint : public QDialog {
  Q_OBJECT

 public:
  // design and results must outlive the window.
  frmMenuPrint(const InputDesign& design, const CalculationResults& results,
               const ReportWindowServices& services, QWidget* parent = nullptr);
  ~frmMenuPrint() override;

  // The selection buttons: 0 ticks every enabled box, 1 clears every box, 2 inverts the ticks
  // (ticking only enabled boxes); any other index does nothing.
  void CheckButton(int index);
  // "印刷(&P)": joins the ticked chapters and starts the print viewer on them; without a tick it
  // beeps and asks for one, after a failed join it says so and starts nothing. When the report's
  // folder was replaced under its name meanwhile, the report is written anew in a new folder
  // first (once).
  void Preview();

  // The report written while the window opened.
  const whole_report::WholeReport& Report() const { return report_; }

 protected:
  void done(int result) override;

 private:
  // Writes the whole report, in a folder made ready for it, and says its failures in one message;
  // whether it can be printed (Preview stays enabled).
  bool WriteReport();
  // The message of a report with failed chapters or figures or a failed join; "" when everything
  // was made.
  std::string FailureMessage() const;
  void StoreTicks(SettingsStore& settings) const;

  const InputDesign& design_;
  const CalculationResults& results_;
  ReportWindowServices services_;
  whole_report::WholeReport report_;
  whole_report::SharedReportFiles files_;  // report_'s files, deleted when the last holder lets go
  whole_report::ByChapter<QCheckBox*> chkPrintItem_;
  std::array<QPushButton*, 3> cmdCheck_{};
  QPushButton* cmdPreview_;
  QPushButton* cmdClose_;
};

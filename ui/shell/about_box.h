// The about box frmAbout: the product title, the version line, the legal notice and a button for
// the platform's system-information program, which this platform does not have (the button says
// so). Centred on the screen it is shown on, at the top left when it is larger than the screen.
#pragma once

#include <QDialog>
#include <string>

#include "ui/dialogs/window_placement.h"

class MessageBoxes;
class QLabel;
class QPushButton;

// The program's version: major.minor.revision and its date.
struct ProgramVersion {
  int Major = 1;
  int Minor = 1;
  int Revision = 1;
  const char* Date = "2011/09/25";
};

// "Version 1.1.001(2011/09/25)": the revision with at least three digits.
std::string VersionLine(const ProgramVersion& version);

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(MessageBoxes& messages, const window_placement::ScreenMetrics& screen,
           QWidget* parent = nullptr);

  // The system-information button: no such program here, so it says it cannot be used.
  void StartSysInfo();

 private:
  MessageBoxes& messages_;
  QLabel* lblTitle_;
  QLabel* lblVersion_;
  QPushButton* cmdOK_;
  QPushButton* cmdSysInfo_;
};

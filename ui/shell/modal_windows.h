// Showing a secondary window modally (the about box, the results window, the print menu) blocks in
// its event loop until the user closes it: the main window shows them through this interface, so
// that tests act in a window where the program waits for the user.
#pragma once

class QDialog;

class ModalWindows {
 public:
  virtual ~ModalWindows() = default;
  // Shows window modally and returns when it has closed, with its result code.
  virtual int Show(QDialog& window) = 0;
};

// The program's: QDialog::exec.
class ExecModalWindows : public ModalWindows {
 public:
  int Show(QDialog& window) override;
};

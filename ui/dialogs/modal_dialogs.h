// Showing an input dialog modally blocks in its event loop until the user closes it: the main
// window shows its dialogs through this interface, so that tests drive a dialog (fill it, press OK
// or Cancel) where the program waits for the user.
#pragma once

class InputDialog;

class ModalDialogs {
 public:
  virtual ~ModalDialogs() = default;
  // Opens dialog (its load sequence) and shows it modally; returns when it has closed,
  // QDialog::Accepted after OK.
  virtual int Show(InputDialog& dialog) = 0;
};

// The program's: InputDialog::ShowModal.
class ExecModalDialogs : public ModalDialogs {
 public:
  int Show(InputDialog& dialog) override;
};

// The bearing-capacity dialog: the allowable bearing capacity of the ground under the base for
// the normal (numQa(1)) and the seismic state (numQa(2)), kN/m2, with a reference table of kinds
// of supporting ground for reading.
#pragma once

#include "ui/dialogs/input_dialog.h"

class NumberBox;

class frmInpQa : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpQa(const DialogEnvironment& env, QWidget* parent = nullptr);

  void SetQa(int state, double qa);  // numQa(state): 1 normal, 2 seismic
  double Qa(int state) const;

 private:
  NumberBox* numQa_[3] = {};
};

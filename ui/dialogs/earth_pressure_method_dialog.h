// The earth-pressure method dialog: the formula (optMethod: 1 trial wedge, 2 user distribution),
// whether the seismic pressure reuses the normal one (chkPe), the wall friction δ (optDelta with
// numDelta(1) normal and numDelta(2) seismic, degrees), the shape of the distribution (optBunpu)
// and the cut slope behind the backfill (chkKirido with x, θ and φ'). Three enabling rules: the
// method rule, the δ rule and the cut-slope rule; a control inside a disabled frame takes no
// input whatever its own enabled state.
#pragma once

#include "ui/dialogs/input_dialog.h"

class CheckBox;
class NumberBox;
class OptionGroup;
class QGroupBox;

class frmInpSpMethod : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpSpMethod(const DialogEnvironment& env, QWidget* parent = nullptr);

  // Option and check setters ignore a code without a button or a check value outside 0 to 2.
  void SetMethod(long code);
  long Method() const;
  void SetPe(long value);
  long Pe() const;
  void SetDeltaSW(long code);
  long DeltaSW() const;
  void SetDelta(int state, double degrees);  // numDelta(state): 1 normal, 2 seismic
  double Delta(int state) const;
  void SetBunpu(long code);
  long Bunpu() const;
  void SetKirido(long value);
  long Kirido() const;
  void SetX(double x);
  double X() const;
  void SetTHT(double degrees);
  double THT() const;
  void SetFai(double degrees);
  double Fai() const;

 protected:
  void AfterLoad() override;

 private:
  void optMethod_Click(long index);
  void optDelta_Click(long index);
  void chkKirido_Click();

  QGroupBox* fraMethod_;
  OptionGroup* optMethod_;
  CheckBox* chkPe_;
  QGroupBox* fraDelta_;
  OptionGroup* optDelta_;
  NumberBox* numDelta_[3] = {};
  QGroupBox* fraBunpu_;
  OptionGroup* optBunpu_;
  QGroupBox* fraKirido_;
  CheckBox* chkKirido_;
  NumberBox* numX_;
  NumberBox* numTHT_;
  NumberBox* numFai_;
};

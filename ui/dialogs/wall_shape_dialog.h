// The wall-shape dialog: heights H1, H2 and widths B1 to B4 of the wall body, the water levels in
// front (numHwf) and behind (numHwb) for the normal (index 1) and seismic (index 2) state, and the
// height Hs of the front soil, all m above the base, with a sketch naming the dimensions.
#pragma once

#include "ui/dialogs/input_dialog.h"

class NumberBox;

class frmInpKeijyo : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpKeijyo(const DialogEnvironment& env, QWidget* parent = nullptr);

  void SetH1(double h);
  double H1() const;
  void SetH2(double h);
  double H2() const;
  void SetB1(double b);
  double B1() const;
  void SetB2(double b);
  double B2() const;
  void SetB3(double b);
  double B3() const;
  void SetB4(double b);
  double B4() const;
  void SetHwf(int state, double h);
  double Hwf(int state) const;
  void SetHwb(int state, double h);
  double Hwb(int state) const;
  void SetHs(double h);
  double Hs() const;

 private:
  NumberBox* numH1_;
  NumberBox* numH2_;
  NumberBox* numB1_;
  NumberBox* numB2_;
  NumberBox* numB3_;
  NumberBox* numB4_;
  NumberBox* numHwf_[3] = {};
  NumberBox* numHwb_[3] = {};
  NumberBox* numHs_;
};

// The design-conditions dialog: title, design seismic coefficient kH, allowable eccentricity
// divisors n, sliding safety factors Fs, base friction μ and adhesion CB, and the passive
// resistance of the front soil with the depth D. Array controls are numbered as their members'
// states: 1 normal, 2 seismic.
#pragma once

#include <string>

#include "ui/dialogs/input_dialog.h"

class NumberBox;
class OptionGroup;
class TextBox;

class frmInpJyoken : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpJyoken(const DialogEnvironment& env, QWidget* parent = nullptr);

  void SetTitle(const std::string& title);
  std::string Title() const;
  void SetKh(double kh);
  double Kh() const;
  void SetN(int state, double n);  // numN(state)
  double N(int state) const;
  void SetFa(int state, double fs);  // NumFa(state)
  double Fa(int state) const;
  void SetMyu(double myu);
  double Myu() const;
  void SetCB(double cb);
  double CB() const;
  // Selects optIsPp(code): 1 not considered, 2 considered; another code is ignored.
  void SetIsPp(long code);
  long IsPp() const;
  void SetD(double d);
  double D() const;

 protected:
  void AfterLoad() override;

 private:
  void optIsPp_Click(long index);

  TextBox* txtTitle_;
  NumberBox* numKh_;
  NumberBox* numN_[3] = {};  // [1] normal, [2] seismic
  NumberBox* NumFa_[3] = {};
  NumberBox* numMyu_;
  NumberBox* numCB_;
  OptionGroup* optIsPp_;
  NumberBox* numD_;
};

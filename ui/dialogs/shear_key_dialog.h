// The shear-key dialog: whether a key is provided under the base (chkTokki), its position B5 from
// the front edge, width B6 and height H3 (m), and the ground parameters of its check: φ and C for
// shear surface ①, tanφB for surface ②. The key rule enables the boxes only while a key is ticked.
#pragma once

#include "ui/dialogs/input_dialog.h"

class CheckBox;
class NumberBox;
class QLabel;

class frmInpTokki : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpTokki(const DialogEnvironment& env, QWidget* parent = nullptr);

  // chkTokki: 0 no key, 1 key, 2 grey; a value outside 0 to 2 is ignored.
  void SetTokki(long value);
  long Tokki() const;
  void SetB5(double x);
  double B5() const;
  void SetB6(double b);
  double B6() const;
  void SetH3(double h);
  double H3() const;
  void SetFai(double degrees);
  double Fai() const;
  void SetC(double c);
  double C() const;
  void SetMyu(double myu);
  double Myu() const;

 protected:
  void AfterLoad() override;

 private:
  void chkTokki_Click();

  CheckBox* chkTokki_;
  NumberBox* numB5_;
  NumberBox* numB6_;
  NumberBox* numH3_;
  QLabel* lblItem1_;
  NumberBox* numFai_;
  NumberBox* numC_;
  QLabel* lblItem2_;
  NumberBox* numMyu_;
};

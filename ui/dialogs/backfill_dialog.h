// The backfill dialog: the shape of the backfill surface behind the wall (optMorido: 1 level,
// 2 constant slope 1:n, 3 trapezoid) and the surcharges on it for the normal (index 1) and seismic
// (index 2) state. Shapes 1 and 2 use the panel of n, X and Q; shape 3 the panel of X1, X2, Ho
// and Q1 to Q3. The shape rule shows the panel and picture of the selected shape (shapes 1 and 2
// share Image1, which draws the backfill level or rising at 1:n as selected) and, for the level
// shape, sets n to 999.9 and disables it.
#pragma once

#include "ui/dialogs/input_dialog.h"

class LevelOrSlopeSketch;
class NumberBox;
class OptionGroup;
class QGroupBox;
class QStackedWidget;

class frmInpMorido : public InputDialog {
  Q_OBJECT

 public:
  explicit frmInpMorido(const DialogEnvironment& env, QWidget* parent = nullptr);

  // Selects optMorido(code); a code without a button is ignored.
  void SetMorido(long code);
  long Morido() const;
  void SetN(double n);
  double N() const;
  void SetX(int state, double x);
  double X(int state) const;
  void SetQ(int state, double q);
  double Q(int state) const;
  void SetX1(double x);
  double X1() const;
  void SetX2(double x);
  double X2() const;
  void SetHo(double h);
  double Ho() const;
  void SetQ1(int state, double q);
  double Q1(int state) const;
  void SetQ2(int state, double q);
  double Q2(int state) const;
  void SetQ3(int state, double q);
  double Q3(int state) const;

 protected:
  void AfterLoad() override;

 private:
  void optMorido_Click(long index);

  OptionGroup* optMorido_;
  QStackedWidget* pictures_;    // Image1 (level, slope), Image2 (trapezoid) on one place
  LevelOrSlopeSketch* image1_;  // drawn level or sloped as the shape selected
  QWidget* image2_;
  QStackedWidget* panels_;  // Frame1 and Frame2 on one place
  QGroupBox* frame1_;
  QGroupBox* frame2_;
  NumberBox* numN_;
  NumberBox* numX_[3] = {};
  NumberBox* numQ_[3] = {};
  NumberBox* numX1_;
  NumberBox* numX2_;
  NumberBox* numHo_;
  NumberBox* numQ1_[3] = {};
  NumberBox* numQ2_[3] = {};
  NumberBox* numQ3_[3] = {};
};

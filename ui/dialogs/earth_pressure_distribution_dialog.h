// The user earth-pressure distribution of one load state: the acting surface (its distance Xp from
// the toe and the height H of its top above the base, m; its inclination α and the wall friction
// angle δ, degrees) and one grid row per layer from the top down: its thickness (m) and the
// horizontal pressure at its top and bottom (kN/m2). The dialog does not know its state: the main
// window opens one per state with its own caption. "ﾃﾞﾌｫﾙﾄ値" only raises CalcData. The layers run
// from the top of the acting surface down to the base: at OK, layers whose thicknesses do not add
// up to its height H (at the 2 decimals shown) are named with both heights, and the engineer goes
// back to them or keeps them.
#pragma once

#include <functional>

#include "ui/dialogs/grid_dialog.h"

class NumberBox;

class frmInpSp : public GridDialog {
  Q_OBJECT

 public:
  explicit frmInpSp(const DialogEnvironment& env, QWidget* parent = nullptr);

  // Raised by "ﾃﾞﾌｫﾙﾄ値": asks the main window to fill the dialog with a proposed distribution.
  std::function<void()> CalcData;

  void SetXp(double xp);
  double Xp() const;
  void SetH(double h);
  double H() const;
  void SetJei(double degrees);
  double Jei() const;
  void SetDelta(double degrees);
  double Delta() const;
  // Cells of layer `row`, counted from 1 at the top.
  void SetLayerH(long row, double h);
  double LayerH(long row) const;
  void SetPU(long row, double pu);
  double PU(long row) const;
  void SetPL(long row, double pl);
  double PL(long row) const;

 protected:
  bool CheckOtherControls() override;

 private:
  NumberBox* numXp_;
  NumberBox* numH_;
  NumberBox* numJei_;
  NumberBox* numDelta_;
};

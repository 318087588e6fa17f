// The other-loads dialog: one grid row per other external load, in input order: its name (at most
// 24 bytes of code page 932), the vertical force PV (positive downward) at X from the toe, the
// horizontal force PH (positive toward the toe side) at Y above the base, and the states it acts
// in. Forces in kN/m, positions in m. A new row is "(未定義)", 0, 0, 0, 0, "常時のみ".
#pragma once

#include <string>

#include "ui/dialogs/grid_dialog.h"

class frmInpSonota : public GridDialog {
  Q_OBJECT

 public:
  explicit frmInpSonota(const DialogEnvironment& env, QWidget* parent = nullptr);

  // Cells of row `row`, counted from 1.
  void SetName(long row, const std::string& name);
  std::string Name(long row) const;
  void SetPv(long row, double pv);
  double Pv(long row) const;
  void SetPh(long row, double ph);
  double Ph(long row) const;
  void SetX(long row, double x);
  double X(long row) const;
  void SetY(long row, double y);
  double Y(long row) const;
  // The states the load acts in (OtherLoadApplies): 0 normal only, 1 seismic only, 2 both; a code
  // without item leaves the cell as it was.
  void SetTekiyou(long row, long code);
  long Tekiyou(long row) const;
};

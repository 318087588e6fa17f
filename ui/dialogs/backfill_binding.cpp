#include "ui/dialogs/backfill_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/backfill_dialog.h"

// The shape first: its rule sets n for the level shape, and the dialog re-runs the rule after
// loading, so a level backfill shows and stores n = 999.9.
void LoadData(const CInpMorido& in, frmInpMorido& dialog) {
  dialog.SetMorido(in.Morido);
  dialog.SetN(in.N);
  dialog.SetX(1, in.X);
  dialog.SetQ(1, in.Q);
  dialog.SetX(2, in.xe);
  dialog.SetQ(2, in.Qe);
  dialog.SetX1(in.X1);
  dialog.SetX2(in.X2);
  dialog.SetHo(in.Ho);
  dialog.SetQ1(1, in.Q1);
  dialog.SetQ2(1, in.Q2);
  dialog.SetQ3(1, in.Q3);
  dialog.SetQ1(2, in.Q1e);
  dialog.SetQ2(2, in.Q2e);
  dialog.SetQ3(2, in.Q3e);
}

void SaveData(const frmInpMorido& dialog, CInpMorido& in) {
  in.Morido = dialog.Morido();
  in.N = dialog.N();
  in.X = dialog.X(1);
  in.Q = dialog.Q(1);
  in.xe = dialog.X(2);
  in.Qe = dialog.Q(2);
  in.X1 = dialog.X1();
  in.X2 = dialog.X2();
  in.Ho = dialog.Ho();
  in.Q1 = dialog.Q1(1);
  in.Q2 = dialog.Q2(1);
  in.Q3 = dialog.Q3(1);
  in.Q1e = dialog.Q1(2);
  in.Q2e = dialog.Q2(2);
  in.Q3e = dialog.Q3(2);
  in.InpFlg = true;
}

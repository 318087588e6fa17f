/*
 * Copies the conditions field by field, state 1 to the plain member and state 2 to the one ending
 * in e. The two functions mirror each other; a field missing from one would not be shown or not be
 * stored.
 */
#include "ui/dialogs/conditions_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/conditions_dialog.h"

void LoadData(const CInpJyoken& in, frmInpJyoken& dialog) {
  dialog.SetTitle(in.Title);
  dialog.SetKh(in.KH);
  dialog.SetN(1, in.N);
  dialog.SetN(2, in.Ne);
  dialog.SetFa(1, in.Fa);
  dialog.SetFa(2, in.Fae);
  dialog.SetMyu(in.Myu);
  dialog.SetCB(in.CB);
  dialog.SetIsPp(in.IsPp);
  dialog.SetD(in.D);
}

void SaveData(const frmInpJyoken& dialog, CInpJyoken& in) {
  in.Title = dialog.Title();
  in.KH = dialog.Kh();
  in.N = dialog.N(1);
  in.Ne = dialog.N(2);
  in.Fa = dialog.Fa(1);
  in.Fae = dialog.Fa(2);
  in.Myu = dialog.Myu();
  in.CB = dialog.CB();
  in.IsPp = dialog.IsPp();
  in.D = dialog.D();
  in.InpFlg = true;
}

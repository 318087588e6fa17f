/*
 * Copies the shear key's values between the input record and its dialog; the two functions mirror
 * each other, so a field added to one belongs in the other as well.
 */
#include "ui/dialogs/shear_key_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/shear_key_dialog.h"

// CB has no control and keeps its value.
void LoadData(const CInpTokki& in, frmInpTokki& dialog) {
  dialog.SetTokki(in.IsTokki);
  dialog.SetB5(in.X);
  dialog.SetB6(in.B);
  dialog.SetH3(in.H);
  dialog.SetFai(in.Fai);
  dialog.SetC(in.C);
  dialog.SetMyu(in.Myu);
}

void SaveData(const frmInpTokki& dialog, CInpTokki& in) {
  in.IsTokki = dialog.Tokki();
  in.X = dialog.B5();
  in.B = dialog.B6();
  in.H = dialog.H3();
  in.Fai = dialog.Fai();
  in.C = dialog.C();
  in.Myu = dialog.Myu();
  in.InpFlg = true;
}

/*
 * Copies the wall shape field by field between the input record and the dialog, without checking
 * ranges here. The levels Hwf and Hwb travel as index 1, Hwfe and Hwbe as index 2, and both
 * directions must keep that pairing.
 */
#include "ui/dialogs/wall_shape_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/wall_shape_dialog.h"

void LoadData(const CInpKeijyo& in, frmInpKeijyo& dialog) {
  dialog.SetH1(in.H1);
  dialog.SetH2(in.H2);
  dialog.SetB1(in.B1);
  dialog.SetB2(in.B2);
  dialog.SetB3(in.B3);
  dialog.SetB4(in.B4);
  dialog.SetHwf(1, in.Hwf);
  dialog.SetHwb(1, in.Hwb);
  dialog.SetHwf(2, in.Hwfe);
  dialog.SetHwb(2, in.Hwbe);
  dialog.SetHs(in.Hs);
}

void SaveData(const frmInpKeijyo& dialog, CInpKeijyo& in) {
  in.H1 = dialog.H1();
  in.H2 = dialog.H2();
  in.B1 = dialog.B1();
  in.B2 = dialog.B2();
  in.B3 = dialog.B3();
  in.B4 = dialog.B4();
  in.Hwf = dialog.Hwf(1);
  in.Hwb = dialog.Hwb(1);
  in.Hwfe = dialog.Hwf(2);
  in.Hwbe = dialog.Hwb(2);
  in.Hs = dialog.Hs();
  in.InpFlg = true;
}

#include "ui/dialogs/earth_pressure_method_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/earth_pressure_method_dialog.h"

// The method first: for the user distribution its rule clears the cut-slope tick before the stored
// tick is loaded, so the dialog shows KiridoSW as stored.
void LoadData(const CInpSpMethod& in, frmInpSpMethod& dialog) {
  dialog.SetMethod(in.Method);
  dialog.SetPe(in.Pe);
  dialog.SetDeltaSW(in.DeltaSW);
  dialog.SetDelta(1, in.Delta1);
  dialog.SetDelta(2, in.Delta2);
  dialog.SetBunpu(in.Bunpu);
  dialog.SetKirido(in.KiridoSW);
  dialog.SetX(in.X);
  dialog.SetTHT(in.THT);
  dialog.SetFai(in.Fai);
}

void SaveData(const frmInpSpMethod& dialog, CInpSpMethod& in) {
  in.Method = dialog.Method();
  in.Pe = dialog.Pe();
  in.DeltaSW = dialog.DeltaSW();
  in.Delta1 = dialog.Delta(1);
  in.Delta2 = dialog.Delta(2);
  in.Bunpu = dialog.Bunpu();
  in.KiridoSW = dialog.Kirido();
  in.X = dialog.X();
  in.THT = dialog.THT();
  in.Fai = dialog.Fai();
  in.InpFlg = true;
}

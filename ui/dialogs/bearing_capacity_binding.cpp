#include "ui/dialogs/bearing_capacity_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/bearing_capacity_dialog.h"

// The capacity is always entered directly (Siji 1); the inputs of a computed capacity (C, Fai, G1,
// G2, Df) have no control and keep their values.
void LoadData(const CInpQa& in, frmInpQa& dialog) {
  dialog.SetQa(1, in.Qa);
  dialog.SetQa(2, in.Qae);
}

void SaveData(const frmInpQa& dialog, CInpQa& in) {
  in.Siji = 1;
  in.Qa = dialog.Qa(1);
  in.Qae = dialog.Qa(2);
  in.InpFlg = true;
}

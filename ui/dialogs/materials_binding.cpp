/*
 * Copies the materials between the input record and the dialog, one call per value in each
 * direction. Soil index 1 goes with the plain field names and 2 with those ending in f; for the
 * allowables, index 2 goes with the names ending in e.
 */
#include "ui/dialogs/materials_binding.h"

#include "core/input_model.h"
#include "ui/dialogs/materials_dialog.h"

// σck is loaded before the six allowables: setting it recomputes them, and the stored allowables
// must be what the dialog shows.
void LoadData(const CInpZairyo& in, frmInpZairyo& dialog) {
  dialog.SetGs(1, in.Gs);
  dialog.SetGsat(1, in.Gsat);
  dialog.SetGsd(1, in.Gsd);
  dialog.SetFai(1, in.Fai);
  dialog.SetC(1, in.C);
  dialog.SetGs(2, in.Gsf);
  dialog.SetGsat(2, in.Gsatf);
  dialog.SetGsd(2, in.Gsdf);
  dialog.SetFai(2, in.Faif);
  dialog.SetC(2, in.Cf);
  dialog.SetGc(in.Gc);
  dialog.SetSck(in.Sck);
  dialog.SetSca(1, in.Sca);
  dialog.SetScat(1, in.Scat);
  dialog.SetTca(1, in.Tca);
  dialog.SetSca(2, in.Scae);
  dialog.SetScat(2, in.Scate);
  dialog.SetTca(2, in.Tcae);
  dialog.SetGw(in.Gw);
}

void SaveData(const frmInpZairyo& dialog, CInpZairyo& in) {
  // The dialog is const and only read here, so the order of these values is free, unlike in
  // LoadData.
  in.Gs = dialog.Gs(1);
  in.Gsat = dialog.Gsat(1);
  in.Gsd = dialog.Gsd(1);
  in.Fai = dialog.Fai(1);
  in.C = dialog.C(1);
  in.Gsf = dialog.Gs(2);
  in.Gsatf = dialog.Gsat(2);
  in.Gsdf = dialog.Gsd(2);
  in.Faif = dialog.Fai(2);
  in.Cf = dialog.C(2);
  in.Gc = dialog.Gc();
  in.Sck = dialog.Sck();
  in.Sca = dialog.Sca(1);
  in.Scat = dialog.Scat(1);
  in.Tca = dialog.Tca(1);
  in.Scae = dialog.Sca(2);
  in.Scate = dialog.Scat(2);
  in.Tcae = dialog.Tca(2);
  in.Gw = dialog.Gw();
  in.InpFlg = true;
}

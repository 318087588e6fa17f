#include "ui/dialogs/earth_pressure_distribution_binding.h"

#include <string>

#include "core/input_model.h"
#include "core/result_arrays.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/trial_wedge_driver.h"
#include "ui/dialogs/earth_pressure_distribution_dialog.h"

void LoadData(const CInpSp& in, frmInpSp& dialog) {
  dialog.SetXp(in.Xp);
  dialog.SetH(in.H);
  dialog.SetJei(in.Jei);
  dialog.SetDelta(in.Delta);
  dialog.SetRowCount(in.Pa.Count());
  for (long i = 1; i <= dialog.RowCount(); ++i) {
    const clsInpSpPa& layer = *in.Pa.Item(i);
    dialog.SetLayerH(i, layer.H);
    dialog.SetPU(i, layer.PU);
    dialog.SetPL(i, layer.PL);
  }
}

void SaveData(const frmInpSp& dialog, CInpSp& in) {
  in.Xp = dialog.Xp();
  in.H = dialog.H();
  in.Jei = dialog.Jei();
  in.Delta = dialog.Delta();
  in.Pa.Clear();
  for (long i = 1; i <= dialog.RowCount(); ++i) {
    in.Pa.Add({.H = dialog.LayerH(i), .Delta = 0, .PU = dialog.PU(i), .PL = dialog.PL(i)});
  }
  in.InpFlg = true;
}

bool CalcData(const InputDesign& design, long loadState, frmInpSp& dialog) {
  ByLoadState<CSpTry> spTry;
  ByLoadState<clsSpAnt> spAnt;
  std::string reason;
  if (!basCalcSpTry::CalcSpTry(design, spTry, spAnt, reason)) return false;
  const CSpTry& surface = *spTry[LoadStateIndex(loadState)];
  const clsSpAnt& layers = *spAnt[LoadStateIndex(loadState)];
  dialog.SetXp(surface.Xp);
  dialog.SetH(surface.H);
  dialog.SetJei(surface.Jei);
  dialog.SetDelta(surface.Delta);
  dialog.SetRowCount(layers.Jiban.Count());
  for (long i = 1; i <= dialog.RowCount(); ++i) {
    const clsSpJiban& layer = *layers.Jiban.Item(i);
    dialog.SetLayerH(i, layer.H);
    dialog.SetPU(i, layer.PaU);
    dialog.SetPL(i, layer.PaL);
  }
  return true;
}

#include "ui/dialogs/earth_pressure_distribution_binding.h"

#include <string>

#include "core/input_fields.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "core/rounding.h"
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

bool CalcData(const InputDesign& design, long loadState, frmInpSp& dialog, std::string& reason) {
  // The inputs of the trial wedge, checked as the calculation checks them: a value out of its
  // range is named, not blamed on what the search made of it.
  using input_fields::InputPart;
  reason =
      input_fields::RangeRefusal(design, {InputPart::Jyoken, InputPart::Zairyo, InputPart::Keijyo,
                                          InputPart::Morido, InputPart::SpMethod});
  if (!reason.empty()) return false;
  ByLoadState<CSpTry> spTry;
  ByLoadState<clsSpAnt> spAnt;
  if (!basCalcSpTry::CalcSpTryOfState(design, loadState, spTry, spAnt, reason)) return false;
  // The proposal is what the dialog shows, at its 2 decimals: OK must not store digits the
  // engineer never saw (a report would print 12.35 and compute with 12.3456).
  const auto shown = [](double x) { return basToolsStd::RoundHalfUp(x, 2); };
  const CSpTry& surface = *spTry[LoadStateIndex(loadState)];
  const clsSpAnt& layers = *spAnt[LoadStateIndex(loadState)];
  dialog.SetXp(shown(surface.Xp));
  dialog.SetH(shown(surface.H));
  dialog.SetJei(shown(surface.Jei));
  // The wall friction the layers' thrust acts at: the governing trial's, which a lower wedge kept
  // on its base may have reduced below the one given.
  dialog.SetDelta(shown(layers.Delta));
  dialog.SetRowCount(layers.Jiban.Count());
  for (long i = 1; i <= dialog.RowCount(); ++i) {
    const clsSpJiban& layer = *layers.Jiban.Item(i);
    // Between its elevations as shown, so that the thicknesses add up to the height shown: each
    // thickness rounded alone could leave the sum a hundredth off the surface's height.
    dialog.SetLayerH(i, shown(shown(layer.EU) - shown(layer.EL)));
    dialog.SetPU(i, shown(layer.PaU));
    dialog.SetPL(i, shown(layer.PaL));
  }
  return true;
}

/*
 * Works in two passes over the normal and seismic states: the first has a CKh split one layer of
 * front soil at the front water level, the second copies the resulting layers into a CSpCoulomb
 * that computes the passive pressure. A local array of CKh pointers carries the layers between the
 * passes and shares their ownership with results.gKh. A calculation that ends with an error number
 * stops the step there, so the slots not yet reached stay empty.
 */
#include "design/front_passive.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/step_failure.h"
#include "design/calculation_results.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/seismic_layers.h"
#include "earth_pressure/sp_distribution.h"

namespace basCalcMain {

bool CalcFrontPassive(const InputDesign& design, CalculationResults& results, std::string& reason) {
  return RunStep("前面土砂の受働土圧", reason, [&] {
    const CInpJyoken& jyoken = design.Jyoken;
    const CInpKeijyo& keijyo = design.Keijyo;
    const CInpZairyo& zairyo = design.Zairyo;
    results.gKh = {};  // a failed step leaves nothing of an earlier run to be read
    results.gSpCoulomb = {};
    // Hs 1.5 and D 0.5 give a = 1.0; where D is Hs or more, a is 0 and the zone has no height.
    const double a = std::max(keijyo.Hs - jyoken.D, 0.0);  // top of the passive zone
    std::array<std::shared_ptr<CKh>, 3> layers;
    for (int s : {kNormalState, kSeismicState}) {
      auto kh = std::make_shared<CKh>();
      results.gKh[s] = layers[s] = kh;
      kh->Siki(0);  // every layer takes KH
      kh->RWLKh = 0;
      kh->KH = SeismicCoefficient(jyoken, s);
      kh->RWL = FrontWaterLevel(keijyo, s);
      kh->Q = 0;
      kh->Gw = zairyo.Gw;
      kh->AddEL.Clear();
      kh->Jiban.Clear();
      kh->Jiban.Add(clsKhJiban::Make(1, a, a, zairyo.Gsf, zairyo.Gsatf, zairyo.Gsdf));
      kh->Calc();
      checked::Succeeded(kh->Error);
    }
    // Starts only when both states have their layers, so a failure above leaves gSpCoulomb empty.
    for (int s : {kNormalState, kSeismicState}) {
      auto sp = std::make_shared<CSpCoulomb>();
      results.gSpCoulomb[s] = sp;
      sp->Stat(2);  // passive
      sp->Beta = 0;
      sp->Jiban.Clear();
      for (const auto& layer : layers[s]->Jiban) {
        // The normal state carries no seismic coefficient, whatever kH.
        const double khU = s == kNormalState ? 0 : layer->KhU;
        const double khL = s == kNormalState ? 0 : layer->KhL;
        // Geometry, unit weight and coefficients follow the split layers, but the strength does
        // not: each layer gets the same Faif, and Cf at both its ends.
        sp->Jiban.Add(clsSpJiban::Make({.No = layer->No,
                                        .EU = layer->EU,
                                        .H = layer->H,
                                        .Gs = layer->Gs3,
                                        .Fai = zairyo.Faif,
                                        .CU = zairyo.Cf,
                                        .CL = zairyo.Cf,
                                        .KhU = khU,
                                        .KhL = khL}));
      }
      sp->Q = 0;
      sp->X = 0;
      sp->ELWU = a;
      sp->ELWL = 0;
      sp->Jei = 0;
      sp->Delta = 0;
      sp->Calc();
      checked::Succeeded(sp->Error);
    }
  });
}

}  // namespace basCalcMain

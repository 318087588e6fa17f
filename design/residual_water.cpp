#include "design/residual_water.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"

using basToolsStd::RoundHalfUp;

namespace {

// The constant part below the front level reaches far below any base; the range cuts it at ELDL.
constexpr double kConstantPartLength = 999;

}  // namespace

void clsRWp::ClearResults() {
  Error = 0;
  DH = 0;
  Pw = 0;
  Pressure = clsPressure();
}

void clsRWp::Calc() {
  ClearResults();
  try {
    DH = RoundHalfUp(ELRWL - ELLWL, 2);
    Pw = RoundHalfUp(std::fabs(DH) * Gw, 2);
    if (AppliesPressure()) {
      // (upper end, length, intensity there, intensity at the lower end)
      Pressure.Qdi.Add(clsPressureLoad::Make(ELRWL, DH, 0, Pw));
      Pressure.Qdi.Add(clsPressureLoad::Make(ELLWL, kConstantPartLength, Pw, Pw));
    } else {
      // No residual pressure: one zero segment over the loaded height.
      Pressure.Qdi.Add(clsPressureLoad::Make(ELGL, ELGL - ELDL, 0, 0));
    }
    Pressure.WU = ELGL;
    Pressure.WL = ELDL;
    Pressure.Calc();
    if (Pressure.Error != 0) {
      const int error = Pressure.Error;
      ClearResults();
      Error = error;
    }
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

bool clsRWp::AppliesPressure() const { return ResidualWaterActs(DH); }

namespace basCalcMain {

bool CalcResidualWaterPressure(const InputDesign& design, CalculationResults& results,
                               std::string& reason) {
  return RunStep("残留水圧", reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    results.gRWp = {};  // a failed step leaves nothing of an earlier run to be read
    for (int s : {kNormalState, kSeismicState}) {
      auto rwp = std::make_shared<clsRWp>();
      results.gRWp[s] = rwp;
      rwp->ELLWL = FrontWaterLevel(keijyo, s);
      rwp->ELRWL = BackWaterLevel(keijyo, s);
      rwp->Gw = design.Zairyo.Gw;
      rwp->ELGL = WallHeight(keijyo);
      rwp->ELDL = 0;
      rwp->Calc();
      checked::Succeeded(rwp->Error);
    }
  });
}

}  // namespace basCalcMain

// Toe-slab loads and section check. Along the base: x from the toe, intensities upward-positive;
// on the slab: u = B1 − x from the stem's front face toward the toe tip.
#include "design/toe_slab.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/load_distribution.h"
#include "core/pressure.h"
#include "core/result_arrays.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"
#include "design/section_stress.h"
#include "design/stability_case.h"

namespace basCalcMainMae {

namespace {

using basToolsStd::RoundHalfUp;

// The superposition cuts distributions only at points farther apart than the presence tolerance,
// so no stretch of a distribution may be narrower.
constexpr double kNarrowestStretch = kPresenceTolerance;

// Names of the load distributions, as the design-load figure prints them.
const std::string kSoilKey = "土砂自重";
const std::string kSlabKey = "躯体自重";
const std::string kReactionKey = "地盤反力";
const std::string kWaterKey = "浮\u3000\u3000力";

// A fresh object at every position of a case array, also past the cases of this run; the objects
// are handed back for the step to fill.
template <class T>
std::array<std::shared_ptr<T>, 5> Renew(ByCase<T>& objects) {
  std::array<std::shared_ptr<T>, 5> made;
  for (std::size_t n = 1; n < objects.size(); ++n) objects[n] = made[n] = std::make_shared<T>();
  return made;
}

long CaseCount(const CalculationResults& results) {
  return std::min(results.gAnteiCount, static_cast<long>(results.gAntei.size()) - 1);
}

std::string CaseStep(const std::string& step, const clsAntei& stabilityCase) {
  return step + "（" + stabilityCase.Title + "）";
}

// Weight of the front soil standing on the slab, kN/m² downward, with the front water level w:
// the part under water counts saturated.
double SoilLoadDown(const CInpKeijyo& keijyo, const CInpZairyo& zairyo, double w) {
  double dryHeight = 0;
  double saturatedHeight = 0;
  if (w > keijyo.Hs) {
    saturatedHeight = keijyo.Hs - keijyo.H1;
  } else if (w > keijyo.H1) {
    dryHeight = keijyo.Hs - w;
    saturatedHeight = w - keijyo.H1;
  } else {
    dryHeight = keijyo.Hs - keijyo.H1;
  }
  return zairyo.Gsf * dryHeight + zairyo.Gsatf * saturatedHeight;
}

// The ground reaction of a case along the whole base b, upward-positive.
void AddReaction(colCalcLdQ& reaction, const clsAntei& stabilityCase, double b) {
  const double p1 = stabilityCase.p1;
  const double p2 = stabilityCase.p2;
  // The contact is never wider than the base; the stretch without contact in front of a heel
  // triangle is b − Bx.
  const double contactWidth = std::min(stabilityCase.Bx, b);
  if (p1 > kPresenceTolerance && p2 > kPresenceTolerance) {
    reaction.Add(clsCalcLdQ::Make(b, p1, p2));  // trapezoid
  } else if (p2 >= kPresenceTolerance) {
    // Triangle peaking at the heel. A stretch without contact narrower than the superposition can
    // cut is no stretch: the triangle then spans the base (it starts within 1 mm of the toe).
    const double noContactWidth = b - contactWidth;
    if (noContactWidth > kNarrowestStretch) {
      reaction.Add(clsCalcLdQ::Make(noContactWidth, 0, 0));
      reaction.Add(clsCalcLdQ::Make(contactWidth, 0, p2));
    } else {
      reaction.Add(clsCalcLdQ::Make(b, 0, p2));
    }
  } else if (contactWidth > kNarrowestStretch) {
    reaction.Add(clsCalcLdQ::Make(contactWidth, p1, 0));  // triangle peaking at the toe
  } else {
    reaction.Add(clsCalcLdQ::Make(b, 0, 0));  // no reaction: the slab carries its loads alone
  }
}

}  // namespace

bool CalcToeLoads(const InputDesign& design, CalculationResults& results, std::string& reason) {
  const std::string step = "つま先版の荷重";
  std::string what = step;
  return RunStep(what, reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    const CInpZairyo& zairyo = design.Zairyo;
    const double b = BaseWidth(keijyo);
    const double slabLoadDown = RoundHalfUp(zairyo.Gc * keijyo.H1, 2);  // kN/m², concrete

    const auto loads = Renew(results.gMaeCalcLd);
    const auto resultants = Renew(results.gMaePressure);
    for (long n = 1; n <= CaseCount(results); ++n) {
      what = step;
      const clsAntei& stabilityCase = *checked::Present(results.gAntei[n]);
      what = CaseStep(step, stabilityCase);
      const long s = stabilityCase.Stat == kNormalState ? kNormalState : kSeismicState;
      CCalcLd& ld = *loads[n];
      if (FrontGroundAboveToeSlab(keijyo)) {
        const double q = SoilLoadDown(keijyo, zairyo, FrontWaterLevel(keijyo, s));
        ld.Qi.Add(kSoilKey)->Add(clsCalcLdQ::Make(keijyo.B1, -q, -q));
      }
      ld.Qi.Add(kSlabKey)->Add(clsCalcLdQ::Make(keijyo.B1, -slabLoadDown, -slabLoadDown));
      AddReaction(*ld.Qi.Add(kReactionKey), stabilityCase, b);
      if (stabilityCase.StatU == 2) {
        // The water of the case's state as the uplift step summed it: standing water down,
        // uplift up.
        const CCalcLd& upliftOfState = *checked::Present(results.gCalcLd[s]);
        colCalcLdQ& water = *ld.Qi.Add(kWaterKey);
        for (const auto& segment : upliftOfState.Qd) water.Add(*segment);
      }
      ld.Calc();
      checked::Succeeded(ld.Error);
    }

    for (long n = 1; n <= CaseCount(results); ++n) {
      what = step;
      const clsAntei& stabilityCase = *checked::Present(results.gAntei[n]);
      what = CaseStep(step, stabilityCase);
      clsPressure& pr = *resultants[n];
      // Every segment of the sum, from the toe (u = B1) toward the heel (u < 0 under the stem);
      // the window B1 … 0 keeps the part on the slab and cuts the segment across the section.
      pr.Qdi.Clear();
      double uFromStemFace = keijyo.B1;
      for (const auto& segment : loads[n]->Qd) {
        pr.Qdi.Add(clsPressureLoad::Make(uFromStemFace, segment->B, segment->QL, segment->QR));
        uFromStemFace -= segment->B;
      }
      pr.WU = keijyo.B1;
      pr.WL = 0;
      pr.Calc();
      checked::Succeeded(pr.Error);
    }
  });
}

bool CalcToeStresses(const InputDesign& design, CalculationResults& results, std::string& reason) {
  const std::string step = "つま先版の応力度";
  std::string what = step;
  return RunStep(what, reason, [&] {
    const CInpKeijyo& keijyo = design.Keijyo;
    const auto sections = Renew(results.gMaeStress);
    for (long n = 1; n <= CaseCount(results); ++n) {
      what = step;
      const clsAntei& stabilityCase = *checked::Present(results.gAntei[n]);
      const clsPressure& pr = *checked::Present(results.gMaePressure[n]);
      what = CaseStep(step, stabilityCase);
      CStress& st = *sections[n];
      SetAllowables(st, design.Zairyo, stabilityCase.Stat);
      // Signed: a net downward load (soil outweighing the reaction) bends the slab the other way
      // and puts its top face in tension.
      st.N = 0;
      st.M = pr.M;
      st.S = pr.p;
      st.H = keijyo.H1 * 1000;  // slab thickness, mm
      st.B = 1000;
      // Without a resultant on the base there is no ground reaction to load the slab: its check
      // cannot be made and stays failed (results 0, verdicts false), never passing on the weights
      // alone.
      if (stabilityCase.Support() != CaseSupport::OnBase) continue;
      st.Calc();
      checked::Succeeded(st.Error);
    }
  });
}

bool CalcToeSlab(const InputDesign& design, CalculationResults& results, std::string& reason) {
  results.gMaeStress = {};  // no section check of an earlier run survives a failure of the loads
  return CalcToeLoads(design, results, reason) && CalcToeStresses(design, results, reason);
}

}  // namespace basCalcMainMae

// Section stresses on a rectangular strip: σ = N/A ± M/Z, τ = S/A, each face checked both ways
// (a moment of either sign puts one face in compression and the other in tension).
#include "design/section_stress.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/run_time_error.h"

namespace {

using basToolsStd::RoundHalfUp;

// A stress below this has nothing to check.
constexpr double kStressTolerance = 0.001;
// The margin of a check without stress.
constexpr double kNoStressMargin = 999.99;
// kN → N and kN·m → N·mm.
constexpr double kForceToN = 1000;
constexpr double kMomentToNmm = 1000000;

// stress ≤ allowable as the sheet prints both (N/mm² to kStressDecimals): the printed relation
// then always holds, and a stress passes up to half a unit of its last printed digit above its
// allowable (a tolerance of 0.001 let 0.2309 print as 0.231 ≦ 0.230 OK).
bool Within(double stress, double allowable) {
  return RoundHalfUp(stress, CStress::kStressDecimals) <=
         RoundHalfUp(allowable, CStress::kStressDecimals);
}

double Margin(double allowable, double stress) {
  if (!CStress::HasStress(stress)) return kNoStressMargin;
  return RoundHalfUp(checked::Div(allowable, stress), 2);
}

}  // namespace

bool CStress::HasStress(double stress) { return stress >= kStressTolerance; }

void CStress::ClearResults() {
  Error = 0;
  A = Z = Sc = Sct = Tc = 0;
  HanteiSc = HanteiSct = HanteiTc = false;
  Fsc = Fsct = Ftc = 0;
}

void CStress::Calc() {
  ClearResults();  // a run never shows the previous run's numbers
  try {
    A = checked::Finite(B * H);
    Z = checked::Finite(B * H * H / 6);
    // σ = N/A ± M/Z in N/mm², the forces turned into N and N·mm.
    const double axial = checked::Div(N * kForceToN, A);
    const double bending = checked::Div(M * kMomentToNmm, Z);
    Sc = checked::Finite(axial + bending);
    Sct = checked::Finite(axial - bending);
    Tc = checked::Div(S * kForceToN, A);

    // The governing stress of each kind over both faces, so a moment of either sign is checked.
    const double compression = std::max(Sc, Sct);
    const double tension = std::max(-Sc, -Sct);
    const double shear = std::fabs(Tc);
    HanteiSc = Within(compression, Sca);
    HanteiSct = Within(tension, Scat);
    HanteiTc = Within(shear, Tca);
    Fsc = Margin(Sca, compression);
    Fsct = Margin(Scat, tension);
    Ftc = Margin(Tca, shear);
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

void SetAllowables(CStress& stress, const CInpZairyo& zairyo, long state) {
  const bool normal = state == kNormalState;
  stress.Sca = normal ? zairyo.Sca : zairyo.Scae;
  stress.Scat = normal ? zairyo.Scat : zairyo.Scate;
  stress.Tca = normal ? zairyo.Tca : zairyo.Tcae;
}

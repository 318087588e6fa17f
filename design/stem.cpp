// Stem design. Stem frame: x from the stem's front face at the section, y up from the section
// (the top of the footing, H1 above the base); V down, H toward the front.
#include "design/stem.h"

#include <cmath>

#include "core/checked.h"
#include "core/rounding.h"
#include "core/run_time_error.h"

namespace {

using basToolsStd::RoundHalfUp;

}  // namespace

void CTate::ClearResults() {
  Error = 0;
  Vo = Ho = Mx = My = X = E = Mo = 0;
  Stress.ClearResults();  // its allowables, set by the caller, stay
}

void CTate::Calc() {
  ClearResults();  // a run never shows the previous run's numbers
  try {
    Compute();
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
    return;
  }
  if (Stress.Error != 0) {
    // The section could not be checked: the case as a whole has no result.
    const int sectionError = Stress.Error;
    ClearResults();
    Error = sectionError;
  }
}

void CTate::Compute() {
  for (const auto& row : Kajyu) {
    Vo += row->V;
    Ho += row->H;
    Mx += row->Mx;
    My += row->My;
  }
  checked::Finite(Vo);
  checked::Finite(Ho);
  checked::Finite(Mx);
  checked::Finite(My);

  // X = (ΣMx − ΣMy)/ΣV from the front face; e = B/2 − X from the rounded X; Mo = ΣV·e from the
  // rounded e.
  X = RoundHalfUp(checked::Div(Mx - My, Vo), 3);
  E = RoundHalfUp(0.5 * B - X, 3);
  Mo = RoundHalfUp(Vo * E, 2);

  // The section at the foot of the stem: its thickness in mm is the depth, on a 1000 mm strip.
  Stress.N = Vo;
  Stress.M = std::fabs(Mo);
  Stress.S = Ho;
  Stress.H = B * 1000;
  Stress.B = 1000;
  Stress.Calc();
}

// Sums and checks of one stability case. Frame: x from the toe, V down, moments about the toe.
#include "design/stability_case.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/checked.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"

namespace {

using basToolsStd::RoundHalfUp;

// |ΣH| below this has nothing to slide the wall; a reaction below it carries nothing to check.
constexpr double kForceTolerance = 0.01;
// An eccentricity below this toward the toe is no eccentricity for the check.
constexpr double kEccentricityTolerance = 0.001;
// The value of a factor or margin whose divisor vanishes.
constexpr double kNoDemand = 99.99;
// A half width formed from decimal dimensions carries binary noise (B = 1.0 + 1.6 + 0.9 − 1.4 is
// held as 2.1000000000000005): an eccentricity closer than this to B/2 lies on the edge, not a
// contact width of 1e-16 m under a reaction of 1e17 kN/m². Far below any decimal step of e or B.
constexpr double kHalfWidthNoise = 1e-9;

}  // namespace

clsAnteiKajyu clsAnteiKajyu::Make(std::string title, double V, double H, double Mx, double My) {
  clsAnteiKajyu row;
  row.Title = std::move(title);
  row.V = V;
  row.H = H;
  row.Mx = Mx;
  row.My = My;
  return row;
}

void clsAntei::ClearResults() {
  Error = 0;
  V = H = Mx = My = 0;
  HanteiFk = HanteiFt = HanteiP1 = HanteiP2 = false;
  Fk = YudoFk = Ft = YudoFt = YudoP1 = YudoP2 = 0;
  X1 = X2 = E = 0;
  Keijyo = 0;
  p1 = p2 = Bx = 0;
}

void clsAntei::CalcAntei() {
  ClearResults();  // a run never shows the previous run's numbers
  try {
    Check();
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

bool clsAntei::LoadsTheGround() const { return V > kPresenceTolerance; }

bool clsAntei::ResultantOnBase() const {
  return LoadsTheGround() && B / 2 - std::fabs(E) > kHalfWidthNoise;
}

CaseSupport clsAntei::Support() const {
  if (!LoadsTheGround()) return CaseSupport::NoLoad;
  return ResultantOnBase() ? CaseSupport::OnBase : CaseSupport::OffBase;
}

bool clsAntei::HasHorizontalForce() const { return std::fabs(H) >= kForceTolerance; }

bool clsAntei::HasEccentricity() const { return E >= kEccentricityTolerance; }

bool clsAntei::HasReaction(double p) { return p >= kForceTolerance; }

void clsAntei::Check() {
  for (const auto& row : Kajyu) {
    V += row->V;
    H += row->H;
    Mx += row->Mx;
    My += row->My;
  }
  checked::Finite(V);
  checked::Finite(H);
  checked::Finite(Mx);
  checked::Finite(My);

  // Without a downward load on the ground (ΣV not above the presence tolerance: the wall floats or
  // is lifted off) there is no resultant on the base and no reaction: every check fails rather than
  // passing on a zero or negative reaction.
  if (!LoadsTheGround()) return;

  // X1 = (ΣMx − ΣMy) / ΣV,  X2 = B − X1,  e = B/2 − X1,  all to 3 decimals; b6 = B/6 likewise.
  X1 = RoundHalfUp(checked::Div(Mx - My, V), 3);
  X2 = RoundHalfUp(B - X1, 3);
  E = RoundHalfUp(B / 2 - X1, 3);
  const double b6 = RoundHalfUp(B / 6, 3);

  // The comparisons with the half width use B/2 unrounded.
  const double halfB = B / 2;
  const bool onBase = ResultantOnBase();
  double P1 = 0;
  double P2 = 0;
  double contact = B;
  if (!onBase) {
    // The resultant is on or beyond an edge: the wall has lost its footing. Reactions stay 0.
    Keijyo = 0;
  } else if (std::fabs(E) >= b6) {
    if (E > 0) {
      // Toe triangle: p1 = 2V / (3·(B/2 − e)) over a contact width 3·X1.
      Keijyo = 1;
      P1 = checked::Div(2 * V, 3 * (halfB - E));
      contact = 3 * X1;
    } else {
      // Heel triangle: p2 = 2V / (3·(B/2 − |e|)) over a contact width 3·X2.
      Keijyo = 2;
      P2 = checked::Div(2 * V, 3 * (halfB - std::fabs(E)));
      contact = 3 * X2;
    }
  } else {
    // Trapezoid: p1,2 = V/B·(1 ± 6e/B).
    Keijyo = 0;
    P1 = checked::Div(V, B) * (1 + checked::Div(6 * E, B));
    P2 = checked::Div(V, B) * (1 - checked::Div(6 * E, B));
  }
  p1 = RoundHalfUp(P1, 2);
  p2 = RoundHalfUp(P2, 2);
  // 3·X1 of a rounded X1 can exceed the base by a millimetre; the contact is never wider than it.
  Bx = std::min(RoundHalfUp(contact, 3), B);

  // Ground reaction: p ≤ qa, margin qa / p; an edge without reaction (the far end of a triangle)
  // passes with 99.99.
  if (onBase) {
    HanteiP1 = p1 <= Pa;
    YudoP1 = HasReaction(p1) ? RoundHalfUp(checked::Div(Pa, p1), 2) : kNoDemand;
    HanteiP2 = p2 <= Pa;
    YudoP2 = HasReaction(p2) ? RoundHalfUp(checked::Div(Pa, p2), 2) : kNoDemand;
  }

  // Sliding: Fk = (c·Bx + V·μ + Pp/2) / |H|.
  const double resistance = C * Bx + V * Myu + 0.5 * Pp;
  Fk = HasHorizontalForce() ? checked::Div(resistance, std::fabs(H)) : kNoDemand;
  Fk = RoundHalfUp(Fk, 2);
  HanteiFk = Fk >= Fak;
  YudoFk = RoundHalfUp(checked::Div(Fk, Fak), 2);

  // Eccentricity: Ft = Ea / e with the signed e, so a resultant on the heel side of the middle
  // passes; a resultant off the base fails whatever its side.
  if (onBase) {
    const double ratio = HasEccentricity() ? checked::Div(Ea, E) : kNoDemand;
    Ft = RoundHalfUp(ratio, 2);
    // Ft ≥ Fat, judged as e ≤ (B/n) / Fat with B/n to the 3 decimals e is kept and printed with,
    // not on Ft: Ft at 2 decimals reads 1.00 up to 0.5 % beyond B/n, and B/n itself in binary
    // (1.65 / 6 = 0.27499999999999997) would fail an e of exactly 0.275 on noise.
    HanteiFt = !HasEccentricity() || E <= checked::Div(RoundHalfUp(Ea, 3), Fat);
    YudoFt = RoundHalfUp(checked::Div(Ft, Fat), 2);
  }
}

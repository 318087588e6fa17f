// Shear-key check. The ground reaction along the base is linear over the contact: from the toe
// (trapezoid, or a triangle peaking at the toe) or ending at the heel (a triangle peaking there).
// In front of the key the wall slides on the ground itself (tanφ, c), behind its front face on the
// base (μ). Frame: x from the toe; reactions upward, kN/m².
#include "design/shear_key.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/angles.h"
#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/step_failure.h"
#include "core/tolerance.h"
#include "design/calculation_results.h"
#include "design/stability_case.h"

namespace {

using basToolsStd::RoundHalfUp;

// A safety factor within this of the required one still passes.
constexpr double kFactorTolerance = 0.001;
// The safety factor when there is no force to resist.
constexpr double kNoDemand = 99.99;

}  // namespace

void CTokki::SetSpec(long spec) {
  if (spec == 0 || spec == 1) Spec = spec;
}

void CTokki::SetHo(double ho) {
  if (ho > 0) Ho = ho;
}

bool CTokki::HasForceToResist() const { return Ho > kPresenceTolerance; }

void CTokki::ClearResults() {
  Error = 0;
  L1 = L2 = Q3 = Q4 = Hk = Fk = YudoFk = Ht = Mt = 0;
  HanteiFk = false;
  Stress.ClearResults();  // its allowables, set by the caller, stay
}

void CTokki::Calc() {
  ClearResults();  // a run never shows the previous run's numbers
  try {
    Compute();
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

void CTokki::Compute() {
  const double tanFai = checked::Tan(ToRad(Fai));
  const double keyBackX = X + B;  // x of the key's back face

  // The reaction where the contact in front of the key begins, and the resultants of the reaction
  // in front of the key (over L1), behind its front face (over L2) and under its own width.
  double qFrontStart = Q1;
  double keyReaction = 0;
  // A contact from the toe: q(x) = Q1 + (Q2 − Q1)/Bd·x, stored rounded.
  const auto qFromToe = [&](double x) {
    return RoundHalfUp(Q1 + checked::Div(Q2 - Q1, Bd) * x, 2);
  };

  const bool trapezoid = Q1 > kPresenceTolerance && Q2 > kPresenceTolerance;
  const bool heelTriangle = Q1 <= kPresenceTolerance && Q2 >= kPresenceTolerance;
  if (heelTriangle) {
    // Triangle peaking at the heel: no contact from the toe to x0 = BaseWidth − Bd, then
    // q(x) = Q2·(x − x0)/Bd up to the heel. L1 is the contact in front of the key.
    const double x0 = std::max(0.0, BaseWidth - Bd);
    const auto q = [&](double x) {
      return x <= x0 ? 0.0 : RoundHalfUp(checked::Div(Q2 * (x - x0), Bd), 2);
    };
    qFrontStart = 0;
    L1 = std::max(0.0, X - x0);
    L2 = Bd - L1;
    Q3 = q(X);
    Q4 = q(keyBackX);
    // Under the key the reaction rises from 0 at x0 when the contact begins beneath it.
    keyReaction = (Q3 + Q4) * 0.5 * std::max(0.0, keyBackX - std::max(X, x0));
  } else if (!trapezoid && Bd <= X) {
    // Toe triangle (or no reaction) ending in front of the key or at its front face: nothing
    // under or behind it. A wall without contact (Bd 0) with its key at the toe lands here too.
    L1 = Bd;
    L2 = 0;
    Q3 = 0;
    Q4 = 0;
  } else if (!trapezoid && keyBackX > Bd) {
    // Toe triangle ending under the key: the reaction falls from Q3 to 0 over L2.
    L1 = X;
    L2 = Bd - L1;
    Q3 = qFromToe(L1);
    Q4 = 0;
    keyReaction = 0.5 * Q3 * L2;
  } else {
    // Trapezoid over the whole base, or a toe triangle reaching behind the key.
    L1 = X;
    L2 = Bd - L1;
    Q3 = qFromToe(L1);
    Q4 = qFromToe(L1 + B);
    keyReaction = (Q3 + Q4) * 0.5 * B;
  }
  const double frontReaction = (qFrontStart + Q3) * 0.5 * L1;
  const double backReaction = (Q2 + Q3) * 0.5 * L2;

  // Hk = R_front·tanφ + R_back·μ + c·L1.
  Hk = RoundHalfUp(checked::Finite(frontReaction * tanFai + backReaction * Myu + C * L1), 2);
  const bool demand = HasForceToResist();
  Fk = demand ? RoundHalfUp(checked::Div(Hk, Ho), 2) : kNoDemand;
  HanteiFk = std::fabs(Fk - Fka) < kFactorTolerance || Fk > Fka;
  YudoFk = RoundHalfUp(checked::Div(Fk, Fka), 2);

  // Force on the key at full resistance: t = c·L1 + R_front·(tanφ − μ) + f, with the base
  // friction f behind the key front (Spec 0) or under the key alone (Spec 1).
  const double friction = Spec == 0 ? backReaction * Myu : keyReaction * Myu;
  const double t = checked::Finite(C * L1 + frontReaction * (tanFai - Myu) + friction);
  // Ht = t / Fk scales t to the share of the resistance that Ho takes up. A key with (almost) no
  // resistance, Fk 0.00, has already failed; it then carries t, all it can take before sliding.
  if (!demand) {
    Ht = 0;
  } else if (Fk > 0) {
    Ht = RoundHalfUp(checked::Div(t, Fk), 2);
  } else {
    Ht = RoundHalfUp(t, 2);
  }
  Mt = RoundHalfUp(Ht * H / 2, 2);

  // Root section: the key width is the depth of the section, on a 1000 mm strip.
  Stress.N = 0;
  Stress.M = std::fabs(Mt);
  Stress.S = Ht;
  Stress.H = B * 1000;
  Stress.B = 1000;
  Stress.Calc();
  checked::Succeeded(Stress.Error);  // a section that cannot be checked leaves no result
}

namespace basCalcMain {

bool CalcShearKeys(const InputDesign& design, CalculationResults& results, std::string& reason) {
  std::string what = "突起の照査";
  return RunStep(what, reason, [&] {
    const CInpTokki& tokki = design.Tokki;
    if (!HasShearKey(tokki)) return;
    results.gTokki = {};  // a failed step leaves nothing of an earlier run to be read
    const long caseCount =
        std::min(results.gAnteiCount, static_cast<long>(results.gAntei.size()) - 1);
    for (long n = 1; n <= caseCount; ++n) {
      what = "突起の照査";
      const clsAntei& stabilityCase = *checked::Present(results.gAntei[n]);
      what = "突起の照査（" + stabilityCase.Title + "）";
      auto key = std::make_shared<CTokki>();
      results.gTokki[n] = key;
      key->SetSpec(1);
      key->SetHo(stabilityCase.H);
      key->X = tokki.X;
      key->B = tokki.B;
      key->H = tokki.H;
      key->Fai = tokki.Fai;
      key->C = tokki.C;
      key->Myu = tokki.Myu;
      key->Q1 = stabilityCase.p1;
      key->Q2 = stabilityCase.p2;
      key->Bd = stabilityCase.Bx;
      key->BaseWidth = stabilityCase.B;
      key->Fka = stabilityCase.Fak;
      SetAllowables(key->Stress, design.Zairyo, stabilityCase.Stat);
      // Without a resultant on the base there is no ground reaction for the key to resist with:
      // its check cannot be made and stays failed (results 0, verdicts false).
      if (stabilityCase.Support() != CaseSupport::OnBase) continue;
      key->Calc();
      checked::Succeeded(key->Error);
    }
  });
}

}  // namespace basCalcMain

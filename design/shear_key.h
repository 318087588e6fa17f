// Shear key (突起) under the base: the sliding resistance of the wall with the key, its safety
// factor, the force and moment the key carries at its root, and the stress check of that root.
// Frame: x from the toe along the base; lengths m, forces kN per metre of wall, moments kN·m,
// ground reactions kN/m² (upward). Stored rounded: the reactions under the key faces, Hk, Fk, the
// margin, Ht and Mt to 2 decimals; L1 and L2 unrounded.
#pragma once

#include <string>

#include "design/section_stress.h"

struct InputDesign;
struct CalculationResults;

class CTokki {
 public:
  int Error = 0;  // run-time error number of the last Calc, 0 = success

  // Inputs. Spec and Ho are set through SetSpec and SetHo, which keep their rules.
  long Spec = 0;         // base friction in the force on the key: 0 the whole contact behind the
                         // key front, 1 under the key's own width only
  double Ho = 0;         // horizontal force to resist (ΣH of the case), kN; never negative
  double X = 0;          // distance of the key's front face from the toe, m
  double B = 1000;       // key width in the direction of sliding, m
  double H = 500;        // key height below the base, m
  double Fai = 0;        // friction angle of the ground under the base, degrees
  double C = 0;          // cohesion of that ground, kN/m²
  double Myu = 0;        // friction coefficient between base and ground
  double Q1 = 0;         // ground reaction at the toe edge, kN/m²
  double Q2 = 0;         // ground reaction at the heel edge, kN/m²
  double Bd = 0;         // contact width, m: from the toe, or from the heel when the reaction
                         // peaks there (Q1 ≤ 0.001, Q2 ≥ 0.001)
  double BaseWidth = 0;  // width of the whole base, m; places a contact that ends at the heel
  double Fka = 0;        // required safety factor against sliding

  // Results of Calc; all 0 / false until it runs and after it fails.
  double L1 = 0;          // contact in front of the key (toe side of its front face), m
  double L2 = 0;          // contact behind the key's front face, m
  double Q3 = 0;          // ground reaction under the key's front face, kN/m²
  double Q4 = 0;          // ground reaction under the key's back face, kN/m²
  double Hk = 0;          // sliding resistance with the key, kN
  double Fk = 0;          // safety factor Hk / Ho; 99.99 without a force to resist
  bool HanteiFk = false;  // Fk ≥ Fka
  double YudoFk = 0;      // margin Fk / Fka
  double Ht = 0;          // horizontal force carried by the key, kN
  double Mt = 0;          // bending moment at the root of the key, kN·m
  CStress Stress;         // root section of the key; the caller sets its three allowables

  // Spec 0 or 1; any other value leaves Spec as it is.
  void SetSpec(long spec);
  // A force ≤ 0 (nothing pushes the wall toward the front) leaves Ho as it is.
  void SetHo(double ho);

  // Computes every result and the root section check. A failed section check (a key of no width)
  // ends with the section's error number in Error.
  void Calc();

  // Whether there is a horizontal force to resist: Ho above 0.001. Without one Fk is 99.99 by
  // convention and the key carries nothing (Ht = Mt = 0).
  bool HasForceToResist() const;

 private:
  void ClearResults();
  void Compute();
};

namespace basCalcMain {

// One shear-key check per stability case into results.gTokki[1 … gAnteiCount], when the design has
// a key (HasShearKey; gTokki is emptied first); without a key gTokki is not touched. A case whose
// resultant is not on the base (clsAntei::Support) has no ground reaction to resist with: its key
// keeps its inputs and no results, every verdict false. False, with reason (which case and why),
// at the first check that fails or object that is missing.
bool CalcShearKeys(const InputDesign& design, CalculationResults& results, std::string& reason);

}  // namespace basCalcMain

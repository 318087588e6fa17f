// One stability case: the load rows of one load state with one buoyancy option, summed and
// checked for eccentricity (転倒), sliding (滑動) and ground reaction (地盤反力度).
// Forces kN per metre of wall, V positive downward (a row's V may be negative and keeps its sign),
// H positive toward the front, moments kN·m about the toe, x from the toe, pressures kN/m².
// Stored rounded: X1, X2, E and the contact width to 3 decimals, reactions, factors and margins to
// 2; the sums of the rows are not rounded.
#pragma once

#include <string>

#include "core/collection.h"

// One load row; holds the values it was given, unrounded.
struct clsAnteiKajyu {
  std::string Title;  // load-row title
  double V = 0;       // vertical force, kN, downward positive
  double H = 0;       // horizontal force, kN, positive toward the front
  double Mx = 0;      // moment of V about the toe, kN·m (resisting)
  double My = 0;      // moment of H about the toe, kN·m (overturning)

  static clsAnteiKajyu Make(std::string title, double V, double H, double Mx, double My);
};

using colAnteiKajyu = Collection<clsAnteiKajyu>;

// How far the checks of a stability case can be made, the one rule every reader of a case asks
// (its chapter, the member chapters, the summary and the margin charts):
//   OnBase   the resultant bears on the base: every check.
//   OffBase  the resultant lies on or beyond an edge of the base: the sliding and the eccentricity
//            (which fails); there is no ground reaction, so neither the bearing check nor the
//            members the reaction loads (shear key, toe slab) can be checked, and they fail.
//   NoLoad   nothing bears on the ground (ΣV not above 0.001): no check can be made; all fail.
enum class CaseSupport { OnBase, OffBase, NoLoad };

class clsAntei {
 public:
  int Error = 0;  // run-time error number of the last CalcAntei, 0 = success

  // Inputs, set by the case assembly before CalcAntei.
  long Stat = 1;        // load state: 1 常時, 2 地震時
  long StatU = 1;       // buoyancy: 1 ignored, 2 considered
  std::string Title;    // case title
  double B = 0;         // base width, m
  colAnteiKajyu Kajyu;  // the case's load rows, owned by the case
  double Myu = 0.6;     // friction coefficient between base and ground
  double C = 0;         // adhesion between base and ground, kN/m²
  double Pp = 0;        // passive resistance of the front soil, kN; 0 when not considered
  double Ea = 0;        // allowable eccentricity B/n, m
  double Fak = 1;       // required safety factor against sliding
  double Fat = 1;       // required ratio Ea / E of the eccentricity check
  double Pa = 0;        // allowable bearing capacity, kN/m²

  // Results of CalcAntei; all 0 / false until it runs and after it fails.
  double V = 0;           // ΣV of the rows, kN
  double H = 0;           // ΣH of the rows, kN
  double Mx = 0;          // ΣMx, resisting moment about the toe, kN·m
  double My = 0;          // ΣMy, overturning moment about the toe, kN·m
  bool HanteiFk = false;  // sliding passes
  double Fk = 0;          // safety factor against sliding
  double YudoFk = 0;      // margin Fk / Fak
  bool HanteiFt = false;  // eccentricity passes (e ≤ B/n)
  double Ft = 0;          // ratio Ea / E
  double YudoFt = 0;      // margin Ft / Fat
  bool HanteiP1 = false;  // ground reaction at the toe edge passes
  bool HanteiP2 = false;  // ground reaction at the heel edge passes
  double YudoP1 = 0;      // margin Pa / p1
  double YudoP2 = 0;      // margin Pa / p2
  double X1 = 0;          // distance of the resultant from the toe, m
  double X2 = 0;          // distance of the resultant from the heel, m
  double E = 0;           // signed eccentricity B/2 − X1, m; positive on the toe side
  long Keijyo = 0;        // reaction: 0 trapezoid or none, 1 toe triangle, 2 heel triangle
  double p1 = 0;          // ground reaction at the toe edge, kN/m²
  double p2 = 0;          // ground reaction at the heel edge, kN/m²
  double Bx = 0;          // width of base in contact with the ground, m (never above B)

  // Sums the rows and makes the three checks. A case whose ΣV is not above 0.001 (uplift outweighs
  // the wall) or whose resultant lies on or beyond an edge of the base fails the checks that lose
  // their meaning, with margin 0; such a case is a result, not an error.
  void CalcAntei();

  // Whether the case loads the ground at all: ΣV above 0.001. A case that does not has no
  // resultant on the base, and every check of it fails.
  bool LoadsTheGround() const;
  // Whether the resultant bears on the base: it loads the ground and |e| < B/2. A case whose
  // resultant is off the base has no ground reaction (p1 = p2 = 0) and fails eccentricity and
  // bearing; its sliding factor still holds.
  bool ResultantOnBase() const;
  // The two above as one answer.
  CaseSupport Support() const;

  // Whether a check has a demand to be measured against. Without one it passes by a fixed value:
  // sliding with |ΣH| below 0.01 kN has Fk 99.99, an eccentricity below 0.001 m toward the toe
  // (or toward the heel) Ft 99.99, a ground reaction below 0.01 kN/m² the margin 99.99.
  bool HasHorizontalForce() const;
  bool HasEccentricity() const;
  static bool HasReaction(double p);

 private:
  void ClearResults();
  void Check();
};

// Stem (たて壁): the wall body above the footing, checked at its foot (the top of the footing,
// H1 above the base) for the normal state and, when the design is seismic, the seismic state.
// Stem frame: x horizontal from the stem's front face at the section, y up from the section;
// V positive downward, H positive toward the front; Mx is the moment of V about x = 0, My that of
// H about y = 0. kN, kN·m per metre of wall. Stored rounded: X and E to 3 decimals, Mo to 2; the
// sums of the rows are not rounded.
#pragma once

#include <string>

#include "design/section_stress.h"
#include "design/stability_case.h"

struct InputDesign;
struct CalculationResults;

class CTate {
 public:
  int Error = 0;  // run-time error number of the last Calc, 0 = success

  // Inputs.
  long Stat = 1;        // load state: 1 常時, 2 地震時
  std::string Title;    // case title: "常時" or "地震時"
  double B = 0;         // stem thickness at the section, m
  colAnteiKajyu Kajyu;  // load rows in the stem frame, filled by the caller

  // Results of Calc; all 0 until it runs and after it fails.
  double Vo = 0;   // ΣV, kN
  double Ho = 0;   // ΣH, kN
  double Mx = 0;   // ΣMx about the stem's front face, kN·m
  double My = 0;   // ΣMy about the section, kN·m
  double X = 0;    // resultant's distance from the stem's front face, m
  double E = 0;    // eccentricity B/2 − X, m, positive toward the front
  double Mo = 0;   // design moment Vo·E about the middle of the section, kN·m
  CStress Stress;  // the section; the caller sets its three allowables

  // Sums the rows, finds the resultant and checks the section. A section that cannot be checked
  // ends with its error number in Error.
  void Calc();

 private:
  void ClearResults();
  void Compute();
};

namespace basCalcMainTate {

// The whole stem design into results: stem weight, stem earth pressure (by the earth-pressure
// method), stem water pressure, then the case "常時" and, when the design is seismic
// (HasSeismicCases), "地震時". Every stem array is emptied first. False, with reason (which step
// and why), at the first failure.
bool CalcTate(const InputDesign& design, CalculationResults& results, std::string& reason);

// results.gTateWc: the stem body alone (no footing, water or soil), measured from its front face.
bool CalcStemWeight(const InputDesign& design, CalculationResults& results, std::string& reason);

// results.gTateRWp[1..2]: residual water pressure on the stem, cut at the top of the footing.
bool CalcStemWaterPressure(const InputDesign& design, CalculationResults& results,
                           std::string& reason);

// Appends one stem case of the load state to results.gTate and calculates it.
bool CalcStemCase(const InputDesign& design, CalculationResults& results, const std::string& title,
                  long state, std::string& reason);

}  // namespace basCalcMainTate

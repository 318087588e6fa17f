// Allowable bearing capacity from the ground's strength parameters: the bearing-capacity factors
// Nc, Nγ, Nq read from tables by the friction angle (interpolated in the common logarithm), and
// the normal and seismic allowable values of the foundation. Units kN, m, degrees; factors to 1
// decimal, allowable values to whole kN/m2.
#pragma once

#include <string>

struct InputDesign;
struct CalculationResults;

class CNcNrNq {  // bearing-capacity factors of one friction angle
 public:
  int Error = 0;   // run-time error number of the last Calc, 0 = success
  double Fai = 0;  // input: friction angle φ of the bearing ground, degrees
  double Nc = 0;   // result: factor Nc
  double Nr = 0;   // result: factor Nγ
  double Nq = 0;   // result: factor Nq
  void Calc();

 private:
  double GetNc() const;
  double GetNr() const;
  double GetNq() const;
};

class CQa {  // allowable bearing capacity by formula
 public:
  int Error = 0;       // run-time error number of the last Calc, 0 = success
  double B = 0;        // input: width of the foundation, m
  double C = 0;        // input: cohesion of the bearing ground, kN/m2
  double G1 = 0;       // input: unit weight γ1 of the ground below the foundation, kN/m3
  double G2 = 0;       // input: unit weight γ2 of the ground above the foundation level, kN/m3
  double Df = 0;       // input: embedment depth, m
  double Nc = 0;       // input: factor Nc
  double Nr = 0;       // input: factor Nγ
  double Nq = 0;       // input: factor Nq
  double Alpha = 1.0;  // result: shape factor α
  double Beta = 0.5;   // result: shape factor β
  double Qa = 0;       // result: allowable bearing capacity, normal, kN/m2 (whole number)
  double Qae = 0;      // result: allowable bearing capacity, seismic, kN/m2 (whole number)
  void Calc();

 private:
  void ClearResults();
};

namespace basCalcMain {

// CInpQa.Siji 1: the allowable bearing capacity is the one entered, not computed.
inline constexpr long kBearingEntered = 1;

// Fills results.gQa when the bearing capacity is to be computed (CInpQa.Siji ≠ 1), from the ground
// parameters of design.Qa and the base width B1 + B2 + B3 − B4; with Siji = 1 (the value every run
// uses) gQa is left empty. False, with reason, when a calculation fails.
bool CalcBearingCapacity(const InputDesign& design, CalculationResults& results,
                         std::string& reason);

}  // namespace basCalcMain

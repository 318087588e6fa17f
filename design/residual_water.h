// Residual water pressure on the back of the wall: where the back water level stands above the
// front one, the head difference DH acts as a triangle growing from 0 at the back level to
// Pw = DH·γw at the front level, and as the constant Pw below it, down to the bottom of the loaded
// height ELDL (the base for the stability check, the stem base for the stem). Elevations m above
// the base; DH and Pw to 2 decimals; force and moment as the distributed-load resultant rounds
// them (per metre of wall, moment about ELDL).
#pragma once

#include <string>

#include "core/pressure.h"

struct InputDesign;
struct CalculationResults;

class clsRWp {  // residual water pressure
 public:
  int Error = 0;         // run-time error number of the last Calc, 0 = success
  double ELLWL = 0;      // input: front water level, m
  double ELRWL = 0;      // input: back (residual) water level, m
  double Gw = 10.1;      // input: unit weight of water, kN/m3
  double ELGL = 0;       // input: top of the loaded height (top of the wall), m
  double ELDL = 0;       // input: bottom of the loaded height; reference of the moment, m
  double DH = 0;         // result: head difference ELRWL − ELLWL, m
  double Pw = 0;         // result: largest intensity |DH|·Gw, kN/m2
  clsPressure Pressure;  // result: the distribution and its resultant p, M, y, ELY about ELDL
  void Calc();

  // Whether the head difference applies water pressure (ResidualWaterActs). Otherwise Pressure
  // holds no part, whatever Pw says.
  bool AppliesPressure() const;

 private:
  void ClearResults();
};

namespace basCalcMain {

// Replaces results.gRWp(1) and gRWp(2) by the residual water pressure of the normal and seismic
// water levels on the whole height H1 + H2, moment about the base. False, with reason, when a
// calculation fails.
bool CalcResidualWaterPressure(const InputDesign& design, CalculationResults& results,
                               std::string& reason);

}  // namespace basCalcMain

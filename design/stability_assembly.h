// Assembly of the stability cases of a run: each case gets its criteria from the design
// conditions, its load rows in the standard order (wall body, front soil, earth pressure, residual
// water, buoyancy, then the other loads in input order) from the results of the earlier steps,
// and is checked. Frame: x from the toe, V positive downward, H positive toward the front, moments
// about the toe; kN, kN·m per metre of wall. Only the two moments of an other load are formed
// here (2 decimals); every other value enters its row as the step that made it stored it.
#pragma once

#include <memory>
#include <string>

#include "design/stability_case.h"

class clsInpSonota;
class CInpSonota;
struct InputDesign;
struct CalculationResults;

namespace basCalcMain {

// The results of the earlier steps that a stability case of one load state reads.
struct StabilityCaseLoads {
  double WallWeight = 0;   // wall body per metre ("単位幅当り" Weight of gWc), kN
  double WallMx = 0;       // its moment about the toe, kN·m
  double WallHe = 0;       // seismic inertia force of the wall body, kN (seismic state only)
  double WallMHe = 0;      // its moment about the base, kN·m
  double SoilWeight = 0;   // front soil per metre ("単位幅当り" Weight of gWsf), kN
  double SoilMx = 0;       // its moment about the toe, kN·m
  double SpPv = 0;         // earth pressure, vertical component (negative = upward), kN
  double SpPh = 0;         // earth pressure, horizontal component, kN
  double SpMx = 0;         // moment of SpPv about the toe, kN·m
  double SpMy = 0;         // moment of SpPh about the base, kN·m
  bool WaterActs = false;  // the residual water acts (ResidualWaterActs): the case has a water row
  double WaterP = 0;       // residual water force, kN
  double WaterM = 0;       // its moment about the base, kN·m
  double UpP = 0;          // net water force on the base, kN, positive upward
  double UpM = 0;          // its moment about the toe, kN·m
  double PassivePh = 0;    // horizontal passive resistance of the front soil, kN
  double Qa = 0;           // allowable bearing capacity of the state, kN/m²
};

// The fixed load-row titles of the stability and stem cases, twelve display columns each (two per
// full-width character).
inline constexpr char kWallTitle[] = "  躯体自重  ";
inline constexpr char kSoilTitle[] = "  土砂自重  ";
inline constexpr char kEarthPressureTitle[] = "  土    圧  ";
inline constexpr char kWaterTitle[] = "　水    圧　";
inline constexpr char kBuoyancyTitle[] = "　浮　　力　";

// The field an other load's name is centred in: twelve display columns.
inline constexpr char kLoadTitleField[] = "&          &";

// An other load applies to the normal state when its Tekiyou is 0 or 2, to the seismic state when
// it is 1 or 2.
bool OtherLoadApplies(const clsInpSonota& load, long state);

// Appends one row per other load that applies to the state, in input order: title centred in
// kLoadTitleField, V = Pv, H = Ph, and the moments about the origin (x0, y0) of the rows' frame,
// Mx = Pv·(X − x0) and My = Ph·(y − y0) to 2 decimals: (0, 0) for the stability cases (the toe
// and the base), (B1, H1) for the stem (its front face and its section). A load in front of or
// below the origin keeps its negative arm.
void AddOtherLoadRows(colAnteiKajyu& rows, const CInpSonota& sonota, long state, double x0,
                      double y0);

// A new, checked case: criteria from the design's conditions, rows from loads and the design's
// other loads. buoyancy 0 ignores the buoyancy, 1 considers it. Throws RunTimeError when a
// criterion cannot be formed (a divisor n of 0); the case's own check stores its errors in its
// Error.
std::shared_ptr<clsAntei> MakeStabilityCase(const InputDesign& design, const std::string& title,
                                            long state, long buoyancy,
                                            const StabilityCaseLoads& loads);

// The loads of a state from the results of the earlier steps: gWc, gWsf (when front soil is
// weighed), the earth-pressure distribution the method selects (gSpAnt for the trial wedge,
// gSpTryXInp for the ten slices, gSpInp for a user distribution), gRWp, gUpPressure, gSpCoulomb
// (when the passive resistance counts) and the allowable bearing capacity (entered, or gQa when
// computed). Throws RunTimeError kErrObjectMissing when a result it needs is missing.
StabilityCaseLoads ReadStabilityCaseLoads(const InputDesign& design,
                                          const CalculationResults& results, long state);

// Appends a new, checked case to results.gAntei at gAnteiCount + 1. False, with reason naming the
// case, when a result it needs is missing, a criterion cannot be formed, the four positions are
// taken, or the case's check failed with a run-time error.
bool AddStabilityCase(const InputDesign& design, CalculationResults& results,
                      const std::string& title, long state, long buoyancy, std::string& reason);

}  // namespace basCalcMain

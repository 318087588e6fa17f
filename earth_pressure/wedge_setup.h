// Setting up the trial-wedge solvers from the input of one design: the values the trial-wedge and
// ten-slice drivers derive from the input objects before a search (seismic coefficient, wall
// friction, back water and surcharges per LoadState; back-face and surface angles, heel point, cut
// face and embankment shape in the solver's codes), and the soil layers that carry the governing
// thrust as a layered distribution. Angles degrees (derived ones rounded to 2 decimals), lengths m,
// heights up from the base; x from the toe (stability) or from x = B1, the front of the stem
// (stem).
#pragma once

#include <array>
#include <vector>

#include "core/input_model.h"
#include "earth_pressure/trial_wedge_geometry.h"

class CSpTry;

namespace wedge_setup {

// The part of the wall a calculation, a figure or a report chapter works on: the whole wall down
// to the base (the stability chapter 安定計算, x from the toe), or the stem down to its base (the
// stem chapter たて壁の設計, x from the front of the stem).
enum class Frame { Stability, Stem };

// The solver inputs that differ between the two LoadStates.
struct StateInputs {
  double KH = 0;     // horizontal seismic coefficient kh
  double Delta = 0;  // wall friction angle δ, degrees
  double Hw = 0;     // back water level above the base, cut to the wall top H
  double Xq = 0;     // start of the surcharge Q1 from the wall top (level and constant slope)
  double Q1 = 0;     // surcharge beyond Xq, or on the berm of a trapezoid, kN/m2
  double Q2 = 0;     // surcharge on the slope of a trapezoid, kN/m2
  double Q3 = 0;     // surcharge beyond the slope of a trapezoid, kN/m2
};

// Every input the drivers write on a CSpTry, named as its members. The shape members hold the
// solver's defaults where the embankment code writes none of them.
struct SolverInputs {
  std::array<StateInputs, 3> State;  // [1] normal, [2] seismic; [0] unused
  double Xp = 0;                     // x of the heel point (the back face at the heel level)
  double YP = 0;                     // heel level: 0 (stability) or H1 (stem)
  double H = 0;                      // wall top, H1 + H2
  double Jei = 0;                    // back-face angle α, degrees, not positive for B4 >= 0
  double Gs = 0;  // backfill unit weights, friction angle and cohesion as entered
  double Gsd = 0;
  double Gsat = 0;
  double Gw = 0;
  double C = 0;
  double Fai = 0;
  // The solver's surface code: level, constant slope, or a trapezoid with or without a berm.
  long Morido = kSurfaceLevel;
  double Beta = 0;  // surface angle of the constant slope, degrees
  double Ho = 0;    // trapezoid: slope height, berm width B1, slope width B2
  double B1 = 0;
  double B2 = 0;
  bool IsKirido = false;
  double KX = 9999;    // cut face from the back-face line, both at the base level
  double KTheta = 45;  // cut-face angle, degrees
  double KFai = 35;    // friction angle on the cut face, degrees
  long Bunpu = 1;      // 1 coefficient from the soil weight only, 2 with the surcharge Q1
  double t = 0;        // H1·tan α, unrounded: the back face's set-back over the footing height
};

// The solver inputs of both LoadStates from a design. Throws RunTimeError: kErrDivisionByZero for
// H2 = 0 (no back-face angle), kErrInvalidCall for a constant-slope embankment whose gradient N is
// not positive, and the checked:: errors of a non-finite input.
SolverInputs Derive(const InputDesign& design, Frame frame);

// Writes the inputs of LoadState `state` on a solver, every member the drivers set, the solver's
// wall-friction rule always 1 (the angle Delta as given). Changes nothing else; does not run it.
void Apply(const SolverInputs& in, int state, CSpTry& solver);

// One layer of the trial-wedge distribution.
struct SoilLayer {
  double EU = 0;  // top elevation
  double H = 0;   // thickness
  double Gs = 0;  // unit weight for the vertical stress: wet above the back water, submerged below
};

// The layers from the wall top down to the heel: dry above the back water level hw and submerged
// below it when the water stands above the heel. A layer no thicker than kPresenceTolerance is left
// out; the layer below then starts that much lower all the same.
std::vector<SoilLayer> SoilLayers(double top, double heel, double hw, double gs, double gsd);

}  // namespace wedge_setup

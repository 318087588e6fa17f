// The ten-slice earth-pressure distribution: the slice record of one level and the arithmetic that
// turns the governing thrusts at eleven levels into ten uniform slice intensities. Heights m above
// the base; forces kN/m; intensities kN/m2; angles degrees. Levels are stored rounded to 3
// decimals, horizontal thrusts and intensities to 2; slice heights are differences of rounded
// levels and stay unrounded.
#pragma once

#include <array>

#include "core/collection.h"

// One level of the distribution. The first record of a LoadState is the wall top (y = the top,
// everything else 0); the next ten are the slices from the top down.
class clsSpTryXPhi {
 public:
  double y = 0;         // m: bottom of the slice (the heel of its run); the wall top in record 1
  double H = 0;         // m: height of the slice, y of the record above minus this y
  double Omega = 0;     // degrees: slip angle of the governing trial of the run
  double W = 0;         // kN/m: soil and surcharge weight of that trial's wedge
  double U = 0;         // kN/m: water uplift of that trial
  double CL = 0;        // kN/m: cohesion force on that trial's slip plane
  double Pa = 0;        // kN/m: governing thrust on the back face from the top down to y
  double Pah = 0;       // kN/m: horizontal component of Pa, 2 decimals
  double DeltaPah = 0;  // kN/m: Pah minus Pah of the record above: the force the slice carries
  double phi = 0;       // kN/m2: uniform horizontal intensity of the slice, DeltaPah / H
  double Delta = 0;     // degrees: wall friction of the governing trial, in Pah
};
using colSpTryXPhi = Collection<clsSpTryXPhi>;

namespace ten_slice {

inline constexpr int kSlices = 10;
// A slice must be higher than this to carry an intensity (a length counts as present above it).
inline constexpr double kMinSliceHeight = 0.001;

// The eleven levels from top down to bottom: [0] = top, [k] = R(top − (top − bottom)/10·k, 3),
// formed in that order of operations so that the levels are the ones the report prints.
std::array<double, kSlices + 1> Levels(double top, double bottom);

// Horizontal component of a governing thrust Pa inclined at δ + α: R(Pa·cos(δ + α), 2).
double HorizontalThrust(double Pa, double deltaDeg, double jeiDeg);

// Uniform intensity of a slice h high that carries deltaPah: R(deltaPah / h, 2). A slice no higher
// than kMinSliceHeight fails with kErrDivisionByZero: it has no height to spread a force over.
double SliceIntensity(double deltaPah, double h);

}  // namespace ten_slice

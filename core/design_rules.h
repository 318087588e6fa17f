// The rules that decide which parts of a design are calculated, and so which results exist to be
// reported: the earth-pressure method, the seismic cases and the toe slab. Every step and every
// reader decides by these functions, never by its own test of the inputs.
#pragma once

#include "core/input_model.h"

// The earth-pressure method of a design, for the wall and the stem alike.
enum class EarthPressureMethod {
  TrialWedge,        // Method 1, Bunpu 1 or 2: gSpTry, gSpAnt
  TenSlices,         // Method 1, Bunpu above 2: gSpTry, gSpTryXPhi, gSpTryXInp
  UserDistribution,  // any other Method: gSpInp (from CInpSp)
};

// SpMethodDispatch: Method 1 with Bunpu not above 2 is the trial wedge, Method 1 with a larger
// Bunpu the ten slices, any other Method the user distribution.
EarthPressureMethod SpMethodDispatch(const CInpSpMethod& method);

// Seismic stability cases and the seismic stem case exist only for kH above the presence
// tolerance (kH 0.001 is not seismic).
bool HasSeismicCases(const CInpJyoken& jyoken);

// HasToeSlab: the toe slab is designed only when H1 and B1 are both above the presence tolerance.
bool HasToeSlab(const CInpKeijyo& keijyo);

// The form in which a trial-wedge thrust is worked and shown: a search whose seismic angle
// θ = atan(kh) reaches 0.001 degree balances We = (W − U)/cos θ at θ (the seismic form); below
// that it balances W − U (the normal form), also in a seismic state whose search reused the
// normal one (kh 0).
bool WedgeSearchIsSeismic(double searchKh);

// The ten-slice report shows the seismic state only for kH of at least 0.01 (compared exactly): a
// kH above 0.001 and below 0.01 makes seismic stability cases but no seismic slice table.
bool TenSliceReportShowsSeismic(const CInpJyoken& jyoken);

// A resultant has a point of action (a lever arm) only when its force is beyond the presence
// tolerance; a smaller force, parts that cancel included, is placed nowhere.
bool ResultantHasLeverArm(double force);

// The rules that decide which parts of a design are calculated, and so which results exist to be
// reported: the earth-pressure method, the seismic cases, the toe slab, the shear key and the
// stem. Every step and every reader decides by these functions, never by its own test of the
// inputs.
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

// The shear-key check is calculated for any IsTokki other than 0, but reported (its chapter, its
// summary section and its chart) only for IsTokki 1.
bool ShearKeyIsReported(const CInpTokki& tokki);

// The stem is always calculated, but its checks are reported apart from the wall (summary section,
// results tab, print-menu chapter) only when a footing lies below it: H1 above the presence
// tolerance.
bool StemChecksAreReported(const CInpKeijyo& keijyo);

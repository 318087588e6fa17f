// The rules that decide which parts of a design are calculated, and so which results exist to be
// reported: the earth-pressure method and what it takes from the input, the seismic cases, the
// passive resistance of the front soil, the shear key and the toe slab. Every step and every reader
// decides by these functions, never by its own test of the inputs.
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

// The trial wedge with Bunpu 1 takes its earth-pressure coefficient from the soil weight alone;
// with any other Bunpu, and in the ten slices, the surcharge enters the coefficient too.
bool CoefficientIncludesSurcharge(const CInpSpMethod& method);

// Pe 1 with a trial-wedge method (the trial wedge or the ten slices): the seismic earth pressure
// is the normal one without surcharge (kh 0, the normal δ and back water level). The user
// distribution has a seismic distribution of its own and ignores Pe.
bool SeismicEarthPressureAsNormal(const CInpSpMethod& method);

// The cut slope (KiridoSW not 0) shapes the trial wedges; the user distribution ignores it.
bool CutSlopeConsidered(const CInpSpMethod& method);

// Seismic stability cases and the seismic stem case exist only for kH above the presence
// tolerance (kH 0.001 is not seismic).
bool HasSeismicCases(const CInpJyoken& jyoken);

// The sliding checks count the passive resistance of the front soil for any IsPp but 1.
bool PassiveResistanceConsidered(const CInpJyoken& jyoken);

// The passive zone runs from D below the front ground surface down to the base: it has depth only
// when Hs − D is above the presence tolerance; otherwise no front soil resists.
bool PassiveZoneHasDepth(const CInpJyoken& jyoken, const CInpKeijyo& keijyo);

// A shear key is calculated and drawn for any IsTokki but 0.
bool HasShearKey(const CInpTokki& tokki);

// HasToeSlab: the toe slab is designed only when H1 and B1 are both above the presence tolerance.
bool HasToeSlab(const CInpKeijyo& keijyo);

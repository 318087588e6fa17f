// Every result of one calculation run of one design, as one value. The members keep the names the
// readers know (gAntei, gTokki, gTate, gMaeStress, …); arrays count from 1 as the program does
// (LoadState 1..2, stability case 1..4, element [0] unused) and hold read-only objects: test an
// element's presence with `if (results.gTokki[n])`, read it with `results.gAntei[n]->Keijyo`.
// A run fills what its design calls for (SpMethodDispatch, HasShearKey, HasToeSlab, gAnteiCount,
// gTateCount); every other element stays empty, and a failed run leaves the value equal to
// CalculationResults{}.
#pragma once

#include <memory>

#include "core/result_arrays.h"

class CQa;
class clsWc;
class clsWsf;
class clsRWp;
class clsAntei;
class CTokki;
class CTate;
class CStress;
class CSpTry;
class clsSpAnt;
class clsSpInp;
class clsSpTryXPhi;
class CCalcLd;
class clsPressure;
class CKh;
class CSpCoulomb;
template <class T>
class Collection;

struct CalculationResults {
  // Bearing capacity by formula; only for CInpQa.Siji ≠ 1, which a run never uses.
  std::shared_ptr<const CQa> gQa;
  // Weights of the wall body and of the front soil (the latter's tables empty without front soil).
  ByLoadState<clsWc> gWc;
  ByLoadState<clsWsf> gWsf;
  // Earth pressure on the back of the wall, down to the base, by the method: the trial wedge fills
  // gSpTry and gSpAnt, the ten slices gSpTry, gSpTryXPhi and gSpTryXInp, the user distribution
  // gSpInp.
  ByLoadState<CSpTry> gSpTry;
  ByLoadState<clsSpAnt> gSpAnt;
  ByLoadState<Collection<clsSpTryXPhi>> gSpTryXPhi;
  ByLoadState<clsSpInp> gSpTryXInp;
  ByLoadState<clsSpInp> gSpInp;
  // Residual water pressure, water loads along the base and their net upward resultant.
  ByLoadState<clsRWp> gRWp;
  ByLoadState<CCalcLd> gCalcLd;
  ByLoadState<clsPressure> gUpPressure;
  // Passive resistance of the front soil: its layers and the Mononobe-Okabe resultant.
  ByLoadState<CKh> gKh;
  ByLoadState<CSpCoulomb> gSpCoulomb;
  // Stability cases 1..gAnteiCount (at most 4) and, with a shear key, the key check of each.
  long gAnteiCount = 0;
  ByCase<clsAntei> gAntei;
  ByCase<CTokki> gTokki;
  // The stem: its weight, its earth pressure down to the stem base (arrays as for the wall), its
  // water pressure and its cases 1..gTateCount ("常時", and "地震時" when seismic).
  std::shared_ptr<const clsWc> gTateWc;
  ByLoadState<CSpTry> gTateSpTry;
  ByLoadState<clsSpAnt> gTateSpAnt;
  ByLoadState<Collection<clsSpTryXPhi>> gTateSpTryXPhi;
  ByLoadState<clsSpInp> gTateSpTryXInp;
  ByLoadState<clsSpInp> gTateSpInp;
  ByLoadState<clsRWp> gTateRWp;
  long gTateCount = 0;
  ByLoadState<CTate> gTate;
  // The toe slab of every stability case, when the design has one (HasToeSlab).
  ByCase<CCalcLd> gMaeCalcLd;
  ByCase<clsPressure> gMaePressure;
  ByCase<CStress> gMaeStress;

  bool operator==(const CalculationResults&) const = default;
};

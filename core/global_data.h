// The data the whole program shares: the current design (its input objects), the result arrays of
// the last calculation run, and the paths and state of the session. Arrays are indexed from 1 as
// the program counts (LoadState 1..2, stability case 1..4); element [0] is never used. Result
// classes are only named here: each layer that fills an array includes its class.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/input_model.h"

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

// By LoadState: [1] normal, [2] seismic.
template <class T>
using ByLoadState = std::array<std::shared_ptr<T>, 3>;
// By stability case number 1..4.
template <class T>
using ByCase = std::array<std::shared_ptr<T>, 5>;

// The nine input objects of one design, created with their defaults.
struct InputDesign {
  std::shared_ptr<CInpJyoken> Jyoken = std::make_shared<CInpJyoken>();
  std::shared_ptr<CInpQa> Qa = std::make_shared<CInpQa>();
  std::shared_ptr<CInpZairyo> Zairyo = std::make_shared<CInpZairyo>();
  std::shared_ptr<CInpKeijyo> Keijyo = std::make_shared<CInpKeijyo>();
  std::shared_ptr<CInpMorido> Morido = std::make_shared<CInpMorido>();
  std::shared_ptr<CInpTokki> Tokki = std::make_shared<CInpTokki>();
  std::shared_ptr<CInpSpMethod> SpMethod = std::make_shared<CInpSpMethod>();
  ByLoadState<CInpSp> Sp = {nullptr, std::make_shared<CInpSp>(), std::make_shared<CInpSp>()};
  std::shared_ptr<CInpSonota> Sonota = std::make_shared<CInpSonota>();
};

namespace incPublicDataAP {

// The current design; never empty once the program has started (basIO::CreateInputData).
extern std::shared_ptr<CInpJyoken> gInpJyoken;
extern std::shared_ptr<CInpQa> gInpQa;
extern std::shared_ptr<CInpZairyo> gInpZairyo;
extern std::shared_ptr<CInpKeijyo> gInpKeijyo;
extern std::shared_ptr<CInpMorido> gInpMorido;
extern std::shared_ptr<CInpTokki> gInpTokki;
extern std::shared_ptr<CInpSpMethod> gInpSpMethod;
extern ByLoadState<CInpSp> gInpSp;
extern std::shared_ptr<CInpSonota> gInpSonota;

// Results of the last calculation run; each is recreated by the procedure that fills it.
extern std::shared_ptr<CQa> gQa;
extern ByLoadState<clsWc> gWc;
extern ByLoadState<clsWsf> gWsf;
extern ByLoadState<CSpTry> gSpTry;
extern ByLoadState<clsSpAnt> gSpAnt;
extern ByLoadState<Collection<clsSpTryXPhi>> gSpTryXPhi;
extern ByLoadState<clsSpInp> gSpTryXInp;
extern ByLoadState<clsSpInp> gSpInp;
extern ByLoadState<clsRWp> gRWp;
extern ByLoadState<CCalcLd> gCalcLd;
extern ByLoadState<clsPressure> gUpPressure;
extern ByLoadState<CKh> gKh;
extern ByLoadState<CSpCoulomb> gSpCoulomb;
extern long gAnteiCount;  // stability cases in gAntei, 0..4
extern ByCase<clsAntei> gAntei;
extern ByCase<CTokki> gTokki;
extern std::shared_ptr<clsWc> gTateWc;
extern ByLoadState<CSpTry> gTateSpTry;
extern ByLoadState<clsSpAnt> gTateSpAnt;
extern ByLoadState<Collection<clsSpTryXPhi>> gTateSpTryXPhi;
extern ByLoadState<clsSpInp> gTateSpTryXInp;
extern ByLoadState<clsSpInp> gTateSpInp;
extern ByLoadState<clsRWp> gTateRWp;
extern long gTateCount;  // stem cases in gTate
extern ByLoadState<CTate> gTate;
extern ByCase<CCalcLd> gMaeCalcLd;
extern ByCase<clsPressure> gMaePressure;
extern ByCase<CStress> gMaeStress;

// The current design as one value, and its replacement in one step.
InputDesign CurrentDesign();
void MakeCurrent(const InputDesign& design);

}  // namespace incPublicDataAP

namespace incPublicDataStd {

// Bound of the print-file and figure-file lists of one report run (kept by the report writer's
// run state, which the window that starts the run owns).
inline constexpr int kMaxPrintFiles = 100;

extern std::string gUserDataFolder;  // per-user work folder, set at start-up
extern std::string gIniFile;         // settings file
extern std::string gFmtFile;         // report template file
extern std::string gInputFile;       // current input data file, "" while untitled
extern std::string gCombinedPrnFile;
extern bool gDataChanged;  // an input dialog stored data since start-up or the last save

}  // namespace incPublicDataStd

namespace basIO {

// Replaces the current design by a new default one; always true.
bool CreateInputData();

}  // namespace basIO

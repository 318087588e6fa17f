#include "core/global_data.h"

namespace incPublicDataAP {

std::shared_ptr<CInpJyoken> gInpJyoken;
std::shared_ptr<CInpQa> gInpQa;
std::shared_ptr<CInpZairyo> gInpZairyo;
std::shared_ptr<CInpKeijyo> gInpKeijyo;
std::shared_ptr<CInpMorido> gInpMorido;
std::shared_ptr<CInpTokki> gInpTokki;
std::shared_ptr<CInpSpMethod> gInpSpMethod;
ByLoadState<CInpSp> gInpSp;
std::shared_ptr<CInpSonota> gInpSonota;

std::shared_ptr<CQa> gQa;
ByLoadState<clsWc> gWc;
ByLoadState<clsWsf> gWsf;
ByLoadState<CSpTry> gSpTry;
ByLoadState<clsSpAnt> gSpAnt;
ByLoadState<Collection<clsSpTryXPhi>> gSpTryXPhi;
ByLoadState<clsSpInp> gSpTryXInp;
ByLoadState<clsSpInp> gSpInp;
ByLoadState<clsRWp> gRWp;
ByLoadState<CCalcLd> gCalcLd;
ByLoadState<clsPressure> gUpPressure;
ByLoadState<CKh> gKh;
ByLoadState<CSpCoulomb> gSpCoulomb;
long gAnteiCount = 0;
ByCase<clsAntei> gAntei;
ByCase<CTokki> gTokki;
std::shared_ptr<clsWc> gTateWc;
ByLoadState<CSpTry> gTateSpTry;
ByLoadState<clsSpAnt> gTateSpAnt;
ByLoadState<Collection<clsSpTryXPhi>> gTateSpTryXPhi;
ByLoadState<clsSpInp> gTateSpTryXInp;
ByLoadState<clsSpInp> gTateSpInp;
ByLoadState<clsRWp> gTateRWp;
long gTateCount = 0;
ByLoadState<CTate> gTate;
ByCase<CCalcLd> gMaeCalcLd;
ByCase<clsPressure> gMaePressure;
ByCase<CStress> gMaeStress;

InputDesign CurrentDesign() {
  InputDesign d;
  d.Jyoken = gInpJyoken;
  d.Qa = gInpQa;
  d.Zairyo = gInpZairyo;
  d.Keijyo = gInpKeijyo;
  d.Morido = gInpMorido;
  d.Tokki = gInpTokki;
  d.SpMethod = gInpSpMethod;
  d.Sp = gInpSp;
  d.Sonota = gInpSonota;
  return d;
}

void MakeCurrent(const InputDesign& design) {
  gInpJyoken = design.Jyoken;
  gInpQa = design.Qa;
  gInpZairyo = design.Zairyo;
  gInpKeijyo = design.Keijyo;
  gInpMorido = design.Morido;
  gInpTokki = design.Tokki;
  gInpSpMethod = design.SpMethod;
  gInpSp = design.Sp;
  gInpSonota = design.Sonota;
}

}  // namespace incPublicDataAP

namespace incPublicDataStd {

std::string gUserDataFolder;
std::string gIniFile;
std::string gFmtFile;
std::string gInputFile;
std::string gCombinedPrnFile;
bool gDataChanged = false;

}  // namespace incPublicDataStd

namespace basIO {

bool CreateInputData() {
  incPublicDataAP::MakeCurrent(InputDesign());
  return true;
}

}  // namespace basIO

#include "earth_pressure/seismic_layers.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"

namespace {
// Unit weight of water in the weight with buoyancy (Gs22Hi) and the apparent coefficients: a fixed
// 10 kN/m3, whatever Gw the water pressures use.
constexpr double kWaterUnitWeight = 10;

double R(double x, long n) { return basToolsStd::RoundHalfUp(x, n); }
}  // namespace

clsKhJiban clsKhJiban::Make(long No, double EU, double H, double Gs, double Gsat, double Gsd) {
  clsKhJiban j;
  j.No = No;
  j.EU = EU;
  j.EL = EU - H;
  j.H = H;
  j.Gs1 = Gs;
  j.Gs2 = Gsat;
  j.Gs3 = Gsd;
  return j;
}

void CKh::ClearResults() {
  GtHi = 0;
  for (const auto& j : Jiban) {
    j->Gs1Hi = 0;
    j->Gs2Hi = 0;
    j->Gs22Hi = 0;
    j->GHj = 0;
    j->GHj2 = 0;
    j->Gs3Hi = 0;
    j->HwU = 0;
    j->HwL = 0;
    j->GwHU = 0;
    j->GwHL = 0;
    j->KhU = 0;
    j->KhL = 0;
  }
}

void CKh::SplitLayerAt(double e) {
  for (long i = 1; i <= Jiban.Count(); ++i) {
    const auto j = Jiban.Item(i);
    // Split only where both parts are worth a layer: the part above e, to the centimetre, and what
    // remains below it must each be thicker than 0.001 m.
    const double d = R(std::max(std::min(j->EU - e, j->H), 0.0), 2);
    const double r = j->H - d;
    if (!(d > kPresenceTolerance && r > kPresenceTolerance)) continue;
    // The parts themselves are measured from e unrounded, so that they add up to the layer and
    // the bottom of the column stays where it was.
    const double upper = j->EU - e;
    const double lower = e - j->EL;
    if (!(upper > kPresenceTolerance && lower > kPresenceTolerance)) continue;

    clsKhJiban below = clsKhJiban::Make(j->No, e, lower, j->Gs1, j->Gs2, j->Gs3);
    below.EL = j->EL;
    j->H = upper;
    j->EL = e;
    Jiban.Add(below, i, false);
    return;
  }
}

void CKh::Calc() {
  Error = 0;
  ClearResults();
  try {
    SplitLayerAt(RWL);
    for (const auto& a : AddEL) SplitLayerAt(a->EL);

    for (const auto& j : Jiban) {
      j->HwU = std::max(RWL - j->EU, 0.0);
      j->HwL = std::max(RWL - j->EL, 0.0);
      j->GwHU = R(j->HwU * Gw, 2);
      j->GwHL = R(j->HwL * Gw, 2);

      if (j->HwL < kPresenceTolerance) {
        j->Gs3 = j->Gs1;  // above the water
      } else if (j->Gs3 < kPresenceTolerance) {
        j->Gs3 = j->Gs2 - kWaterUnitWeight;  // no submerged weight given: saturated less water
      }

      j->Gs1Hi = R(j->Gs1 * j->H, 2);
      j->Gs2Hi = R(j->Gs2 * j->H, 2);
      j->Gs22Hi = R((j->Gs2 - kWaterUnitWeight) * j->H, 2);
      j->Gs3Hi = R(j->Gs3 * j->H, 2);
    }

    switch (siki_) {
      case 0:
        for (const auto& j : Jiban) j->KhU = j->KhL = KH;
        break;
      case 1: {
        // Apparent coefficient at mid-layer below the water: kH times the ratio of the total to the
        // effective vertical stress there, with the dry layers' weight GtHi and the surcharge Q on
        // top and the submerged layers above counted saturated (s1) and buoyant (s2):
        //   k = ((s1 + GtHi + Q)·2 + Gs2Hi) / ((s2 + GtHi + Q)·2 + Gs22Hi) · kH
        GtHi = 0;
        for (const auto& j : Jiban) {
          if (std::fabs(j->EL - RWL) < kPresenceTolerance || j->EL > RWL) GtHi += j->Gs1Hi;
        }
        double s1 = 0;
        double s2 = 0;
        for (const auto& j : Jiban) {
          double k = KH;
          j->GHj = s1;
          j->GHj2 = s2;
          if (j->HwL > kPresenceTolerance) {
            k = R(
                checked::Div((s1 + GtHi + Q) * 2 + j->Gs2Hi, (s2 + GtHi + Q) * 2 + j->Gs22Hi) * KH,
                2);
            s1 += j->Gs2Hi;
            s2 += j->Gs22Hi;
          }
          j->KhU = j->KhL = k;
        }
        break;
      }
      case 2:
        for (const auto& j : Jiban) {
          double k = KH;
          if (j->HwL > kPresenceTolerance) {
            k = R(checked::Div(j->Gs2, j->Gs2 - kWaterUnitWeight) * KH, 2);
          }
          j->KhU = j->KhL = k;
        }
        break;
    }

    if (RWLKh == 2) {
      for (const auto& j : Jiban) {
        if (std::fabs(j->EU - RWL) < kPresenceTolerance) {
          j->KhU = KH;
          break;
        }
      }
    }
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

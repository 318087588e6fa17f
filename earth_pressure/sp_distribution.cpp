#include "earth_pressure/sp_distribution.h"

#include "core/angles.h"
#include "core/checked.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"

clsSpJiban clsSpJiban::Make(const Given& layer) {
  clsSpJiban j;
  j.No = layer.No;
  j.EU = layer.EU;
  j.EL = layer.EU - layer.H;
  j.H = layer.H;
  j.Kind = layer.Kind;
  j.Gs = layer.Gs;
  j.Fai = layer.Fai;
  j.CU = layer.CU;
  j.CL = layer.CL;
  j.KhU = layer.KhU;
  j.KhL = layer.KhL;
  return j;
}

void SpDistribution::ClearTotals() {
  Ph = 0;
  y = 0;
  My = 0;
  Pv = 0;
  X = 0;
  Mx = 0;
}

int SpDistribution::Resolve() {
  Pressure.Qdi.Clear();
  for (const auto& j : Jiban) {
    if (j->H > kPresenceTolerance) {
      Pressure.Qdi.Add(clsPressureLoad::Make(j->EU, j->H, j->PaU, j->PaL));
    }
  }
  Pressure.WU = ELGL;
  Pressure.WL = ELCL;
  Pressure.Calc();
  if (Pressure.Error != 0) return Pressure.Error;

  // The force acts on a surface inclined at α, itself inclined at α + δ to the horizontal:
  //   Pv = tan(α + δ)·Ph,   X = B − tan α·y,   Mx = Pv·X
  const double alpha = ToRad(Jei);
  const double delta = ToRad(Delta);
  Ph = Pressure.p;
  y = Pressure.y;
  My = Pressure.M;
  Pv = checked::Finite(checked::Tan(alpha + delta) * Ph);
  X = checked::Finite(B - checked::Tan(alpha) * y);
  Mx = checked::Finite(Pv * X);
  return 0;
}

void clsSpAnt::ClearResults() {
  ClearTotals();
  for (const auto& j : Jiban) {
    j->GH = 0;
    j->GHU = 0;
    j->GHL = 0;
    j->PU = 0;
    j->PL = 0;
    j->PaU = 0;
    j->PaL = 0;
  }
}

void clsSpAnt::Calc() {
  Error = 0;
  ClearResults();
  int error = 0;
  try {
    // σ runs on from layer to layer in list order: every listed layer adds its weight, also a
    // very thin one, and a gap between layers adds none.
    double sigma = Q;
    for (const auto& j : Jiban) {
      const double GH = checked::Finite(j->Gs * j->H);
      const double sigmaL = checked::Finite(sigma + GH);
      j->GH = GH;
      j->GHU = sigma;
      j->GHL = sigmaL;
      j->PaU = checked::Finite(sigma * j->KaU);
      j->PaL = checked::Finite(sigmaL * j->KaL);
      j->PU = j->PaU;
      j->PL = j->PaL;
      sigma = sigmaL;
    }
    error = Resolve();
  } catch (const RunTimeError& e) {
    error = e.Number();
  }
  if (error != 0) {
    ClearResults();
    Error = error;
  }
}

void clsSpInp::Calc() {
  Error = 0;
  ClearTotals();
  int error = 0;
  try {
    error = Resolve();
  } catch (const RunTimeError& e) {
    error = e.Number();
  }
  if (error != 0) {
    ClearTotals();
    Error = error;
  }
}

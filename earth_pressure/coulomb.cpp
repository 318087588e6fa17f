#include "earth_pressure/coulomb.h"

#include <cmath>

#include "core/angles.h"
#include "core/checked.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"

namespace {

double R(double x, long n) { return basToolsStd::RoundHalfUp(x, n); }

// The coefficient formulas have no value for some geometries; there they give a fallback instead
// of failing the calculation. a / b into out, false for a zero divisor or a non-finite quotient.
bool TryDiv(double a, double b, double& out) {
  if (b == 0) return false;
  out = a / b;
  return std::isfinite(out);
}
}  // namespace

double CSpCoulomb::GetKa(double fai, double beta, double jei, double delta, double theta) const {
  // K = cos²(φ − α − θ) / (cos²α·cosθ·cos(α + δ + θ)·(1 + √r)²)
  // r = sin(φ + δ)·sin(φ − β − θ) / (cos(α + δ + θ)·cos(α − β)); no root term when r < 0
  double r = 0;
  if (!TryDiv(std::sin(fai + delta) * std::sin(fai - beta - theta),
              std::cos(jei + delta + theta) * std::cos(jei - beta), r)) {
    return 0;
  }
  double D = std::pow(std::cos(jei), 2) * std::cos(theta) * std::cos(jei + delta + theta);
  if (r >= 0) D *= std::pow(1 + std::sqrt(r), 2);
  double K = 0;
  return TryDiv(std::pow(std::cos(fai - jei - theta), 2), D, K) ? K : 0;
}

double CSpCoulomb::GetKp(double fai, double beta, double jei, double delta, double theta) const {
  // K = cos²(φ + α − θ) / (cos²α·cosθ·cos(α + δ − θ)·(1 − √r)²)
  // r = sin(φ − δ)·sin(φ + β − θ) / (cos(α + δ − θ)·cos(α − β)); no root term when r < 0
  double r = 0;
  if (!TryDiv(std::sin(fai - delta) * std::sin(fai + beta - theta),
              std::cos(jei + delta - theta) * std::cos(jei - beta), r)) {
    return 0;
  }
  double D = std::pow(std::cos(jei), 2) * std::cos(theta) * std::cos(jei + delta - theta);
  if (r >= 0) D *= std::pow(1 - std::sqrt(r), 2);
  double K = 0;
  return TryDiv(std::pow(std::cos(fai + jei - theta), 2), D, K) ? K : 0;
}

double CSpCoulomb::GetZeta(double fai, double beta, double jei, double delta, double theta) const {
  // ζ = β + atan(1 / (√r / cos A − tan A)),  A = φ + δ + α − β,
  // r = sin(φ + δ)·cos(α + δ + θ) / (cos(α − β)·sin(φ − β − θ))
  double r = 0;
  if (!TryDiv(std::sin(fai + delta) * std::cos(jei + delta + theta),
              std::cos(jei - beta) * std::sin(fai - beta - theta), r) ||
      r < 0) {
    return beta;
  }
  const double A = fai + delta + jei - beta;
  double rootOverCos = 0;
  if (!TryDiv(std::sqrt(r), std::cos(A), rootOverCos)) return beta;
  double t = 0;
  if (!TryDiv(1, rootOverCos - std::tan(A), t)) return beta;
  return beta + std::atan(t);
}

void CSpCoulomb::ClearResults() {
  Qd = 0;
  Pv = 0;
  Ph = 0;
  Mx = 0;
  My = 0;
  for (const auto& j : Jiban) {
    j->GH = 0;
    j->GHU = 0;
    j->GHL = 0;
    if (j->Kind != 0) continue;  // a weight-only layer keeps its other fields
    j->TU = 0;
    j->TL = 0;
    j->ZetaU = 0;
    j->ZetaL = 0;
    j->KaU = 0;
    j->KaL = 0;
    j->PU = 0;
    j->PL = 0;
    j->PaU = 0;
    j->PaL = 0;
  }
}

void CSpCoulomb::Calc() {
  Error = 0;
  ClearResults();
  int error = 0;
  try {
    const double beta = ToRad(Beta);
    const double alpha = ToRad(Jei);
    const double delta = ToRad(Delta);

    // The surcharge on a ground surface inclined at β, carried onto the face inclined at α.
    Qd = R(checked::Div(std::cos(alpha) * Q, std::cos(alpha - beta)), 2);
    double g = Qd;  // vertical stress at the top of the current layer

    for (const auto& j : Jiban) {
      const double GH = R(j->Gs * j->H, 2);
      if (j->Kind == 0) {
        const double fai = ToRad(j->Fai);
        // θ is stored to 0.01°, and the stored angle is the one the coefficients use.
        j->TU = R(ToDeg(checked::Atan(j->KhU)), 2);
        j->TL = R(ToDeg(checked::Atan(j->KhL)), 2);
        const double theta[2] = {ToRad(j->TU), ToRad(j->TL)};
        double K[2] = {0, 0};
        double zeta[2] = {0, 0};
        const double cosAlphaDelta = std::cos(alpha + delta);
        double pU = 0;
        double pL = 0;
        if (stat_ == 1) {
          for (int k = 0; k < 2; ++k) {
            zeta[k] = R(ToDeg(GetZeta(fai, beta, alpha, delta, theta[k])), 1);
            K[k] = R(cosAlphaDelta * GetKa(fai, beta, alpha, delta, theta[k]), 4);
          }
          pU = R(g * K[0], 2);
          pL = R((g + GH) * K[1], 2);
        } else {
          for (int k = 0; k < 2; ++k) {
            K[k] = R(cosAlphaDelta * GetKp(fai, beta, alpha, delta, theta[k]), 4);
          }
          // Passive with cohesion: p = σ·K + 2c·√K
          pU = R(g * K[0] + 2 * j->CU * checked::Sqrt(K[0]), 2);
          pL = R((g + GH) * K[1] + 2 * j->CL * checked::Sqrt(K[1]), 2);
        }
        j->ZetaU = zeta[0];
        j->ZetaL = zeta[1];
        j->KaU = K[0];
        j->KaL = K[1];
        j->PU = pU;
        j->PL = pL;
        j->PaU = pU;
        j->PaL = pL;
      }
      j->GH = GH;
      j->GHU = g;
      j->GHL = checked::Finite(g + GH);
      g = j->GHL;
    }

    Pressure.Qdi.Clear();
    for (const auto& j : Jiban) {
      if (j->H > kPresenceTolerance) {
        Pressure.Qdi.Add(clsPressureLoad::Make(j->EU, j->H, j->PaU, j->PaL));
      }
    }
    Pressure.WU = ELWU;
    Pressure.WL = ELWL;
    Pressure.Calc();
    if (Pressure.Error != 0) {
      error = Pressure.Error;  // a failed resultant is this calculation's failure
    } else {
      Pv = R(Pressure.p * checked::Tan(delta), 2);
      Ph = Pressure.p;
      Mx = R(Pv * X, 2);
      My = Pressure.M;
    }
  } catch (const RunTimeError& e) {
    error = e.Number();
  }
  if (error != 0) {
    ClearResults();
    Error = error;
  }
}

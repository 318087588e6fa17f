#include "design/bearing_capacity.h"

#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/step_failure.h"
#include "design/calculation_results.h"

using basToolsStd::RoundHalfUp;

namespace {

// Rows within this many degrees of a tabulated angle take that row.
constexpr double kAngleTolerance = 0.001;
// Factors below this count as lg N = 0 (the Nγ row of 0 at 13.2°, interpolated as if it were 1).
constexpr double kLogFloor = 0.01;

struct FactorRow {
  double fai;  // degrees
  double n;
};

constexpr FactorRow kNcTable[] = {{0, 5.3},  {5, 5.3},   {10, 5.3},  {15, 6.5},  {20, 7.9},
                                  {25, 9.9}, {28, 11.4}, {32, 20.9}, {36, 42.2}, {40, 95.7}};
constexpr FactorRow kNrTable[] = {{13.2, 0}, {15, 1.2},  {20, 2.0},  {25, 3.3},
                                  {28, 4.4}, {32, 10.6}, {36, 30.5}, {40, 114.0}};
constexpr FactorRow kNqTable[] = {{0, 3.0},  {5, 3.4},  {10, 3.9},  {15, 4.7},  {20, 5.9},
                                  {25, 7.6}, {28, 9.1}, {32, 16.1}, {36, 33.6}, {40, 83.2}};

bool AtOrAbove(double fai, double rowFai) {
  return fai > rowFai || std::fabs(fai - rowFai) < kAngleTolerance;
}

// lg x = ln x / ln 10; 0 for x not above 0.01.
double Log10(double x) {
  if (x <= kLogFloor) return 0;
  return checked::Div(std::log(x), std::log(10.0));
}

// 10^x = e^(x·ln 10)
double Pow10(double x) { return checked::Finite(std::exp(x * std::log(10.0))); }

// The factor of friction angle fai: the end values beyond the table's ends, otherwise
// interpolated linearly in lg N between the two rows around fai and rounded to 1 decimal.
double LookUp(std::span<const FactorRow> rows, double fai) {
  const auto n = rows.size();
  if (fai < rows[0].fai || std::fabs(fai - rows[0].fai) < kAngleTolerance) return rows[0].n;
  if (fai > rows[n - 1].fai || std::fabs(fai - rows[n - 1].fai) < kAngleTolerance) {
    return rows[n - 1].n;
  }
  std::size_t k = 0;
  for (std::size_t i = n - 1; i-- > 0;) {
    if (AtOrAbove(fai, rows[i].fai)) {
      k = i;
      break;
    }
  }
  // s = (lg N(k+1) − lg Nk) / (φ(k+1) − φk);  N = 10^(lg Nk + (φ − φk)·s)
  const double s =
      checked::Div(Log10(rows[k + 1].n) - Log10(rows[k].n), rows[k + 1].fai - rows[k].fai);
  return RoundHalfUp(Pow10(Log10(rows[k].n) + (fai - rows[k].fai) * s), 1);
}

}  // namespace

double CNcNrNq::GetNc() const { return LookUp(kNcTable, Fai); }
double CNcNrNq::GetNr() const { return LookUp(kNrTable, Fai); }
double CNcNrNq::GetNq() const { return LookUp(kNqTable, Fai); }

void CNcNrNq::Calc() {
  Error = 0;
  Nc = Nr = Nq = 0;
  try {
    Nc = GetNc();
    Nr = GetNr();
    Nq = GetNq();
  } catch (const RunTimeError& e) {
    Nc = Nr = Nq = 0;
    Error = e.Number();
  }
}

void CQa::ClearResults() {
  Alpha = 1;
  Beta = 0.5;
  Qa = 0;
  Qae = 0;
}

void CQa::Calc() {
  Error = 0;
  ClearResults();
  try {
    // qa  = (1/3)·(α·c·Nc + β·γ1·B·Nγ + γ2·Df·Nq)
    // qae = (2/3)·(α·c·Nc + β·γ1·B·Nγ + 0.5·γ2·Df·Nq)
    const double base = Alpha * C * Nc + Beta * G1 * B * Nr;
    Qa = RoundHalfUp(checked::Div(base + G2 * Df * Nq, 3), 0);
    Qae = RoundHalfUp(checked::Div(2 * (base + 0.5 * G2 * Df * Nq), 3), 0);
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

namespace basCalcMain {

bool CalcBearingCapacity(const InputDesign& design, CalculationResults& results,
                         std::string& reason) {
  return RunStep("地盤の許容支持力", reason, [&] {
    results.gQa = nullptr;  // created only when computed; a failed step leaves no earlier result
    const CInpQa& inpQa = design.Qa;
    if (inpQa.Siji == kBearingEntered) return;  // the entered values apply
    const CInpKeijyo& keijyo = design.Keijyo;
    CNcNrNq factors;
    factors.Fai = inpQa.Fai;
    factors.Calc();
    checked::Succeeded(factors.Error);
    auto qa = std::make_shared<CQa>();
    results.gQa = qa;
    qa->B = BaseWidth(keijyo);
    qa->C = inpQa.C;
    qa->G1 = inpQa.G1;
    qa->G2 = inpQa.G2;
    qa->Df = inpQa.Df;
    qa->Nc = factors.Nc;
    qa->Nr = factors.Nr;
    qa->Nq = factors.Nq;
    qa->Calc();
    checked::Succeeded(qa->Error);
  });
}

}  // namespace basCalcMain

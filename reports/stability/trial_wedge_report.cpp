#include "reports/stability/trial_wedge_report.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "reports/frame/paged_row_table.h"

namespace basResOutAntSpTry {
namespace {

using chapter_frame::Section;

// KiridoType: 2 the cut face meets the heel level at or in front of the heel, 3 behind it.
constexpr long kCutAtHeel = 2;
constexpr long kCutBehindHeel = 3;

// Positions first … last, clipped to the list 1 … trialCount.
std::vector<long> Positions(long first, long last, long trialCount) {
  std::vector<long> positions;
  for (long k = std::max(first, 1L); k <= std::min(last, trialCount); ++k) positions.push_back(k);
  return positions;
}

TrialRow MakeRow(const clsSpTryOmega& t, bool governing) {
  return {t.Omega, t.Wsa, t.Wsw, t.U, t.Wq, t.W, t.CL, t.Pa, governing};
}

WedgeTerms MakeTerms(const clsSpTryOmega& t) {
  return {t.W, t.U, t.We, t.CL, t.Omega, t.Fai, t.Pa};
}

// A trial row's line: ω, then the forces; texts as given.
void PrintRow(Section& s, long line, const TrialRow& r,
              std::initializer_list<std::string> texts = {}) {
  s.Filled(line, {r.Omega, r.Wsa, r.Wsw, r.U, r.Wq, r.W, r.CL, r.Pa}, texts);
}

// The search keeps the wedge forces, the seismic angle, the thrust and the coefficients
// unrounded; each formula prints them to the digits at which it gives the result the calculation
// stored (2 decimals for forces and angles, 4 for coefficients, when that suffices). Angles the
// calculation rounds itself (δ, α) or takes as given (ω, φ) print as they are.
double R(double x, int d) { return chapter_frame::AsPrinted(x, d); }
double SinDeg(double degrees) { return std::sin(ToRad(degrees)); }
double CosDeg(double degrees) { return std::cos(ToRad(degrees)); }
constexpr int kForceDecimals = 2;
constexpr int kAngleDecimals = 2;
constexpr int kCoefficientDecimals = 4;

// A wedge's thrust as its formula prints it, its unrounded terms to k decimals:
//   ((W − U)·sin(ω − φ) − C·L·cos φ + E·cos(ω − φ)) / cos(ω − φ − δ − α), or in the seismic form
//   with We·sin(ω − φ + θ); e = 0 leaves the upper wedge's term out.
double PrintedThrust(const WedgeTerms& w, bool seismic, double theta, double e, double delta,
                     double alpha, int k) {
  const double omega = R(w.Omega, kAngleDecimals);
  const double phi = R(w.Fai, kAngleDecimals);
  const double driving = seismic ? R(w.We, k) * SinDeg(omega - phi + R(theta, k))
                                 : (R(w.W, k) - R(w.U, k)) * SinDeg(omega - phi);
  const double numerator = driving - R(w.CL, k) * CosDeg(phi) + R(e, k) * CosDeg(omega - phi);
  return numerator / CosDeg(omega - phi - R(delta, kAngleDecimals) - R(alpha, kAngleDecimals));
}

// The decimals of a thrust's unrounded terms.
int ThrustDecimals(const WedgeTerms& w, bool seismic, double theta, double e, double delta,
                   double alpha) {
  return chapter_frame::DecimalsToReproduce(kForceDecimals, w.Pa, 2, [&](int k) {
    return PrintedThrust(w, seismic, theta, e, delta, alpha, k);
  });
}

// The decimals of We = (W − U) / cos θ.
int SeismicWeightDecimals(const WedgeTerms& w, double theta) {
  return chapter_frame::DecimalsToReproduce(kForceDecimals, w.We, 2, [&](int k) {
    return (R(w.W, k) - R(w.U, k)) / CosDeg(R(theta, k));
  });
}

// Every trial table opens a page: the section heading and what the method does with the normal
// state, the state's heading when the design has a seismic one; the seismic state's heading.
void PrintOpening(Section& s, const TrialWedgeReportData& data, long state) {
  s.NewPage();
  if (state == kNormalState) {
    s.Verbatim(1);
    s.Blank();
    s.Verbatim(2);
    if (data.Printed[kSeismicState]) {
      s.Blank();
      s.Verbatim(3);
    }
  } else {
    s.Verbatim(4);
  }
}

void PrintTrialsNoCut(chapter_frame::ReportRun& run, const TrialWedgeReportData& data, long state) {
  const TrialWedgeCase& c = data.Case[state];
  Section s(run, "安定計算_試行くさび_土圧");
  PrintOpening(s, data, state);
  for (long line = 5; line <= 10; ++line) s.Verbatim(line);
  for (std::size_t r = 0; r < c.Trials.size(); ++r) {
    const TrialRow& row = c.Trials[r];
    PrintRow(s, row.Governing ? 12 : 11, row);
    if (r + 1 < c.Trials.size()) s.Verbatim(13);
  }
  s.Verbatim(14);
  s.Verbatim(15);
  s.Close();
}

void PrintTrialsCutAtHeel(chapter_frame::ReportRun& run, const TrialWedgeReportData& data,
                          long state) {
  const TrialWedgeCase& c = data.Case[state];
  const auto mark = [](const TrialRow& r) { return std::string(r.Governing ? "＊" : ""); };
  Section s(run, "安定計算_試行くさび_土圧(切土部／Ｘ＝０)");
  PrintOpening(s, data, state);
  for (long line = 5; line <= 12; ++line) s.Verbatim(line);
  PrintRow(s, 13, c.Trials.front(), {mark(c.Trials.front())});
  for (long line = 14; line <= 16; ++line) s.Verbatim(line);
  for (std::size_t r = 1; r < c.Trials.size(); ++r) {
    PrintRow(s, 17, c.Trials[r], {mark(c.Trials[r])});
    if (r + 1 < c.Trials.size()) s.Verbatim(18);
  }
  s.Verbatim(19);
  s.Verbatim(20);
  s.Close();
}

// Each trial in three lines: the lower wedge, the slip angle, the upper wedge (its thrust E).
void PrintTrialsCutBehind(chapter_frame::ReportRun& run, const TrialWedgeReportData& data,
                          long state) {
  const TrialWedgeCase& c = data.Case[state];
  Section s(run, "安定計算_試行くさび_土圧(切土部／Ｘ＞０)");
  PrintOpening(s, data, state);
  for (long line = 5; line <= 10; ++line) s.Verbatim(line);
  for (std::size_t r = 0; r < c.Trials.size(); ++r) {
    const TrialRow& lower = c.Trials[r];
    const TrialRow& upper = c.UpperTrials[r];
    const long first = lower.Governing ? 14 : 11;
    s.Filled(first, {lower.Wsa, lower.Wsw, lower.U, lower.Wq, lower.W, lower.CL, lower.Pa});
    s.Filled(first + 1, {lower.Omega});
    s.Filled(first + 2, {upper.Wsa, upper.Wsw, upper.U, upper.Wq, upper.W, upper.CL, upper.Pa});
    if (r + 1 < c.Trials.size()) s.Verbatim(17);
  }
  s.Verbatim(18);
  s.Verbatim(19);
  s.Close();
}

// Pa = ((W − U)·sin(ω − φ) − C·L·cos φ [+ E·cos(ω − φ)]) / cos(ω − φ − δ − α), or in the seismic
// form with We·sin(ω − φ + θ), We = (W − U)/cos θ; the upper wedge's E alike with δ = α = 0. Each
// formula stays on one page with its terms.
void PrintThrust(chapter_frame::ReportRun& run, const TrialWedgeCase& c) {
  const WedgeTerms& g = c.Governing;
  const WedgeTerms& u = c.Upper;
  const auto denominator = {g.Omega, g.Fai, c.Delta, c.Jei};
  const bool seismic = c.SeismicForm;
  const double e = c.KiridoType == kCutBehindHeel ? u.Pa : 0;
  const int k = ThrustDecimals(g, seismic, c.Theta, e, c.Delta, c.Jei);
  const int kWe = SeismicWeightDecimals(g, c.Theta);
  if (c.KiridoType != kCutBehindHeel) {
    Section s(run, "安定計算_試行くさび_Pa");
    s.KeptTogether([&] {
      s.Blank();
      s.Verbatim(1);
      s.Blank();
      if (!seismic) {
        for (long line : {2, 3, 4}) s.Verbatim(line);
        s.Blank();
        s.FilledToDecimals(5, {g.W, g.U, g.Omega, g.Fai, g.CL, g.Fai}, {k, k, 0, 0, k});
        s.Filled(6, {c.Pa});
        s.Filled(7, denominator);
      } else {
        for (long line : {8, 9, 10}) s.Verbatim(line);
        s.Blank();
        s.FilledToDecimals(11, {g.We, g.Omega, g.Fai, c.Theta, g.CL, g.Fai}, {k, 0, 0, k, k});
        s.Filled(12, {c.Pa});
        s.Filled(13, denominator);
        s.Blank();
        s.FilledToDecimals(14, {g.W, g.U, c.Theta, g.We}, {kWe, kWe, kWe});
        s.Filled(15, {c.KH, c.Theta});
      }
      s.Blank();
      s.Verbatim(16);
    });
    s.Close();
    return;
  }
  // The upper wedge slides on the cut face, with no wall friction and no back-face angle.
  const int kUpper = ThrustDecimals(u, seismic, c.Theta, 0, 0, 0);
  const int kUpperWe = SeismicWeightDecimals(u, c.Theta);
  Section s(run, "安定計算_試行くさび_Pa(X>0)");
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(1);
    s.Blank();
    if (!seismic) {
      for (long line : {2, 3, 4}) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(5, {g.W, g.U, g.Omega, g.Fai}, {k, k});
      s.FilledToDecimals(6, {g.CL, g.Fai, u.Pa, g.Omega, g.Fai}, {k, 0, k});
      s.Filled(7, {c.Pa});
      s.Filled(8, denominator);
    } else {
      for (long line : {15, 16, 17}) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(18, {g.We, g.Omega, g.Fai, c.Theta}, {k, 0, 0, k});
      s.FilledToDecimals(19, {g.CL, g.Fai, u.Pa, g.Omega, g.Fai}, {k, 0, k});
      s.Filled(20, {c.Pa});
      s.Filled(21, denominator);
    }
  });
  s.KeptTogether([&] {
    s.Blank();
    if (!c.TwoWedges) {
      s.Filled(34, {u.Pa});
    } else if (!seismic) {
      for (long line : {9, 10, 11}) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(12, {u.W, u.U, u.Omega, u.Fai, u.CL, u.Fai},
                         {kUpper, kUpper, 0, 0, kUpper});
      s.Filled(13, {u.Pa});
      s.Filled(14, {u.Omega, u.Fai});
    } else {
      for (long line : {22, 23, 24}) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(25, {u.We, u.Omega, u.Fai, c.Theta, u.CL, u.Fai},
                         {kUpper, 0, 0, kUpper, kUpper});
      s.Filled(26, {u.Pa});
      s.Filled(27, {u.Omega, u.Fai});
    }
  });
  s.KeptTogether([&] {
    if (seismic) {
      s.Blank();
      s.FilledToDecimals(28, {g.W, g.U, c.Theta, g.We}, {kWe, kWe, kWe});
      if (c.TwoWedges)
        s.FilledToDecimals(29, {u.W, u.U, c.Theta, u.We}, {kUpperWe, kUpperWe, kUpperWe});
      s.Filled(30, {c.KH, c.Theta});
    }
    s.Blank();
    for (long line : {31, 32, 33}) s.Verbatim(line);
  });
  s.Close();
}

// Ka = 2·Pa / (γ·h1² + 2·γ·h1·h2 + γ'·h2²), or with the surcharge
// Ka = 2·Pa / (h1·(2·q + γ·h1) + h2·(2·q + 2·γ·h1 + γ'·h2)).
void PrintCoefficient(chapter_frame::ReportRun& run, const TrialWedgeCase& c) {
  Section s(run, "安定計算_試行くさび_Ka");
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(1);
    s.Blank();
    // The denominator as printed; Pa, not rounded, to the digits that give Ka.
    const double g = R(c.Gs, 2), gd = R(c.Gsd, 2), h1 = R(c.H1, 3), h2 = R(c.H2, 3);
    const double q = R(c.Q1, 2);
    const double denominator = c.Bunpu == 1
                                   ? g * h1 * h1 + 2 * g * h1 * h2 + gd * h2 * h2
                                   : h1 * (2 * q + g * h1) + h2 * (2 * q + 2 * g * h1 + gd * h2);
    const int k =
        chapter_frame::DecimalsToReproduce(kForceDecimals, c.Ka, kCoefficientDecimals,
                                           [&](int d) { return 2 * R(c.Pa, d) / denominator; });
    if (c.Bunpu == 1) {
      for (long line : {2, 3, 4}) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(5, {c.Pa}, {k});
      s.Verbatim(6);
      s.Filled(7, {c.Gs, c.H1, c.Gs, c.H1, c.H2, c.Gsd, c.H2});
      s.Filled(8, {c.Ka});
    } else {
      for (long line : {9, 10, 11}) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(12, {c.Pa}, {k});
      s.Verbatim(13);
      s.Filled(14, {c.H1, c.Q1, c.Gs, c.H1});
      s.Filled(15, {c.H2, c.Q1, c.Gs, c.H1, c.Gsd, c.H2});
      s.Filled(16, {c.Ka});
    }
    s.Blank();
    s.Verbatim(17);
    s.Verbatim(c.Bunpu == 1 ? 18 : 19);  // the surcharge q only where the formula has it
  });
  s.Close();
}

// The layers, each in three lines: the top (σv and p = σv·K), the layer (h, γ, γ·h and K), the
// bottom; then how K follows from Ka.
void PrintDistribution(chapter_frame::ReportRun& run, const TrialWedgeCase& c) {
  // K is not rounded, nor are the stresses when a unit weight and a thickness give more than two
  // decimals: the column of K prints it, and the stresses print, to the digits at which every
  // σv·K gives its printed p; K's line prints Ka to the digits that give K.
  const auto layersReproduce = [&](int stressDecimals, int k) {
    return std::all_of(c.Layers.begin(), c.Layers.end(), [&](const LayerRow& l) {
      return chapter_frame::Reproduces(R(l.GHU, stressDecimals) * R(l.KaU, k), l.PaU, 2) &&
             chapter_frame::Reproduces(R(l.GHL, stressDecimals) * R(l.KaU, k), l.PaL, 2);
    });
  };
  int kLayer = chapter_frame::DecimalsToReproduceAll(
      kCoefficientDecimals, [&](int k) { return layersReproduce(kForceDecimals, k); });
  int stressDecimals = kForceDecimals;
  if (!layersReproduce(stressDecimals, kLayer)) {
    kLayer = chapter_frame::DecimalsToReproduceAll(
        kCoefficientDecimals, [&](int k) { return layersReproduce(k - 2, k); });
    if (layersReproduce(kLayer - 2, kLayer)) stressDecimals = kLayer - 2;
  }
  const double coefficient = c.Layers.empty() ? 0 : c.Layers.front().KaU;
  const int kKa = chapter_frame::DecimalsToReproduce(
      kCoefficientDecimals, coefficient, kCoefficientDecimals, [&](int k) {
        return R(c.Ka, k) * CosDeg(R(c.Delta, kAngleDecimals) + R(c.Jei, kAngleDecimals));
      });
  Section s(run, "安定計算_試行くさび_土圧分布");
  s.NewPage();
  chapter_frame::PagedRowTableLines table;
  table.Lead = [&] { s.Verbatim(1); };
  table.Header = [&] {
    for (long line = 2; line <= 6; ++line) s.Verbatim(line);
  };
  table.Row = [&](long row) {
    const LayerRow& l = c.Layers[row - 1];
    s.FilledToDecimals(7, {l.GHU, l.PaU}, {stressDecimals});
    s.FilledToDecimals(8, {static_cast<double>(row), l.H, l.Gs, l.GH, l.KaU}, {0, 0, 0, 0, kLayer});
    s.FilledToDecimals(9, {l.GHL, l.PaL}, {stressDecimals});
  };
  table.Separator = [&] { s.Verbatim(10); };
  table.Closing = [&] { s.Verbatim(11); };
  chapter_frame::PagedRowTable(s, static_cast<long>(c.Layers.size()), table);
  if (!c.Layers.empty()) {
    // K = Ka·cos(δ + α), the one coefficient of every layer.
    s.FilledToDecimals(12, {c.Ka, c.Delta, c.Jei, c.Layers.front().KaU}, {kKa});
    s.Verbatim(13);
  }
  s.Close();
}

void PrintCase(chapter_frame::ReportRun& run, const TrialWedgeReportData& data, long state,
               const earth_pressure_sections::FigureEntry& figure) {
  const TrialWedgeCase& c = data.Case[state];
  switch (c.KiridoType) {
    case kCutAtHeel:
      PrintTrialsCutAtHeel(run, data, state);
      break;
    case kCutBehindHeel:
      PrintTrialsCutBehind(run, data, state);
      break;
    default:
      PrintTrialsNoCut(run, data, state);
      break;
  }
  earth_pressure_sections::PrintCrackDepth(run, c.C, c.Fai, c.Gs, c.Zc);
  PrintThrust(run, c);
  PrintCoefficient(run, c);
  PrintDistribution(run, c);
  earth_pressure_sections::PrintForceSection(run, earth_pressure_sections::kTrialWedgeCopy,
                                             data.Antei, state, c.Force, figure);
}

TrialWedgeReportData Collect(const InputDesign& design, const ByLoadState<CSpTry>& searches,
                             const ByLoadState<clsSpAnt>& distributions, bool antei) {
  TrialWedgeReportData data;
  data.Antei = antei;
  data.Printed[kSeismicState] = HasSeismicCases(design.Jyoken);
  for (long state : {kNormalState, kSeismicState}) {
    if (!data.Printed[state]) continue;
    data.Case[state] =
        GatherCase(*checked::Present(searches[state]), *checked::Present(distributions[state]));
  }
  return data;
}

}  // namespace

std::vector<long> TrialWindow(long kiridoType, long trialCount, long governing) {
  const long N = trialCount;
  const long P = governing;
  if (P < 1 || P > N) {
    throw RunTimeError(kErrSubscriptOutOfRange, "the governing trial is not in the trial list");
  }
  if (kiridoType != kCutAtHeel) {
    if (P == 1) return Positions(1, 3, N);
    if (P == N) return Positions(P - 2, P, N);
    return Positions(P - 1, P + 1, N);
  }
  // The trial along the cut face, then a window among trials 2 … N.
  std::vector<long> rows = {1};
  std::vector<long> window;
  if (P <= 2) {
    window = Positions(2, 4, N);
  } else if (P == N) {
    window = Positions(std::max(P - 2, 2L), P, N);
  } else {
    window = Positions(P - 1, P + 1, N);
  }
  rows.insert(rows.end(), window.begin(), window.end());
  return rows;
}

TrialWedgeCase GatherCase(const CSpTry& search, const clsSpAnt& distribution) {
  TrialWedgeCase c;
  c.KiridoType = search.KiridoType;
  const long P = search.Pmax;
  // Position k of Omega2 is the upper wedge of trial k only while the two lists run parallel.
  if (c.KiridoType == kCutBehindHeel && search.Omega2.Count() != search.Omega.Count()) {
    throw RunTimeError(kErrObjectMissing, "upper-wedge records not parallel to the trials");
  }
  for (long k : TrialWindow(c.KiridoType, search.Omega.Count(), P)) {
    c.Trials.push_back(MakeRow(*checked::Item(search.Omega, k), k == P));
    if (c.KiridoType == kCutBehindHeel) {
      c.UpperTrials.push_back(MakeRow(*checked::Item(search.Omega2, k), false));
    }
  }
  c.Zc = search.Zc;
  c.C = search.C;
  c.Fai = search.Fai;
  c.Gs = search.Gs;
  c.Gsd = search.Gsd;
  c.KH = search.KH;
  c.SeismicForm = WedgeSearchIsSeismic(search.KH);
  c.Theta = ToDeg(checked::Atan(search.KH));

  const clsSpTryOmega& governing = *checked::Item(search.Omega, P);
  c.Governing = MakeTerms(governing);
  c.Delta = governing.Delta;
  c.Jei = search.Jei;
  c.Pa = search.Pa;
  if (c.KiridoType == kCutBehindHeel) {
    c.Upper = MakeTerms(*checked::Item(search.Omega2, P));
    // A single wedge's upper record repeats the trial's own slip angle; an upper wedge slides on
    // the cut face, steeper than every slip plane that reaches it.
    c.TwoWedges = c.Upper.Omega != c.Governing.Omega;
  }

  c.Bunpu = search.Bunpu;
  c.H1 = search.Hc - search.Hcw;
  c.H2 = search.Hcw;
  c.Q1 = search.Q1;
  c.Ka = search.Ka;

  if (distribution.Jiban.Count() > kMaxLayers) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more layers than the distribution table holds");
  }
  for (const auto& j : distribution.Jiban) {
    c.Layers.push_back({j->H, j->Gs, j->GH, j->GHU, j->GHL, j->KaU, j->PaU, j->PaL});
  }
  c.Force = earth_pressure_sections::GatherForce(distribution,
                                                 earth_pressure_sections::kTrialWedgeCopy.MaxParts);
  return c;
}

TrialWedgeReportData CollectStabilityWedges(const InputDesign& design,
                                            const CalculationResults& results) {
  return Collect(design, results.gSpTry, results.gSpAnt, true);
}

TrialWedgeReportData CollectStemWedges(const InputDesign& design,
                                       const CalculationResults& results) {
  return Collect(design, results.gTateSpTry, results.gTateSpAnt, false);
}

void WriteTrialWedge(chapter_frame::ReportRun& run, const TrialWedgeReportData& data,
                     const earth_pressure_sections::FigureEntry& figure) {
  for (long state : {kNormalState, kSeismicState}) {
    if (data.Printed[state]) PrintCase(run, data, state, figure);
  }
}

bool PrintTrialWedge(chapter_frame::ReportRun& run, bool blnAntei,
                     const earth_pressure_sections::FigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const InputDesign& design = *checked::Present(run.Design);
    const CalculationResults& results = *checked::Present(run.Results);
    const TrialWedgeReportData data =
        blnAntei ? CollectStabilityWedges(design, results) : CollectStemWedges(design, results);
    WriteTrialWedge(run, data, figure);
  });
}

}  // namespace basResOutAntSpTry

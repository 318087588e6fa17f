#include "reports/stability/trial_wedge_report.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/angles.h"
#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "print/template_lines/earth_pressure.h"
#include "reports/frame/paged_row_table.h"
#include "reports/frame/pressure_parts_table.h"

namespace basResOutAntSpTry {

using wedge_setup::Frame;

namespace {

using chapter_frame::Section;
using earth_pressure_sections::WallFrictionReduced;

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
  return {t.Omega, t.Wsa, t.Wsw, t.U, t.Wq, t.W, t.CL, t.Pa, governing, t.Delta};
}

WedgeTerms MakeTerms(const clsSpTryOmega& t) {
  return {t.W, t.U, t.We, t.CL, t.Omega, t.Fai, t.Pa};
}

// A trial row's line: ω, then the forces to `forces` decimals and Pa to `pa`; texts as given.
void PrintRow(Section& s, long line, const TrialRow& r, int forces, int pa,
              std::initializer_list<std::string> texts = {}) {
  const int f = forces;
  s.FilledRow(line, {r.Omega, r.Wsa, r.Wsw, r.U, r.Wq, r.W, r.CL, r.Pa}, {0, f, f, f, f, f, f, pa},
              texts);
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
//   with We·sin(ω − φ + θ); e = 0 leaves the upper wedge's term out. δ as printed.
double PrintedThrust(const WedgeTerms& w, bool seismic, double theta, double e, double delta,
                     double alpha, int k) {
  const double omega = R(w.Omega, kAngleDecimals);
  const double phi = R(w.Fai, kAngleDecimals);
  const double driving = seismic ? R(w.We, k) * SinDeg(omega - phi + R(theta, k))
                                 : (R(w.W, k) - R(w.U, k)) * SinDeg(omega - phi);
  const double numerator = driving - R(w.CL, k) * CosDeg(phi) + R(e, k) * CosDeg(omega - phi);
  return numerator / CosDeg(omega - phi - delta - R(alpha, kAngleDecimals));
}

// The decimals of the governing trial's δ: 2 (δ as given, or as the calculation rounds it), or
// for a δ' the calculation reduced and keeps unrounded, the fewest at which its thrust formula,
// its other terms unrounded, gives Pa as stored and Ph·tan(δ + α) gives Pv: one picture of δ'
// in the state's formulas.
int DeltaDecimals(const TrialWedgeCase& c) {
  if (!WallFrictionReduced(c.Delta, c.GivenDelta)) return kAngleDecimals;
  const double e = c.KiridoType == kCutBehindHeel ? c.Push : 0;
  const auto thrust = [&](int k) {
    return chapter_frame::Reproduces(
        PrintedThrust(c.Governing, c.SeismicForm, c.Theta, e, R(c.Delta, k), c.Jei,
                      chapter_frame::kMostOperandDecimals),
        c.Pa, kForceDecimals);
  };
  const auto both = [&](int k) {
    const double pv = R(c.Force.Ph, kForceDecimals) *
                      std::tan(ToRad(R(c.Delta, k) + R(c.Force.Jei, kAngleDecimals)));
    return thrust(k) && chapter_frame::Reproduces(pv, c.Force.Pv, kForceDecimals);
  };
  // Where no decimals give both, the thrust's; Pv's line then takes more of its own.
  const int k = chapter_frame::DecimalsToReproduceAll(kAngleDecimals, both);
  return both(k) ? k : chapter_frame::DecimalsToReproduceAll(kAngleDecimals, thrust);
}

// The decimals of a thrust's unrounded terms.
int ThrustDecimals(const WedgeTerms& w, bool seismic, double theta, double e, double delta,
                   double alpha) {
  return chapter_frame::DecimalsToReproduce(kForceDecimals, w.Pa, 2, [&](int k) {
    return PrintedThrust(w, seismic, theta, e, delta, alpha, k);
  });
}

// The decimals of We = (W − U) / cos θ, We printed to `weDecimals`.
int SeismicWeightDecimals(const WedgeTerms& w, double theta, int weDecimals = kForceDecimals) {
  return chapter_frame::DecimalsToReproduce(kForceDecimals, w.We, weDecimals, [&](int k) {
    return (R(w.W, k) - R(w.U, k)) / CosDeg(R(theta, k));
  });
}

// The decimals of one wedge's values, each with one picture through the section: the forces
// (Wsa, Wsw, U, Wq, W, C·L in its rows of the trial table and in its formulas, and the upper
// wedge's push E in the lower one's thrust), We and θ (in the thrust, and as their own lines give
// them), and the thrust Pa (its column in the table and its formula's result).
// Where no pictures up to kMostForceDecimals let every formula compute, each formula takes the
// digits it needs for its own result, and the table and the results print as stored (2 decimals).
struct WedgePictures {
  int TableForces = kForceDecimals;   // its rows of the trial table, Pa aside
  int Pa = kForceDecimals;            // its column in the table and its formula's result
  int ThrustForces = kForceDecimals;  // W, U, C·L and E in the thrust
  int ThrustWe = kForceDecimals;
  int ThrustTheta = kAngleDecimals;
  int WeLineForces = kForceDecimals;  // W and U in We's line
  int WeLineTheta = kAngleDecimals;
  int WeResult = kForceDecimals;     // We as its line gives it
  int ThetaResult = kAngleDecimals;  // θ as its line gives it
  bool operator==(const WedgePictures&) const = default;
};

// Most decimals a wedge force takes to keep one picture; beyond them a formula prints its terms to
// the digits it needs and its result as stored.
constexpr int kMostForceDecimals = 4;

// The fewest decimals (forces f, We w, θ t, their largest first), the forces `leastForces` or
// more, at which the thrust, its terms to those (δ as printed), gives Pa to `paDecimals` decimals,
// and W, U and θ give We to w; none when no such decimals up to kMostForceDecimals do.
std::optional<WedgePictures> OnePicture(const WedgeTerms& w, bool seismic, double theta, double e,
                                        double delta, double alpha, int paDecimals,
                                        int leastForces) {
  const double omega = R(w.Omega, kAngleDecimals);
  const double phi = R(w.Fai, kAngleDecimals);
  const double wall = CosDeg(omega - phi - delta - R(alpha, kAngleDecimals));
  const auto computes = [&](int f, int we, int t) {
    const double driving = seismic ? R(w.We, we) * SinDeg(omega - phi + R(theta, t))
                                   : (R(w.W, f) - R(w.U, f)) * SinDeg(omega - phi);
    const double thrust =
        (driving - R(w.CL, f) * CosDeg(phi) + R(e, f) * CosDeg(omega - phi)) / wall;
    return chapter_frame::Reproduces(thrust, w.Pa, paDecimals) &&
           (!seismic ||
            chapter_frame::Reproduces((R(w.W, f) - R(w.U, f)) / CosDeg(R(theta, t)), w.We, we));
  };
  for (int most = kForceDecimals; most <= kMostForceDecimals; ++most) {
    for (int f = leastForces; f <= most; ++f) {
      for (int we = kForceDecimals; we <= most; ++we) {
        for (int t = kAngleDecimals; t <= most; ++t) {
          if (std::max({f, we, t}) == most && computes(f, we, t)) {
            return WedgePictures{f, paDecimals, f, we, t, f, t, we, t};
          }
        }
      }
    }
  }
  return std::nullopt;
}

// Pa to `paDecimals` with one picture for every value when that can be, else to 2; else each
// formula with the terms it needs for its own result. The table's columns (the forces, Pa) take
// at least the decimals of `least`'s (those the other state's table takes) where one picture for
// every value can be had with them.
WedgePictures ChooseWedgePictures(const WedgeTerms& w, bool seismic, double theta, double e,
                                  double delta, double alpha, int paDecimals,
                                  const WedgePictures& least) {
  // The other state's pictures where this state's formulas compute with them, else its own.
  for (const WedgePictures& floor : {least, WedgePictures{}}) {
    for (const int pa : {std::max(paDecimals, floor.Pa), std::max(kForceDecimals, floor.Pa)}) {
      if (pa > kMostForceDecimals) continue;
      if (const auto one = OnePicture(w, seismic, theta, e, delta, alpha, pa, floor.TableForces)) {
        return *one;
      }
    }
  }
  WedgePictures own;
  own.ThrustForces = own.ThrustWe = own.ThrustTheta =
      ThrustDecimals(w, seismic, theta, e, delta, alpha);
  own.WeLineForces = own.WeLineTheta = SeismicWeightDecimals(w, theta);
  return own;
}

// Every trial table opens a page: the section heading and what the method does with the normal
// state, the state's heading when the design has a seismic one; the seismic state's heading.
// The three trial sections number these lines alike.
void PrintOpening(Section& s, const TrialWedgeReportData& data, long state) {
  namespace tl = template_lines::wedge_trials;
  namespace at_heel = template_lines::wedge_trials_cut_at_heel;
  namespace behind = template_lines::wedge_trials_cut_behind;
  static_assert(
      tl::kTitle == at_heel::kTitle && tl::kTitle == behind::kTitle &&
      tl::kMethodNote == at_heel::kMethodNote && tl::kMethodNote == behind::kMethodNote &&
      tl::kNormalTitle == at_heel::kNormalTitle && tl::kNormalTitle == behind::kNormalTitle &&
      tl::kSeismicTitle == at_heel::kSeismicTitle && tl::kSeismicTitle == behind::kSeismicTitle);
  s.NewPage();
  if (state == kNormalState) {
    s.Verbatim(tl::kTitle);
    s.Blank();
    s.Verbatim(tl::kMethodNote);
    if (data.Printed[kSeismicState]) {
      s.Blank();
      s.Verbatim(tl::kNormalTitle);
    }
  } else {
    s.Verbatim(tl::kSeismicTitle);
  }
}

// Ka's denominator as its formula prints it: γ·h1² + 2·γ·h1·h2 + γ'·h2², or with the surcharge
// h1·(2·q + γ·h1) + h2·(2·q + 2·γ·h1 + γ'·h2).
double KaDenominator(const TrialWedgeCase& c) {
  const double g = R(c.Gs, 2), gd = R(c.Gsd, 2), h1 = R(c.H1, 3), h2 = R(c.H2, 3);
  const double q = R(c.Q1, 2);
  return c.Bunpu == 1 ? g * h1 * h1 + 2 * g * h1 * h2 + gd * h2 * h2
                      : h1 * (2 * q + g * h1) + h2 * (2 * q + 2 * g * h1 + gd * h2);
}

// The decimals of the distribution's values and of the coefficients they come from.
struct DistributionPictures {
  int Delta = kAngleDecimals;          // δ in K's line (and in the thrust's formula)
  int Stress = kForceDecimals;         // σv
  int Intensity = kForceDecimals;      // p = σv·K
  int K = kCoefficientDecimals;        // K in the table's column
  int KResult = kCoefficientDecimals;  // K as its line gives it
  int KaInK = kCoefficientDecimals;    // Ka in K's line
  int Ka = kCoefficientDecimals;       // Ka as its formula gives it
  int PaInKa = kForceDecimals;         // Pa in Ka's formula
  bool operator==(const DistributionPictures&) const = default;
};

// Whether every layer's σv·K, σv to `stress` and K to `k` decimals, gives its p to `p` decimals.
bool LayersReproduce(const TrialWedgeCase& c, int stress, int k, int p) {
  return std::all_of(c.Layers.begin(), c.Layers.end(), [&](const LayerRow& l) {
    return chapter_frame::Reproduces(R(l.GHU, stress) * R(l.KaU, k), l.PaU, p) &&
           chapter_frame::Reproduces(R(l.GHL, stress) * R(l.KaU, k), l.PaL, p);
  });
}

// σv and K to the fewest decimals, `leastStress` and `leastK` or more, at which every σv·K gives
// its p to `p` decimals: K from 4, σv 2 or, when that does not do, 2 fewer than K. False when none
// up to the most does.
bool LayerDecimals(const TrialWedgeCase& c, int p, int leastStress, int leastK, int& stress,
                   int& k) {
  stress = std::max(kForceDecimals, leastStress);
  k = chapter_frame::DecimalsToReproduceAll(std::max(kCoefficientDecimals, leastK), [&](int d) {
    return LayersReproduce(c, stress, d, p);
  });
  if (LayersReproduce(c, stress, k, p)) return true;
  const auto stressFor = [&](int d) { return std::max(d - 2, stress); };
  k = chapter_frame::DecimalsToReproduceAll(std::max(kCoefficientDecimals, leastK), [&](int d) {
    return LayersReproduce(c, stressFor(d), d, p);
  });
  stress = stressFor(k);
  if (LayersReproduce(c, stress, k, p)) return true;
  stress = std::max(kForceDecimals, leastStress);
  return false;
}

// One picture for p, K and Ka through the section: p with the decimals the table of the force's
// blocks prints it with (`partsIntensity`), else 2; K in the table's column and as its line gives
// it with the decimals at which every σv·K gives p; Ka in K's line and as its formula gives it with
// those at which Ka·cos(δ + α) gives K; Pa in Ka's formula with those at which 2·Pa / (…) gives
// Ka. Pa is the one value printed twice: as its formula gives it (2 decimals) and in Ka's formula.
// When no such chain computes within the most decimals an operand takes, each formula takes the
// digits it needs for its own result (p 2, K and Ka 4 decimals). The table's columns (σv, K, p)
// take at least the decimals of `least`'s (those the other state's table takes) where such a chain
// computes with them, else the state's own.
DistributionPictures ChooseDistributionPictures(const TrialWedgeCase& c, int partsIntensity,
                                                const DistributionPictures& least) {
  const double K = c.Layers.empty() ? 0 : c.Layers.front().KaU;
  const double denominator = KaDenominator(c);
  const int deltaDecimals = DeltaDecimals(c);
  const double cosine = CosDeg(R(c.Delta, deltaDecimals) + R(c.Jei, kAngleDecimals));
  const auto kaFor = [&](int kDecimals) {
    return chapter_frame::DecimalsToReproduce(kCoefficientDecimals, K, kDecimals,
                                              [&](int d) { return R(c.Ka, d) * cosine; });
  };
  const auto paFor = [&](int kaDecimals) {
    return chapter_frame::DecimalsToReproduce(kForceDecimals, c.Ka, kaDecimals,
                                              [&](int d) { return 2 * R(c.Pa, d) / denominator; });
  };
  // The other state's columns where this state's chain computes with them, else its own.
  for (const DistributionPictures& floor : {least, DistributionPictures{}}) {
    for (const int p :
         {std::max(partsIntensity, floor.Intensity), std::max(kForceDecimals, floor.Intensity)}) {
      DistributionPictures pic;
      pic.Delta = deltaDecimals;
      pic.Intensity = p;
      if (!LayerDecimals(c, p, floor.Stress, floor.K, pic.Stress, pic.K)) continue;
      pic.KResult = pic.K;
      pic.KaInK = pic.Ka = kaFor(pic.K);
      pic.PaInKa = paFor(pic.Ka);
      if (chapter_frame::Reproduces(R(c.Ka, pic.Ka) * cosine, K, pic.K) &&
          chapter_frame::Reproduces(2 * R(c.Pa, pic.PaInKa) / denominator, c.Ka, pic.Ka)) {
        return pic;
      }
    }
  }
  DistributionPictures own;
  own.Delta = deltaDecimals;
  LayerDecimals(c, kForceDecimals, kForceDecimals, kCoefficientDecimals, own.Stress, own.K);
  own.KaInK = kaFor(kCoefficientDecimals);
  own.PaInKa = paFor(kCoefficientDecimals);
  return own;
}

// Every value a state's section prints, with one picture each through the section.
struct StatePictures {
  WedgePictures Lower;  // the governing wedge (the lower one behind a cut slope)
  WedgePictures Upper;  // behind a cut slope, the upper wedge
  DistributionPictures Distribution;
  bool operator==(const StatePictures&) const = default;
};

// The pictures of a state, its tables' columns with at least the decimals of `least`'s.
StatePictures ChoosePictures(const TrialWedgeCase& c, const StatePictures& least) {
  StatePictures pic;
  pic.Distribution = ChooseDistributionPictures(
      c, chapter_frame::PrintedPartDecimals(c.Force.Parts).Intensity, least.Distribution);
  // Pa with the picture Ka's formula takes it with, where its own formula can give it so.
  const bool behind = c.KiridoType == kCutBehindHeel;
  pic.Lower = ChooseWedgePictures(c.Governing, c.SeismicForm, c.Theta, behind ? c.Push : 0,
                                  R(c.Delta, pic.Distribution.Delta), c.Jei,
                                  pic.Distribution.PaInKa, least.Lower);
  if (behind) {
    pic.Upper =
        ChooseWedgePictures(c.Upper, c.SeismicForm, c.Theta, 0, 0, 0, kForceDecimals, least.Upper);
  }
  return pic;
}

// The decimals of the tables' columns both states print with: the trial tables and the
// distribution tables stand side by side in the chapter, each column takes the most either state
// needs, and each state's formulas compute with those (raised again, for both, where one's would
// not).
StatePictures SharedTablePictures(const TrialWedgeReportData& data) {
  std::vector<const TrialWedgeCase*> printed;
  for (long state : {kNormalState, kSeismicState}) {
    if (data.Printed[state]) printed.push_back(&data.Case[state]);
  }
  // Only the tables' columns are shared; the formulas' own decimals stay each state's.
  return chapter_frame::SharedDecimals<StatePictures>(
      printed,
      [](const TrialWedgeCase* c, const StatePictures& least) { return ChoosePictures(*c, least); },
      [](StatePictures shared, const StatePictures& p) {
        for (auto [to, from] : {std::pair{&shared.Lower.TableForces, p.Lower.TableForces},
                                {&shared.Lower.Pa, p.Lower.Pa},
                                {&shared.Upper.TableForces, p.Upper.TableForces},
                                {&shared.Upper.Pa, p.Upper.Pa},
                                {&shared.Distribution.Stress, p.Distribution.Stress},
                                {&shared.Distribution.Intensity, p.Distribution.Intensity},
                                {&shared.Distribution.K, p.Distribution.K}}) {
          *to = std::max(*to, from);
        }
        return shared;
      });
}

void PrintTrialsNoCut(chapter_frame::ReportRun& run, const TrialWedgeReportData& data, long state,
                      const StatePictures& pic) {
  namespace tl = template_lines::wedge_trials;
  const TrialWedgeCase& c = data.Case[state];
  Section s(run, tl::kSection);
  PrintOpening(s, data, state);
  for (long line = tl::kTableTitle; line <= tl::kTableHeadLast; ++line) s.Verbatim(line);
  for (std::size_t r = 0; r < c.Trials.size(); ++r) {
    const TrialRow& row = c.Trials[r];
    PrintRow(s, row.Governing ? tl::kGoverningTrialRow : tl::kTrialRow, row, pic.Lower.TableForces,
             pic.Lower.Pa);
    if (r + 1 < c.Trials.size()) s.Verbatim(tl::kRowSeparator);
  }
  s.Verbatim(tl::kClosingRule);
  s.Verbatim(tl::kLegend);
  s.Close();
}

void PrintTrialsCutAtHeel(chapter_frame::ReportRun& run, const TrialWedgeReportData& data,
                          long state, const StatePictures& pic) {
  const TrialWedgeCase& c = data.Case[state];
  const auto mark = [](const TrialRow& r) { return std::string(r.Governing ? "＊" : ""); };
  namespace tl = template_lines::wedge_trials_cut_at_heel;
  Section s(run, tl::kSection);
  PrintOpening(s, data, state);
  for (long line = tl::kTableTitle; line <= tl::kCutFaceCaption; ++line) s.Verbatim(line);
  PrintRow(s, tl::kCutFaceRow, c.Trials.front(), pic.Lower.TableForces, pic.Lower.Pa,
           {mark(c.Trials.front())});
  for (long line = tl::kBackfillCaptionFirst; line <= tl::kBackfillCaptionLast; ++line) {
    s.Verbatim(line);
  }
  for (std::size_t r = 1; r < c.Trials.size(); ++r) {
    PrintRow(s, tl::kBackfillRow, c.Trials[r], pic.Lower.TableForces, pic.Lower.Pa,
             {mark(c.Trials[r])});
    if (r + 1 < c.Trials.size()) s.Verbatim(tl::kRowSeparator);
  }
  s.Verbatim(tl::kClosingRule);
  s.Verbatim(tl::kLegend);
  s.Close();
}

// Each trial in three lines: the lower wedge, the slip angle, the upper wedge (its thrust E).
void PrintTrialsCutBehind(chapter_frame::ReportRun& run, const TrialWedgeReportData& data,
                          long state, const StatePictures& pic) {
  namespace tl = template_lines::wedge_trials_cut_behind;
  const TrialWedgeCase& c = data.Case[state];
  Section s(run, tl::kSection);
  PrintOpening(s, data, state);
  for (long line = tl::kTableTitle; line <= tl::kTableHeadLast; ++line) s.Verbatim(line);
  const int f = pic.Lower.TableForces;
  const int fu = pic.Upper.TableForces;
  bool reduced = false;
  for (std::size_t r = 0; r < c.Trials.size(); ++r) {
    const TrialRow& lower = c.Trials[r];
    const TrialRow& upper = c.UpperTrials[r];
    const bool governing = lower.Governing;
    s.FilledRow(governing ? tl::kGoverningLowerWedgeRow : tl::kLowerWedgeRow,
                {lower.Wsa, lower.Wsw, lower.U, lower.Wq, lower.W, lower.CL, lower.Pa},
                {f, f, f, f, f, f, pic.Lower.Pa});
    // Beside its slip angle, the wall friction a lower wedge kept on its base by used.
    if (WallFrictionReduced(lower.Delta, c.GivenDelta)) {
      reduced = true;
      s.FilledToDecimals(governing ? tl::kGoverningReducedSlipAngle : tl::kReducedSlipAngle,
                         {lower.Omega, lower.Delta}, {0, pic.Distribution.Delta});
    } else {
      s.Filled(governing ? tl::kGoverningSlipAngle : tl::kSlipAngle, {lower.Omega});
    }
    s.FilledRow(governing ? tl::kGoverningUpperWedgeRow : tl::kUpperWedgeRow,
                {upper.Wsa, upper.Wsw, upper.U, upper.Wq, upper.W, upper.CL, upper.Pa},
                {fu, fu, fu, fu, fu, fu, pic.Upper.Pa});
    if (r + 1 < c.Trials.size()) s.Verbatim(tl::kRowSeparator);
  }
  s.Verbatim(tl::kClosingRule);
  s.Verbatim(tl::kLegend);
  if (reduced) s.Filled(tl::kReducedWallFrictionLegend, {c.GivenDelta});
  s.Close();
}

// Pa = ((W − U)·sin(ω − φ) − C·L·cos φ [+ E·cos(ω − φ)]) / cos(ω − φ − δ − α), or in the seismic
// form with We·sin(ω − φ + θ), We = (W − U)/cos θ; the upper wedge's E alike with δ = α = 0. Each
// formula stays on one page with its terms.
void PrintThrust(chapter_frame::ReportRun& run, const TrialWedgeCase& c, const StatePictures& pic) {
  const WedgeTerms& g = c.Governing;
  const WedgeTerms& u = c.Upper;
  const auto denominator = {g.Omega, g.Fai, c.Delta, c.Jei};
  const std::vector<int> denominatorDecimals = {0, 0, pic.Distribution.Delta};
  const bool seismic = c.SeismicForm;
  const WedgePictures& lw = pic.Lower;
  const WedgePictures& uw = pic.Upper;
  const int f = lw.ThrustForces;
  // We = (W − U)/cos θ of a wedge, on line `line`.
  const auto printWe = [&](Section& s, long line, const WedgeTerms& w, const WedgePictures& p) {
    s.FilledToDecimals(line, {w.W, w.U, c.Theta, w.We},
                       {p.WeLineForces, p.WeLineForces, p.WeLineTheta, p.WeResult});
  };
  if (c.KiridoType != kCutBehindHeel) {
    namespace tl = template_lines::wedge_thrust;
    Section s(run, tl::kSection);
    s.KeptTogether([&] {
      s.Blank();
      s.Verbatim(tl::kTitle);
      s.Blank();
      if (!seismic) {
        for (long line = tl::kFormulaFirst; line <= tl::kFormulaLast; ++line) s.Verbatim(line);
        s.Blank();
        s.FilledToDecimals(tl::kNumerator, {g.W, g.U, g.Omega, g.Fai, g.CL, g.Fai},
                           {f, f, 0, 0, f});
        s.FilledToDecimals(tl::kResult, {c.Pa}, {lw.Pa});
        s.Filled(tl::kDenominator, denominator);
      } else {
        for (long line = tl::kSeismicFormulaFirst; line <= tl::kSeismicFormulaLast; ++line) {
          s.Verbatim(line);
        }
        s.Blank();
        s.FilledToDecimals(tl::kSeismicNumerator, {g.We, g.Omega, g.Fai, c.Theta, g.CL, g.Fai},
                           {lw.ThrustWe, 0, 0, lw.ThrustTheta, f});
        s.FilledToDecimals(tl::kSeismicResult, {c.Pa}, {lw.Pa});
        s.Filled(tl::kSeismicDenominator, denominator);
        s.Blank();
        printWe(s, tl::kSeismicWeight, g, lw);
        s.FilledToDecimals(tl::kSeismicAngle, {c.KH, c.Theta}, {0, lw.ThetaResult});
      }
      s.Blank();
      s.Verbatim(tl::kSymbols);
    });
    s.Close();
    return;
  }
  // The upper wedge slides on the cut face, with no wall friction and no back-face angle.
  const int fu = uw.ThrustForces;
  namespace tl = template_lines::two_wedge_thrust;
  Section s(run, tl::kSection);
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(tl::kTitle);
    s.Blank();
    if (!seismic) {
      for (long line = tl::kFormulaFirst; line <= tl::kFormulaLast; ++line) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(tl::kNumerator, {g.W, g.U, g.Omega, g.Fai}, {f, f});
      s.FilledToDecimals(tl::kNumeratorContinued, {g.CL, g.Fai, c.Push, g.Omega, g.Fai}, {f, 0, f});
      s.FilledToDecimals(tl::kResult, {c.Pa}, {lw.Pa});
      s.FilledToDecimals(tl::kDenominator, denominator, denominatorDecimals);
    } else {
      for (long line = tl::kSeismicFormulaFirst; line <= tl::kSeismicFormulaLast; ++line) {
        s.Verbatim(line);
      }
      s.Blank();
      s.FilledToDecimals(tl::kSeismicNumerator, {g.We, g.Omega, g.Fai, c.Theta},
                         {lw.ThrustWe, 0, 0, lw.ThrustTheta});
      s.FilledToDecimals(tl::kSeismicNumeratorContinued, {g.CL, g.Fai, c.Push, g.Omega, g.Fai},
                         {f, 0, f});
      s.FilledToDecimals(tl::kSeismicResult, {c.Pa}, {lw.Pa});
      s.FilledToDecimals(tl::kSeismicDenominator, denominator, denominatorDecimals);
    }
    if (WallFrictionReduced(c.Delta, c.GivenDelta)) {
      s.FilledToDecimals(tl::kReducedWallFriction, {c.GivenDelta, c.Delta},
                         {0, pic.Distribution.Delta});
    }
  });
  s.KeptTogether([&] {
    s.Blank();
    if (!c.TwoWedges) {
      s.Filled(tl::kSingleWedge, {u.Pa});
    } else if (!seismic) {
      for (long line = tl::kUpperFormulaFirst; line <= tl::kUpperFormulaLast; ++line) {
        s.Verbatim(line);
      }
      s.Blank();
      s.FilledToDecimals(tl::kUpperNumerator, {u.W, u.U, u.Omega, u.Fai, u.CL, u.Fai},
                         {fu, fu, 0, 0, fu});
      s.FilledToDecimals(tl::kUpperResult, {u.Pa}, {uw.Pa});
      s.Filled(tl::kUpperDenominator, {u.Omega, u.Fai});
      if (u.Pa < 0) s.Filled(tl::kUpperStandsAlone, {c.Push});
    } else {
      for (long line = tl::kUpperSeismicFormulaFirst; line <= tl::kUpperSeismicFormulaLast;
           ++line) {
        s.Verbatim(line);
      }
      s.Blank();
      s.FilledToDecimals(tl::kUpperSeismicNumerator, {u.We, u.Omega, u.Fai, c.Theta, u.CL, u.Fai},
                         {uw.ThrustWe, 0, 0, uw.ThrustTheta, fu});
      s.FilledToDecimals(tl::kUpperSeismicResult, {u.Pa}, {uw.Pa});
      s.Filled(tl::kUpperSeismicDenominator, {u.Omega, u.Fai});
      if (u.Pa < 0) s.Filled(tl::kUpperStandsAlone, {c.Push});
    }
  });
  s.KeptTogether([&] {
    if (seismic) {
      s.Blank();
      printWe(s, tl::kSeismicWeight, g, lw);
      if (c.TwoWedges) printWe(s, tl::kUpperSeismicWeight, u, uw);
      // θ's own line with the most decimals a wedge takes it with.
      const int theta = std::max(lw.ThetaResult, c.TwoWedges ? uw.ThetaResult : 0);
      s.FilledToDecimals(tl::kSeismicAngle, {c.KH, c.Theta}, {0, theta});
    }
    s.Blank();
    for (long line = tl::kSymbolsFirst; line <= tl::kSymbolsLast; ++line) s.Verbatim(line);
  });
  s.Close();
}

// Ka = 2·Pa / (γ·h1² + 2·γ·h1·h2 + γ'·h2²), or with the surcharge
// Ka = 2·Pa / (h1·(2·q + γ·h1) + h2·(2·q + 2·γ·h1 + γ'·h2)).
void PrintCoefficient(chapter_frame::ReportRun& run, const TrialWedgeCase& c,
                      const DistributionPictures& pic) {
  namespace tl = template_lines::wedge_coefficient;
  Section s(run, tl::kSection);
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(tl::kTitle);
    s.Blank();
    if (c.Bunpu == 1) {
      for (long line = tl::kFormulaFirst; line <= tl::kFormulaLast; ++line) s.Verbatim(line);
      s.Blank();
      s.FilledToDecimals(tl::kNumerator, {c.Pa}, {pic.PaInKa});
      s.Verbatim(tl::kFractionBar);
      s.Filled(tl::kDenominator, {c.Gs, c.H1, c.Gs, c.H1, c.H2, c.Gsd, c.H2});
      s.FilledToDecimals(tl::kResult, {c.Ka}, {pic.Ka});
    } else {
      for (long line = tl::kSurchargeFormulaFirst; line <= tl::kSurchargeFormulaLast; ++line) {
        s.Verbatim(line);
      }
      s.Blank();
      s.FilledToDecimals(tl::kSurchargeNumerator, {c.Pa}, {pic.PaInKa});
      s.Verbatim(tl::kSurchargeFractionBar);
      s.Filled(tl::kSurchargeDenominator, {c.H1, c.Q1, c.Gs, c.H1});
      s.Filled(tl::kSurchargeDenominatorContinued, {c.H2, c.Q1, c.Gs, c.H1, c.Gsd, c.H2});
      s.FilledToDecimals(tl::kSurchargeResult, {c.Ka}, {pic.Ka});
    }
    s.Blank();
    s.Verbatim(tl::kSymbols);
    // The surcharge q only where the formula has it.
    s.Verbatim(c.Bunpu == 1 ? tl::kSubmergedWeightSymbol : tl::kSubmergedWeightAndSurchargeSymbols);
  });
  s.Close();
}

// The layers, each in three lines: the top (σv and p = σv·K), the layer (h, γ, γ·h and K), the
// bottom; then how K follows from Ka.
void PrintDistribution(chapter_frame::ReportRun& run, const TrialWedgeCase& c,
                       const DistributionPictures& pic) {
  namespace tl = template_lines::wedge_distribution;
  Section s(run, tl::kSection);
  s.NewPage();
  chapter_frame::PagedRowTableLines table;
  table.Lead = [&] { s.Verbatim(tl::kTitle); };
  table.Header = [&] {
    for (long line = tl::kTableHeadFirst; line <= tl::kTableHeadLast; ++line) s.Verbatim(line);
  };
  table.Row = [&](long row) {
    const LayerRow& l = c.Layers[row - 1];
    s.FilledRow(tl::kTopRow, {l.GHU, l.PaU}, {pic.Stress, pic.Intensity});
    s.FilledRow(tl::kLayerRow, {static_cast<double>(row), l.H, l.Gs, l.GH, l.KaU},
                {0, 0, 0, 0, pic.K});
    s.FilledRow(tl::kBottomRow, {l.GHL, l.PaL}, {pic.Stress, pic.Intensity});
  };
  table.Separator = [&] { s.Verbatim(tl::kRowSeparator); };
  table.Closing = [&] { s.Verbatim(tl::kClosingRule); };
  chapter_frame::PagedRowTable(s, static_cast<long>(c.Layers.size()), table);
  if (!c.Layers.empty()) {
    // K = Ka·cos(δ + α), the one coefficient of every layer.
    s.FilledToDecimals(tl::kHorizontalCoefficient, {c.Ka, c.Delta, c.Jei, c.Layers.front().KaU},
                       {pic.KaInK, pic.Delta, 0, pic.KResult});
    s.Verbatim(tl::kVerticalStressNote);
  }
  s.Close();
}

void PrintCase(chapter_frame::ReportRun& run, const TrialWedgeReportData& data, long state,
               const StatePictures& shared, const earth_pressure_sections::FigureEntry& figure) {
  const TrialWedgeCase& c = data.Case[state];
  const StatePictures pic = ChoosePictures(c, shared);
  switch (c.KiridoType) {
    case kCutAtHeel:
      PrintTrialsCutAtHeel(run, data, state, pic);
      break;
    case kCutBehindHeel:
      PrintTrialsCutBehind(run, data, state, pic);
      break;
    default:
      PrintTrialsNoCut(run, data, state, pic);
      break;
  }
  earth_pressure_sections::PrintCrackDepth(run, c.C, c.Fai, c.Gs, c.Zc);
  PrintThrust(run, c, pic);
  PrintCoefficient(run, c, pic.Distribution);
  PrintDistribution(run, c, pic.Distribution);
  earth_pressure_sections::ForceData force = c.Force;
  if (WallFrictionReduced(c.Delta, c.GivenDelta))
    force.ReducedDeltaDecimals = pic.Distribution.Delta;
  earth_pressure_sections::PrintForceSection(run, earth_pressure_sections::kTrialWedgeCopy,
                                             data.Frame, state, force, figure);
}

TrialWedgeReportData Collect(const InputDesign& design, const ByLoadState<CSpTry>& searches,
                             const ByLoadState<clsSpAnt>& distributions, Frame frame) {
  TrialWedgeReportData data;
  data.Frame = frame;
  data.Printed[kSeismicState] = HasSeismicCases(design.Jyoken);
  std::vector<chapter_frame::PressurePartsData*> forces;
  for (long state : {kNormalState, kSeismicState}) {
    if (!data.Printed[state]) continue;
    data.Case[state] =
        GatherCase(*checked::Present(searches[state]), *checked::Present(distributions[state]));
    forces.push_back(&data.Case[state].Force.Parts);
  }
  chapter_frame::ShareColumnDecimals(forces);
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
      // The table gives the push an upper wedge gives: none where it would stand by itself.
      TrialRow upper = MakeRow(*checked::Item(search.Omega2, k), false);
      upper.Pa = std::max(upper.Pa, 0.0);
      c.UpperTrials.push_back(upper);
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
  // The drivers give every search one wall friction (DeltaSW 1).
  c.GivenDelta = search.Delta;
  c.Jei = search.Jei;
  c.Pa = search.Pa;
  if (c.KiridoType == kCutBehindHeel) {
    c.Upper = MakeTerms(*checked::Item(search.Omega2, P));
    // A single wedge's upper record repeats the trial's own slip angle; an upper wedge slides on
    // the cut face, steeper than every slip plane that reaches it.
    c.TwoWedges = c.Upper.Omega != c.Governing.Omega;
    c.Push = std::max(c.Upper.Pa, 0.0);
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
  return Collect(design, results.gSpTry, results.gSpAnt, Frame::Stability);
}

TrialWedgeReportData CollectStemWedges(const InputDesign& design,
                                       const CalculationResults& results) {
  return Collect(design, results.gTateSpTry, results.gTateSpAnt, Frame::Stem);
}

void WriteTrialWedge(chapter_frame::ReportRun& run, const TrialWedgeReportData& data,
                     const earth_pressure_sections::FigureEntry& figure) {
  const StatePictures shared = SharedTablePictures(data);
  for (long state : {kNormalState, kSeismicState}) {
    if (data.Printed[state]) PrintCase(run, data, state, shared, figure);
  }
}

bool PrintTrialWedge(chapter_frame::ReportRun& run, Frame frame,
                     const earth_pressure_sections::FigureEntry& figure) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const InputDesign& design = *checked::Present(run.Design());
    const CalculationResults& results = *checked::Present(run.Results());
    const TrialWedgeReportData data = frame == Frame::Stability
                                          ? CollectStabilityWedges(design, results)
                                          : CollectStemWedges(design, results);
    WriteTrialWedge(run, data, figure);
  });
}

}  // namespace basResOutAntSpTry

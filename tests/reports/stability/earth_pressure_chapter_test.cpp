// The earth-pressure writers through their entries, on calculated designs of every method and cut
// slope, for the stability and the stem chapter: read back as the viewer reads the print file,
// every printed thrust, coefficient, resultant, moment and lever arm is the calculation's value at
// its printed precision, every printed formula gives its printed result from the values printed
// in it, and no field overflows.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/collection.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/wedge_setup.h"
#include "fixtures/realistic_wall.h"
#include "print/print_file_reader.h"
#include "reports/stability/ten_slice_report.h"
#include "reports/stability/trial_wedge_report.h"
#include "reports/stability/user_distribution_report.h"
#include "tests/generated_designs.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

using wedge_setup::Frame;

std::string NoFigure(basResOutPrn::ReportRun&, Frame, long, double, double) { return ""; }

// A printed term: its value and the half unit of its last printed digit.
struct Term {
  double v = 0;
  double half = 0;
};

// The terms of a printed line in order: decimals only (so "2×", "h1^2", "1/2", "tan^-1" and "45°"
// are no terms), a negative term in its parentheses read as the negative number.
std::vector<Term> Terms(const std::string& text) {
  static const std::regex number(R"(-?[0-9]+\.([0-9]+))");
  std::vector<Term> found;
  for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m) {
    found.push_back(
        {std::stod(m->str()), 0.5 * std::pow(10.0, -static_cast<int>((*m)[1].length()))});
  }
  return found;
}

std::vector<Term> operator+(std::vector<Term> a, const std::vector<Term>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

double Rad(double degrees) { return ToRad(degrees); }

// The print file as the viewer reads it: its text lines in order, a page break as "\f".
std::vector<std::string> Lines(const basResOutPrn::PrintFileContent& content) {
  std::vector<std::string> lines;
  for (const auto& page : content.Pages) {
    lines.push_back("\f");
    for (const auto& line : page.Lines) {
      if (line.Kind != basResOutPrn::PrintLineKind::Figure) lines.push_back(line.Text);
    }
  }
  return lines;
}

bool Has(const std::string& line, const char* what) { return line.find(what) != std::string::npos; }

// What the report printed, gathered from its lines.
struct Printed {
  std::vector<double> Ph, My, y, SlicePa;
  std::vector<Term> Pa, Ka;  // with the decimals each is printed to
  long formulas = 0;         // formulas evaluated
};

using Formula = std::function<double(const std::vector<double>&)>;

// Reads the values and evaluates every formula of the earth-pressure sections from the terms
// printed in it.
class ReadBack {
 public:
  explicit ReadBack(std::vector<std::string> lines) : l_(std::move(lines)) {
    for (i_ = 0; i_ < l_.size(); ++i_) Visit();
  }
  Printed p;

 private:
  const std::string& At(std::size_t k) const { return l_.at(k); }

  // The formula of the printed terms gives the printed result within what the rounding of the
  // terms (each by its half unit) and of the result itself can account for.
  void Check(const Term& result, const std::vector<Term>& terms, const Formula& f,
             const char* what) {
    ++p.formulas;
    std::vector<double> x;
    for (const Term& t : terms) x.push_back(t.v);
    const double value = f(x);
    double tolerance = result.half + 1e-9;
    for (std::size_t k = 0; k < x.size(); ++k) {
      std::vector<double> moved = x;
      moved[k] += terms[k].half;
      tolerance += std::fabs(f(moved) - value);
    }
    EXPECT_NEAR(result.v, value, tolerance) << what << " at line " << i_ << ": " << At(i_);
  }

  // Pa = ((W − U)·sin(ω − φ) [or We·sin(ω − φ + θ)] − C·L·cos φ [+ E·cos(ω − φ)])
  //      / cos(ω − φ − δ − α), the same for the upper wedge's E with δ = α = 0. The terms: the
  // numerator's, then the denominator's (ω, φ and, for the lower wedge, δ and α).
  static double Thrust(const std::vector<double>& x, std::size_t numeratorTerms, bool seismic) {
    const std::size_t k = 4;
    double numerator = seismic ? x[0] * std::sin(Rad(x[1] - x[2] + x[3]))
                               : (x[0] - x[1]) * std::sin(Rad(x[2] - x[3]));
    numerator -= x[k] * std::cos(Rad(x[k + 1]));
    if (numeratorTerms == k + 5) numerator += x[k + 2] * std::cos(Rad(x[k + 3] - x[k + 4]));
    const std::size_t d = numeratorTerms;
    double angle = x[d] - x[d + 1];
    if (x.size() == d + 4) angle -= x[d + 2] + x[d + 3];
    return numerator / std::cos(Rad(angle));
  }

  void Visit() {
    const std::string& t = At(i_);
    std::smatch m;
    static const std::regex bar(R"(^\s*= (?:─)+ =\s+(\S+) kN$)");  // ─ is several bytes
    static const std::regex totals(R"(合計\s+Ph =\s+(\S+)\s+My =\s+(\S+)$)");
    static const std::regex lever(R"(y = ── = ──── =\s+(\S+) m$)");
    static const std::regex noLever(R"(（y =\s+(\S+) m）)");
    if (std::regex_search(t, m, bar)) {
      // Numerator lines back to the blank line below the symbolic formula, denominator below.
      std::size_t k = i_ - 1;
      std::vector<Term> numerator;
      for (; !Terms(At(k)).empty(); --k) numerator = Terms(At(k)) + numerator;
      const bool seismic = Has(At(k - 3), "We");
      const std::size_t count = numerator.size();
      const Term Pa = Terms(t).at(0);
      Check(
          Pa, numerator + Terms(At(i_ + 1)),
          [=](const std::vector<double>& x) { return Thrust(x, count, seismic); }, "thrust");
      if (inThrust_) p.Pa.push_back(Pa);
      inThrust_ = false;
    } else if (t.ends_with("土圧合力") && !Has(t, "すべり角")) {
      inThrust_ = true;  // the heading: its first formula is the governing thrust
    } else if (t.find_first_not_of(' ') == t.find("2×") && Has(At(i_ + 1), "= ─")) {
      // Ka = 2·Pa / (γ·h1² + 2·γ·h1·h2 + γ'·h2²), or with q: h1·(2q + γ·h1) + h2·(2q + 2γ·h1 +
      // γ'·h2).
      std::vector<Term> terms = Terms(t) + Terms(At(i_ + 2));
      std::size_t result = i_ + 3;
      Formula f = [](const std::vector<double>& x) {
        return 2 * x[0] / (x[1] * x[2] * x[2] + 2 * x[3] * x[4] * x[5] + x[6] * x[7] * x[7]);
      };
      if (terms.size() == 5) {
        terms = terms + Terms(At(i_ + 3));
        result = i_ + 4;
        f = [](const std::vector<double>& x) {
          return 2 * x[0] /
                 (x[1] * (2 * x[2] + x[3] * x[4]) +
                  x[5] * (2 * x[6] + 2 * x[7] * x[8] + x[9] * x[10]));
        };
      }
      const Term Ka = Terms(At(result)).at(0);
      Check(Ka, terms, f, "Ka");
      p.Ka.push_back(Ka);
    } else if (Has(t, "Zc = 2･c")) {
      // Zc = 2·c/γ·tan(45° + φ/2).
      const auto v = Terms(t);
      Check(
          v[3], {v[0], v[1], v[2]},
          [](const std::vector<double>& x) {
            return 2 * x[0] / x[1] * std::tan(Rad(45 + x[2] / 2));
          },
          "Zc");
    } else if (Has(t, "K = Ka･cos")) {
      const auto v = Terms(t);
      Check(
          v[3], {v[0], v[1], v[2]},
          [](const std::vector<double>& x) { return x[0] * std::cos(Rad(x[1] + x[2])); }, "K");
    } else if (Has(t, "上端") && Has(At(i_ + 1), "×")) {
      // σv × K = p at the top and the bottom of a layer; σv grows by γ·h. The layer's line holds
      // h, γ, γ·h and K (its number has no decimals).
      const auto top = Terms(t);
      const auto layer = Terms(At(i_ + 1));
      const auto bottom = Terms(At(i_ + 2));
      const Formula product = [](const std::vector<double>& x) { return x[0] * x[1]; };
      Check(top[1], {top[0], layer[3]}, product, "top intensity");
      Check(bottom[1], {bottom[0], layer[3]}, product, "bottom intensity");
      Check(layer[2], {layer[0], layer[1]}, product, "γ·h");
      Check(
          bottom[0], {top[0], layer[2]}, [](const std::vector<double>& x) { return x[0] + x[1]; },
          "σv at the bottom");
    } else if (std::regex_search(t, m, totals)) {
      p.Ph.push_back(std::stod(m[1]));
      p.My.push_back(std::stod(m[2]));
    } else if (std::regex_search(t, m, lever)) {
      Check(
          Terms(t).at(0), Terms(At(i_ - 1)) + Terms(At(i_ + 1)),
          [](const std::vector<double>& x) { return x[0] / x[1]; }, "y");
      p.y.push_back(std::stod(m[1]));
    } else if (std::regex_search(t, m, noLever)) {
      p.y.push_back(std::stod(m[1]));
    } else if (Has(t, "Pv = Ph･tan")) {
      const auto v = Terms(t);
      Check(
          v[3], {v[0], v[1], v[2]},
          [](const std::vector<double>& x) { return x[0] * std::tan(Rad(x[1] + x[2])); }, "Pv");
    } else if (Has(t, "Mx = Pv･X")) {
      const auto v = Terms(t);
      Check(
          v[2], {v[0], v[1]}, [](const std::vector<double>& x) { return x[0] * x[1]; }, "Mx");
    } else if (Has(t, " = ") && (Has(t, "× 1/2 =") || Has(t, "× 2/3 =") || Has(t, "× 1/3 ="))) {
      // A part: h × p (× 1/2 for a triangle) = P, y + h × f = Y, P·Y.
      const auto v = Terms(t);
      const bool triangle = Has(t, "× 2/3") || Has(t, "× 1/3");
      const double half = triangle ? 0.5 : 1.0;
      const double f = Has(t, "× 2/3") ? 2.0 / 3 : Has(t, "× 1/3") ? 1.0 / 3 : 0.5;
      Check(
          v[2], {v[0], v[1]}, [=](const std::vector<double>& x) { return x[0] * x[1] * half; },
          "part force");
      Check(
          v[5], {v[3], v[4]}, [=](const std::vector<double>& x) { return x[0] + x[1] * f; },
          "part arm");
      Check(
          v[6], {v[2], v[5]}, [](const std::vector<double>& x) { return x[0] * x[1]; },
          "part moment");
    } else if (Has(t, "No       y")) {
      SliceTable();
    }
  }

  // The slice table: h = y above − y, ΔPah = Pah − Pah above, p = ΔPah / h; Pah = Pa·cos(δ + α)
  // and each slice's Pa from its wedge with φ, δ, α (and θ) printed below the table, unless the
  // report says a cut slope may govern a slice with other terms.
  void SliceTable() {
    std::vector<std::vector<Term>> rows;
    std::size_t k = i_ + 3;
    for (; !Has(At(k), "ここに"); ++k) {
      const auto v = Terms(At(k));
      if (v.size() == 10) rows.push_back(v);  // y, h, ω, W, U, C·L, Pa, Pah, ΔPah, p
    }
    while (!Has(At(k), "φ =")) ++k;
    const auto angles = Terms(At(k));  // φ, δ, α
    const bool cutSlope = Has(At(k + 2), "切土面");
    Term theta;
    if (Has(At(k - 1), "tan^-1")) theta = Terms(At(k - 1)).at(1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto& x = rows[r];
      p.SlicePa.push_back(x[6].v);
      if (r == 0) continue;
      const auto& above = rows[r - 1];
      const Formula difference = [](const std::vector<double>& v) { return v[0] - v[1]; };
      Check(x[1], {above[0], x[0]}, difference, "slice height");
      Check(x[8], {x[7], above[7]}, difference, "ΔPah");
      Check(
          x[9], {x[8], x[1]}, [](const std::vector<double>& v) { return v[0] / v[1]; },
          "slice intensity");
      Check(
          x[7], {x[6], angles[1], angles[2]},
          [](const std::vector<double>& v) { return v[0] * std::cos(Rad(v[1] + v[2])); }, "Pah");
      if (cutSlope || (x[3].v == 0 && x[6].v == 0)) continue;  // no wedge below the crack
      Check(
          x[6], {x[2], x[3], x[4], x[5], angles[0], angles[1], angles[2], theta},
          [](const std::vector<double>& v) {
            const double W = (v[1] - v[2]) / std::cos(Rad(v[7]));
            return (W * std::sin(Rad(v[0] - v[4] + v[7])) - v[3] * std::cos(Rad(v[4]))) /
                   std::cos(Rad(v[0] - v[4] - v[5] - v[6]));
          },
          "slice thrust");
    }
  }

  std::vector<std::string> l_;
  std::size_t i_ = 0;
  bool inThrust_ = false;
};

double R(double value, int decimals) { return basToolsStd::RoundHalfUp(value, decimals); }

// The values the calculation holds for what the report prints of one state.
void ExpectDistribution(const Printed& p, std::size_t k, const SpDistribution& d) {
  ASSERT_LT(k, p.Ph.size());
  ASSERT_LT(k, p.y.size());
  EXPECT_DOUBLE_EQ(p.Ph[k], R(d.Ph, 2));
  EXPECT_DOUBLE_EQ(p.My[k], R(d.My, 2));
  EXPECT_DOUBLE_EQ(p.y[k], R(d.y, 3));
}

}  // namespace

class EarthPressureChapterTest : public CalculatedChapterTest {
 protected:
  // Writes the design's earth-pressure report of one chapter into a print file of its own.
  basResOutPrn::PrintFileContent Write(Frame frame) {
    return WriteAlone([&] {
      switch (SpMethodDispatch(design_.SpMethod)) {
        case EarthPressureMethod::TrialWedge:
          return basResOutAntSpTry::PrintTrialWedge(run, frame, NoFigure);
        case EarthPressureMethod::TenSlices:
          return basResOutAntSpTryX::PrintNonlinear(run, frame, NoFigure);
        case EarthPressureMethod::UserDistribution:
          return basResOutAntSpInp::PrintDirectInput(run, frame, NoFigure);
      }
      return false;
    });
  }
  // Checks one chapter's report against the calculation: the printed states, their values and
  // their formulas.
  void ExpectTheCalculation(Frame frame) {
    const bool stability = frame == Frame::Stability;
    const Printed p = ReadBack(Lines(Write(frame))).p;
    const EarthPressureMethod method = SpMethodDispatch(design_.SpMethod);
    const double kh = design_.Jyoken.KH;
    const long states =
        (method == EarthPressureMethod::TenSlices ? kh >= 0.01 : kh > 0.001) ? 2 : 1;
    const auto& tries = stability ? results_.gSpTry : results_.gTateSpTry;
    std::vector<double> Pa, Ka, slicePa;
    // The calculation's Pa and Ka to the decimals each is printed to: 2 and 4, or as many as the
    // section takes the value with where another formula needs more (one picture for each).
    std::vector<double> printedPa, printedKa;
    const auto decimals = [](const Term& t) {
      return static_cast<int>(std::lround(-std::log10(2 * t.half)));
    };
    for (long s = 1; s <= states; ++s) {
      SCOPED_TRACE(s);
      switch (method) {
        case EarthPressureMethod::TrialWedge:
          if (p.Pa.size() >= static_cast<std::size_t>(s)) {
            EXPECT_GE(decimals(p.Pa[s - 1]), 2);
            printedPa.push_back(p.Pa[s - 1].v);
            Pa.push_back(R(tries[s]->Pa, decimals(p.Pa[s - 1])));
          }
          if (p.Ka.size() >= static_cast<std::size_t>(s)) {
            EXPECT_GE(decimals(p.Ka[s - 1]), 4);
            printedKa.push_back(p.Ka[s - 1].v);
            Ka.push_back(R(tries[s]->Ka, decimals(p.Ka[s - 1])));
          }
          ExpectDistribution(p, s - 1, *(stability ? results_.gSpAnt : results_.gTateSpAnt)[s]);
          break;
        case EarthPressureMethod::TenSlices:
          for (const auto& x : *(stability ? results_.gSpTryXPhi : results_.gTateSpTryXPhi)[s]) {
            slicePa.push_back(R(x->Pa, 2));
          }
          ExpectDistribution(p, s - 1,
                             *(stability ? results_.gSpTryXInp : results_.gTateSpTryXInp)[s]);
          break;
        case EarthPressureMethod::UserDistribution:
          ExpectDistribution(p, s - 1, *(stability ? results_.gSpInp : results_.gTateSpInp)[s]);
          break;
      }
    }
    EXPECT_EQ(p.Ph.size(), static_cast<std::size_t>(states)) << "one resultant per printed state";
    EXPECT_EQ(printedPa, Pa);
    EXPECT_EQ(printedKa, Ka);
    const std::size_t wedgeStates =
        method == EarthPressureMethod::TrialWedge ? static_cast<std::size_t>(states) : 0u;
    EXPECT_EQ(p.Pa.size(), wedgeStates);
    EXPECT_EQ(p.Ka.size(), wedgeStates);
    EXPECT_EQ(p.SlicePa, slicePa);
    EXPECT_GT(p.formulas, 0);
  }
};

TEST_F(EarthPressureChapterTest, TwentyDesignsOfEveryMethodAndCutSlopePrintTheCalculation) {
  int calculated = 0, methods[3] = {}, cutTypes[4] = {};
  for (int i = 0; calculated < 20; ++i) {
    ASSERT_LT(i, 60) << "too few generated designs calculate";
    const GeneratedDesign g = GeneratedDesignAt(i);
    if (!Calculate(g.Design)) continue;
    ++calculated;
    SCOPED_TRACE(g.Name);
    ++methods[static_cast<int>(SpMethodDispatch(design_.SpMethod))];
    if (SpMethodDispatch(design_.SpMethod) != EarthPressureMethod::UserDistribution) {
      ++cutTypes[results_.gSpTry[1]->KiridoType];
    }
    for (Frame frame : {Frame::Stability, Frame::Stem}) {
      SCOPED_TRACE(frame == Frame::Stability ? "stability chapter" : "stem chapter");
      ExpectTheCalculation(frame);
    }
  }
  for (int count : methods) EXPECT_GE(count, 3) << "every method";
  for (int type : {1, 2, 3}) EXPECT_GE(cutTypes[type], 1) << "cut type " << type;
}

namespace {

// The level backfill of the worked example: H 5, γ 18, φ 30, a vertical back face, no wall
// friction, no surcharge, no water. The search tries ω = 30° … 89° (60 trials); the governing one
// is ω = 60° = 45° + φ/2 (trial 31) with Pa = γ·H²/2·tan²(45° − φ/2) = 18·25/2/3 = 75.00 kN, its
// neighbours 74.94; Ka = 2·75/(18·5²) = 0.3333; no cohesion: Zc = 0.
InputDesign WorkedExample() {
  InputDesign d;
  d.Keijyo.H1 = 0;
  d.Keijyo.H2 = 5;
  d.Keijyo.B1 = 0;
  d.Keijyo.B2 = 1;
  d.Keijyo.B3 = 1;
  d.Keijyo.B4 = 0;
  d.Zairyo.Gs = 18;
  d.Zairyo.Fai = 30;
  d.Morido.Morido = 1;
  d.Morido.Q = 0;
  d.SpMethod.DeltaSW = 2;
  d.SpMethod.Delta1 = 0;
  d.SpMethod.Delta2 = 0;
  return d;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

}  // namespace

TEST_F(EarthPressureChapterTest, TheWorkedLevelBackfillShowsTheWindowAroundOmegaSixty) {
  ASSERT_TRUE(Calculate(WorkedExample()));
  ASSERT_EQ(results_.gSpTry[1]->Omega.Count(), 60);
  ASSERT_EQ(results_.gSpTry[1]->Pmax, 31);
  const std::string text = Joined(Lines(Write(Frame::Stability)));
  EXPECT_NE(text.find("    59.00     135.19       0.00       0.00       0.00     135.19       0.00"
                      "      74.94\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("＊  60.00     129.90"), std::string::npos) << "the governing row, marked";
  EXPECT_NE(text.find("    61.00     124.72"), std::string::npos);
  EXPECT_EQ(Count(text, "＊  "), 1u);
  EXPECT_NE(text.find("=   0.000 m\n"), std::string::npos) << "Zc";
  EXPECT_NE(text.find(" =    75.00 kN\n"), std::string::npos) << "Pa";
  EXPECT_NE(text.find("=   0.3333\n"), std::string::npos) << "Ka";
  ExpectTheCalculation(Frame::Stability);
}

TEST_F(EarthPressureChapterTest, AGoverningSingleWedgeBehindACutSlopeHasNoUpperWedge) {
  // The worked example with a cut face at 1 m rising at 60°: ω = 0° … 52° meet it (two wedges, the
  // 30 below φ − θ in front), the governing ω = 60° does not: E = 0 and the cut-slope section says
  // so.
  InputDesign d = WorkedExample();
  d.SpMethod.KiridoSW = 1;
  d.SpMethod.X = 1;
  d.SpMethod.THT = 60;
  d.SpMethod.Fai = 35;
  ASSERT_TRUE(Calculate(d));
  ASSERT_EQ(results_.gSpTry[1]->KiridoType, 3);
  ASSERT_EQ(results_.gSpTry[1]->Pmax, 61);
  const std::string text = Joined(Lines(Write(Frame::Stability)));
  EXPECT_EQ(Count(text, "－C･L･cosφ＋E･cos(ω－φ)"), 1u);
  EXPECT_EQ(Count(text, "単一のくさびのため，E =     0.00 kN"), 1u);
  EXPECT_EQ(Count(text, "E = ─"), 0u) << "no formula of an upper wedge that is not there";
  EXPECT_NE(text.find(" =    75.00 kN\n"), std::string::npos);
  ExpectTheCalculation(Frame::Stability);
}

TEST_F(EarthPressureChapterTest,
       ASeismicStateThatReusesTheNormalSearchShowsItsTermsInTheNormalForm) {
  // Pe 1: the seismic search is the normal one without surcharge (kh 0), with back water 1.5 m:
  // its thrust is (W − U)·sin(ω − φ)…, with W and U as the trials list them, and the terms give the
  // printed thrust (checked by the read-back).
  InputDesign d = RealisticLeaningWall();
  d.SpMethod.Pe = 1;
  ASSERT_TRUE(Calculate(d));
  ASSERT_EQ(results_.gSpTry[2]->KH, 0);
  for (Frame frame : {Frame::Stability, Frame::Stem}) {
    const std::string text = Joined(Lines(Write(frame)));
    EXPECT_EQ(Count(text, "(W－U)･sin(ω－φ)－C･L･cosφ\n"), 2u) << "both states";
    EXPECT_EQ(Count(text, "We"), 0u);
    ExpectTheCalculation(frame);
  }
}

TEST_F(EarthPressureChapterTest, ABrokenSearchFailsTheReportBeforeAnythingIsWritten) {
  InputDesign d = WorkedExample();
  d.Jyoken.KH = 0.2;
  d.SpMethod.Pe = 0;
  d.SpMethod.KiridoSW = 1;
  d.SpMethod.X = 1;
  d.SpMethod.THT = 60;
  d.SpMethod.Fai = 35;
  ASSERT_TRUE(Calculate(d));
  const CalculationResults calculated = results_;
  const auto broken = [&](const std::function<void(CSpTry&)>& damage) {
    auto search = std::make_shared<CSpTry>(*calculated.gSpTry[2]);
    damage(*search);
    return search;
  };
  const struct {
    std::shared_ptr<CSpTry> search;
    const char* catches;
  } cases[] = {
      {broken([](CSpTry& s) { s.Pmax = 0; }), "no governing trial"},
      {broken([](CSpTry& s) { s.Pmax = s.Omega.Count() + 1; }), "Pmax past the trials"},
      {broken([](CSpTry& s) { s.Omega2.Remove(s.Pmax); }), "the governing upper record missing"},
      {broken([](CSpTry& s) { s.Omega.Clear(); }), "a search without trials"},
      {nullptr, "no seismic search"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    results_ = calculated;
    results_.gSpTry[2] = c.search;
    run.NewPrintFile();
    EXPECT_FALSE(basResOutAntSpTry::PrintTrialWedge(run, Frame::Stability, NoFigure));
    EXPECT_TRUE(Bytes().empty()) << "the normal state is not written either";
  }
  // The stem's results are its own: the damaged stability search does not touch them.
  EXPECT_TRUE(basResOutAntSpTry::PrintTrialWedge(run, Frame::Stem, NoFigure));
}

TEST_F(EarthPressureChapterTest, EachValueOfAWedgeStateKeepsOnePictureThroughItsSection) {
  // The realistic wall's seismic state: W and U need 3 decimals in We's line, Pa 3 in Ka's
  // formula, Ka and K 5 in K's line and in the column of K, p 3 in the table of the force's
  // blocks. Each prints so wherever the section prints it: in the trial table, in the formulas
  // that take it and as the result of its own.
  ASSERT_TRUE(Calculate(RealisticLeaningWall()));
  std::string text;
  for (const auto& line : Lines(Write(Frame::Stability))) text += line + "\n";
  const std::size_t seismic = text.find("地震時\n");
  ASSERT_NE(seismic, std::string::npos);
  text = text.substr(seismic);
  const auto numbers = [&](const std::string& pattern) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(text, m, std::regex(pattern))) << pattern << "\n" << text;
    std::vector<std::string> found;
    for (std::size_t i = 1; i < m.size(); ++i) found.push_back(m[i]);
    return found;
  };
  const std::string n = R"(\s*(-?[0-9]+\.[0-9]+))";
  // The governing row: ω, Wsa, Wsw, U, Wq, W, C·L, Pa.
  const auto row = numbers("＊" + n + n + n + n + n + n + n + n);
  const auto we = numbers(R"(We = \(W－U\)／cosθ = \()" + n + "－" + n);
  const auto thrust = numbers("= (?:─)+ =" + n + " kN");
  const auto ka = numbers("2×" + n + R"(\n.*\n.*\n\s*=)" + n);
  const auto k = numbers(R"(K = Ka･cos\(δ＋α\) =)" + n + R"(×cos\(.*\) =)" + n);
  const auto column = numbers(R"(1\s+[0-9.]+\s+[0-9.]+\s+[0-9.]+\s+×)" + n);
  const auto bottom = numbers(R"(下端\s+62\.00)" + n);
  const auto part = numbers(R"(①\s+[0-9.]+ ×)" + n);
  ASSERT_EQ(row.size(), 8u);
  EXPECT_EQ(row[5], we[0]) << "W";
  EXPECT_EQ(row[3], we[1]) << "U";
  EXPECT_EQ(row[5], "153.666");
  EXPECT_EQ(row[7], thrust[0]) << "Pa in the table and as its formula gives it";
  EXPECT_EQ(row[7], ka[0]) << "Pa in Ka's formula";
  EXPECT_EQ(ka[1], k[0]) << "Ka as its formula gives it and in K's line";
  EXPECT_EQ(k[1], column[0]) << "K as its line gives it and in the column of K";
  EXPECT_EQ(bottom[0], part[0]) << "p in the distribution and in the table of the force's blocks";
  EXPECT_EQ(part[0], "15.336");
}

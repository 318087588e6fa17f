// The design-condition chapter and the passive-resistance sections of the generated designs: each
// writes with its figures drawn, no field overflows, and every formula they print computes as
// printed from the printed values (B, δ, the passive coefficients, intensities and forces).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/design_rules.h"
#include "core/rounding.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "reports/stability/conditions_first_report.h"
#include "reports/stability/conditions_second_report.h"
#include "reports/stability/passive_report.h"
#include "tests/generated_designs.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

using basToolsStd::RoundHalfUp;

// The decimal numbers of a printed line, left to right.
std::vector<double> Numbers(const std::string& line) {
  static const std::regex number(R"(-?\d+\.\d+)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
       it != std::sregex_iterator(); ++it) {
    out.push_back(std::stod(it->str()));
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '\f') line.erase(0, 1);
    lines.push_back(line);
  }
  return lines;
}

bool Contains(const std::string& line, const char* what) {
  return line.find(what) != std::string::npos;
}

// Kp of a vertical face without friction under a level surface, as the section prints it:
// cos²(φ − θ) / (cos²θ·(1 − √r)²), r = sin φ·sin(φ − θ) / cos θ; (1 + sin φ)/(1 − sin φ) at θ 0.
double PrintedKp(double faiDeg, double thetaDeg) {
  const double f = ToRad(faiDeg);
  const double t = ToRad(thetaDeg);
  const double r = std::sin(f) * std::sin(f - t) / std::cos(t);
  return std::pow(std::cos(f - t), 2) / (std::pow(std::cos(t), 2) * std::pow(1 - std::sqrt(r), 2));
}

// Checks the passive layer rows and parts of a print file; returns how many rows it checked.
int CheckPassiveFormulas(const std::vector<std::string>& lines) {
  int checked = 0;
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const std::vector<double> a = Numbers(lines[i]);
    const std::vector<double> b = Numbers(lines[i + 1]);
    const std::vector<double> c = Numbers(lines[i + 2]);
    const bool normal = Contains(lines[i], "上端") && Contains(lines[i + 2], "下端");
    const bool seismic = a.size() == 5 && b.size() == 5 && c.size() == 5 &&
                         !Contains(lines[i], "=") && Contains(lines[i + 1], "   ");
    if (normal && a.size() == 2 && b.size() == 6 && c.size() == 2) {
      // a: σvU pU; b: h γ γh φ c Kp (the row number has no decimals); c: σvL pL
      const double h = b[0], g = b[1], gh = b[2], c0 = b[4], kp = b[5];
      EXPECT_DOUBLE_EQ(gh, RoundHalfUp(g * h, 2)) << lines[i + 1];
      EXPECT_NEAR(c[0], a[0] + gh, 1e-9) << lines[i + 2];
      EXPECT_NEAR(kp, RoundHalfUp(PrintedKp(b[3], 0), 4), 1e-9) << lines[i + 1];
      EXPECT_DOUBLE_EQ(a[1], RoundHalfUp(a[0] * kp + 2 * c0 * std::sqrt(kp), 2)) << lines[i];
      EXPECT_DOUBLE_EQ(c[1], RoundHalfUp(c[0] * kp + 2 * c0 * std::sqrt(kp), 2)) << lines[i + 2];
      ++checked;
      i += 2;
    } else if (seismic) {
      // a and c: σv kh θ Kp p at the top and bottom; b: h γ γh φ c
      const double c0 = b[4];
      for (const auto* end : {&a, &c}) {
        const std::vector<double>& e = *end;
        EXPECT_DOUBLE_EQ(e[2], RoundHalfUp(ToDeg(std::atan(e[1])), 2)) << "θ = arctan kh";
        EXPECT_NEAR(e[3], RoundHalfUp(PrintedKp(b[3], e[2]), 4), 1e-9) << "Kp of φ and θ";
        EXPECT_DOUBLE_EQ(e[4], RoundHalfUp(e[0] * e[3] + 2 * c0 * std::sqrt(e[3]), 2));
      }
      EXPECT_DOUBLE_EQ(b[2], RoundHalfUp(b[1] * b[0], 2));
      EXPECT_NEAR(c[0], a[0] + b[2], 1e-9);
      ++checked;
      i += 2;
    }
  }
  // The parts: h × p (× 1/2) = P, and Pp = ΣP after them.
  double sum = 0;
  for (const std::string& line : lines) {
    const std::vector<double> v = Numbers(line);
    if (Contains(line, " × ") && Contains(line, "= ") && v.size() == 3) {
      const double half = Contains(line, "× 1/2") ? 0.5 : 1;
      EXPECT_DOUBLE_EQ(v[2], RoundHalfUp(v[0] * v[1] * half, 2)) << line;
      sum += v[2];
      ++checked;
    } else if (Contains(line, "Pp = ΣP")) {
      EXPECT_NEAR(v.at(0), sum, 1e-6) << line;
      sum = 0;
    }
  }
  return checked;
}

// B = B1 + B2 + B3 − B4 and δ as printed.
void CheckConditionFormulas(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::vector<double> v = Numbers(line);
    if (Contains(line, "底面幅 B = B1")) {
      ASSERT_EQ(v.size(), 5u) << line;
      EXPECT_NEAR(v[4], RoundHalfUp(v[0] + v[1] + v[2] - v[3], 3), 1e-9) << line;
    } else if (Contains(line, "δ = 2･φ／3")) {
      ASSERT_EQ(v.size(), 2u) << line;
      EXPECT_DOUBLE_EQ(v[1], RoundHalfUp(2 * v[0] / 3, 2)) << line;
    } else if (Contains(line, "δ = φ／2")) {
      ASSERT_EQ(v.size(), 2u) << line;
      EXPECT_DOUBLE_EQ(v[1], RoundHalfUp(v[0] / 2, 2)) << line;
    }
  }
}

}  // namespace

class GeneratedConditionsTest : public ChapterTest {};

TEST_F(GeneratedConditionsTest, EveryDesignWritesFormulasThatComputeAsPrinted) {
  int calculated = 0, passivePrinted = 0, passiveWithoutZone = 0, rowsChecked = 0;
  for (const GeneratedDesign& g : GeneratedDesigns(320)) {
    SCOPED_TRACE(g.Name);
    CalculationResults results;
    std::string reason;
    if (!basCalcMain::RunCalculation(g.Design, results, reason)) continue;
    ++calculated;
    NewRun();  // a run holds at most 100 print and figure files: a run for each design
    run.SetDesign(&g.Design);
    run.SetResults(&results);

    EmptyPrintFile();
    // The structure figures are checked with the figures; the passive figure is drawn here.
    const auto figure = [](basResOutPrn::ReportRun&, double, double) { return std::string(); };
    ASSERT_TRUE(basResOutJyoken1::PrintDesignConditions1(run, figure, figure));
    ASSERT_TRUE(basResOutJyoken2::PrintDesignConditions2(run));
    std::string text = Text();
    EXPECT_EQ(text.find("**"), std::string::npos) << "a field too narrow";
    CheckConditionFormulas(Lines(text));

    EmptyPrintFile();
    ASSERT_TRUE(basResOutAntSpp::PrintPassiveResistance(run));
    text = Text();
    EXPECT_TRUE(run.FigureFailures().empty());
    EXPECT_EQ(text.find("**"), std::string::npos) << "a field too narrow";
    if (!ConsidersPassiveResistance(g.Design.Jyoken)) {
      EXPECT_EQ(text, "");
      continue;
    }
    ++passivePrinted;
    if (!PassiveZoneHasDepth(g.Design.Jyoken, g.Design.Keijyo)) {
      ++passiveWithoutZone;
      EXPECT_EQ(Count(text, "\r\n"), 3u) << "the head and the one line";
      EXPECT_EQ(Count(text, "?FG"), 0u) << "no figure of a zone without depth";
      continue;
    }
    EXPECT_EQ(Count(text, "?FG"), HasSeismicCases(g.Design.Jyoken) ? 2u : 1u);
    rowsChecked += CheckPassiveFormulas(Lines(text));
  }
  // The sequence holds designs of every kind: most calculate, and passive designs with and
  // without a zone.
  EXPECT_GE(calculated, 120);
  EXPECT_GE(passivePrinted, 30);
  EXPECT_GE(passiveWithoutZone, 5);
  EXPECT_GE(rowsChecked, 20);
}

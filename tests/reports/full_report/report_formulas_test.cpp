// The whole report and the summary, read back as an engineer checks them: for the realistic wall
// and a few dozen generated designs every printed substitution evaluates to its printed result
// (never further from it than the rounding of the printed operands allows, and exactly as
// printed), every verdict follows from the relation printed beside it, no line with a formula is
// left unread, and the printed results of the checks are the calculation's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/design_rules.h"
#include "core/input_file.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "design/calculation_driver.h"
#include "design/calculation_results.h"
#include "design/earth_pressure_step.h"
#include "design/residual_water.h"
#include "design/section_stress.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "design/stem.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/wedge_setup.h"
#include "fixtures/realistic_wall.h"
#include "print/print_file_reader.h"
#include "reports/full_report/whole_report.h"
#include "tests/earth_pressure_designs.h"
#include "tests/generated_designs.h"
#include "tests/reports/full_report/printed_formulas.h"

using namespace whole_report;
using printed_formulas::Audit;

namespace {

const char* const kTemplate = "Kelvadoran.FMT";  // beside the test executable

struct PrintedChapter {
  std::string Name;
  Audit Found;
};

// Every chapter of the whole report and the summary, read back.
std::vector<PrintedChapter> ReadReport(const InputDesign& design,
                                       const CalculationResults& results) {
  std::vector<PrintedChapter> chapters;
  const WholeReport report = WriteWholeReport(design, results, kTemplate, {});
  const SummaryReport summary = WriteSummary(design, results, kTemplate, {});
  EXPECT_TRUE(report.FailedChapters.empty()) << report.FailedChaptersMessage();
  EXPECT_TRUE(summary.Written);
  const auto read = [&](const std::string& file, Chapter item) {
    basResOutPrn::PrintFileContent content;
    std::string reason;
    EXPECT_TRUE(basResOutPrn::ReadPrintFile(file, content, reason)) << reason;
    chapters.push_back({ChapterName(item), printed_formulas::AuditPrintFile(content)});
  };
  for (Chapter item : kChapters) read(report.ChapterFiles[item], item);
  read(summary.PrintFile, Chapter::Summary);
  RemoveReportFiles(report.Files);
  RemoveReportFiles(summary.Files);
  return chapters;
}

// A calculated design and its report, read back.
struct ReadDesign {
  std::string Name;
  InputDesign Design;
  CalculationResults Results;
  std::vector<PrintedChapter> Chapters;
};

// The realistic wall and the generated designs that calculate, each of every feature the report
// prints, and the designs of the two wedges' rarer lines (a reduced wall friction of the trial
// wedge and of a ten-slice level, an upper wedge that stands by itself); written and read once for
// all the tests here.
const std::vector<ReadDesign>& ReadDesigns() {
  static const std::vector<ReadDesign> designs = [] {
    std::vector<std::pair<std::string, InputDesign>> inputs{
        {"realistic wall", RealisticLeaningWall()}};
    for (const GeneratedDesign& g : GeneratedDesigns(40)) inputs.emplace_back(g.Name, g.Design);
    for (const char* file :
         {"cut-face-smooth-face-flat-planes.kvx", "cut-face-edge-not-governing.kvx",
          "cut-face-ten-slices-rise-below-edge.kvx", "cut-face-lower-wedge-lifted.kvx"}) {
      InputDesign d;
      long err = 0;
      EXPECT_TRUE(basIO::ReadInputFile(std::string(EARTH_PRESSURE_CASES) + "/" + file, d, err))
          << file << ": " << err;
      inputs.emplace_back(file, d);
    }
    inputs.emplace_back(GeneratedDesignAt(28).Name, GeneratedDesignAt(28).Design);
    inputs.emplace_back(UpperWedgeStandingOnACutFace().Name, UpperWedgeStandingOnACutFace().Design);
    std::vector<ReadDesign> read;
    for (const auto& [name, design] : inputs) {
      ReadDesign d{name, design, {}, {}};
      std::string reason;
      if (!basCalcMain::RunCalculation(d.Design, d.Results, reason)) continue;
      d.Chapters = ReadReport(d.Design, d.Results);
      read.push_back(std::move(d));
    }
    return read;
  }();
  return designs;
}

// The values the calculation stored, by chapter and symbol, in the order the report prints them:
// what the report must print as the value of that symbol, at the precision it prints it.
using StoredValues = std::map<std::pair<std::string, std::string>, std::vector<double>>;

// The stress lines of a member print the stresses its verdicts judged: the larger compression and
// the larger tension of the two faces.
void AddStresses(StoredValues& v, const std::string& chapter, const CStress& s) {
  v[{chapter, "σc"}].push_back(std::max(s.Sc, s.Sct));
  v[{chapter, "σt"}].push_back(std::min(s.Sc, s.Sct));
  v[{chapter, "τ"}].push_back(s.Tc);
}

StoredValues Stored(const InputDesign& d, const CalculationResults& r) {
  StoredValues v;
  const std::string stability = ChapterName(Chapter::Stability);
  const auto add = [&](const std::string& chapter, const char* symbol, double value) {
    v[{chapter, symbol}].push_back(value);
  };
  std::vector<long> states{kNormalState};
  if (HasSeismicCases(d.Jyoken)) states.push_back(kSeismicState);

  // Earth pressure of each state printed: the trial wedge's thrust and coefficients, and the
  // resultant of every method with its vertical component.
  const bool trialWedge = d.SpMethod.Method == 1 && d.SpMethod.Bunpu <= 2;
  for (long s : states) {
    if (trialWedge) {
      const CSpTry& search = *r.gSpTry[s];
      add(stability, "Pa", search.Pa);
      add(stability, "Ka", search.Ka);
      if (r.gSpAnt[s]->Jiban.Count() > 0) add(stability, "K", r.gSpAnt[s]->Jiban.Item(1)->KaU);
    }
    const SpDistribution& ep =
        basCalcMain::SelectedEarthPressure(d, r, wedge_setup::Frame::Stability, s);
    add(stability, "Ph", ep.Ph);
    add(stability, "My", ep.My);
    add(stability, "Pv", ep.Pv);
    add(stability, "Mx", ep.Mx);
  }
  // The residual water pressure of each state printed, in the stability and the stem chapter; the
  // passive resistance of each state.
  for (long s : states) {
    if (r.gRWp[s]->AppliesPressure()) add(stability, "Pw", r.gRWp[s]->Pw);
  }
  if (PassiveResistanceActs(d.Jyoken, d.Keijyo)) {
    for (long s : states) add(stability, "Pp", r.gSpCoulomb[s]->Ph);
  }
  // The checks of every stability case.
  for (long i = 1; i <= r.gAnteiCount; ++i) {
    const clsAntei& a = *r.gAntei[i];
    if (!a.LoadsTheGround()) continue;
    add(stability, "Fs", a.Fk);
    add(stability, "e", a.E);
    add(stability, "e", a.E);
    add(stability, "X1", a.X1);
    if (!a.ResultantOnBase()) continue;
    if (a.Keijyo != 2) add(stability, "p1", a.p1);
    if (a.Keijyo != 1) add(stability, "p2", a.p2);
    if (a.Keijyo != 0) add(stability, "B'", a.Bx);
  }

  if (ChapterApplies(Chapter::ShearKey, d)) {
    const std::string key = ChapterName(Chapter::ShearKey);
    for (long i = 1; i <= r.gAnteiCount; ++i) {
      if (r.gAntei[i]->Support() != CaseSupport::OnBase) continue;  // no check to print
      const CTokki& k = *r.gTokki[i];
      for (const auto& [symbol, value] :
           std::initializer_list<std::pair<const char*, double>>{{"Ho", k.Ho},
                                                                 {"q1", k.Q1},
                                                                 {"q2", k.Q2},
                                                                 {"q3", k.Q3},
                                                                 {"q4", k.Q4},
                                                                 {"B'", k.Bd},
                                                                 {"L1", k.L1},
                                                                 {"L2", k.L2},
                                                                 {"Fs", k.Fk},
                                                                 {"Ht", k.Ht},
                                                                 {"Mt", k.Mt}}) {
        add(key, symbol, value);
      }
      AddStresses(v, key, k.Stress);
    }
  }

  const std::string stem = ChapterName(Chapter::Stem);
  for (long s : states) {
    const SpDistribution& ep =
        basCalcMain::SelectedEarthPressure(d, r, wedge_setup::Frame::Stem, s);
    add(stem, "Ph", ep.Ph);
    add(stem, "My", ep.My);
  }
  for (long s : states) {
    if (r.gTateRWp[s]->AppliesPressure()) add(stem, "Pw", r.gTateRWp[s]->Pw);
  }
  for (long i = 1; i <= r.gTateCount; ++i) {
    const CTate& t = *r.gTate[i];
    add(stem, "N", t.Vo);
    add(stem, "S", t.Ho);
    add(stem, "M", t.Mo);
    add(stem, "e", t.E);
    add(stem, "X", t.X);
    AddStresses(v, stem, t.Stress);
  }

  if (ChapterApplies(Chapter::ToeSlab, d)) {
    const std::string toe = ChapterName(Chapter::ToeSlab);
    for (long i = 1; i <= r.gAnteiCount; ++i) {
      if (r.gAntei[i]->Support() != CaseSupport::OnBase) continue;  // no design load to print
      add(toe, "S", r.gMaePressure[i]->p);
      add(toe, "M", r.gMaePressure[i]->M);
      AddStresses(v, toe, *r.gMaeStress[i]);
    }
  }
  return v;
}

// The summary's rows in order, each its value, its limit and its margin: the checks of every
// stability case (those computed), of the shear key, the stem and the toe slab.
std::vector<std::vector<double>> StoredSummaryRows(const InputDesign& d,
                                                   const CalculationResults& r) {
  std::vector<std::vector<double>> rows;
  const auto stresses = [&](const CStress& s) {
    rows.push_back({std::max(s.Sc, s.Sct), s.Sca, s.Fsc});
    rows.push_back({-std::min(s.Sc, s.Sct), s.Scat, s.Fsct});  // printed as −σt
    rows.push_back({std::fabs(s.Tc), s.Tca, s.Ftc});           // printed as |τ|
  };
  const auto onBase = [&](long i) { return r.gAntei[i]->Support() == CaseSupport::OnBase; };
  for (long i = 1; i <= r.gAnteiCount; ++i) {
    const clsAntei& a = *r.gAntei[i];
    if (!a.LoadsTheGround()) continue;
    rows.push_back({a.Fk, a.Fak, a.YudoFk});
    if (!a.ResultantOnBase()) {
      rows.push_back({std::fabs(a.E), a.B / 2, a.YudoFt});  // |e| against B/2
      continue;
    }
    rows.push_back({a.E, a.Ea, a.YudoFt});
    rows.push_back({a.p1, a.Pa, a.YudoP1});
    rows.push_back({a.p2, a.Pa, a.YudoP2});
  }
  if (HasShearKey(d.Tokki)) {
    for (long i = 1; i <= r.gAnteiCount; ++i) {
      if (!onBase(i)) continue;
      const CTokki& k = *r.gTokki[i];
      rows.push_back({k.Fk, k.Fka, k.YudoFk});
      stresses(k.Stress);
    }
  }
  if (StemChecksAreReported(d.Keijyo)) {
    for (long i = 1; i <= r.gTateCount; ++i) stresses(r.gTate[i]->Stress);
  }
  if (HasToeSlab(d.Keijyo)) {
    for (long i = 1; i <= r.gAnteiCount; ++i) {
      if (onBase(i)) stresses(*r.gMaeStress[i]);
    }
  }
  return rows;
}

// A printed number is the stored value when the stored value, rounded as the report rounds, gives
// it.
bool PrintsAs(double stored, const printed_formulas::PrintedValue& printed) {
  return std::fabs(basToolsStd::RoundHalfUp(stored, printed.Decimals) - printed.Value) <
         1e-9 * std::max(1.0, std::fabs(printed.Value));
}

}  // namespace

TEST(ReportFormulas, EveryPrintedFormulaComputesWithinTheRoundingOfItsPrintedOperands) {
  std::size_t formulas = 0, exact = 0, verdicts = 0, designs = 0;
  std::map<std::string, std::size_t> byChapter;
  for (const ReadDesign& d : ReadDesigns()) {
    ++designs;
    for (const PrintedChapter& c : d.Chapters) {
      const std::string where = d.Name + ", " + c.Name;
      for (const auto& f : c.Found.Formulas) {
        ++formulas;
        ++byChapter[c.Name];
        if (f.Computes) ++exact;
        EXPECT_TRUE(f.Explained) << where << ", page " << f.Page << ":\n"
                                 << f.Text << "\nprints " << f.Printed << ", its operands give "
                                 << f.Computed << " (" << f.Lowest << " … " << f.Highest
                                 << " within their rounding)";
        // The writers print operands the calculation keeps unrounded to the digits their
        // formula needs, so that the sheet checks out on a calculator.
        EXPECT_TRUE(!f.Explained || f.Computes)
            << where << ", page " << f.Page << ":\n"
            << f.Text << "\nprints " << f.Printed << ", its operands as printed give " << f.Computed
            << ": within their rounding, but not as printed";
      }
      for (const auto& v : c.Found.Verdicts) {
        ++verdicts;
        EXPECT_TRUE(v.Holds) << where << ", page " << v.Page
                             << ": the verdict does not follow from the printed relation:\n"
                             << v.Text;
      }
      for (const auto& u : c.Found.Unread) {
        ADD_FAILURE() << where << ", page " << u.Page << ": a formula the check cannot read ("
                      << u.Why << "):\n"
                      << u.Text;
      }
    }
  }
  // The check must have read the report, not passed it over: every chapter with formulas is read
  // (the design conditions, stability, shear key, stem and toe slab).
  EXPECT_GE(designs, 30u);
  EXPECT_GT(formulas, 3000u);
  EXPECT_GT(verdicts, 1000u);
  for (Chapter item : kChapters) {
    EXPECT_GT(byChapter[ChapterName(item)], 20u) << ChapterName(item);
  }
  std::printf(
      "%zu formulas of %zu designs: %zu compute exactly from the printed operands, the "
      "others within their rounding; %zu verdicts\n",
      formulas, designs, exact, verdicts);
}

TEST(ReportFormulas, ThePrintedResultsAreTheCalculationsValues) {
  std::size_t compared = 0;
  for (const ReadDesign& d : ReadDesigns()) {
    const CalculationResults& results = d.Results;
    const StoredValues stored = Stored(d.Design, results);
    const std::vector<PrintedChapter>& chapters = d.Chapters;
    for (const auto& [key, values] : stored) {
      const auto& [chapter, symbol] = key;
      std::vector<printed_formulas::PrintedValue> printed;
      for (const PrintedChapter& c : chapters) {
        if (c.Name != chapter) continue;
        for (const auto& p : c.Found.Values) {
          if (p.Symbol == symbol) printed.push_back(p);
        }
      }
      const std::string where = d.Name + ", " + chapter + ", " + symbol;
      EXPECT_EQ(printed.size(), values.size()) << where;
      if (printed.size() != values.size()) continue;
      for (std::size_t i = 0; i < values.size(); ++i) {
        ++compared;
        EXPECT_TRUE(PrintsAs(values[i], printed[i]))
            << where << " #" << i + 1 << ": the calculation's " << values[i] << " printed as "
            << printed[i].Value << " on page " << printed[i].Page << ":\n"
            << printed[i].Text;
      }
    }
    // The summary: each row's value, limit and margin.
    std::vector<printed_formulas::VerdictCheck> rows;
    for (const PrintedChapter& c : chapters) {
      if (c.Name != ChapterName(Chapter::Summary)) continue;
      for (const auto& row : c.Found.Verdicts) {
        if (!row.Numbers.empty()) rows.push_back(row);
      }
    }
    const std::vector<std::vector<double>> want = StoredSummaryRows(d.Design, results);
    EXPECT_EQ(rows.size(), want.size()) << d.Name << ", the summary's rows";
    for (std::size_t i = 0; i < std::min(want.size(), rows.size()); ++i) {
      EXPECT_EQ(rows[i].Numbers.size(), want[i].size()) << d.Name << ":\n" << rows[i].Text;
      if (rows[i].Numbers.size() != want[i].size()) continue;
      for (std::size_t k = 0; k < want[i].size(); ++k) {
        ++compared;
        EXPECT_TRUE(PrintsAs(want[i][k], rows[i].Numbers[k]))
            << d.Name << ", the summary: the calculation's " << want[i][k] << " printed as "
            << rows[i].Numbers[k].Value << ":\n"
            << rows[i].Text;
      }
    }
  }
  EXPECT_GT(compared, 3000u);
}

// The stability chapter's writers through their entries, on calculated designs: every case is
// present, no field overflows, and every number printed is a value of the calculation at the
// precision it is printed with; then the failures: a missing template section, a gathering error,
// a run without results.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "design/residual_water.h"
#include "design/stability_case.h"
#include "design/toe_soil_weight.h"
#include "design/wall_weight.h"
#include "design/weight_item.h"
#include "earth_pressure/wedge_setup.h"
#include "fixtures/realistic_wall.h"
#include "print/print_file_reader.h"
#include "reports/stability/buoyancy_report.h"
#include "reports/stability/stability_report.h"
#include "reports/stability/water_report.h"
#include "reports/stability/weight_report.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

using wedge_setup::Frame;

std::string NoBlockFigure(basResOutPrn::ReportRun&, long, double, double) { return ""; }
std::string NoWaterFigure(basResOutPrn::ReportRun&, Frame, long, double, double) { return ""; }

// A value as a report prints it with `decimals` decimals; a zero is printed without a sign.
std::string Printed(double value, int decimals) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  std::string s(buf, end.ptr);
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// The numbers a writer must print, in the order they stand in its print file, each at its
// printed precision: built from the calculation's objects, never from the writer's report data.
class Expected {
 public:
  Expected& Lengths(std::initializer_list<double> vs) { return Add(vs, 3, false); }
  Expected& Forces(std::initializer_list<double> vs) { return Add(vs, 2, false); }
  // Volumes, to the decimals their body keeps them with.
  Expected& Volumes(std::initializer_list<double> vs, int decimals) {
    return Add(vs, decimals, false);
  }
  // Sums of the load rows as a check's formula prints them: to 2 decimals, or to as many more as
  // the formula needs to give its printed result.
  Expected& Operands(std::initializer_list<double> vs) { return Add(vs, 2, true); }

  // Whether `printed` (every number of a print file, in order) holds these values.
  ::testing::AssertionResult Match(const std::vector<std::string>& printed) const {
    if (printed.size() != values_.size()) {
      return ::testing::AssertionFailure()
             << printed.size() << " numbers printed, " << values_.size() << " expected";
    }
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const std::size_t point = printed[i].find('.');
      const int decimals = static_cast<int>(printed[i].size() - point - 1);
      const Value& v = values_[i];
      const bool matches = v.Operand
                               ? decimals >= v.Decimals && printed[i] == Printed(v.X, decimals)
                               : printed[i] == Printed(v.X, v.Decimals);
      if (!matches) {
        return ::testing::AssertionFailure()
               << "number " << i + 1 << " is " << printed[i] << ", the calculation's " << v.X;
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  struct Value {
    double X;
    int Decimals;
    bool Operand;
  };
  Expected& Add(std::initializer_list<double> vs, int decimals, bool operand) {
    for (double v : vs) values_.push_back({v, decimals, operand});
    return *this;
  }
  std::vector<Value> values_;
};

// A table of pressure parts: per part its length, intensity, force, start, length again, lever
// arm and moment; then the total force and moment.
void AddPressureParts(Expected& e, const clsPressure& pressure) {
  for (const auto& d : pressure.Detail) {
    e.Lengths({d->H}).Forces({d->p, d->Pi}).Lengths({d->y, d->H, d->Yi}).Forces({d->Mi});
  }
  e.Forces({pressure.p, pressure.M});
}

// A block table: per block its size, volume (to volumeDecimals decimals), unit weight, weight,
// lever arms and moments; then the totals of the row per metre.
void AddBlockTable(Expected& e, const colWeightItem& list, bool seismic, int volumeDecimals) {
  for (long i = 1; i <= list.Count() - 2; ++i) {
    const auto b = list.Item(i);
    e.Lengths({b->Size1, b->Size2}).Volumes({b->Vol}, volumeDecimals);
    e.Forces({std::fabs(b->G), b->Weight}).Lengths({b->X});
    if (seismic) {
      e.Lengths({b->y}).Forces({b->Mx, b->My});
    } else {
      e.Forces({b->Mx});
    }
  }
  const auto perMetre = list.Item("単位幅当り");
  e.Volumes({perMetre->Vol}, volumeDecimals).Forces({perMetre->Weight, perMetre->Mx});
  if (seismic) e.Forces({perMetre->My});
}

Expected ExpectedWeights(const InputDesign& d, const CalculationResults& r) {
  Expected e;
  const auto printed = basResOutAntWeight::DecideWeightTables(d);
  for (long state : {kNormalState, kSeismicState}) {
    if (state == kNormalState ? !printed.Normal : !printed.Seismic) continue;
    const bool seismic = state == kSeismicState;
    const clsWc& wc = *r.gWc[state];
    const auto body = wc.Weight.Item("単位幅当り");
    AddBlockTable(e, wc.Weight, seismic, 3);  // the wall body's volumes are kept to 3
    e.Forces({body->Weight});
    if (seismic) e.Forces({body->Weight, d.Jyoken.KH, wc.He});
    e.Forces({body->Mx}).Lengths({body->X}).Forces({body->Weight});
    if (seismic) e.Forces({body->My}).Lengths({body->y}).Forces({body->Weight});
    const colWeightItem& soil = r.gWsf[state]->Weight;
    if (soil.Count() > 2) {
      AddBlockTable(e, soil, seismic, 2);  // the front soil's to 2
      e.Forces({soil.Item("単位幅当り")->Weight});
    }
  }
  return e;
}

Expected ExpectedWater(const InputDesign& d, const ByLoadState<clsRWp>& rwp) {
  Expected e;
  if (!ResidualWaterActs(rwp[1]->DH) && !ResidualWaterActs(rwp[2]->DH)) return e;
  for (long state : {kNormalState, kSeismicState}) {
    if (state == kSeismicState && !HasSeismicCases(d.Jyoken)) continue;
    const clsRWp& w = *rwp[state];
    e.Lengths({w.ELRWL, w.ELLWL, w.DH});
    if (!w.AppliesPressure()) {
      e.Forces({0});
      continue;
    }
    e.Forces({w.Gw}).Lengths({w.DH}).Forces({w.Pw});
    if (w.Pressure.Detail.Count() > 0) AddPressureParts(e, w.Pressure);
  }
  return e;
}

Expected ExpectedBuoyancy(const InputDesign& d, const CalculationResults& r) {
  Expected e;
  for (long state : {kNormalState, kSeismicState}) {
    if (state == kSeismicState && !HasSeismicCases(d.Jyoken)) continue;
    if (BuoyancyActs(r.gUpPressure[state]->p)) AddPressureParts(e, *r.gUpPressure[state]);
  }
  return e;
}

// Per case: the load rows and their sums; sliding; overturning; the reaction by its shape.
Expected ExpectedStability(const CalculationResults& r) {
  Expected e;
  for (long i = 1; i <= r.gAnteiCount; ++i) {
    const clsAntei& a = *r.gAntei[i];
    // The load table's columns print to the decimals the formulas take the sums with.
    for (const auto& row : a.Kajyu) e.Operands({row->V, row->H, row->Mx, row->My});
    e.Operands({a.V, a.H, a.Mx, a.My});
    e.Operands({a.V}).Forces({a.Myu, a.C}).Lengths({a.Bx}).Forces({a.Fk, a.Fak});
    e.Operands({std::fabs(a.H)});
    e.Lengths({a.E}).Forces({a.B / a.Ea}).Lengths({a.Ea, a.B, a.X1, a.E});
    e.Operands({a.Mx, a.My}).Lengths({a.X1}).Operands({a.V});
    if (a.Keijyo == 0) {
      e.Operands({a.V}).Lengths({a.E, a.B, a.B}).Forces({a.p1, a.Pa, a.p2, a.Pa});
    } else if (a.Keijyo == 1) {
      e.Operands({a.V}).Forces({a.p1, a.Pa}).Lengths({a.X1, a.X1, a.Bx});
    } else {
      e.Operands({a.V}).Forces({a.p2, a.Pa}).Lengths({a.B, a.X1, a.B, a.X1, a.Bx});
    }
  }
  return e;
}

// Every number with a decimal point on the text lines of a print file, in order (figure lines
// hold a path).
std::vector<std::string> PrintedNumbers(const basResOutPrn::PrintFileContent& content) {
  static const std::regex number(R"(-?[0-9]+\.[0-9]+)");
  std::vector<std::string> found;
  for (const auto& page : content.Pages) {
    for (const auto& line : page.Lines) {
      if (line.Kind == basResOutPrn::PrintLineKind::Figure) continue;
      for (std::sregex_iterator m(line.Text.begin(), line.Text.end(), number), end; m != end; ++m) {
        std::string s = m->str();
        if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
        found.push_back(s);
      }
    }
  }
  return found;
}

}  // namespace

class StabilityChapterTest : public CalculatedChapterTest {
 protected:
  void ExpectTheCalculationsValues(const basResOutPrn::PrintFileContent& content,
                                   const Expected& expected) {
    EXPECT_TRUE(expected.Match(PrintedNumbers(content)));
  }
  // The figures of the file: each names a page file, none of the run failed.
  std::size_t FiguresDrawn(const basResOutPrn::PrintFileContent& content) {
    std::size_t figures = 0;
    for (const auto& page : content.Pages) {
      for (const auto& line : page.Lines) {
        if (line.Kind != basResOutPrn::PrintLineKind::Figure) continue;
        ++figures;
        EXPECT_FALSE(line.PageFile.empty());
      }
    }
    EXPECT_TRUE(run.FigureFailures().empty());
    return figures;
  }
  // The four writers of the stability chapter, then the stem's water, each checked as above.
  void WriteEveryChapterWriter() {
    const auto weights = WriteAlone([&] { return basResOutAntWeight::PrintStabilityWeights(run); });
    ExpectTheCalculationsValues(weights, ExpectedWeights(design_, results_));
    const auto water =
        WriteAlone([&] { return basResOutAntWp::PrintWaterPressure(run, Frame::Stability); });
    ExpectTheCalculationsValues(water, ExpectedWater(design_, results_.gRWp));
    const auto buoyancy = WriteAlone([&] { return basResOutAntUp::PrintBuoyancy(run); });
    ExpectTheCalculationsValues(buoyancy, ExpectedBuoyancy(design_, results_));
    stability_ = WriteAlone([&] { return basResOutAntAntei::PrintStability(run); });
    ExpectTheCalculationsValues(stability_, ExpectedStability(results_));
    const auto stemWater =
        WriteAlone([&] { return basResOutAntWp::PrintWaterPressure(run, Frame::Stem); });
    ExpectTheCalculationsValues(stemWater, ExpectedWater(design_, results_.gTateRWp));
    figures_ = {FiguresDrawn(weights), FiguresDrawn(water), FiguresDrawn(buoyancy),
                FiguresDrawn(stability_), FiguresDrawn(stemWater)};
  }

  basResOutPrn::PrintFileContent stability_;
  // Figures drawn by the weights, the water, the buoyancy, the stability and the stem's water.
  std::vector<std::size_t> figures_;
};

TEST_F(StabilityChapterTest, ARealisticWallPrintsEveryCaseWithTheCalculationsValues) {
  ASSERT_TRUE(Calculate(RealisticLeaningWall())) << reason_;
  ASSERT_EQ(results_.gAnteiCount, 4);
  WriteEveryChapterWriter();
  EXPECT_EQ(figures_, (std::vector<std::size_t>{2, 2, 2, 0, 2})) << "a figure for every state";
  ASSERT_EQ(stability_.Pages.size(), 4u) << "every case on a page of its own";
  for (long i = 1; i <= 4; ++i) {
    std::string page;
    for (const auto& line : stability_.Pages[i - 1].Lines) page += line.Text + "\n";
    EXPECT_NE(page.find(results_.gAntei[i]->Title), std::string::npos) << "case " << i;
  }
}

TEST_F(StabilityChapterTest, TheDefaultDesignPrintsItsOneCaseWithTheCalculationsValues) {
  ASSERT_TRUE(Calculate(InputDesign{})) << reason_;
  ASSERT_EQ(results_.gAnteiCount, 1);
  WriteEveryChapterWriter();
  EXPECT_EQ(figures_, (std::vector<std::size_t>{1, 0, 0, 0, 0})) << "no water, no buoyancy";
  EXPECT_EQ(stability_.Pages.size(), 1u);
}

namespace {

// The markers of each writer's sections in the chapter file.
struct ChapterMarks {
  std::size_t weightsNormal, weightsSeismic, water, buoyancy, stability, bearing;
};

ChapterMarks Marks(const std::string& text) {
  return {Count(text, "    常時\r\n\r\n  躯体"),
          Count(text, "    地震時\r\n\r\n  躯体"),
          Count(text, "?R2残留水圧"),
          Count(text, "?R2浮力"),
          Count(text, "?R2安定性の照査"),
          Count(text, "地盤反力度の照査")};
}

}  // namespace

TEST_F(StabilityChapterTest, AFailedWriterKeepsWhatWasWrittenAndTheNextWriterStillRuns) {
  ASSERT_TRUE(Calculate(RealisticLeaningWall())) << reason_;
  const struct {
    const char* missingKey;
    std::vector<bool> results;  // weights, water, buoyancy, stability
    ChapterMarks marks;
    const char* catches;
  } cases[] = {
      {"安定計算_重量(2)",
       {false, true, true, true},
       {1, 0, 1, 1, 1, 4},
       "the normal weights stay, the seismic ones are missing, the writers after run"},
      {"安定計算_残留水圧", {true, false, true, true}, {1, 1, 0, 1, 1, 4}, "no water section"},
      {"安定計算_浮力", {true, true, false, true}, {1, 1, 1, 0, 1, 4}, "no buoyancy section"},
      {"安定計算_地盤反力度",
       {true, true, true, false},
       {1, 1, 1, 1, 1, 0},
       "case 1's load summary, sliding and overturning stay; no reaction, no later case"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    UseShippedTemplateWithout(c.missingKey);
    EmptyPrintFile();
    const std::vector<bool> results = {
        basResOutAntWeight::PrintStabilityWeights(run, NoBlockFigure),
        basResOutAntWp::PrintWaterPressure(run, Frame::Stability, NoWaterFigure),
        basResOutAntUp::PrintBuoyancy(run, NoBlockFigure),
        basResOutAntAntei::PrintStability(run),
    };
    EXPECT_EQ(results, c.results);
    const ChapterMarks m = Marks(Text());
    EXPECT_EQ(m.weightsNormal, c.marks.weightsNormal);
    EXPECT_EQ(m.weightsSeismic, c.marks.weightsSeismic);
    EXPECT_EQ(m.water, c.marks.water);
    EXPECT_EQ(m.buoyancy, c.marks.buoyancy);
    EXPECT_EQ(m.stability, c.marks.stability);
    EXPECT_EQ(m.bearing, c.marks.bearing);
  }
}

TEST_F(StabilityChapterTest, AGatheringErrorLeavesThePrintFileAsItWas) {
  ASSERT_TRUE(Calculate(RealisticLeaningWall())) << reason_;
  const CalculationResults calculated = results_;
  // The seismic water with more parts than its table holds.
  auto manyParts = std::make_shared<clsRWp>(*calculated.gRWp[2]);
  for (int i = 0; i < 9; ++i)
    manyParts->Pressure.Detail.Add(clsPressureDetail::Make(0, 1, 0, 1, 1, 0.5, 0.5));
  const struct {
    std::function<void(CalculationResults&)> damage;
    std::function<bool()> writer;
    const char* remains;  // what the file holds afterwards ("" nothing)
    const char* catches;
  } cases[] = {
      {[](CalculationResults& r) { r.gAntei[3].reset(); },
       [&] { return basResOutAntAntei::PrintStability(run); }, "",
       "a case missing: no case is written, not even the first"},
      {[](CalculationResults& r) { r.gAnteiCount = 5; },
       [&] { return basResOutAntAntei::PrintStability(run); }, "",
       "more cases than a calculation makes"},
      {[](CalculationResults& r) { r.gWc[1].reset(); },
       [&] { return basResOutAntWeight::PrintStabilityWeights(run, NoBlockFigure); }, "",
       "the normal weights missing"},
      {[](CalculationResults& r) { r.gWsf[2].reset(); },
       [&] { return basResOutAntWeight::PrintStabilityWeights(run, NoBlockFigure); }, "    常時",
       "the seismic front soil missing: the normal section, written before, stays"},
      {[&](CalculationResults& r) { r.gRWp[2] = manyParts; },
       [&] { return basResOutAntWp::PrintWaterPressure(run, Frame::Stability, NoWaterFigure); }, "",
       "eleven parts in the printed seismic state: the normal state is not written either"},
      {[](CalculationResults& r) { r.gTateRWp[1].reset(); },
       [&] { return basResOutAntWp::PrintWaterPressure(run, Frame::Stem, NoWaterFigure); }, "",
       "the stem's water missing"},
      {[](CalculationResults& r) { r.gUpPressure[2].reset(); },
       [&] { return basResOutAntUp::PrintBuoyancy(run, NoBlockFigure); }, "",
       "the seismic uplift missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    results_ = calculated;
    c.damage(results_);
    EmptyPrintFile();
    EXPECT_FALSE(c.writer());
    ExpectKeptBeforeTheFailure(c.remains, "地震時");
  }
}

TEST_F(StabilityChapterTest, NoCaseWritesNothingAndARunWithoutResultsFails) {
  ASSERT_TRUE(Calculate(RealisticLeaningWall())) << reason_;
  results_.gAnteiCount = 0;
  EXPECT_TRUE(basResOutAntAntei::PrintStability(run));
  EXPECT_EQ(Bytes(), "");
  run.SetResults(nullptr);
  EXPECT_FALSE(basResOutAntAntei::PrintStability(run));
  EXPECT_FALSE(basResOutAntWeight::PrintStabilityWeights(run, NoBlockFigure));
  EXPECT_FALSE(basResOutAntWp::PrintWaterPressure(run, Frame::Stability, NoWaterFigure));
  EXPECT_FALSE(basResOutAntUp::PrintBuoyancy(run, NoBlockFigure));
  run.SetResults(&results_);
  run.SetDesign(nullptr);
  EXPECT_FALSE(basResOutAntAntei::PrintStability(run));
  EXPECT_EQ(Bytes(), "") << "a writer without its design or results writes nothing";
}

// The trial-wedge earth-pressure report: the window of trials around the governing one, what is
// gathered of the governing trial and its upper wedge, which sections and formulas each state
// prints, and the failures that leave the print file untouched.
#include "reports/stability/trial_wedge_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/pressure.h"
#include "core/run_time_error.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/wedge_setup.h"
#include "tests/reports/frame/chapter_test_support.h"

using basResOutAntSpTry::TrialWindow;

namespace {

std::string NoFigure(basResOutPrn::ReportRun&, wedge_setup::Frame, long, double, double) {
  return "";
}

// A search of n trials at ω = 1°, 2°, … with the governing one at position `governing`; each
// trial's upper record has ω + 100, so that a row shows which record it was taken from.
CSpTry Search(long kiridoType, long n, long governing) {
  CSpTry s;
  s.KiridoType = kiridoType;
  s.Pmax = governing;
  for (long k = 1; k <= n; ++k) {
    clsSpTryOmega t;
    t.Omega = k;
    t.W = 10 * k;
    t.U = k;
    t.We = 9 * k;
    t.Pa = k == governing ? 100 : 50;
    t.Fai = 30;
    t.Delta = 20;
    s.Omega.Add(t);
    clsSpTryOmega upper;
    upper.Omega = k + 100;
    upper.Pa = k;
    s.Omega2.Add(upper);
  }
  return s;
}

// A distribution of `layers` layers 1 m thick, each with one rectangular part of 10 kN/m2.
clsSpAnt Distribution(long layers = 1, long parts = 1) {
  clsSpAnt d;
  for (long i = 0; i < layers; ++i) d.Jiban.Add(clsSpJiban::Make({.No = 1, .EU = 5.0 - i, .H = 1}));
  for (long i = 0; i < parts; ++i) {
    d.Pressure.Detail.Add(clsPressureDetail::Make(kPartRectangle, 10, 4.0 - i, 1, 10, 4.5 - i, 45));
  }
  return d;
}

}  // namespace

TEST(TrialWindow, ShowsThreeTrialsAroundTheGoverningOneAndTheCutFaceFirst) {
  const struct {
    long kiridoType, n, governing;
    std::vector<long> rows;
    const char* catches;
  } cases[] = {
      {1, 50, 20, {19, 20, 21}, "the governing trial in the middle"},
      {1, 50, 1, {1, 2, 3}, "at the start of the list the window moves inward"},
      {1, 50, 50, {48, 49, 50}, "at the end of the list the window moves inward"},
      {1, 2, 2, {1, 2}, "a list of two"},
      {1, 1, 1, {1}, "a list of one"},
      {3, 50, 20, {19, 20, 21}, "behind the heel as without a cut slope"},
      {2, 60, 1, {1, 2, 3, 4}, "at the heel: the cut face governs, three after it"},
      {2, 60, 2, {1, 2, 3, 4}, "the first trial after the cut face governs"},
      {2, 60, 30, {1, 29, 30, 31}, "the cut face, then three around the governing one"},
      {2, 60, 60, {1, 58, 59, 60}, "the cut face, then the last three"},
      {2, 3, 3, {1, 2, 3}, "three trials only"},
      {2, 1, 1, {1}, "the cut face alone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(TrialWindow(c.kiridoType, c.n, c.governing), c.rows);
    // The rows gathered are those trials, and exactly the governing one is marked.
    const basResOutAntSpTry::TrialWedgeCase g =
        basResOutAntSpTry::GatherCase(Search(c.kiridoType, c.n, c.governing), Distribution());
    ASSERT_EQ(g.Trials.size(), c.rows.size());
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(g.Trials[r].Omega, c.rows[r]);
      EXPECT_EQ(g.Trials[r].Governing, c.rows[r] == c.governing);
    }
  }
}

TEST(TrialWindow, AGoverningTrialOutsideTheListIsAnError) {
  for (const auto& [n, governing] : {std::pair{50L, 0L}, {50L, 51L}, {0L, 0L}}) {
    try {
      TrialWindow(1, n, governing);
      ADD_FAILURE() << "no error for " << governing << " of " << n;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Number(), kErrSubscriptOutOfRange);
    }
  }
}

TEST(TrialWedgeGathering, TheGoverningTrialsTermsInTheFormItsSearchWorkedWith) {
  // kh 0 (a normal state, or a seismic one that reuses the normal search) is worked as W − U:
  // its terms are W and U, never We = (W − U)/cos 0 in the place of W.
  CSpTry normal = Search(1, 50, 20);
  auto g = basResOutAntSpTry::GatherCase(normal, Distribution());
  EXPECT_FALSE(g.SeismicForm);
  EXPECT_DOUBLE_EQ(g.Governing.W, 200);
  EXPECT_DOUBLE_EQ(g.Governing.U, 20);
  EXPECT_DOUBLE_EQ(g.Theta, 0);
  EXPECT_DOUBLE_EQ(g.Delta, 20);
  // kh 0.2: the seismic form with We and θ = atan 0.2 = 11.3099°.
  normal.KH = 0.2;
  g = basResOutAntSpTry::GatherCase(normal, Distribution());
  EXPECT_TRUE(g.SeismicForm);
  EXPECT_DOUBLE_EQ(g.Governing.We, 180);
  EXPECT_NEAR(g.Theta, 11.3099, 0.0001);
}

TEST(TrialWedgeGathering, TheUpperWedgeBehindTheHeelIsTakenFromTheSameTrial) {
  CSpTry behind = Search(3, 50, 20);
  auto g = basResOutAntSpTry::GatherCase(behind, Distribution());
  ASSERT_EQ(g.UpperTrials.size(), 3u);
  EXPECT_EQ(g.UpperTrials[1].Omega, 120) << "the upper record of trial 20";
  EXPECT_DOUBLE_EQ(g.Upper.Pa, 20) << "E of the governing trial";
  EXPECT_TRUE(g.TwoWedges);
  // A single wedge's record repeats its own slip angle and holds no force: E = 0, no upper wedge.
  behind.Omega2.Item(20)->Omega = 20;
  behind.Omega2.Item(20)->Pa = 0;
  g = basResOutAntSpTry::GatherCase(behind, Distribution());
  EXPECT_FALSE(g.TwoWedges);
  EXPECT_DOUBLE_EQ(g.Upper.Pa, 0);
  // Without a cut slope behind the heel no upper record is read.
  EXPECT_TRUE(basResOutAntSpTry::GatherCase(Search(2, 50, 20), Distribution()).UpperTrials.empty());
}

TEST(TrialWedgeGathering, BoundsAndMissingRecordsFail) {
  CSpTry noUpper = Search(3, 50, 20);
  noUpper.Omega2.Remove(50);
  const struct {
    CSpTry search;
    clsSpAnt distribution;
    int error;
    const char* catches;
  } cases[] = {
      {Search(1, 50, 0), Distribution(), kErrSubscriptOutOfRange, "no governing trial"},
      {Search(1, 50, 51), Distribution(), kErrSubscriptOutOfRange, "Pmax past the list"},
      {Search(1, 0, 1), Distribution(), kErrSubscriptOutOfRange, "a search without trials"},
      {noUpper, Distribution(), kErrObjectMissing, "an upper record missing, if not in the window"},
      {Search(1, 50, 20), Distribution(11), kErrSubscriptOutOfRange, "an eleventh layer"},
      {Search(1, 50, 20), Distribution(1, 11), kErrSubscriptOutOfRange, "an eleventh part"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    try {
      basResOutAntSpTry::GatherCase(c.search, c.distribution);
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Number(), c.error);
    }
  }
  EXPECT_NO_THROW(basResOutAntSpTry::GatherCase(Search(1, 50, 20), Distribution(10, 10)));
}

class TrialWedgeSectionsTest : public ChapterTest {
 protected:
  // A state as a search of 50 trials and one layer would print it.
  static basResOutAntSpTry::TrialWedgeCase Case(long kiridoType, bool seismic, long bunpu) {
    CSpTry s = Search(kiridoType, 50, 20);
    s.KH = seismic ? 0.2 : 0;
    s.Bunpu = bunpu;
    return basResOutAntSpTry::GatherCase(s, Distribution());
  }
  std::string Write(const basResOutAntSpTry::TrialWedgeReportData& data) {
    EmptyPrintFile();
    EXPECT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
      basResOutAntSpTry::WriteTrialWedge(run, data, NoFigure);
    }));
    return Text();
  }
};

TEST_F(TrialWedgeSectionsTest, EachStatePrintsTheTableOfItsCutSlopeAndTheFormulasOfItsSearch) {
  const struct {
    long kiridoType;
    bool seismic;
    long bunpu;
    const char* table;    // what only that trial table prints
    const char* formula;  // the thrust's numerator as printed symbolically
    const char* ka;       // the coefficient's divisor as printed symbolically
  } cases[] = {
      {1, false, 1, "最大（採用値）   Wsa･Wsw", "(W－U)･sin(ω－φ)－C･L･cosφ\r", "γ･h1^2"},
      {2, false, 1, "切土面に沿うすべり（φ", "(W－U)･sin(ω－φ)－C･L･cosφ\r", "γ･h1^2"},
      {3, false, 2, "二くさび：", "－C･L･cosφ＋E･cos(ω－φ)", "h1･(2･q"},
      {1, true, 2, "最大（採用値）   Wsa･Wsw", "We･sin(ω－φ＋θ)－C･L･cosφ\r", "h1･(2･q"},
      {3, true, 1, "二くさび：", "We･sin(ω－φ＋θ)－C･L･cosφ＋E", "γ･h1^2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.formula);
    basResOutAntSpTry::TrialWedgeReportData data;
    data.Case[1] = Case(c.kiridoType, c.seismic, c.bunpu);
    const std::string text = Write(data);
    EXPECT_EQ(Count(text, c.table), 1u);
    EXPECT_EQ(Count(text, c.formula), 1u);
    EXPECT_EQ(Count(text, c.ka), 1u);
    EXPECT_EQ(Count(text, "(W－U)／cosθ"), c.seismic ? 1u : 0u);
    EXPECT_EQ(Count(text, "＊  20.00"), 1u) << "the governing row, and only it, is marked";
  }
}

TEST_F(TrialWedgeSectionsTest, EveryStateStartsAPageWithItsHeadingAndEndsWithItsForce) {
  basResOutAntSpTry::TrialWedgeReportData data;
  data.Case[1] = Case(1, false, 1);
  data.Case[2] = Case(1, true, 1);
  std::string text = Write(data);
  EXPECT_EQ(Count(text, "?R2土圧"), 1u);
  EXPECT_EQ(Count(text, "常時\r\n"), 0u) << "without a seismic state the normal one has no heading";
  EXPECT_EQ(Count(text, "地震時"), 0u);
  // Per state: the trial table's page, then the distribution's page with the force section.
  EXPECT_EQ(Count(text, "\f"), 2u);
  EXPECT_EQ(Count(text, "?FG;000;000;"), 1u);
  data.Printed[2] = true;
  text = Write(data);
  EXPECT_EQ(Count(text, "?R2土圧"), 1u);
  EXPECT_EQ(Count(text, "  常時\r\n"), 1u);
  EXPECT_EQ(Count(text, "\f    地震時\r\n"), 1u) << "the seismic state opens its own page";
  EXPECT_EQ(Count(text, "\f"), 4u);
  EXPECT_EQ(Count(text, "?FG;000;000;"), 2u);
}

TEST_F(TrialWedgeSectionsTest, TwoLayersFitOnePageAndEachShowsItsStressesAndIntensities) {
  basResOutAntSpTry::TrialWedgeReportData data;
  CSpTry s = Search(1, 50, 20);
  clsSpAnt d = Distribution(2);
  // σv from 0 to 36 over 2 m of 18 kN/m3, then to 56 over 2 m of 10; K 0.3: p 0, 10.8, 16.8.
  const double stress[3] = {0, 36, 56};
  for (long i = 1; i <= 2; ++i) {
    auto j = d.Jiban.Item(i);
    j->H = 2;
    j->Gs = i == 1 ? 18 : 10;
    j->GH = stress[i] - stress[i - 1];
    j->GHU = stress[i - 1];
    j->GHL = stress[i];
    j->KaU = j->KaL = 0.3;
    j->PaU = 0.3 * stress[i - 1];
    j->PaL = 0.3 * stress[i];
  }
  data.Case[1] = basResOutAntSpTry::GatherCase(s, d);
  const std::string text = Write(data);
  const std::size_t start = text.find("土圧強度の分布");
  const std::size_t end = text.find("K = Ka･cos");
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const std::string table = text.substr(start, end - start);
  EXPECT_EQ(Count(table, "\f"), 0u);
  EXPECT_EQ(Count(table, "上端"), 2u);
  EXPECT_EQ(Count(table, "- -\r\n"), 1u) << "one separator between the two layers";
  EXPECT_NE(table.find(" 2     2.000    10.00     20.00"), std::string::npos);
  EXPECT_NE(table.find("下端     56.00"), std::string::npos);
  EXPECT_NE(table.find("16.80\r\n"), std::string::npos);
}

TEST_F(TrialWedgeSectionsTest, ARunWithoutResultsWritesNothingAndTheEntryReturnsFalse) {
  EXPECT_FALSE(basResOutAntSpTry::PrintTrialWedge(run, wedge_setup::Frame::Stability, NoFigure));
  EXPECT_EQ(Bytes(), "");
}

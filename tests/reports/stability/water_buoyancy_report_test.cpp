// The residual-water-pressure and buoyancy sections: which states print, the page breaks between
// them, the figures and the tables of parts.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "core/pressure.h"
#include "design/residual_water.h"
#include "earth_pressure/wedge_setup.h"
#include "print/template_lines/stability.h"
#include "reports/stability/buoyancy_report.h"
#include "reports/stability/water_report.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

using wedge_setup::Frame;

// Back level 3.0, front level 1.0, γw 9.8 on a 5 m wall: ΔH = 2.00, Pw = 9.8·2.00 = 19.60;
// ① the triangle from 3.0 down to 1.0: 2.000·19.60/2 = 19.60 at 1.000 + 2.000/3 = 1.667,
// ② the constant part from 1.0 to the base: 1.000·19.60 = 19.60 at 0.500;
// p = 39.20, M = 19.60·1.667 + 19.60·0.500 = 32.67 + 9.80 = 42.47.
clsRWp Water(double front = 1.0, double back = 3.0, double bottom = 0) {
  clsRWp w;
  w.ELLWL = front;
  w.ELRWL = back;
  w.Gw = 9.8;
  w.ELGL = 5;
  w.ELDL = bottom;
  w.Calc();
  return w;
}

// Every row of a table of parts in `text` computes as printed: h × p (× 1/2) = P, y + h × 1/2,
// 2/3 or 1/3 = Y and P·Y = M, each within the rounding of the printed values. Returns the rows.
int ExpectRowsComputeAsPrinted(const std::string& text) {
  static const std::regex row(
      R"(([-0-9.]+) × +\(?([-0-9.]+)\)?( × 1/2)? += +([-0-9.]+) +([-0-9.]+) \+ +([-0-9.]+) × )"
      R"((1/2|2/3|1/3) = +([-0-9.]+) +([-0-9.]+))");
  int rows = 0;
  for (std::sregex_iterator m(text.begin(), text.end(), row), end; m != end; ++m, ++rows) {
    const auto num = [&](int i) { return std::stod((*m)[i].str()); };
    const double h = num(1), p = num(2), P = num(4), y = num(5), hAgain = num(6), Y = num(8);
    const double M = num(9);
    const double f = (*m)[7] == "1/2" ? 0.5 : (*m)[7] == "2/3" ? 2.0 / 3 : 1.0 / 3;
    SCOPED_TRACE(m->str());
    EXPECT_EQ(h, hAgain);
    // Printed h and p are rounded to 0.0005 and 0.005; P itself to 0.005.
    EXPECT_NEAR(h * p * ((*m)[3].matched ? 0.5 : 1), P, 0.005 + 0.0005 * std::fabs(p) + 0.005 * h);
    EXPECT_NEAR(y + h * f, Y, 0.0015);
    EXPECT_NEAR(P * Y, M, 0.005 + 0.0005 * std::fabs(P) + 0.005 * std::fabs(Y));
  }
  return rows;
}

std::string FixedFigure(basResOutPrn::ReportRun&, Frame, long state, double, double) {
  return "水圧図" + std::to_string(state) + ".pag";
}

}  // namespace

class WaterReportTest : public ChapterTest {
 protected:
  std::string Write(double kh, const clsRWp& normal, const clsRWp& seismic,
                    Frame frame = Frame::Stability) {
    EmptyPrintFile();  // each call starts an empty print file
    basResOutAntWp::WaterReportData data;
    data.Frame = frame;
    data.KH = kh;
    data.State[1] = basResOutAntWp::GatherWaterState(normal, true);
    data.State[2] = basResOutAntWp::GatherWaterState(seismic, true);
    basResOutAntWp::DecidePrintedStates(data);
    EXPECT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
      basResOutAntWp::WriteWaterPressure(run, data, FixedFigure);
    }));
    return Text();
  }
};

TEST_F(WaterReportTest, WaterFixtureMatchesItsHandCheckedPrintFile) {
  const clsRWp w = Water();
  ASSERT_DOUBLE_EQ(w.Pressure.M, 42.47);
  const std::string text = Write(0, w, w);
  // Checked by hand against the derivation above, column by column.
  const std::string golden =
      "\f  ?R2残留水圧\r\n"
      "\r\n"
      "  水位差  ΔH = 背面水位 － 前面水位 =   3.000 －   1.000 =   2.000 m\r\n"
      "\r\n"
      "  残留水圧強度（背面水位から前面水位まで三角形，前面水位以下は一定）\r\n"
      "\r\n"
      "          Pw = γw･ΔH =   9.80 ×   2.000 =    19.60 kN/m2\r\n"
      "\r\n"
      "\r\n"
      "  水圧図1.pag      ?FG;000;000;\r\n"
      "\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  記号  区間長    水圧強度              水圧  下端高    区間長           作用高    ﾓｰﾒﾝﾄ\r\n"
      "             h           p                 P       y         h                Y      P･Y\r\n"
      "           (m)     (kN/m2)              (kN)     (m)       (m)              (m)   (kN･m)\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  ①     2.000 ×    19.60 × 1/2 =    19.60   1.000 +   2.000 × 1/3 =   1.667    32.67\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  ②     1.000 ×    19.60        =    19.60   0.000 +   1.000 × 1/2 =   0.500     9.80\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  合計                                 39.20                                       42.47\r\n"
      "  ───────────────────────────────────────────\r\n";
  EXPECT_EQ(Bytes(), cp932::Encode(golden));
}

TEST_F(WaterReportTest, PrintsNeitherOneOrBothStatesWithTheirPageBreaks) {
  const clsRWp water = Water();
  const clsRWp none = Water(1.0, 1.0);     // ΔH 0
  const clsRWp reverse = Water(2.0, 1.0);  // front water higher: ΔH −1.00
  clsRWp least = Water();  // a head difference of exactly the tolerance, which the water acts at
  least.DH = 0.001;
  const struct {
    double kh;
    const clsRWp& normal;
    const clsRWp& seismic;
    std::size_t states, formFeeds, figures;
    const char* catches;
  } cases[] = {
      {0.2, none, none, 0, 0, 0, "no head difference: nothing at all"},
      {0.2, water, water, 2, 2, 2, "both: the seismic state on a new page after the figure"},
      {0.001, water, water, 1, 1, 1, "kH exactly 0.001: the normal state alone"},
      {0.2, none, water, 2, 1, 1, "water in the seismic state only: it follows on the same page"},
      {0.2, water, none, 2, 2, 1, "water in the normal state only: the seismic one without figure"},
      {0, none, water, 1, 1, 0, "seismic water but no seismic state: the normal state alone"},
      {0.2, least, none, 2, 2, 1, "ΔH of exactly 0.001 acts in the calculation: printed too"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::string text = Write(c.kh, c.normal, c.seismic);
    EXPECT_EQ(Count(text, "水位差"), c.states);
    EXPECT_EQ(Count(text, "\f"), c.formFeeds);
    EXPECT_EQ(Count(text, "?FG;000;000;"), c.figures);
  }
  // A state whose front water is the higher one applies no water pressure: ΔH prints as it is, Pw
  // as 0 beside the reason, and there is no figure of a zero distribution.
  const std::string text = Write(0, reverse, water);
  EXPECT_NE(text.find(" -1.000 m"), std::string::npos);
  EXPECT_NE(text.find("Pw =     0.00 kN/m2  （背面水位が前面水位以下のため作用しない）"),
            std::string::npos);
  EXPECT_EQ(Count(text, "9.80 ×"), 0) << "no γw·ΔH with a negative ΔH";
  EXPECT_EQ(Count(text, "?FG"), 0);
}

TEST_F(WaterReportTest, TheStemSaysSoWhenBothLevelsLieBelowItsBase) {
  // Levels 1.0 and 3.0 with the stem base at 3.5: a head difference, but nothing above the base.
  const clsRWp stem = Water(1.0, 3.0, 3.5);
  ASSERT_EQ(stem.Pressure.Detail.Count(), 0);
  const std::string text = Write(0, stem, stem, Frame::Stem);
  EXPECT_EQ(Count(text, "?FG"), 0) << "no figure of an empty distribution";
  EXPECT_EQ(Count(text, "残留水圧は作用しない"), 1);
  EXPECT_EQ(Count(text, "19.60 kN/m2"), 1) << "Pw itself is printed";
}

TEST_F(WaterReportTest, AStateThatIsNotPrintedNeverFailsTheWriter) {
  clsRWp many = Water();
  for (int i = 0; i < 11; ++i)
    many.Pressure.Detail.Add(clsPressureDetail::Make(0, 1, 0, 1, 1, 0.5, 0.5));
  basResOutAntWp::WaterReportData data;
  data.KH = 0;  // the seismic state is not printed
  data.State[1] = basResOutAntWp::GatherWaterState(Water(), true);
  EXPECT_THROW(basResOutAntWp::GatherWaterState(many, true), RunTimeError) << "11 parts";
  EXPECT_NO_THROW(data.State[2] = basResOutAntWp::GatherWaterState(many, false));
}

class BuoyancyReportTest : public ChapterTest {};

TEST_F(BuoyancyReportTest, ATrapezoidGivesTwoRowsAndOnlyStatesWithBuoyancyGetAFigure) {
  // 10 kN/m2 at the heel (x = 3) falling to 5 at the toe: ① 3.000·10/2 = 15.00 at 0 + 2·3/3
  // = 2.000, M 30.00; ② 3.000·5/2 = 7.50 at 1.000, M 7.50; U = 22.50, M = 37.50.
  clsPressure uplift;
  uplift.Qdi.Add(clsPressureLoad::Make(3, 3, 10, 5));
  uplift.WU = 3;
  uplift.WL = 0;
  uplift.Calc();
  ASSERT_DOUBLE_EQ(uplift.p, 22.5);
  const clsPressure none;
  const auto figure = [](basResOutPrn::ReportRun&, long, double, double) { return std::string(); };
  const auto data = basResOutAntUp::GatherBuoyancy(0.2, uplift, none);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                       [&] { basResOutAntUp::WriteBuoyancy(run, data, figure); }));
  // Checked by hand against the derivation above, column by column.
  const std::string golden =
      "\f  ?R2浮力\r\n"
      "\r\n"
      "  底面に作用する揚圧力から，つま先版上および前面の水の重量を差し引いて浮力とする。\r\n"
      "\r\n"
      "\r\n"
      "    常時\r\n"
      "\r\n"
      "\r\n"
      "        ?FG;000;000;\r\n"
      "\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  記号  区間長    浮力強度              浮力    始点    区間長             腕長    ﾓｰﾒﾝﾄ\r\n"
      "             b           u                 U       x         b                X      U･X\r\n"
      "           (m)     (kN/m2)              (kN)     (m)       (m)              (m)   (kN･m)\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  ①     3.000 ×    10.00 × 1/2 =    15.00   0.000 +   3.000 × 2/3 =   2.000    30.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  ②     3.000 ×     5.00 × 1/2 =     7.50   0.000 +   3.000 × 1/3 =   1.000     7.50\r\n"
      "  ───────────────────────────────────────────\r\n"
      "  合計                                 22.50                                       37.50\r\n"
      "  ───────────────────────────────────────────\r\n"
      "\f    地震時\r\n"
      "\r\n"
      "  この状態では浮力は作用しない。\r\n";
  EXPECT_EQ(Bytes(), cp932::Encode(golden))
      << "a failed figure keeps its line; the seismic state, without buoyancy, opens a page after "
         "the normal state's figure and says so";

  const auto neither = basResOutAntUp::GatherBuoyancy(0.2, none, none);
  EXPECT_FALSE(neither.Printed[1]);
  const auto seismicOnly = basResOutAntUp::GatherBuoyancy(0.001, none, uplift);
  EXPECT_TRUE(seismicOnly.Printed[1]);
  EXPECT_FALSE(seismicOnly.Printed[2]) << "kH exactly 0.001 has no seismic state";
}

TEST_F(BuoyancyReportTest, AStateShowsItsFigureOrSaysItHasNoBuoyancyAtExactlyTheTolerance) {
  // The calculation splits a state into two cases from a net uplift of 0.001 on; the section must
  // show that state's buoyancy there, not drop both its figure and its "none" line.
  clsPressure seismic;
  seismic.p = 22.5;
  const struct {
    double p;
    std::size_t figures, noneLines;
    const char* catches;
  } cases[] = {
      {0.0009, 1, 1, "just below: the normal state says it has none"},
      {0.001, 2, 0, "exactly 0.001 acts: its figure"},
      {0.0011, 2, 0, "just above: its figure"},
  };
  const auto figure = [](basResOutPrn::ReportRun&, long, double, double) { return std::string(); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EmptyPrintFile();
    clsPressure normal;
    normal.p = c.p;
    const auto data = basResOutAntUp::GatherBuoyancy(0.2, normal, seismic);
    ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
      basResOutAntUp::WriteBuoyancy(run, data, figure);
    }));
    const std::string text = Text();
    EXPECT_EQ(Count(text, "?FG;000;000;"), c.figures);
    EXPECT_EQ(Count(text, "浮力は作用しない"), c.noneLines);
  }
}

TEST_F(BuoyancyReportTest, BothStatesPrintTheirIntensitiesWithOnePicture) {
  // The normal state's uplift 10.005 kN/m2 over 3 m gives 30.015 → 30.02 kN, which 10.01 × 3.000
  // = 30.03 would not: its intensities need 3 decimals. The seismic state's 8 over 3 m (24.00)
  // needs
  // 2. The two tables stand side by side in the section: both print their intensities with 3.
  const auto uplift = [](double q) {
    clsPressure u;
    u.Qdi.Add(clsPressureLoad::Make(3, 3, q, q));
    u.WU = 3;
    u.WL = 0;
    u.Calc();
    return u;
  };
  const clsPressure normal = uplift(10.005);
  const clsPressure seismic = uplift(8);
  ASSERT_DOUBLE_EQ(normal.p, 30.02);
  const auto figure = [](basResOutPrn::ReportRun&, long, double, double) { return std::string(); };
  const auto data = basResOutAntUp::GatherBuoyancy(0.2, normal, seismic);
  ASSERT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                       [&] { basResOutAntUp::WriteBuoyancy(run, data, figure); }));
  const std::string text = Text();
  EXPECT_EQ(Count(text, "10.005"), 1u) << text;
  EXPECT_EQ(Count(text, " 8.000"), 1u) << "the seismic table's intensity column as the normal's";
  EXPECT_EQ(Count(text, " 8.00 "), 0u) << text;
  EXPECT_EQ(ExpectRowsComputeAsPrinted(text), 2);
}

class PressurePartsTableTest : public ChapterTest {
 protected:
  std::string Write(const clsPressure& pressure) {
    EmptyPrintFile();
    const chapter_frame::PressurePartsData parts = chapter_frame::GatherPressureParts(pressure);
    EXPECT_TRUE(chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
      chapter_frame::Section s(run, "安定計算_浮力");
      chapter_frame::PrintPressurePartsTable(s, parts, template_lines::buoyancy::kTable);
      s.Close();
    }));
    return Text();
  }
};

TEST_F(PressurePartsTableTest, EveryRowPrintsTheOperationThatGivesItsResult) {
  // A rectangle's arm is half its length: "0.000 + 1.000 = 0.500" does not compute as printed.
  // Water of the worked fixture (a triangle and a rectangle), an uplift trapezoid, a rectangle,
  // and uplift partly outweighed by the water on the toe (a negative part, its intensity in
  // brackets after the "×").
  const auto uplift = [](double length, double atHeel, double atToe) {
    clsPressure u;
    u.Qdi.Add(clsPressureLoad::Make(length, length, atHeel, atToe));
    u.WU = length;
    u.WL = 0;
    u.Calc();
    return u;
  };
  const struct {
    clsPressure pressure;
    int rows;
    bool bracketed;
    const char* what;
  } cases[] = {
      {Water().Pressure, 2, false, "a triangle over a rectangle"},
      {uplift(3, 10, 5), 2, false, "a trapezoid: two triangles"},
      {uplift(2.4, 12.5, 12.5), 1, false, "a rectangle alone"},
      {uplift(3, 6, -3), 2, true, "a part of each sign"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = Write(c.pressure);
    EXPECT_EQ(ExpectRowsComputeAsPrinted(text), c.rows) << text;
    EXPECT_EQ(text.find("×  (-") != std::string::npos, c.bracketed) << text;
  }
}

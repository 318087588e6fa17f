// The ten-slice earth-pressure report: which states print, the slice table, the thrust formula of
// each state's searches, and the bounds that fail the report before anything is written.
#include "reports/stability/ten_slice_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/collection.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/ten_slice.h"
#include "earth_pressure/trial_wedge.h"
#include "earth_pressure/wedge_setup.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

using wedge_setup::Frame;

// Matches the callback signature PrintNonlinear takes; the tests here check text, tables and
// formulas, not figures.
std::string NoFigure(basResOutPrn::ReportRun&, Frame, long, double, double) { return ""; }

// The slices of a 5 m wall: the top record, then ten 0.5 m slices. Slice 3 carries the worked
// numbers: Pa 12.345 at δ 20 and α −10 gives Pah = R(12.345·cos 10°, 2) = 12.16; over Pah 5.00 of
// the record above, ΔPah = 7.16 and p = R(7.16 / 0.5, 2) = 14.32.
std::shared_ptr<Collection<clsSpTryXPhi>> Slices(long records = 11) {
  auto slices = std::make_shared<Collection<clsSpTryXPhi>>();
  for (long r = 0; r < records; ++r) {
    clsSpTryXPhi x;
    // Each record sits at the lower end of its slice: r = 3 gives y = 3.5 and r = 10 gives 0, the
    // base of the wall.
    x.y = 5 - 0.5 * r;
    // The top record bounds no slice, so only its y is set. Fields that are never set print as
    // 0.00, as the three columns after ω show in the expected row.
    if (r > 0) {
      x.H = 0.5;
      x.Omega = 55;
      x.Pa = 12.345;
      // Only record 2 differs, so that record 3 has a consistent increase: 12.16 − 5.00 = 7.16.
      // The other rows repeat these values without being worked through.
      x.Pah = r == 2 ? 5.00 : 12.16;
      x.DeltaPah = 7.16;
      x.phi = 14.32;
      x.Delta = 20;
    }
    slices->Add(x);
  }
  return slices;
}

// `kh` selects the thrust formula: 0 gives the form with W－U, a value above 0 the form with We and
// θ.
std::shared_ptr<CSpTry> Search(double kh) {
  auto s = std::make_shared<CSpTry>();
  s->KH = kh;
  s->Gs = 18;
  s->Fai = 30;
  s->Delta = 20;
  return s;
}

std::shared_ptr<clsSpInp> Distribution(long parts = 10) {
  auto d = std::make_shared<clsSpInp>();
  for (long i = 0; i < parts; ++i) {
    // Part 0 covers 4.5 to 5.0: 14.32·0.5 = 7.16 acting at 4.75, moment 7.16·4.75 = 34.01. Lower
    // parts keep that moment although their arm changes, so only the first is consistent.
    d->Pressure.Detail.Add(clsPressureDetail::Make(kPartRectangle, 14.32, 4.5 - 0.5 * i, 0.5, 7.16,
                                                   4.75 - 0.5 * i, 34.01));
  }
  d->Delta = 20;
  d->Jei = -10;
  return d;
}

}  // namespace

class TenSliceReportTest : public ChapterTest {
 protected:
  // Results whose seismic searches used `seismicKh`, for both chapters.
  void Results(double kH, double seismicKh = 0.2, long slices = 11, long parts = 10) {
    // This kH decides whether the seismic state prints, while `seismicKh` decides only the form of
    // its formula. Keeping them apart lets a test combine a printed seismic state with reused
    // normal searches.
    design_.Jyoken.KH = kH;
    results_ = {};
    for (long s : {1, 2}) {
      const double kh = s == 1 ? 0 : seismicKh;
      // Both chapters share the same objects, so a change made through one pointer shows in the
      // other.
      results_.gSpTry[s] = results_.gTateSpTry[s] = Search(kh);
      results_.gSpTryXPhi[s] = results_.gTateSpTryXPhi[s] = Slices(slices);
      results_.gSpTryXInp[s] = results_.gTateSpTryXInp[s] = Distribution(parts);
    }
    run.SetDesign(&design_);
    run.SetResults(&results_);
  }
  // Results must have run first. Emptying the file makes Text and Bytes cover this call alone,
  // which the counts inside loops depend on.
  bool Print(Frame frame) {
    EmptyPrintFile();
    return basResOutAntSpTryX::PrintNonlinear(run, frame, NoFigure);
  }
  InputDesign design_;
  CalculationResults results_;
};

TEST_F(TenSliceReportTest, TheSeismicStatePrintsFromKhOneHundredthWithTheFormOfItsSearches) {
  const struct {
    double kH, seismicKh;
    std::size_t states;
    bool seismicForm;
    const char* catches;
  } cases[] = {
      {0, 0.2, 1, false, "kH 0: the normal state alone"},
      {0.005, 0.2, 1, false, "kH 0.005 makes seismic cases but prints no seismic slice table"},
      {0.01, 0.01, 2, true, "kH 0.01: both states"},
      {0.2, 0.2, 2, true, "kH 0.2: the seismic searches worked with θ"},
      {0.2, 0, 2, false, "kH 0.2 with the normal searches reused: the normal form"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    for (Frame frame : {Frame::Stability, Frame::Stem}) {
      Results(c.kH, c.seismicKh);
      ASSERT_TRUE(Print(frame));
      const std::string text = Text();
      EXPECT_EQ(Count(text, "No       y"), c.states);
      EXPECT_EQ(Count(text, "\f"), 2 * c.states) << "each state's table and force on new pages";
      // The normal state is headed only when a seismic state follows it.
      EXPECT_EQ(Count(text, "    常時\r\n"), c.states == 2 ? 1u : 0u);
      EXPECT_EQ(Count(text, "\f    地震時\r\n"), c.states == 2 ? 1u : 0u);
      EXPECT_EQ(Count(text, "?R2土圧"), 1u) << "the heading once, in the normal state";
      // With the seismic form only the normal state prints W－U; otherwise each printed state does,
      // so reused searches at kH 0.2 give two.
      EXPECT_EQ(Count(text, "(W－U)･sin(ω－φ)"), c.seismicForm ? 1u : c.states);
      EXPECT_EQ(Count(text, "We･sin(ω－φ＋θ)"), c.seismicForm ? 1u : 0u);
      EXPECT_EQ(Count(text, "鉛直成分"), frame == Frame::Stability ? c.states : 0u)
          << "no Pv in the stem chapter";
    }
  }
}

TEST_F(TenSliceReportTest, ElevenRecordsPrintAsSlicesZeroToTenWithTheirWorkedNumbers) {
  Results(0);
  ASSERT_TRUE(Print(Frame::Stability));
  const std::string text = Text();
  for (int r = 0; r <= 10; ++r) {
    // The number is right-aligned to four characters, and the preceding line break ties the match
    // to the start of a row.
    const std::string number = (r < 10 ? "   " : "  ") + std::to_string(r) + " ";
    EXPECT_EQ(Count(text, "\r\n" + number), 1u) << "slice " << r;
  }
  // The text opens with a form feed, so the search starts at 1 to find the second one, which ends
  // the slice table's page.
  const std::string slicePage = text.substr(0, text.find('\f', 1));
  EXPECT_EQ(Count(slicePage, "- -\r\n"), 10u) << "a separator between two records";
  // Slice 3: y 3.500, h 0.500, ω 55, Pa 12.35, Pah 12.16, ΔPah 7.16, p 14.32.
  EXPECT_NE(text.find(" 3   3.500   0.500  55.00     0.00     0.00     0.00    12.35    12.16     "
                      "7.16    14.32\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("φ =  30.00 度"), std::string::npos);
  EXPECT_NE(text.find("δ =  20.00 度"), std::string::npos);
  EXPECT_NE(text.find("α = -10.00 度"), std::string::npos);
}

TEST_F(TenSliceReportTest, TooManyRecordsOrPartsFailBeforeAnythingIsWritten) {
  const struct {
    long slices, parts;
    bool ok;
  } cases[] = {{30, 50, true}, {31, 10, false}, {11, 51, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slices) + " records, " + std::to_string(c.parts) + " parts");
    // kH 0.2 prints both states, so the limits of 30 records and 50 parts are met by each of them.
    Results(0.2, 0.2, c.slices, c.parts);
    EXPECT_EQ(Print(Frame::Stability), c.ok);
    if (!c.ok) {
      EXPECT_EQ(Bytes(), "");
    }
  }
  // A seismic state that is not printed is not read: kH 0.005 with 51 seismic parts.
  Results(0.005);
  // Replaced after Results, so the normal state keeps its valid ten parts and only the unprinted
  // state exceeds the bound.
  results_.gSpTryXInp[2] = Distribution(51);
  EXPECT_TRUE(Print(Frame::Stability));
}

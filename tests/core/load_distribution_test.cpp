// CCalcLd and its keyed input collection: padding, common cuts, the segment-by-segment sum, the
// split at a sign change with its rounded abscissa and tolerances, and the failures.
#include "core/load_distribution.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/run_time_error.h"

namespace {
struct Seg {
  double B, QL, QR;
};

void AddInput(CCalcLd& ld, const std::string& key, std::initializer_list<Seg> segs) {
  auto d = ld.Qi.Add(key);
  for (const Seg& s : segs) d->Add(clsCalcLdQ::Make(s.B, s.QL, s.QR));
}

void ExpectSegments(const colCalcLdQ& d, std::initializer_list<Seg> want, const char* what) {
  ASSERT_EQ(d.Count(), static_cast<long>(want.size())) << what;
  long i = 1;
  for (const Seg& w : want) {
    const auto s = d.Q(i);
    // Widths come from sums and differences of abscissae: equal to a few units in the last place.
    EXPECT_NEAR(s->B, w.B, 1e-12) << what << " segment " << i;
    EXPECT_NEAR(s->QL, w.QL, 1e-12) << what << " segment " << i;
    EXPECT_NEAR(s->QR, w.QR, 1e-12) << what << " segment " << i;
    ++i;
  }
}

// ∫ q dx of a distribution, kN/m.
double Force(const colCalcLdQ& d) {
  double f = 0;
  for (const auto& s : d) f += (s->QL + s->QR) / 2 * s->B;
  return f;
}
}  // namespace

TEST(CalcLd, PadsCutsAddsAndSplitsAtTheSignChange) {
  // (3, −10, −10) and (2, 20, 0): the second is padded with (1, 0, 0), the first cut at x = 2.
  // Sum over [0, 2]: 10 → −10, zero at x = 1.000; over [2, 3]: −10.
  CCalcLd ld;
  AddInput(ld, "下向き", {{3, -10, -10}});
  AddInput(ld, "上向き", {{2, 20, 0}});
  ld.Calc();
  ASSERT_EQ(ld.Error, 0);
  ExpectSegments(*ld.Qi.Qi(1), {{2, -10, -10}, {1, -10, -10}}, "first input");
  ExpectSegments(*ld.Qi.Qi(2), {{2, 20, 0}, {1, 0, 0}}, "second input");
  ExpectSegments(ld.Qd, {{1, 10, 0}, {1, 0, -10}, {1, -10, -10}}, "sum");
}

TEST(CalcLd, SignChangeAbscissaIsRoundedToTheMillimetre) {
  const struct {
    Seg input;
    std::vector<Seg> want;
    const char* catches;
  } cases[] = {
      {{1, 10, -20},
       {{0.333, 10, 0}, {0.667, 0, -20}},
       "zero at 10/30 = 0.3333…: cut at 0.333, exactly 0 there"},
      {{1, 10, -0.005},
       {{1, 10, -0.005}},
       "zero at 0.9995 rounds to 1.000, on the segment's end: no split"},
      {{2, 0.0005, -10}, {{2, 0.0005, -10}}, "|QL| < 0.001 has no sign: no split"},
  };
  for (const auto& c : cases) {
    CCalcLd ld;
    AddInput(ld, "a", {c.input});
    ld.Calc();
    ASSERT_EQ(ld.Error, 0) << c.catches;
    ASSERT_EQ(ld.Qd.Count(), static_cast<long>(c.want.size())) << c.catches;
    for (long i = 1; i <= ld.Qd.Count(); ++i) {
      const Seg& w = c.want[i - 1];
      EXPECT_NEAR(ld.Qd.Q(i)->B, w.B, 1e-12) << c.catches;
      EXPECT_DOUBLE_EQ(ld.Qd.Q(i)->QL, w.QL) << c.catches;
      EXPECT_DOUBLE_EQ(ld.Qd.Q(i)->QR, w.QR) << c.catches;
    }
  }
}

TEST(CalcLd, EndsWithinAMillimetreCountAsOne) {
  // Ends at 1.0 and 1.0005: only 1.0 is a cut, neither input is cut again, the widths are the
  // first input's: (1, 1+5, 1+5), (1, 2+6, 2+6).
  CCalcLd ld;
  AddInput(ld, "a", {{1, 1, 1}, {1, 2, 2}});
  AddInput(ld, "b", {{1.0005, 5, 5}, {0.9995, 6, 6}});
  ld.Calc();
  ASSERT_EQ(ld.Error, 0);
  EXPECT_EQ(ld.Qi.Qi(1)->Count(), 2);
  EXPECT_EQ(ld.Qi.Qi(2)->Count(), 2);
  ExpectSegments(ld.Qd, {{1, 6, 6}, {1, 8, 8}}, "sum");
}

TEST(CalcLd, InputShorterByAMillimetreOrLessGetsNoPadding) {
  CCalcLd ld;
  AddInput(ld, "a", {{2, 1, 1}});
  AddInput(ld, "b", {{1.9995, 3, 3}});
  ld.Calc();
  ASSERT_EQ(ld.Error, 0);
  EXPECT_EQ(ld.Qi.Qi(2)->Count(), 1);
  ExpectSegments(ld.Qd, {{2, 4, 4}}, "sum");
}

TEST(CalcLd, ToeSlabLoadsKeepTheirWholeForce) {
  // Soil, body and ground reaction with ends at 0.8 and 0.3 (listed in that order): every input is
  // cut at 0.3 and 0.8. The reaction at 0.8 on −138 → −90 over [0.3, 1.5]: −138 + 40·0.5 = −118.
  // Forces: soil 0.8·18 + 0.7·10 = 21.4, body 1.5·12 = 18, reaction 0.3·(−144) + 1.2·(−114) =
  // −180; sum −140.6 = 0.3·(−114) + 0.5·(−98) + 0.7·(−82).
  CCalcLd ld;
  AddInput(ld, "土砂自重", {{0.8, 18, 18}, {0.7, 10, 10}});
  AddInput(ld, "躯体自重", {{1.5, 12, 12}});
  AddInput(ld, "地盤反力", {{0.3, -150, -138}, {1.2, -138, -90}});
  ld.Calc();
  ASSERT_EQ(ld.Error, 0);
  ExpectSegments(*ld.Qi.Qi("地盤反力"), {{0.3, -150, -138}, {0.5, -138, -118}, {0.7, -118, -90}},
                 "reaction");
  ExpectSegments(ld.Qd, {{0.3, -120, -108}, {0.5, -108, -88}, {0.7, -96, -68}}, "sum");
  EXPECT_NEAR(Force(ld.Qd), -140.6, 1e-9);
}

TEST(CalcLd, InputsWithoutSegmentsGiveAnEmptySum) {
  CCalcLd ld;
  ld.Qi.Add("a");
  ld.Qi.Add("b");
  ld.Calc();
  EXPECT_EQ(ld.Error, 0);
  EXPECT_EQ(ld.Qd.Count(), 0);
  EXPECT_EQ(ld.Qi.Qi(1)->Count(), 0) << "a common length of 0 pads nothing";
}

TEST(CalcLd, NoInputFails) {
  CCalcLd ld;
  ld.Calc();
  EXPECT_EQ(ld.Error, kErrObjectMissing);
  EXPECT_EQ(ld.Qd.Count(), 0);
}

TEST(CalcLd, InputsThatCannotBeCutAlikeFailInsteadOfDroppingLoad) {
  // "a" has ends at 1.0 and 1.0005 (a 0.5 mm segment): 1.0005 counts as 1.0, so "b" is cut once and
  // "a" keeps three segments. Summing by position would drop a's last metre (10 kN/m) when "b"
  // comes first, or ask "b" for a third segment otherwise: either way the sum is not whole.
  for (bool shortFirst : {true, false}) {
    CCalcLd ld;
    if (shortFirst) AddInput(ld, "b", {{2, 1, 1}});
    AddInput(ld, "a", {{1, 10, 10}, {0.0005, 10, 10}, {0.9995, 10, 10}});
    if (!shortFirst) AddInput(ld, "b", {{2, 1, 1}});
    ld.Calc();
    EXPECT_EQ(ld.Error, kErrObjectMissing) << "short input first: " << shortFirst;
    EXPECT_EQ(ld.Qd.Count(), 0) << "short input first: " << shortFirst;
  }
}

TEST(CalcLd, InputsCutIntoEqualCountsButOtherStretchesFail) {
  // "a" has ends at 1.0 and 1.0008, "b" at 2.0 and 2.0008: 1.0 and 2.0 are the cuts, the 0.8 mm
  // segments stay. Both end with four segments, but a's second spans [1, 1.0008] and b's [1, 2].
  // Summing by position would lay b's 100 kN/m2 over 0.8 mm instead of 1 m: b's 200 kN/m would
  // become 100.08 kN/m. Equal counts are not enough: the stretches must agree.
  CCalcLd ld;
  AddInput(ld, "a", {{1, 10, 10}, {0.0008, 10, 10}, {1.9992, 10, 10}});
  AddInput(ld, "b", {{2, 100, 100}, {0.0008, 0, 0}, {0.9992, 0, 0}});
  ld.Calc();
  EXPECT_EQ(ld.Error, kErrObjectMissing);
  EXPECT_EQ(ld.Qd.Count(), 0);
}

TEST(CalcLd, OneInputWithAVeryShortSegmentIsSummedAsItStands) {
  // A single input needs no alignment: its 0.8 mm segment is kept and nothing fails.
  CCalcLd ld;
  AddInput(ld, "a", {{1, 10, 10}, {0.0008, 20, 20}, {1, 30, 30}});
  ld.Calc();
  ASSERT_EQ(ld.Error, 0);
  ExpectSegments(ld.Qd, {{1, 10, 10}, {0.0008, 20, 20}, {1, 30, 30}}, "sum");
}

TEST(CalcLd, EndsOfDifferentInputsNearOneCutStillAlign) {
  // Cut at 1.0 from "c"; "a" ends at 0.9993 and "b" at 1.0007, each within 0.001 of it and so not
  // cut again. Their ends lie 1.4 mm apart but belong to the same cut: the sum is made.
  CCalcLd ld;
  AddInput(ld, "c", {{1, 1, 1}, {1, 2, 2}});
  AddInput(ld, "a", {{0.9993, 10, 10}, {1.0007, 20, 20}});
  AddInput(ld, "b", {{1.0007, 100, 100}, {0.9993, 200, 200}});
  ld.Calc();
  ASSERT_EQ(ld.Error, 0);
  ExpectSegments(ld.Qd, {{1, 111, 111}, {1, 222, 222}}, "sum");
}

TEST(KeyedLoadDistributions, KeysAreUniqueAndFoundByPositionOrKey) {
  ccolCalcLdQ q;
  q.Add("下向き");
  q.Add("上向き");
  EXPECT_EQ(q.Qi(1)->Key, "下向き");
  try {
    q.Add("上向き");
    ADD_FAILURE() << "a second key 上向き must fail";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrKeyExists);
  }
  EXPECT_EQ(q.Count(), 2) << "a refused key adds nothing";
  EXPECT_THROW(q.Add("x", 5), RunTimeError) << "a position that names no distribution";
  EXPECT_EQ(q.Count(), 2);

  EXPECT_EQ(q.Qi("上向き"), q.Qi(2));
  EXPECT_EQ(q.Qi("2"), q.Qi(2)) << "text that reads as a number is a position";
  EXPECT_EQ(q.Qi("1.5"), q.Qi(2)) << "halves round to the even position";
  EXPECT_EQ(q.Qi("2.5"), q.Qi(2));
  EXPECT_EQ(q.Qi("浮力"), nullptr) << "unknown key";
  EXPECT_EQ(q.Qi(0), nullptr);
  EXPECT_EQ(q.Qi(3), nullptr);

  q.Add("地盤反力", 1, true);
  EXPECT_EQ(q.Qi(1)->Key, "地盤反力") << "inserted before position 1";
  EXPECT_TRUE(q.Remove(1));
  EXPECT_EQ(q.Qi(1)->Key, "下向き");
}

TEST(KeyedLoadDistributions, ADistributionIsNamedAndReadByQ) {
  colCalcLdQ d;
  d.Key = "土砂自重";
  d.Add(clsCalcLdQ::Make(1, 2, 3));
  EXPECT_DOUBLE_EQ(d.Q(1)->QR, 3);
  EXPECT_EQ(d.Q(2), nullptr);
}

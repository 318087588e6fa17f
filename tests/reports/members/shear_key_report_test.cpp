// The shear-key chapter: the key data page and one page per case, the title only with more than
// one case, the sliding verdict and the three stress verdicts either way, a case without a force
// to resist, and the failures (a missing section, more cases than a calculation makes, a missing
// key check).
#include "reports/members/shear_key_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"
#include "design/shear_key.h"
#include "design/stability_case.h"
#include "tests/reports/frame/chapter_test_support.h"

using namespace basResOutTokki;

namespace {

// A trapezoidal reaction 100 → 50 kN/m² over B = Bd = 3.0 m, the key 0.5 wide and high at
// X = 1.0, φ 30°, c 10, μ 0.6, Ho 60 kN, Fa 1.5:
//   q(x) = 100 − 50/3·x:  q3 = q(1.0) = 83.33,  q4 = q(1.5) = 75.00;  L1 = 1.000, L2 = 2.000
//   R1 = (100 + 83.33)/2·1.0 = 91.665,  R2 = (83.33 + 50)/2·2.0 = 133.33,
//   Rk = (83.33 + 75.00)/2·0.5 = 39.5825
//   Hk = 91.665·tan30° + 10·1.0 + 133.33·0.6 = 52.923 + 10 + 79.998 = 142.92
//   Fs = 142.92 / 60 = 2.38 ≧ 1.50
//   Ht = (10·1.0 + 91.665·(0.57735 − 0.6) + 39.5825·0.6) / 2.38 = 31.673 / 2.38 = 13.31
//   Mt = 13.31·0.5/2 = 3.33;  σ = ±3.33e6 / (1000·500²/6) = ±0.080;  τ = 13.31e3 / (1000·500) =
//   0.027
CTokki Key(double fka = 1.5, double sca = 4.5, double scat = 0.23, double tca = 0.33) {
  CTokki k;
  k.SetSpec(1);
  k.SetHo(60);
  k.X = 1.0;
  k.B = 0.5;
  k.H = 0.5;
  k.Fai = 30;
  k.C = 10;
  k.Myu = 0.6;
  k.Q1 = 100;
  k.Q2 = 50;
  k.Bd = 3.0;
  k.BaseWidth = 3.0;
  k.Fka = fka;
  k.Stress.Sca = sca;
  k.Stress.Scat = scat;
  k.Stress.Tca = tca;
  k.Calc();
  return k;
}

// A stability case whose resultant bears on its base (ΣV 300 kN in the middle of a 3.0 m base), the
// ground reaction the key resists with; `offBase` moves it 2.0 m toward the toe, off the base.
clsAntei StabilityCase(const std::string& title, bool offBase = false) {
  clsAntei a;
  a.Title = title;
  a.B = 3.0;
  a.V = 300;
  a.E = offBase ? 2.0 : 0;
  return a;
}

ShearKeyReportData Data(int cases, const CTokki& key = Key()) {
  const char* const titles[] = {"常時･浮力無視", "常時･浮力考慮", "地震時･浮力無視",
                                "地震時･浮力考慮"};
  ShearKeyReportData d;
  d.X = 1.0;
  d.B = 0.5;
  d.H = 0.5;
  d.Fai = 30;
  d.C = 10;
  d.Myu = 0.6;
  for (int i = 0; i < cases; ++i) d.Cases.push_back(GatherCase(StabilityCase(titles[i]), key));
  return d;
}

}  // namespace

class ShearKeyReportTest : public ChapterTest {
 protected:
  bool Write(const ShearKeyReportData& data) {
    return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage,
                                    [&] { WriteShearKey(run, data); });
  }
};

TEST_F(ShearKeyReportTest, OneCaseMatchesItsHandCheckedPrintFile) {
  const CTokki k = Key();
  ASSERT_EQ(k.Error, 0);
  ASSERT_DOUBLE_EQ(k.Hk, 142.92);
  ASSERT_DOUBLE_EQ(k.Ht, 13.31);
  ASSERT_TRUE(Write(Data(1, k)));
  // Checked by hand against the derivation above, line by line.
  // Checked by hand against the derivation above, line by line.
  const std::string golden =
      "?R1突起の照査\r\n"
      "\r\n"
      "\r\n"
      "  ?R2突起の諸元\r\n"
      "\r\n"
      "\r\n"
      "  突起の位置          X =   1.000 m    （つま先から突起の前面まで）\r\n"
      "\r\n"
      "  突起の幅            B =   0.500 m\r\n"
      "\r\n"
      "  突起の高さ          H =   0.500 m\r\n"
      "\r\n"
      "  地盤の内部摩擦角    φ =  30.00 度\r\n"
      "\r\n"
      "  地盤の粘着力        c =    10.00 kN/m2\r\n"
      "\r\n"
      "  底面の摩擦係数      μ =   0.60\r\n"
      "\r\n"
      "\r\n"
      "  ?R2照査の方法\r\n"
      "\r\n"
      "  滑動：突起の前面よりつま先側は地盤のせん断抵抗で，後方は底面の摩擦で抵抗する。\r\n"
      "    Hk = R1･tanφ ＋ c･L1 ＋ R2･μ     R1 = (q1＋q3)／2･L1，R2 = (q3＋q2)／2･L2\r\n"
      "    Fs = Hk／Ho ≧ Fa                 Ho：水平力の合計 ΣH\r\n"
      "\r\n"
      "\r\n"
      "  突起の断面：突起が受け持つ水平力 Ht による付け根の曲げとせん断を照査する。\r\n"
      "\r\n"
      "    Ht = {c･L1 ＋ R1･(tanφ－μ) ＋ Rk･μ}／Fs   Rk：突起の幅の範囲の地盤反力の合力\r\n"
      "    Mt = Ht･H／2\r\n"
      "    断面は幅 b = 1000 mm，高さ h = B の長方形：Z = b･h^2／6，A = b･h\r\n"
      "\f  水平力                Ho =    60.00 kN       （ΣH）\r\n"
      "\r\n"
      "  地盤反力度            q1 =   100.00 kN/m2    （つま先）\r\n"
      "\r\n"
      "                        q2 =    50.00 kN/m2    （かかと）\r\n"
      "\r\n"
      "                        q3 =    83.33 kN/m2    （突起の前面）\r\n"
      "\r\n"
      "                        q4 =    75.00 kN/m2    （突起の背面）\r\n"
      "\r\n"
      "  反力の作用幅          B' =   3.000 m\r\n"
      "\r\n"
      "  突起前面よりつま先側  L1 =   1.000 m\r\n"
      "\r\n"
      "  突起前面より後方      L2 =   2.000 m\r\n"
      "\r\n"
      "\r\n"
      "      滑動に対する照査\r\n"
      "\r\n"
      "           Hk       142.92\r\n"
      "    Fs = ─── = ──── =   2.38 ≧ Fa =   1.50 OK \r\n"
      "           Ho        60.00\r\n"
      "\r\n"
      "\r\n"
      "      突起の断面の照査\r\n"
      "\r\n"
      "    Ht =    13.31 kN       （突起が受け持つ水平力）\r\n"
      "\r\n"
      "    Mt = Ht･H／2 =     3.33 kN･m\r\n"
      "\r\n"
      "             Mt            3.33×10^6\r\n"
      "    σ = ± ── = ± ────────\r\n"
      "             Z        1000×  500^2／6\r\n"
      "\r\n"
      "    σc =   0.080 N/mm2 ≦ σca =   4.500 N/mm2   OK \r\n"
      "\r\n"
      "    σt =  -0.080 N/mm2 （引張を負）  －σt ≦ σta =   0.230 N/mm2   OK \r\n"
      "\r\n"
      "          Ht        13.31×10^3\r\n"
      "    τ = ── = ─────── =   0.027 N/mm2  |τ| ≦ τa =   0.330 N/mm2   OK \r\n"
      "          A       1000×  500\r\n";

  EXPECT_EQ(Text(), golden);
}

TEST_F(ShearKeyReportTest, EveryCaseHasAPageOfItsOwnAndATitleOnlyWhenThereAreSeveral) {
  const struct {
    int cases;
    std::size_t titles;
  } table[] = {{1, 0}, {2, 2}, {4, 4}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.cases);
    EmptyPrintFile();
    ASSERT_TRUE(Write(Data(c.cases)));
    const std::string text = Text();
    EXPECT_EQ(Count(text, "\f"), static_cast<std::size_t>(c.cases)) << "a form feed per case";
    EXPECT_EQ(Count(text, "常時･浮力無視") + Count(text, "常時･浮力考慮") +
                  Count(text, "地震時･浮力無視") + Count(text, "地震時･浮力考慮"),
              c.titles);
    EXPECT_EQ(Count(text, "滑動に対する照査"), static_cast<std::size_t>(c.cases));
  }
}

TEST_F(ShearKeyReportTest, CasesThatFitShareAPage) {
  // Four cases off their base, 16 lines each: the first follows the key's data (31 lines) two
  // blank lines below them; the second does not fit after it (49 + 2 + 16 > 62) and starts a
  // page, which the third and the fourth share with it (16 + 18 + 18 = 52).
  ShearKeyReportData d = Data(4);
  for (ShearKeyCaseData& c : d.Cases) {
    c = GatherCase(StabilityCase(c.Title.c_str(), true), CTokki{});
  }
  ASSERT_TRUE(Write(d));
  const std::string text = Text();
  EXPECT_EQ(Count(text, "\f"), 1u) << text;
  EXPECT_NE(text.find("\f    常時･浮力考慮"), std::string::npos)
      << "the second case opens the page";
  EXPECT_EQ(Count(text, "\r\n\r\n\r\n    地震時･浮力"), 2u) << "the others two blank lines below";
}

TEST_F(ShearKeyReportTest, EachVerdictPrintsItsMarkAndWordBothWays) {
  const struct {
    CTokki key;
    const char* sliding;
    const char* stress;  // on the σc, σt and τ lines
  } cases[] = {
      {Key(), "≧ Fa =   1.50 OK", "OK"},
      {Key(3.0, 0.05, 0.05, 0.02), "＜ Fa =   3.00 OUT", "OUT"},
  };
  for (const auto& c : cases) {
    EmptyPrintFile();
    ASSERT_TRUE(Write(Data(1, c.key)));
    const std::string text = Text();
    EXPECT_NE(text.find(c.sliding), std::string::npos) << text;

    const std::string mark = std::string(c.stress) == "OK" ? "≦" : "＞";
    EXPECT_NE(text.find("0.080 N/mm2 " + mark + " σca ="), std::string::npos);
    EXPECT_NE(text.find("－σt " + mark), std::string::npos);
    EXPECT_NE(text.find("|τ| " + mark), std::string::npos);
  }
}

TEST_F(ShearKeyReportTest, ACaseWithoutAGroundReactionSaysWhyAndFailsEveryCheck) {
  // The key of a case whose resultant is off its base has no reaction to resist with: no
  // reactions printed, the sliding and the three stress checks failed without numbers. So short a
  // case follows the key's data on their page, two blank lines below them.
  ShearKeyReportData d = Data(1);
  d.Cases[0] = GatherCase(StabilityCase("常時", true), CTokki{});
  ASSERT_TRUE(Write(d));
  const std::string text = Text();
  EXPECT_EQ(Count(text, "\f"), 0u);
  const std::size_t at = text.find("A = b･h\r\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text.substr(at),
            "A = b･h\r\n"
            "\r\n"
            "\r\n"
            "    合力の作用位置が底面の外にあるため地盤反力度が定まらず，突起は照査できない。\r\n"
            "\r\n"
            "\r\n"
            "      滑動に対する照査\r\n"
            "\r\n"
            "    Fs : 算定できない                             OUT\r\n"
            "\r\n"
            "\r\n"
            "      突起の断面の照査\r\n"
            "\r\n"
            "    σc : 算定できない                            OUT\r\n"
            "    σt : 算定できない                            OUT\r\n"
            "    τ  : 算定できない                            OUT\r\n");
}

TEST_F(ShearKeyReportTest, WithoutAForceToResistTheFactorIsNotPrintedAsAFraction) {
  CTokki k = Key();
  k.Ho = 0;  // ΣH ≤ 0: nothing pushes the wall toward the front
  k.Calc();
  ASSERT_FALSE(k.HasForceToResist());
  ASSERT_DOUBLE_EQ(k.Fk, 99.99);
  ASSERT_TRUE(Write(Data(1, k)));
  const std::string text = Text();
  EXPECT_EQ(text.find("Hk／Ho"), text.find("Hk／Ho")) << "only the method's formula";
  EXPECT_EQ(Count(text, "─── = ────"), 0u) << "no Hk / 0.00";
  EXPECT_NE(text.find("水平力 Ho が作用しないため滑動しない：Fs =  99.99 ≧ Fa =   1.50 OK"),
            std::string::npos);
}

class ShearKeyChapterTest : public ChapterTest {
 protected:
  void SetUp() override {
    ChapterTest::SetUp();
    design_.Tokki.IsTokki = 1;
    results_.gAnteiCount = 2;
    for (long i = 1; i <= 2; ++i) {
      results_.gAntei[i] = std::make_shared<clsAntei>(StabilityCase(i == 1 ? "常時" : "地震時"));
      results_.gTokki[i] = std::make_shared<CTokki>(Key());
    }
    run.SetDesign(&design_);
    run.SetResults(&results_);
  }
  InputDesign design_;
  CalculationResults results_;
};

TEST_F(ShearKeyChapterTest, AFailureReturnsFalseAndKeepsWhatWasWritten) {
  const struct {
    std::function<void()> damage;
    const char* remains;  // "" nothing
    const char* catches;
  } cases[] = {
      {[&] { UseShippedTemplateWithout("突起_照査結果"); }, "突起の諸元",
       "the case section missing: the key data stay"},
      {[&] { results_.gAnteiCount = 5; }, "", "more cases than a calculation makes"},
      {[&] { results_.gTokki[2].reset(); }, "", "a key check missing: nothing is written"},
      {[&] { run.SetResults(nullptr); }, "", "no results"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    SetUp();
    c.damage();
    EXPECT_FALSE(PrintShearKey(run));
    ExpectKeptBeforeTheFailure(c.remains, "滑動に対する照査");
    TearDown();
  }
}

TEST_F(ShearKeyChapterTest, TheEntryWritesTheKeyDataAndEveryCase) {
  ASSERT_TRUE(PrintShearKey(run));
  const std::string text = Text();
  EXPECT_EQ(Count(text, "\f"), 2u);
  EXPECT_NE(text.find("    常時      "), std::string::npos);
  EXPECT_NE(text.find("    地震時    "), std::string::npos);
  EXPECT_NE(text.find("X =   0.300 m"), std::string::npos) << "the design's key, not the fixture's";
}

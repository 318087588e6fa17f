// The design-condition chapter through its two entries: the default design's whole chapter as a
// hand-checked print file, the choice of lines by embankment shape, passive resistance, method,
// wall friction, cut slope and other loads, and the failures that leave nothing half-written.
#include <gtest/gtest.h>

#include <string>

#include "core/cp932.h"
#include "core/input_model.h"
#include "core/tools_std.h"
#include "reports/stability/conditions_first_report.h"
#include "reports/stability/conditions_second_report.h"
#include "tests/reports/frame/chapter_test_support.h"

namespace {

// Both writers' figure arguments take this function. It draws nothing and ignores its arguments,
// so the figure lines of the chapter carry one known name, which the expected text below holds
// twice.
std::string FixedFigure(basResOutPrn::ReportRun&, double, double) { return "形状図.pag"; }

// Builds a load whose numbers print as 10.00, 5.00, 1.200 and 2.500, the string the row counts
// search for. The codes 0, 1 and 2 print as 常時, 地震時 and both; the default 2 gives the longest of
// these texts.
clsInpSonota OtherLoad(const std::string& name, long tekiyou = 2) {
  clsInpSonota l;
  l.Name = name;
  l.Pv = 10;
  l.Ph = 5;
  l.X = 1.2;
  l.y = 2.5;
  l.Tekiyou = tekiyou;
  return l;
}

}  // namespace

// Adds to the shared chapter fixture a way to get the chapter of one design as a string and to
// search it. Tests change a design, call Chapter again and look for the lines that should have
// appeared or gone.
class ConditionsReportTest : public ChapterTest {
 protected:
  // The whole chapter of `d` in an empty print file; both entries must succeed.
  std::string Chapter(const InputDesign& d) {
    // Several tests call Chapter more than once on the same run. Without this, the text of the
    // earlier design would still be there and the checks for absent lines would fail.
    EmptyPrintFile();
    // The run gets the design's address, so `d` must stay alive while both entries write. The
    // callers pass a local that outlives the call.
    run.SetDesign(&d);
    // The first part must be written before the second, because both go to one print file and the
    // expected chapter has them in that order. EXPECT is used since ASSERT cannot return from a
    // function that yields a string.
    EXPECT_TRUE(basResOutJyoken1::PrintDesignConditions1(run, FixedFigure, FixedFigure));
    EXPECT_TRUE(basResOutJyoken2::PrintDesignConditions2(run));
    return Text();
  }
  // The search is for exact text, blanks included, so an expected string that spans several
  // columns also pins their widths and alignment.
  static bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
  }
};

TEST_F(ConditionsReportTest, DefaultDesignMatchesItsHandCheckedChapter) {
  // No field is set, so the expected text rests wholly on the defaults of the input model. A
  // changed default has to be carried into it, together with the values derived from it, such as
  // B/n and δ.
  const InputDesign d;
  // Checked by hand against the defaults: B = 0 + 1 + 1 − 1 = 1.000, B/6 = 0.167, B/3 = 0.333;
  // δ = R(2/3 × 35, 2) = 23.33, and Pe 1 (the default) makes the seismic earth pressure the
  // normal one without surcharge: the seismic δ is 23.33 and there is no seismic surcharge.
  const std::string golden =
      "?R1設計条件\r\n"
      "\r\n"
      "\r\n"
      "  設計名称    (未定義)                                                    \r\n"
      "\r\n"
      "\r\n"
      "  構造形式    もたれ式擁壁\r\n"
      "\r\n"
      "  設計基準    道路土工 擁壁工指針\r\n"
      "\r\n"
      "  照査項目    安定性（滑動・転倒・地盤反力度），突起，たて壁とつま先版の応力度\r\n"
      "\r\n"
      "  単    位    長さ m，力 kN，モーメント kN･m（奥行 1 m 当り），応力度 N/mm2\r\n"
      "\r\n"
      "  座    標    高さは底面から上向きに，水平距離はつま先から測る\r\n"
      "\r\n"
      "  ?R2形状寸法\r\n"
      "\r\n"
      "\r\n"
      "  形状図.pag      ?FG;000;000;\r\n"
      "\r\n"
      "\r\n"
      "  H1 =   0.000 m（つま先版の厚さ）        H2 =   1.000 m（つま先版上面から天端まで）\r\n"
      "  B1 =   0.000 m（つま先版の張出し幅）    B2 =   1.000 m（前面のこう配の水平長）\r\n"
      "  B3 =   1.000 m（天端幅）                B4 =   1.000 m（背面のこう配の水平長）\r\n"
      "  底面幅 B = B1 ＋ B2 ＋ B3 － B4 =   0.000 ＋   1.000 ＋   1.000 －   1.000 =   1.000 m\r\n"
      "\r\n"
      "  水位（底面からの高さ）\r\n"
      "  ────────────────────────\r\n"
      "  荷重状態      前面水位 Hwf (m)  背面水位 Hwb (m)\r\n"
      "  ────────────────────────\r\n"
      "  常　時                   0.000             0.000\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  地震時                   0.000             0.000\r\n"
      "  ────────────────────────\r\n"
      "\r\n"
      "  前面地盤高（底面から）  Hs =   0.000 m\r\n"
      "\f  ?R2盛土形状および上載荷重\r\n"
      "\r\n"
      "\r\n"
      "  形状図.pag      ?FG;000;000;\r\n"
      "\r\n"
      "\r\n"
      "  盛土形状    水平\r\n"
      "\r\n"
      "  上載荷重（X : 壁背面上端から上載荷重の始まる位置までの水平距離）\r\n"
      "  ───────────────────────\r\n"
      "  荷重状態           X (m)       q (kN/m2)\r\n"
      "  ───────────────────────\r\n"
      "  常　時             0.000           10.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  地震時           上載荷重なし\r\n"
      "  ───────────────────────\r\n"
      "  地震時の土圧は上載荷重を除いて求める。\r\n"
      "\f  ?R2設計水平震度\r\n"
      "\r\n"
      "  kh =   0.00\r\n"
      "\r\n"
      "  ?R2安定性の照査条件\r\n"
      "\r\n"
      "  滑動に対する所要安全率\r\n"
      "  ───────────────────────\r\n"
      "  荷重状態         所要安全率 Fa\r\n"
      "  ───────────────────────\r\n"
      "  常　時                    1.50\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  地震時                    1.20\r\n"
      "  ───────────────────────\r\n"
      "\r\n"
      "  底面と地盤との間の摩擦係数    μ =   0.60\r\n"
      "\r\n"
      "  底面と地盤との間の付着力      c =     0.00 kN/m2\r\n"
      "\r\n"
      "  転倒に対する偏心量の許容値  e ≦ B/n\r\n"
      "  ───────────────────────\r\n"
      "  荷重状態                 n         B/n (m)\r\n"
      "  ───────────────────────\r\n"
      "  常　時                6.00           0.167\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  地震時                3.00           0.333\r\n"
      "  ───────────────────────\r\n"
      "\r\n"
      "  ここに，B : 底面幅 =   1.000 m    e : 底面中央から合力の作用位置までの偏心量\r\n"
      "\r\n"
      "  ?R2許容支持力度\r\n"
      "  ───────────────────────\r\n"
      "  荷重状態         許容支持力度 qa (kN/m2)\r\n"
      "  ───────────────────────\r\n"
      "  常　時                            200.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  地震時                            300.00\r\n"
      "  ───────────────────────\r\n"
      "\f  ?R2前面土砂の受働抵抗\r\n"
      "\r\n"
      "  前面土砂の受働抵抗は考慮しない。\r\n"
      "\r\n"
      "  ?R2材料\r\n"
      "  ──────────────────────────────\r\n"
      "  土質定数                              裏込め土     前面土砂\r\n"
      "  ──────────────────────────────\r\n"
      "  湿潤単位体積重量   γt   (kN/m3)         20.00        18.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  飽和単位体積重量   γsat (kN/m3)         21.00        19.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  水中単位体積重量   γ'   (kN/m3)         11.00         9.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  内部摩擦角         φ    (度)            35.00        30.00\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  粘着力             c     (kN/m2)          0.00         0.00\r\n"
      "  ──────────────────────────────\r\n"
      "\r\n"
      "  コンクリート\r\n"
      "\r\n"
      "    単位体積重量    γc  =  23.00 kN/m3\r\n"
      "\r\n"
      "    設計基準強度    σck =  18.00 N/mm2\r\n"
      "\r\n"
      "  ──────────────────────────────\r\n"
      "  許容応力度 (N/mm2)                      常　時       地震時\r\n"
      "  ──────────────────────────────\r\n"
      "  曲げ圧縮応力度     σca                  4.500        6.750\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  曲げ引張応力度     σcat                 0.230        0.345\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  せん断応力度       τca                  0.330        0.495\r\n"
      "  ──────────────────────────────\r\n"
      "\r\n"
      "  水\r\n"
      "\r\n"
      "    単位体積重量    γw  =   9.80 kN/m3\r\n"
      "\r\n"
      "  ?R2土圧の算定方法\r\n"
      "\r\n"
      "  土圧は試行くさび法により求める（壁面摩擦角 δ は標準値）。\r\n"
      "  土圧分布は三角形分布とする（土圧係数は土の重量から求める）。\r\n"
      "\r\n"
      "  ──────────────────────────────\r\n"
      "  荷重状態       壁面摩擦角 δ（標準値）\r\n"
      "  ──────────────────────────────\r\n"
      "  常　時        δ = 2･φ／3 = 2 ×  35.00 ／ 3 =  23.33 度\r\n"
      "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
      "  地震時        δ =  23.33 度（常時と同じ値を用いる）\r\n"
      "  ──────────────────────────────\r\n"
      "\r\n"
      "  地震時の土圧は，常時と同じ壁面摩擦角と背面水位により，上載荷重なし，kh = 0 で求める。\r\n"
      "\f  ?R2部材の応力度照査\r\n"
      "\r\n"
      "  たて壁，つま先版および突起は，無筋コンクリートの矩形断面として応力度を照査する。\r\n"
      "\r\n"
      "            N     M\r\n"
      "    σ  =  ── ± ── ≦ σca（圧縮），σcat（引張）\r\n"
      "            A     Z\r\n"
      "\r\n"
      "            S\r\n"
      "    τ  =  ── ≦ τca\r\n"
      "            A\r\n"
      "\r\n"
      "  ここに，N : 断面に作用する軸力（圧縮を正）(kN)\r\n"
      "\r\n"
      "          M : 断面に作用する曲げモーメント (kN･m)\r\n"
      "\r\n"
      "          S : 断面に作用するせん断力 (kN)\r\n"
      "\r\n"
      "          A : 断面積 = b･h (mm2)      Z : 断面係数 = b･h･h／6 (mm3)\r\n"
      "\r\n"
      "          b : 断面の幅 = 1000 mm（奥行 1 m 当り）     h : 部材の厚さ (mm)\r\n"
      "\r\n"
      "  たて壁はつま先版上面（底面から H1 の高さ）の断面を，常時と地震時について照査する。\r\n"
      "\r\n"
      "  つま先版はたて壁前面の位置の断面を，安定計算の各ケースについて照査する。\r\n"
      "\r\n"
      "  突起はその付け根の断面を，安定計算の各ケースについて照査する。\r\n"
      "\r\n"
      "  許容応力度は材料の項の値とし，地震時には地震時の値を用いる。\r\n";
  // The whole text is compared, so blank lines, trailing blanks, the order of sections and the
  // four page breaks (\f) are part of the expectation.
  EXPECT_EQ(Chapter(d), golden);
  EXPECT_EQ(run.Print().LinesPerPage(), 72) << "the chapter's pages hold 72 lines";
}

// For each shape code, one line of its own branch must be printed and one line of another branch
// must not. Codes 0 and -1 show that an unset or odd code is treated as a slope, not as level
// ground or a trapezoid.
TEST_F(ConditionsReportTest, EmbankmentShapeChoosesItsLines) {
  const struct {
    long shape;
    const char* present;
    const char* absent;
    const char* catches;
  } cases[] = {
      {1, "盛土形状    水平", "一定こう配", "level: line 3"},
      {2, "盛土形状    一定こう配  1 :   1.50", "盛土形状    水平", "slope: line 4 with N"},
      {3, "小段幅            X1 =   0.500 m", "盛土形状    ", "trapezoid: lines 13 to 27"},
      {0, "一定こう配  1 :   1.50", "小段幅", "a code of 0 takes line 4"},
      {-1, "一定こう配  1 :   1.50", "小段幅", "a negative code takes line 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    InputDesign d;
    // With the default Pe 1 the seismic row would read 上載荷重なし, and neither Qe nor Q1e could be
    // seen in the text.
    d.SpMethod.Pe = 0;
    d.Morido.Morido = c.shape;
    // N and X1 are set for every shape, not just the one that uses them, so a line printed by the
    // wrong branch is there to be found.
    d.Morido.N = 1.5;
    d.Morido.X1 = 0.5;
    d.Morido.xe = 0.25;
    // Qe and Q1e differ so that a mix-up shows: the trapezoid must print 3.00 from Q1e, the other
    // shapes 4.00 from Qe.
    d.Morido.Qe = 4;
    d.Morido.Q1e = 3;
    const std::string text = Chapter(d);
    EXPECT_TRUE(Has(text, c.present));
    EXPECT_FALSE(Has(text, c.absent));
    // Pe 0: the seismic surcharge enters the seismic earth pressure and is printed.
    if (c.shape == 3) {
      // The trapezoid's row has three load columns. Q1e fills the first, and the other two print
      // 0.00 because their inputs keep their defaults.
      EXPECT_TRUE(Has(text, "地震時                3.00          0.00          0.00"));
    } else {
      EXPECT_TRUE(Has(text, "地震時             0.250            4.00"));
    }
    EXPECT_FALSE(Has(text, "上載荷重なし"));
  }
}

// Runs one design through two states. With Pe 0 the seismic inputs must be printed even though kh
// is 0; with Pe 1 those that no longer enter the earth pressure must disappear from the text.
TEST_F(ConditionsReportTest, SeismicValuesAreThoseTheCalculationUses) {
  // kH 0 changes nothing: the seismic water levels, bearing capacity, allowables and δ print.
  InputDesign d;
  d.SpMethod.Pe = 0;
  // The two seismic levels differ from each other and from the normal levels of 0.000, so a
  // swapped column or row cannot pass.
  d.Keijyo.Hwfe = 0.4;
  d.Keijyo.Hwbe = 1.2;
  d.Morido.Qe = 5;
  std::string text = Chapter(d);
  EXPECT_TRUE(Has(text, "地震時                   0.400             1.200"));
  EXPECT_TRUE(Has(text, "地震時             0.000            5.00"));
  EXPECT_TRUE(Has(text, "地震時                            300.00"));
  EXPECT_TRUE(Has(text, "6.750"));
  // φ 35: δ = 2/3 × 35 = 23.333… printed as the calculation rounded it; φ/2 = 17.5.
  EXPECT_TRUE(Has(text, "δ = 2･φ／3 = 2 ×  35.00 ／ 3 =  23.33 度"));
  // With Pe 0 the seismic δ has its own formula, φ/2 = 35/2 = 17.50, instead of repeating the
  // normal value of 23.33.
  EXPECT_TRUE(Has(text, "δ = φ／2   =  35.00 ／ 2     =  17.50 度"));
  EXPECT_FALSE(Has(text, "常時と同じ"));

  // Pe 1 with a trapezoid and given δ: the seismic earth pressure takes the normal δ and no
  // surcharge, and the chapter says so instead of printing the seismic inputs it does not use.
  d.SpMethod.Pe = 1;
  // DeltaSW 2 replaces the standard values by the given Delta1 and Delta2. Under Pe 1 just Delta1
  // counts: both rows print 15.00, and Delta2's 12.50 must not appear.
  d.SpMethod.DeltaSW = 2;
  d.SpMethod.Delta1 = 15;
  d.SpMethod.Delta2 = 12.5;
  d.Morido.Morido = 3;
  // A value that occurs nowhere else in the chapter, so the search for 7.00 below proves that the
  // seismic surcharge was left out.
  d.Morido.Q1e = 7;
  text = Chapter(d);
  // The seismic row of the trapezoid's table within its rules, the reason below the table.
  EXPECT_TRUE(Has(text,
                  "  地震時            上載荷重なし\r\n"
                  "  ────────────────────────────\r\n"
                  "  地震時の土圧は上載荷重を除いて求める。\r\n"));
  EXPECT_FALSE(Has(text, "7.00"));
  EXPECT_TRUE(Has(text, "常　時        δ =  15.00 度"));
  EXPECT_TRUE(Has(text, "地震時        δ =  15.00 度（常時と同じ値を用いる）"));
  EXPECT_FALSE(Has(text, "12.50"));
  EXPECT_TRUE(Has(text, "上載荷重なし，kh = 0 で求める。"));
}

// Checks B/n twice, as gathered and as printed, so a failure tells whether the calculation or the
// layout is wrong.
TEST_F(ConditionsReportTest, EccentricityLimitDividesTheBaseWidth) {
  InputDesign d;
  d.Keijyo.B1 = 0.5;  // B = 0.5 + 1.0 + 1.0 − 1.0 = 1.5; B/6 = 0.25, B/3 = 0.5
  d.Jyoken.N = 6;
  d.Jyoken.Ne = 3;
  // The gathering can be called without a run or print file. It returns the values before they are
  // formatted to three decimals.
  const auto data = basResOutJyoken1::GatherDesignConditions1(d);
  // The first index is the load state, 1 for normal and 2 for seismic; the second index 2 is the
  // B/n column. With B = 1.5 the limits are 1.5/6 = 0.25 and 1.5/3 = 0.5.
  EXPECT_DOUBLE_EQ(data.EccentricityLimit[1][2], 0.25);
  EXPECT_DOUBLE_EQ(data.EccentricityLimit[2][2], 0.5);
  const std::string text = Chapter(d);
  EXPECT_TRUE(Has(text, "常　時                6.00           0.250"));
  EXPECT_TRUE(Has(text, "地震時                3.00           0.500"));
  EXPECT_TRUE(Has(text, "ここに，B : 底面幅 =   1.500 m"));
}

// D stays at 0.5 while Hs moves from well above it to exactly equal. Equality counts as no zone:
// at Hs = 0.5 the whole front soil lies within the ignored depth.
TEST_F(ConditionsReportTest, PassiveResistanceLinesFollowIsPpAndTheZone) {
  const struct {
    long isPp;
    double hs;
    const char* present;
    const char* absent;
    const char* catches;
  } cases[] = {
      {1, 2.0, "前面土砂の受働抵抗は考慮しない。", "D =", "IsPp 1: line 2"},
      {2, 2.0, "（前面地盤面から D =   0.500 m の深さまでは無視する）", "考慮しない",
       "IsPp 2: lines 3 and 4"},
      {2, 0.5, "ただし，前面地盤高 Hs =   0.500 m が D 以下のため", "考慮しない",
       "IsPp 2 with no front soil below D: says so"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    InputDesign d;
    d.Jyoken.IsPp = c.isPp;
    d.Jyoken.D = 0.5;
    d.Keijyo.Hs = c.hs;
    const std::string text = Chapter(d);
    EXPECT_TRUE(Has(text, c.present));
    EXPECT_FALSE(Has(text, c.absent));
    // The sentence about half of Pp depends on IsPp alone. It is expected with IsPp 2 even where
    // the zone has no depth.
    EXPECT_EQ(Has(text, "受働抵抗力 Pp の 1/2"), c.isPp == 2);
  }
}

// Method decides first. With 1, Bunpu picks the distribution line and Pe and KiridoSW add theirs;
// with 2, the user's distribution makes all three irrelevant, which the last row shows by setting
// them anyway.
TEST_F(ConditionsReportTest, MethodBunpuAndCutSlopeChooseTheirLines) {
  const struct {
    long method, bunpu, pe, kirido;
    const char* present;
    const char* absent;
    const char* catches;
  } cases[] = {
      {1, 1, 0, 0, "三角形分布", "切土部", "triangular, no cut slope"},
      {1, 2, 0, 1, "台形分布", "入力した土圧分布", "trapezoidal with a cut slope"},
      {1, 3, 1, 0, "10 分割", "三角形分布", "ten slices; Pe 1 says so"},
      {2, 1, 1, 1, "土圧は入力した土圧分布による", "δ", "user distribution: no δ, Pe or cut"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    InputDesign d;
    d.SpMethod.Method = c.method;
    d.SpMethod.Bunpu = c.bunpu;
    d.SpMethod.Pe = c.pe;
    d.SpMethod.KiridoSW = c.kirido;
    // The cut-slope inputs are filled in every case, so their absence from the text comes from the
    // switches and not from missing values.
    d.SpMethod.X = 1.25;
    d.SpMethod.THT = 60;
    d.SpMethod.Fai = 38;
    const std::string text = Chapter(d);
    EXPECT_TRUE(Has(text, c.present));
    EXPECT_FALSE(Has(text, c.absent));
    // The expectations below are derived from the inputs, not listed in the table: the lines for
    // Pe and the cut slope need the wedge method as well as their own switch.
    const bool wedge = c.method == 1;
    EXPECT_EQ(Has(text, "地震時の土圧は，常時と同じ"), wedge && c.pe == 1);
    const bool cut = wedge && c.kirido != 0;
    EXPECT_EQ(Has(text, "切土部の境界面の位置   x =   1.250 m"), cut);
    EXPECT_EQ(Has(text, "切土面のこう配         θ =  60.00 度"), cut);
    EXPECT_EQ(Has(text, "切土面の摩擦角         φ =  38.00 度"), cut);
    EXPECT_EQ(Has(text, "盛土形状と上載荷重は土圧の算定に用いない"), !wedge);
  }
}

// Goes from no load to one and then to ten, the most the table takes, to cover the section's
// presence, its page break, the separators and the placing of names of different widths.
TEST_F(ConditionsReportTest, OtherLoadsAreCountedAndTheirNamesCentred) {
  InputDesign d;
  std::string text = Chapter(d);
  EXPECT_FALSE(Has(text, "その他の外力"));
  EXPECT_EQ(Count(text, "\f"), 4u) << "no other load: neither the section nor its page break";

  d.Sonota.Gairyoku.Add(OtherLoad("(未定義)", 0));
  text = Chapter(d);
  // The default chapter has 4 breaks. The section adds one and the stress check gives up its own,
  // so 4 + 1 − 1 leaves 4 again.
  EXPECT_EQ(Count(text, "\f"), 5u - 1u)
      << "the section starts a page, which its one load leaves less than a quarter full: the "
         "stress check follows on it";
  // "(未定義)" is 8 bytes: (12 − 8) / 2 = 2 blanks in front, in the 24-byte field.
  EXPECT_TRUE(Has(
      text, "   1    (未定義)                     10.00       5.00    1.200    2.500    常    時"));
  // Separators stand between rows, so a single load has none; the ten loads further down have
  // nine.
  EXPECT_EQ(
      Count(text,
            "  - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -"),
      0u);

  // The single load must go first. Left in place, it would make eleven with the ten below, and the
  // second writer refuses that many.
  d.Sonota.Gairyoku.Clear();
  // The names cover the width cases in CP932 bytes, where a full-width character takes two: 7, 12,
  // 24 and 30 bytes. The last is cut to 24 bytes, which leaves 12 of its 15 characters.
  const std::string names[] = {"ABCDEFG",
                               "ＡＢＣＤＥＦ",
                               "防護柵基礎の鉛直荷重ＡＢ",
                               "外力4",
                               "外力5",
                               "外力6",
                               "外力7",
                               "外力8",
                               "外力9",
                               "ＸＹＺＸＹＺＸＹＺＸＹＺＸＹＺ"};
  // Matched to the names by position. The 5 in fourth place is the code outside the known range.
  const long tekiyou[] = {0, 1, 2, 5, 0, 1, 2, 0, 1, 2};
  for (int i = 0; i < 10; ++i) d.Sonota.Gairyoku.Add(OtherLoad(names[i], tekiyou[i]));
  text = Chapter(d);
  // All ten rows must hold the same run of numbers with the same blanks, whatever the width of the
  // name before them.
  EXPECT_EQ(Count(text, "    10.00       5.00    1.200    2.500"), 10u);
  EXPECT_EQ(
      Count(text,
            "  - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -"),
      9u);
  EXPECT_TRUE(Has(text, "   1    ABCDEFG   ")) << "7 bytes: (12 − 7) / 2 = 2 blanks";
  EXPECT_TRUE(Has(text, "   2  ＡＢＣＤＥＦ   ")) << "12 bytes: none";
  EXPECT_TRUE(Has(text, "   3  防護柵基礎の鉛直荷重ＡＢ   ")) << "24 bytes: printed whole";
  EXPECT_TRUE(Has(text, "  10  ＸＹＺＸＹＺＸＹＺＸＹＺ   ")) << "longer: cut to the field";
  EXPECT_TRUE(Has(text, "2.500    地 震 時"));
  // The application text that fills its column stands two blanks from the height, as every
  // other column stands from the one before it.
  EXPECT_TRUE(Has(text, "2.500  常時･地震時\r\n"));
  // The column is filled with blanks, so the row keeps its width although there is no text to
  // show.
  EXPECT_TRUE(Has(text, "2.500             \r\n"))
      << "a code outside 0–2 prints no application text";
  // Centring adds blanks in front and none behind: 12 − 8 = 4, half of which is 2. The 24-byte
  // field of the row supplies the rest on the right.
  EXPECT_EQ(basToolsStd::PadByWidth("(未定義)", "&          &"), "  (未定義)");
}

// Finds the table by its heading and its rules, then measures every line from the one after the
// heading to the closing rule against the width of the top rule.
TEST_F(ConditionsReportTest, NoLineOfTheOtherLoadsTableRunsPastItsRules) {
  // The table's rules are 42 "─", 84 bytes wide as the template holds them; the sign note above
  // them, the header, a row of the widest values the input takes (forces ±999.99, positions
  // ±99.99) with the longest name and application text, and the separator all stand within the
  // rules as printed (the report's margin before each).
  InputDesign d;
  clsInpSonota wide = OtherLoad("防護柵基礎の鉛直荷重ＡＢ", 2);
  // The minus signs matter: each takes one more column than the same positive number, which makes
  // this the widest row.
  wide.Pv = -999.99;
  wide.Ph = -999.99;
  wide.X = -99.99;
  wide.y = -99.99;
  d.Sonota.Gairyoku.Add(wide);
  // A second load is needed to get a separator line, which is not printed for a single row.
  d.Sonota.Gairyoku.Add(OtherLoad("外力"));
  const std::string text = Chapter(d);
  std::string rules;
  for (int i = 0; i < 42; ++i) rules += "─";
  const std::size_t from = text.find("その他の外力");
  ASSERT_NE(from, std::string::npos);
  const std::size_t top = text.find(rules, from);
  // Takes the last rule of this length in the whole text as the closing one. That holds while no
  // later section prints a rule of 42 characters or more.
  const std::size_t closing = text.rfind(rules);
  ASSERT_NE(top, std::string::npos);
  // If the table had one rule, both searches would find the same place and the loop would measure
  // nearly nothing.
  ASSERT_LT(top, closing);
  // Steps back to the start of the line so that the margin is measured with the rule, as it is for
  // the lines compared with it.
  const std::size_t ruleStart = text.rfind("\n", top) + 1;
  // rules.size() is an offset in the string's own encoding, while ByteWidth gives the width in
  // CP932, where each "─" takes 2. The two must not be exchanged.
  const long ruleWidth = cp932::ByteWidth(text.substr(ruleStart, top + rules.size() - ruleStart));
  EXPECT_EQ(ruleWidth, 2 + 84) << "the report's margin, then the rule";
  std::size_t lines = 0;
  // Starts after the heading's line end and moves on by each line and its \r\n. The bound lies
  // past the start of the closing rule, so that line is measured too.
  for (std::size_t at = text.find("\r\n", from) + 2; at < closing + rules.size();) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    EXPECT_LE(cp932::ByteWidth(line), ruleWidth) << line;
    ++lines;
    at = end + 2;
  }
  // The count proves that the loop saw the whole table; a missing row or separator would otherwise
  // pass the width check unnoticed.
  EXPECT_EQ(lines, 10u) << "blank, note, rule, two header lines, rule, row, separator, row, rule";
  EXPECT_TRUE(Has(text,
                  "（x：Pv のつま先からの距離，y：Ph の底面からの高さ。Pv は下向き，Ph "
                  "はつま先側を正）\r\n"));
}

// The key's inputs differ from one another and from the base's values, so each printed number can
// be traced to its field.
TEST_F(ConditionsReportTest, AShearKeyPrintsItsDimensionsAndGround) {
  InputDesign d;
  d.Tokki.IsTokki = 1;
  d.Tokki.X = 0.2;
  d.Tokki.B = 0.4;
  d.Tokki.H = 0.3;
  d.Tokki.Fai = 32;
  d.Tokki.C = 5;
  d.Tokki.Myu = 0.55;
  const std::string text = Chapter(d);
  EXPECT_TRUE(Has(
      text, "突起    位置 X =   0.200 m（つま先から）  幅 B6 =   0.400 m  高さ H3 =   0.300 m"));
  EXPECT_TRUE(Has(text, "支持地盤の内部摩擦角          φ =  32.00 度"));
  EXPECT_TRUE(Has(text, "支持地盤の粘着力              c =     5.00 kN/m2"));
  EXPECT_TRUE(Has(text, "底面と地盤との間の摩擦係数    μ =   0.55"));
  // The friction line of the base and that of the key share the same label. Both must be there,
  // 0.60 and 0.55, so the key's value has not replaced the base's.
  EXPECT_TRUE(Has(text, "底面と地盤との間の摩擦係数    μ =   0.60")) << "the base friction stays";
  // The dimensions and ground values stay filled in, which shows that the switch alone removes the
  // section.
  d.Tokki.IsTokki = 0;
  EXPECT_FALSE(Has(Chapter(d), "突起の照査に用いる"));
}

// Covers three kinds of failure: input refused before a line is written, a template section
// missing midway, and no design at all. The first must leave the print file as it was; the second
// keeps the lines already printed.
TEST_F(ConditionsReportTest, FailuresLeaveNothingHalfWritten) {
  const struct {
    const char* what;
    // Makes one bad change to a fresh default design. The lambdas capture nothing, so they fit a
    // plain function pointer.
    void (*spoil)(InputDesign&);
    bool firstFails, secondFails;
  } cases[] = {
      {"n = 0: B/n has no value", [](InputDesign& d) { d.Jyoken.N = 0; }, true, false},
      {"n_e = 0", [](InputDesign& d) { d.Jyoken.Ne = 0; }, true, false},
      {"an 11th other load",
       [](InputDesign& d) {
         // The table has room for ten loads. The eleventh must be noticed before the second part
         // starts, since sections printed ahead of the table would otherwise remain.
         for (int i = 0; i < 11; ++i) d.Sonota.Gairyoku.Add(OtherLoad("外力"));
       },
       false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputDesign d;
    c.spoil(d);
    run.SetDesign(&d);
    EmptyPrintFile();
    EXPECT_EQ(basResOutJyoken1::PrintDesignConditions1(run, FixedFigure, FixedFigure),
              !c.firstFails);
    if (c.firstFails) {
      EXPECT_EQ(Bytes(), "") << "the gathering fails before any line";
    }
    // Taken after the first writer. In the load case it already holds the first part, so the check
    // is for an unchanged file, not an empty one.
    const std::string before = Bytes();
    // Runs even when the first writer has failed. The second part does not need n or n_e, so it is
    // expected to succeed in those cases.
    EXPECT_EQ(basResOutJyoken2::PrintDesignConditions2(run), !c.secondFails);
    if (c.secondFails) {
      EXPECT_EQ(Bytes(), before) << "nothing of the second part";
    }
  }
  // A missing section stops its writer there; what came before stays.
  UseShippedTemplateWithout("設計条件_材料");
  const InputDesign d;
  run.SetDesign(&d);
  EmptyPrintFile();
  // The first part does not use the removed materials section, so it still succeeds; the failure
  // belongs to the second writer.
  EXPECT_TRUE(basResOutJyoken1::PrintDesignConditions1(run, FixedFigure, FixedFigure));
  EXPECT_FALSE(basResOutJyoken2::PrintDesignConditions2(run));
  const std::string text = Text();
  // The passive-resistance lines come before the materials in the second part and are therefore
  // already written when the missing section is met.
  EXPECT_TRUE(Has(text, "前面土砂の受働抵抗は考慮しない。"));
  EXPECT_FALSE(Has(text, "土質定数"));
  // The earth-pressure section follows the materials and still exists in the template. Its absence
  // shows that the writer stops at the gap and does not skip over it.
  EXPECT_FALSE(Has(text, "土圧の算定方法"));
  // No design to report on fails both.
  run.SetDesign(nullptr);
  EXPECT_FALSE(basResOutJyoken1::PrintDesignConditions1(run, FixedFigure, FixedFigure));
  EXPECT_FALSE(basResOutJyoken2::PrintDesignConditions2(run));
}

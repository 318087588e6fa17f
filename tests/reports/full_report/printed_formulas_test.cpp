// The formula reader the report audit relies on: what it reads as a formula, how it evaluates the
// printed operands and what it calls explained by their rounding. Fixtures are lines as the report
// prints them.
#include "tests/reports/full_report/printed_formulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/cp932.h"
#include "print/print_file_reader.h"

using printed_formulas::Audit;

namespace {

// Passes the fixture lines, in the order given, through the print file parser as CP932 text with
// CRLF line ends. A fraction spans three lines, so a test must hand over its numerator, bar and
// denominator lines together.
Audit Read(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return printed_formulas::AuditPrintFile(basResOutPrn::ParsePrintFile(cp932::Encode(text)));
}

}  // namespace

TEST(PrintedFormulas, EvaluatesTheOperatorsAndFunctionsTheReportPrints) {
  const struct {
    const char* text;
    double want;
  } cases[] = {
      {"2 × 35.00 ／ 3", 70.0 / 3},
      {"( 153.67－ 7.96)／cos 11.31", 145.71 / 0.98058078},  // cos 11.31° = 0.98058078
      {"2×    0.00／ 20.00×tan(45°＋ 35.00／2)", 0},
      {"tan^-1( 0.20)", 11.309932},  // atan 0.2 = 11.309932°
      {"1000× 1100^2／6", 1000.0 * 1100 * 1100 / 6},
      {"0.237 × (-21.20)", -5.0244},
      {"1.500 + 3.100 × 1/3", 1.5 + 3.1 / 3},
      {"(( 2.100 )/( 2 )) － 1.479", 1.05 - 1.479},  // a fraction as the reader writes it out
      {"(  25440.96－      0.00)／cos11.30993", 25440.96 / 0.98058076},  // against its argument
  };
  for (const auto& c : cases) {
    double v = 0, lo = 0, hi = 0;
    std::string why;
    // Asserted rather than expected, because the value and its range mean nothing once the
    // expression has not been read.
    ASSERT_TRUE(printed_formulas::EvaluateExpression(c.text, v, lo, hi, why)) << c.text << why;
    // The tolerance is relative above 1 and absolute below it: about 0.026 for 25944.79, but still
    // 1e-6 for the case that wants 0, where a purely relative one would shrink to nothing.
    EXPECT_NEAR(v, c.want, 1e-6 * std::max(1.0, std::fabs(c.want))) << c.text;
    // A negative operand swaps the ends of the range: 0.237 × (-21.20) is lowest at 0.2375 ×
    // -21.205 = -5.036 and highest at 0.2365 × -21.195 = -5.013. The bounds must still enclose the
    // value.
    EXPECT_LE(lo, v) << c.text;
    EXPECT_GE(hi, v) << c.text;
  }
  // The range a printed operand stands for: 9.80 is 9.795 … 9.805, 0.700 is 0.6995 … 0.7005, and
  // the integer 2 is exact.
  double v = 0, lo = 0, hi = 0;
  std::string why;
  ASSERT_TRUE(printed_formulas::EvaluateExpression("2 × 9.80 × 0.700", v, lo, hi, why));
  // About 13.7032 and, below, 13.7368 around the value 13.72. If the integer 2 were given a
  // rounding of its own, from 1.5 up, the lower end would fall to about 10.28.
  EXPECT_NEAR(lo, 2 * 9.795 * 0.6995, 1e-12);
  EXPECT_NEAR(hi, 2 * 9.805 * 0.7005, 1e-12);
}

TEST(PrintedFormulas, JudgesEachFormulaByItsPrintedResult) {
  const struct {
    std::vector<std::string> lines;
    std::size_t formulas;
    // Expected of all the formulas of a case taken together, so one that fails makes the flag
    // false. A case without formulas never has these compared.
    bool computes, explained;
    const char* catches;
  } cases[] = {
      {{"  水位差  ΔH = 背面水位 － 前面水位 =   1.500 －   0.800 =   0.700 m"},
       1,
       true,
       true,
       "a chain of symbols, then numbers"},
      {{"          Pw = γw･ΔH =   9.80 ×   0.700 =     6.90 kN/m2"},
       1,
       false,
       false,
       "a result no rounding of 9.80 and 0.700 gives (6.86)"},
      {{"  ①     3.100 ×    15.34 × 1/2 =    23.77   1.500 +   3.100 × 1/3 =   2.533    60.21"},
       2,
       false,
       true,
       "a table row holds two formulas; 23.777 misses 23.77 by the rounding of 15.34"},
      {{"  ①     0.237 × (-21.20)        =    -5.02   0.763 +   0.237 × 1/2 =   0.882    -4.43"},
       2,
       true,
       true,
       "a negative operand in parentheses"},
      {{"          2･ΣV            2×  226.58",
        "  p1 = ────── = ─────────── =  3512.81 kN/m2  ＞  qa =   300.00 kN/m2  OUT",
        "       3･X1          3×  0.043"},
       1,
       false,
       true,
       "a fraction: 3512.87 from the printed operands, 3512.81 explained by ΣV's rounding"},
      {{"         B            2.100", "    e  = ─ － X1 = ──── －   1.479 =  -0.429 m",
        "         2             2"},
       1,
       true,
       true,
       "two fractions on one line, the symbolic one skipped"},
      {{"                                2×   32.09",
        "          = ──────────────────────────────────",
        "              20.00×  3.100^2＋2× 20.00×  3.100×  1.500＋ 11.00×  1.500^2",
        "          =   0.1593"},
       1,
       true,
       true,
       "a result on a line of its own continues the formula"},
      {{"  Zc = 2･c／γ･tan(45°＋φ／2)", "  Mt = Ht･H／2 =     0.22 kN･m"},
       0,
       false,
       false,
       "symbols only: nothing to evaluate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Audit a = Read(c.lines);
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry to show.
    EXPECT_TRUE(a.Unread.empty()) << a.Unread.front().Why;
    ASSERT_EQ(a.Formulas.size(), c.formulas);
    // With no formulas both flags below would stay true and contradict the false in the table.
    if (c.formulas == 0) continue;
    bool computes = true, explained = true;
    for (const auto& f : a.Formulas) {
      computes = computes && f.Computes;
      explained = explained && f.Explained;
    }
    EXPECT_EQ(computes, c.computes);
    EXPECT_EQ(explained, c.explained);
  }
}

// One ± formula yields two entries, one for each sign, and the results may stand in either order.
// 26.30 is out of reach: even 127.555/2.0995·(1 − 6×0.1995/2.1005) gives only 26.13.
TEST(PrintedFormulas, ReadsAPlusMinusFormulaWithTheTwoResultsBelowIt) {
  // p1,2 = 127.55/2.100·(1 ± 6×0.200/2.100) = 60.738·(1 ± 0.5714) = 95.45 and 26.03.
  const std::vector<std::string> formula = {
      "           ΣV       6･e       127.55       6 ×   0.200",
      "  p1,p2 = ──(1 ± ──) = ─────(1 ± ──────)",
      "            B         B         2.100             2.100", ""};
  for (const auto& [p1, p2, explained] :
       {std::tuple{"95.45", "26.03", true}, std::tuple{"26.03", "95.45", true},
        std::tuple{"95.45", "26.30", false}}) {
    std::vector<std::string> lines = formula;
    // The result is followed by a relation and its limit, so the reader has to take the number
    // after the first "=", not the 300.00.
    lines.push_back(std::string("  p1 =    ") + p1 + " kN/m2  ≦  qa =   300.00 kN/m2  OK ");
    lines.push_back(std::string("  p2 =    ") + p2 + " kN/m2  ≦  qa =   300.00 kN/m2  OK ");
    const Audit a = Read(lines);
    ASSERT_EQ(a.Formulas.size(), 2u);
    EXPECT_EQ(a.Formulas[0].Explained && a.Formulas[1].Explained, explained) << p1 << " " << p2;
  }
  // Listed as unread, so that a ± formula whose results are missing cannot drop out of the audit
  // unnoticed.
  EXPECT_EQ(Read(formula).Unread.size(), 1u) << "± without its two results";
}

TEST(PrintedFormulas, ReadsTheLayerTableFactorOverThreeLines) {
  // σv × K = p at the top and at the bottom of a layer: 0.00 × 0.1589 = 0.00, 62.00 × 0.1589 =
  // 9.85 (9.8518); a bottom of 9.95 does not follow.
  for (const auto& [bottom, explained] : {std::pair{"9.85", true}, std::pair{"9.95", false}}) {
    // The factor is printed once, on the middle line, and serves the stresses above and below it.
    // The other numbers of that line are not operands.
    const Audit a = Read({
        "                                     上端      0.00                           0.00",
        "   1     3.100    20.00     62.00                    ×    0.1589   ＝",
        std::string(
            "                                     下端     62.00                          ") +
            bottom,
    });
    // The top comes first and the bottom second. The top is the same in both rounds, so a wrong
    // bottom must not spoil it.
    ASSERT_EQ(a.Formulas.size(), 2u);
    EXPECT_TRUE(a.Formulas[0].Explained);
    EXPECT_EQ(a.Formulas[1].Explained, explained);
  }
}

// A verdict holds when its relation is true of the printed numbers and its word suits that
// relation. 241.12 ≦ 200.00 is false, so its OK fails, while ＞ with OUT holds. For |e| against B/2
// a true ≧ goes with OUT, unlike the ≧ of a safety factor.
TEST(PrintedFormulas, ChecksThatEachVerdictFollowsFromItsPrintedRelation) {
  const struct {
    const char* line;
    // Whether the verdict follows from the line, not whether the check passes: a justified OUT is
    // true here.
    bool holds;
  } cases[] = {
      {"    e =   0.144 m  ≦  B/n (n =   6.00) =   0.193 m   OK ", true},
      {"  p1 =   241.12 kN/m2  ≦  qa =   200.00 kN/m2  OK ", false},
      {"  p1 =   241.12 kN/m2  ＞  qa =   200.00 kN/m2  OUT", true},
      {"    σt =  -0.53 N/mm2 （引張を負）  －σt ＞ σta =  0.345 N/mm2   OUT", true},
      {"    σt =  -0.34 N/mm2 （引張を負）  －σt ＞ σta =  0.345 N/mm2   OUT", false},
      {"    τ = ── = ─────── =   0.06 N/mm2  |τ| ≦ τa =   0.50 N/mm2   OK ", true},
      {"    e =  -0.832 m  |e| ≧ B/2 =   0.819 m             OUT", true},
      {"                   曲げ引張応力度 σt (N/mm2)     -0.53 ＞    0.345    0.65  OUT", true},
      {"  常時･浮力無視    滑動の安全率 Fs                 1.98 ≧     1.50    1.32  OK ", true},
      {"  地震時･浮力無視  滑動の安全率 Fs                 0.93 ≧     1.20    0.78  OUT", false},
      {"                   偏心量 |e| (m) 合力が底面外    1.750 ≧    1.500      0.00  OUT", true},
      {"                   偏心量 |e| (m) 合力が底面外    1.750 ≦    1.500      0.00  OUT", false},
      {"                   偏心量 |e| (m) 合力が底面外    1.250 ≧    1.500      0.00  OUT", false},
  };
  for (const auto& c : cases) {
    const Audit a = Read({c.line});
    ASSERT_EQ(a.Verdicts.size(), 1u) << c.line;
    EXPECT_EQ(a.Verdicts[0].Holds, c.holds) << c.line;
  }
}

// The symbol is the first of its chain and the value the last number: M = N･e = 92.00 ×(-0.338) =
// -31.10 gives M, not N･e. A leading label is left out of the symbol, and a line may define two
// symbols, as c and φ do.
TEST(PrintedFormulas, GivesEachSymbolTheValueAtTheEndOfItsChain) {
  const Audit a = Read({
      "         ΣV･x － ΣH･y     249.74 －    55.43",
      "    X1 = ─────── = ────────── =   1.479 m",
      "              ΣV                 131.37",
      "",
      "  c =     0.00 kN/m2（粘着力）    φ =  35.00 度（内部摩擦角）",
      "    B' = 3･(B － X1) = 3 × (  2.100 －   1.479) =   1.863 m",
      "  重量        W = ΣW =   120.98 kN",
      "  曲げﾓｰﾒﾝﾄ     M = N･e =    92.00 ×(-0.338) =   -31.10 kN･m",
  });
  std::vector<std::pair<std::string, double>> values;
  for (const auto& v : a.Values) values.emplace_back(v.Symbol, v.Value);
  const std::vector<std::pair<std::string, double>> want = {
      {"X1", 1.479}, {"c", 0}, {"φ", 35}, {"B'", 1.863}, {"W", 120.98}, {"M", -31.10}};
  // The order counts too. Exact comparison of doubles works because the values are read from
  // printed digits, not calculated.
  EXPECT_EQ(values, want);
}

TEST(PrintedFormulas, ListsAFormulaItCannotReadInsteadOfPassingIt) {
  const Audit a = Read({
      "         ΣV･x － ΣH･y     257.14 －  33881.40",
      "    X  = ─────── = ────────── = ******* m  （たて壁前面から）",
      "              ΣV                 166.22",
  });
  EXPECT_TRUE(a.Formulas.empty());
  ASSERT_EQ(a.Unread.size(), 1u);
  EXPECT_NE(a.Unread[0].Why.find("no result printed"), std::string::npos);
  // A substitution of printed values the reader cannot take as an expression is listed, never
  // passed over as a symbolic formula; the constants of a symbolic one are not.
  const Audit b = Read({"  We = (W－U)／cosθ = (  25440.96－ 0.00)／cosθ11.31 =  25944.79 kN",
                        "  受働土圧係数   Kp = (1 ＋ sinφ)／(1 － sinφ)      （常時は θ = 0）"});
  // Only the first line is listed: cosθ11.31 mixes a symbol with its number inside a substitution.
  // The 1s of the second line do not make it one.
  ASSERT_EQ(b.Unread.size(), 1u);
  EXPECT_NE(b.Unread[0].Text.find("25944.79"), std::string::npos);
  // Two signs in a row break the frame's rule for negative operands; in parentheses they do not.
  const Audit c = Read({"    M = N･e =    92.00 × -0.338 =   -31.10 kN･m",
                        "    M = N･e =    92.00 ×(-0.338) =   -31.10 kN･m"});
  ASSERT_EQ(c.Unread.size(), 1u);
  EXPECT_NE(c.Unread[0].Why.find("without parentheses"), std::string::npos);
  // The unread list and the formulas can overlap: the line without parentheses is in both, since
  // 92.00 × -0.338 = -31.096 still evaluates. Their sizes therefore do not add up to a number of
  // printed formulas.
  EXPECT_EQ(c.Formulas.size(), 2u) << "both evaluated all the same";
}

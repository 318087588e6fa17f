#include "reports/stability/stability_report.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/result_arrays.h"
#include "design/calculation_results.h"
#include "design/stability_case.h"
#include "print/template_lines/stability.h"

namespace basResOutAntAntei {
namespace {

using chapter_frame::kFailedWord;
using chapter_frame::Requirement;
using chapter_frame::Section;

// Fs ≧ Fa, and p ≦ qa.
constexpr chapter_frame::CheckFields kSliding = chapter_frame::kSafetyFactorCheck;
constexpr chapter_frame::CheckFields kBearing = chapter_frame::kUpperLimitCheck;

// The sums of the load rows are not rounded (the earth pressure's vertical component and moment
// enter as computed): each keeps one picture through the chapter, in the load table of every case
// (its column, the rows too) and in every formula that takes it, with the fewest decimals, two or
// more, at which each of those formulas gives the result the calculation stored. R(x, d): x as
// printed to d decimals.
double R(double x, int d) { return chapter_frame::AsPrinted(x, d); }
constexpr int kForceDecimals = 2;  // ΣV, ΣH, ΣMx, ΣMy when that suffices

struct SumDecimals {
  int V = kForceDecimals, H = kForceDecimals, Mx = kForceDecimals, My = kForceDecimals;
  bool operator==(const SumDecimals&) const = default;
};

// A formula of the case over the sums: whether it gives its stored result with the sums to the
// decimals given, and the sums it takes.
struct SumFormula {
  std::function<bool(const SumDecimals&)> Computes;
  std::vector<int SumDecimals::*> Takes;
};

std::vector<SumFormula> SumFormulas(const StabilityReportData& data, const StabilityCaseData& c) {
  using chapter_frame::Reproduces;
  std::vector<SumFormula> formulas;
  if (c.Support == CaseSupport::NoLoad) return formulas;
  // Fs = (ΣV·μ + c·B' + Pp/2) / |ΣH|
  const double pp = data.Passive ? R(c.Pp, 2) : 0;
  formulas.push_back({[&c, pp](const SumDecimals& d) {
                        return Reproduces(
                            (R(c.V, d.V) * R(c.Myu, 2) + R(c.C, 2) * R(c.Bx, 3) + pp / 2) /
                                R(c.AbsH, d.H),
                            c.Fk, 2);
                      },
                      {&SumDecimals::V, &SumDecimals::H}});
  // X1 = (ΣMx − ΣMy) / ΣV
  formulas.push_back({[&c](const SumDecimals& d) {
                        return Reproduces((R(c.Mx, d.Mx) - R(c.My, d.My)) / R(c.V, d.V), c.X1, 3);
                      },
                      {&SumDecimals::Mx, &SumDecimals::My, &SumDecimals::V}});
  if (c.Support != CaseSupport::OnBase) return formulas;
  const double b = R(c.B, 3);
  // p1, p2 = ΣV/B·(1 ± 6·e/B), or a triangle 2·ΣV / (3·X1) at the toe, 2·ΣV / (3·(B − X1)) at
  // the heel.
  formulas.push_back({[&c, b](const SumDecimals& d) {
                        const double V = R(c.V, d.V);
                        switch (c.Keijyo) {
                          case 0:
                            return Reproduces(V / b * (1 + 6 * c.E / b), c.p1, 2) &&
                                   Reproduces(V / b * (1 - 6 * c.E / b), c.p2, 2);
                          case 1:
                            return Reproduces(2 * V / (3 * c.X1), c.p1, 2);
                          default:
                            return Reproduces(2 * V / (3 * (b - c.X1)), c.p2, 2);
                        }
                      },
                      {&SumDecimals::V}});
  return formulas;
}

// The fewest decimals, from `least` up, at which every formula of the case computes: a formula
// that does not raises the sums it takes together, to the fewest at which it does (up to the most
// an operand takes). A sum its picture already shows whole is not raised: more zeros would change
// nothing.
SumDecimals ChooseSumDecimals(const StabilityReportData& data, const StabilityCaseData& c,
                              const SumDecimals& least) {
  SumDecimals d = least;
  const std::vector<SumFormula> formulas = SumFormulas(data, c);
  const auto value = [&c](int SumDecimals::*sum) {
    return sum == &SumDecimals::V    ? c.V
           : sum == &SumDecimals::H  ? c.AbsH
           : sum == &SumDecimals::Mx ? c.Mx
                                     : c.My;
  };
  for (bool raised = true; raised;) {
    raised = false;
    for (const SumFormula& f : formulas) {
      if (f.Computes(d)) continue;
      int least = kForceDecimals;
      for (int SumDecimals::*sum : f.Takes) least = std::max(least, d.*sum);
      for (int k = least + 1; k <= chapter_frame::kMostOperandDecimals; ++k) {
        SumDecimals more = d;
        for (int SumDecimals::*sum : f.Takes) {
          if (R(value(sum), d.*sum) != value(sum)) more.*sum = std::max(more.*sum, k);
        }
        if (f.Computes(more)) {
          d = more;
          raised = true;
          break;
        }
      }
    }
  }
  return d;
}

void PrintLoadSummary(chapter_frame::ReportRun& run, const StabilityReportData& data,
                      std::size_t caseIndex, const SumDecimals& d) {
  namespace tl = template_lines::load_summary;
  const StabilityCaseData& c = data.Cases[caseIndex];
  Section s(run, tl::kSection);
  s.NewPage();  // every case starts a page
  if (caseIndex == 0) {
    s.Verbatim(tl::kTitle);
    s.Blank();
  }
  chapter_frame::PrintCaseTitle(s, tl::kCaseTitle, c.Title, data.Cases.size());
  s.Verbatim(tl::kLoadsTitle);
  chapter_frame::PrintLoadTable(s, tl::kTable, c.LoadRows, {c.V, c.H, c.Mx, c.My},
                                {d.V, d.H, d.Mx, d.My});
  s.Close();
}

// Sliding: Fs = (ΣV·μ + c·B' + Pp/2) / |ΣH|, with B' the contact width the calculation used.
void PrintSliding(chapter_frame::ReportRun& run, const StabilityReportData& data,
                  const StabilityCaseData& c, const SumDecimals& sums) {
  namespace plain = template_lines::sliding_check;
  namespace with_pp = template_lines::sliding_check_with_passive;
  static_assert(plain::kTitle == with_pp::kTitle);
  const bool passive = data.Passive;
  Section s(run, passive ? with_pp::kSection : plain::kSection);
  s.KeptTogether([&] {
    s.Blank();
    s.Filled(plain::kTitle);
    s.Blank();
    if (passive) {
      for (long line : {with_pp::kMethodNote, with_pp::kFormula, with_pp::kSymbols}) s.Filled(line);
      s.Blank();
    }
    if (c.Support == CaseSupport::NoLoad) {
      s.Filled(passive ? with_pp::kNoVerticalLoad : plain::kNoVerticalLoad, {}, {kFailedWord});
      return;
    }
    if (passive) {
      s.FilledToDecimals(with_pp::kNumerator, {c.V, c.Myu, c.C, c.Bx, c.Pp}, {sums.V});
      s.FilledCheck(with_pp::kSafetyFactorCheck, {c.Fk, c.Fak}, kSliding);
      s.FilledToDecimals(with_pp::kDenominator, {c.AbsH}, {sums.H});
    } else {
      s.FilledToDecimals(plain::kNumerator, {c.V, c.Myu, c.C, c.Bx}, {sums.V});
      s.FilledCheck(plain::kSafetyFactorCheck, {c.Fk, c.Fak}, kSliding);
      s.FilledToDecimals(plain::kDenominator, {c.AbsH}, {sums.H});
    }
  });
  s.Close();
}

// Overturning: e = B/2 − X1 ≤ B/n, X1 = (ΣMx − ΣMy) / ΣV.
void PrintOverturning(chapter_frame::ReportRun& run, const StabilityCaseData& c,
                      const SumDecimals& sums) {
  namespace tl = template_lines::overturning_check;
  Section s(run, tl::kSection);
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(tl::kTitle);
    s.Blank();
    if (c.Support == CaseSupport::NoLoad) {
      s.Filled(tl::kNoVerticalLoad, {}, {kFailedWord});
      return;
    }
    if (c.Support == CaseSupport::OffBase) {
      // The check fails because the resultant left the base, whatever e and B/n: say so, as
      // e ＞ B/n would not hold for a resultant beyond the heel.
      s.Filled(tl::kOffBase, {c.E, c.B / 2}, {kFailedWord});
    } else {
      // e ≦ B/n with the signed e: a resultant on the heel side of the middle passes.
      s.FilledCheck(tl::kEccentricityCheck, {c.E, c.EaDivisor, c.Ea},
                    {Requirement::AtMost, {}, 1, 3});
    }
    s.Blank();
    s.Verbatim(tl::kEccentricityNote);
    s.Blank();
    s.Filled(tl::kEccentricityNumerator, {c.B});
    s.Filled(tl::kEccentricity, {c.X1, c.E});
    s.Verbatim(tl::kEccentricityDenominator);
    s.Blank();
    s.FilledToDecimals(tl::kResultantNumerator, {c.Mx, c.My}, {sums.Mx, sums.My});
    s.Filled(tl::kResultant, {c.X1});
    s.FilledToDecimals(tl::kResultantDenominator, {c.V}, {sums.V});
  });
  s.Close();
}

// Ground reaction by the shape of its distribution; none when nothing bears on the ground or the
// resultant is not on the base, each with its own reason.
void PrintBearing(chapter_frame::ReportRun& run, const StabilityCaseData& c,
                  const SumDecimals& sums) {
  namespace tl = template_lines::bearing_check;
  Section s(run, tl::kSection);
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(tl::kTitle);
    s.Blank();
    if (c.Support == CaseSupport::NoLoad) {
      s.Filled(tl::kNoVerticalLoad, {}, {kFailedWord});
    } else if (c.Support == CaseSupport::OffBase) {
      s.Filled(tl::kOffBase, {}, {kFailedWord});
    } else if (c.Keijyo == 0) {
      // p1, p2 = ΣV/B·(1 ± 6·e/B): the substituted fraction, then each edge with its verdict.
      s.FilledToDecimals(tl::kTrapezoidNumerator, {c.V, c.E}, {sums.V});
      s.Verbatim(tl::kTrapezoidFormula);
      s.Filled(tl::kTrapezoidDenominator, {c.B, c.B});
      s.Blank();
      s.FilledCheck(tl::kToeCheck, {c.p1, c.Pa}, kBearing);
      s.FilledCheck(tl::kHeelCheck, {c.p2, c.Pa}, kBearing);
    } else if (c.Keijyo == 1) {
      s.FilledToDecimals(tl::kToeTriangleNumerator, {c.V}, {sums.V});
      s.FilledCheck(tl::kToeTriangleCheck, {c.p1, c.Pa}, kBearing);
      s.Filled(tl::kToeTriangleDenominator, {c.X1});
      s.Blank();
      s.Verbatim(tl::kToeTriangleNote);
      s.Blank();
      s.Filled(tl::kToeTriangleWidth, {c.X1, c.Bx});
    } else {
      s.Verbatim(tl::kHeelTriangleNote);
      s.Blank();
      s.FilledToDecimals(tl::kHeelTriangleNumerator, {c.V}, {sums.V});
      s.FilledCheck(tl::kHeelTriangleCheck, {c.p2, c.Pa}, kBearing);
      s.Filled(tl::kHeelTriangleDenominator, {c.B, c.X1});
      s.Blank();
      s.Filled(tl::kHeelTriangleWidth, {c.B, c.X1, c.Bx});
    }
    for (long line = tl::kSymbolsFirst; line <= tl::kSymbolsLast; ++line) {
      s.Blank();
      s.Verbatim(line);
    }
  });
  s.Close();
}

}  // namespace

StabilityCaseData GatherCase(const clsAntei& a) {
  StabilityCaseData c;
  c.Title = a.Title;
  c.LoadRows = chapter_frame::GatherLoadRows(a.Kajyu);
  c.V = a.V;
  c.H = a.H;
  c.Mx = a.Mx;
  c.My = a.My;
  c.AbsH = std::fabs(a.H);
  c.E = a.E;
  c.X1 = a.X1;
  c.B = a.B;
  c.Ea = a.Ea;
  c.EaDivisor = checked::Div(a.B, a.Ea);
  c.Myu = a.Myu;
  c.C = a.C;
  c.Fk = a.Fk;
  c.Fak = a.Fak;
  c.Pp = a.Pp;
  c.Keijyo = a.Keijyo;
  c.p1 = a.p1;
  c.p2 = a.p2;
  c.Pa = a.Pa;
  c.Bx = a.Bx;
  c.Support = a.Support();
  return c;
}

// The decimals of the sums for every case of the chapter: the cases' tables stand side by side, so
// each column takes the most any case needs, and every case's formulas compute with those (raised
// again, for all, where one's would not).
SumDecimals ChapterSumDecimals(const StabilityReportData& data) {
  return chapter_frame::SharedDecimals<SumDecimals>(
      data.Cases,
      [&](const StabilityCaseData& c, const SumDecimals& least) {
        return ChooseSumDecimals(data, c, least);
      },
      [](const SumDecimals& a, const SumDecimals& b) {
        return SumDecimals{std::max(a.V, b.V), std::max(a.H, b.H), std::max(a.Mx, b.Mx),
                           std::max(a.My, b.My)};
      });
}

void WriteStability(chapter_frame::ReportRun& run, const StabilityReportData& data) {
  const SumDecimals sums = ChapterSumDecimals(data);
  for (std::size_t i = 0; i < data.Cases.size(); ++i) {
    PrintLoadSummary(run, data, i, sums);
    PrintSliding(run, data, data.Cases[i], sums);
    PrintOverturning(run, data.Cases[i], sums);
    PrintBearing(run, data.Cases[i], sums);
  }
}

StabilityReportData GatherStability(const InputDesign& design, const CalculationResults& results) {
  chapter_frame::RequireCaseCount(results.gAnteiCount, kMaxStabilityCases);
  StabilityReportData data;
  data.Passive = PassiveResistanceActs(design.Jyoken, design.Keijyo);
  for (long i = 1; i <= results.gAnteiCount; ++i) {
    data.Cases.push_back(GatherCase(*checked::Present(results.gAntei[i])));
  }
  return data;
}

bool PrintStability(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kLinesPerPage, [&] {
    const StabilityReportData data =
        GatherStability(*checked::Present(run.Design()), *checked::Present(run.Results()));
    WriteStability(run, data);
  });
}

}  // namespace basResOutAntAntei

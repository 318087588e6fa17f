#include "reports/stability/earth_pressure_sections.h"

#include <cmath>

#include "core/angles.h"
#include "core/design_rules.h"
#include "earth_pressure/sp_distribution.h"

namespace earth_pressure_sections {

using chapter_frame::Section;
using wedge_setup::Frame;

void PrintCrackDepth(chapter_frame::ReportRun& run, double C, double Fai, double Gs, double Zc) {
  namespace tl = template_lines::crack_depth;
  Section s(run, tl::kSection);
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(tl::kTitle);
    s.Blank();
    s.Filled(tl::kSoilConstants, {C, Fai});
    s.Filled(tl::kCrackDepth, {C, Gs, Fai, Zc});
    s.Filled(tl::kUnitWeight, {Gs});
  });
  s.Close();
}

ForceData GatherForce(const SpDistribution& distribution, long maxParts) {
  ForceData d;
  d.Parts = chapter_frame::GatherPressureParts(distribution.Pressure, maxParts);
  d.Ph = distribution.Ph;
  d.My = distribution.My;
  d.Parts.p = d.Ph;
  d.Parts.M = d.My;
  d.y = distribution.y;
  d.X = distribution.X;
  d.Pv = distribution.Pv;
  d.Mx = distribution.Mx;
  d.Delta = distribution.Delta;
  d.Jei = distribution.Jei;
  return d;
}

void PrintForceBody(Section& s, const template_lines::ForceBodyLines& lines, Frame frame,
                    const ForceData& data, const chapter_frame::TableLead& opening) {
  if (data.Parts.Parts.empty()) {
    // No pressure anywhere (every wedge stands by its cohesion): the table still states its
    // totals, Ph = 0 and My = 0, under its header (whose last line rules them off), rather than
    // ending there.
    s.KeptTogether(
        [&] {
          if (opening.Lines) opening.Lines();
          for (long line = lines.Table.HeadFirst; line <= lines.Table.HeadLast; ++line) {
            s.Verbatim(line);
          }
          s.Filled(lines.Table.TotalsRow, {data.Ph, data.My});
          s.Verbatim(lines.Table.ClosingRule);
        },
        opening.BlanksBefore);
  } else {
    chapter_frame::PrintPressurePartsTable(s, data.Parts, lines.Table, opening);
  }
  // y = My / Ph, the totals of the table.
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(lines.LeverArmTitle);
    if (ResultantHasLeverArm(data.Ph)) {
      s.Filled(lines.LeverArmNumerator, {data.My});
      s.Filled(lines.LeverArm, {data.y});
      s.Filled(lines.LeverArmDenominator, {data.Ph});
    } else {
      s.Filled(lines.NoLeverArm, {data.y});
    }
  });
  if (frame != Frame::Stability) return;
  // Pv = Ph·tan(δ + α),  Mx = Pv·X. Pv and X are not rounded: Mx's line prints them to the digits
  // at which their product gives Mx as printed (a force to 2 decimals or more, a length to one
  // more).
  const int d = chapter_frame::DecimalsToReproduce(2, data.Mx, 2, [&](int k) {
    return chapter_frame::AsPrinted(data.Pv, k) * chapter_frame::AsPrinted(data.X, k + 1);
  });
  // Pv as its own line gives it with the same picture, where Ph·tan(δ + α) as printed gives it so;
  // a reduced δ with the decimals at which it does.
  const auto pvOf = [&](int deltaDecimals) {
    return chapter_frame::AsPrinted(data.Ph, 2) *
           std::tan(ToRad(chapter_frame::AsPrinted(data.Delta, deltaDecimals) +
                          chapter_frame::AsPrinted(data.Jei, 2)));
  };
  const int deltaDecimals =
      data.ReducedDeltaDecimals == 0
          ? 2
          : chapter_frame::DecimalsToReproduce(data.ReducedDeltaDecimals, data.Pv, d, pvOf);
  const int pvDecimals = chapter_frame::Reproduces(pvOf(deltaDecimals), data.Pv, d) ? d : 2;
  s.KeptTogether([&] {
    s.Blank();
    s.Verbatim(lines.VerticalTitle);
    s.FilledToDecimals(lines.VerticalComponent, {data.Ph, data.Delta, data.Jei, data.Pv},
                       {0, deltaDecimals, 0, pvDecimals});
    s.FilledToDecimals(lines.VerticalMoment, {data.Pv, data.X, data.Mx}, {d, d + 1});
  });
}

void PrintForceSection(chapter_frame::ReportRun& run, const ForceSectionCopy& copy, Frame frame,
                       long loadState, const ForceData& data, const FigureEntry& figure) {
  constexpr double kFigureWidthMm = 125;
  constexpr double kFigureHeightMm = 80;
  namespace tl = template_lines::earth_pressure_force;
  Section s(run, tl::kSection);
  if (copy.StartsPage) s.NewPage();
  // The heading stays with its figure, and the figure with the table of its blocks.
  const std::string pageFile = figure(run, frame, loadState, kFigureWidthMm, kFigureHeightMm);
  PrintForceBody(s, tl::kBody, frame, data, {copy.StartsPage ? 0 : 2, [&] {
                                               s.Verbatim(tl::kTitle);
                                               s.Blank(copy.StartsPage ? 2 : 1);
                                               s.FigureRefLine(pageFile, kFigureHeightMm);
                                               s.Blank();
                                             }});
  s.Close();
}

}  // namespace earth_pressure_sections

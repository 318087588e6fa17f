// The realistic wall (water, surcharge, front soil, kH 0.2, toe slab) in the variants of its
// earth-pressure method, calculated, with every pressure and load figure the report draws of it:
// shared by the test that each lies inside its page and by the sheet that shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "design/calculation_results.h"
#include "print/figures/earth_pressure_figure.h"
#include "print/figures/passive_pressure_figure.h"
#include "print/figures/toe_load_figure.h"
#include "print/figures/uplift_figure.h"
#include "print/figures/water_pressure_figure.h"
#include "print/report_run.h"
#include "tests/design/realistic_wall.h"

// The realistic wall with its earth pressure entered as a user distribution: rows from the top of
// the back face down to the base, which the stem cuts at its base.
inline InputDesign RealisticWallWithUserDistribution() {
  InputDesign d = RealisticLeaningWall();
  d.SpMethod.Method = 2;
  const struct {
    double H, PU, PL;
  } rows[3][2] = {{}, {{3.1, 0, 18.6}, {1.5, 18.6, 25.0}}, {{3.1, 0, 27.0}, {1.5, 27.0, 36.0}}};
  for (long s = 1; s <= 2; ++s) {
    CInpSp& sp = d.Sp[s];
    sp.InpFlg = true;
    sp.Xp = 2.1;
    sp.H = 4.6;
    sp.Jei = 19.29;
    sp.Delta = 23.33;
    for (const auto& r : rows[s]) {
      clsInpSpPa row;
      row.H = r.H;
      row.PU = r.PU;
      row.PL = r.PL;
      sp.Pa.Add(row);
    }
  }
  return d;
}

inline InputDesign RealisticWallWithTenSlices() {
  InputDesign d = RealisticLeaningWall();
  d.SpMethod.Bunpu = 3;
  return d;
}

// The realistic wall with the passive resistance of the soil in front of it, all but its top
// 0.3 m: a passive zone from 0.7 m down to the base.
inline InputDesign RealisticWallWithPassiveResistance() {
  InputDesign d = RealisticLeaningWall();
  d.Jyoken.IsPp = 2;
  d.Jyoken.D = 0.3;
  return d;
}

struct NamedDesign {
  const char* Name;
  InputDesign Design;
};

inline std::vector<NamedDesign> RealisticWallVariants() {
  return {{"trial wedge", RealisticLeaningWall()},
          {"user distribution", RealisticWallWithUserDistribution()},
          {"ten slices", RealisticWallWithTenSlices()},
          {"passive resistance", RealisticWallWithPassiveResistance()}};
}

// One figure of the report with the page size its writer gives it.
struct ReportFigure {
  std::string Name;
  std::function<std::string(basResOutPrn::ReportRun&)> Make;
};

// Every pressure and load figure the report draws of a calculated design, for its method; the
// passive pressure when the design considers it.
inline std::vector<ReportFigure> PressureAndLoadFigures(const InputDesign& design,
                                                        const CalculationResults& results) {
  std::vector<ReportFigure> figures;
  const bool tenSlices = design.SpMethod.Method == 1 && design.SpMethod.Bunpu > 2;
  const double earthHeight = tenSlices ? 90 : 80;
  for (long s = 1; s <= 2; ++s) {
    const std::string state = s == 1 ? "常時" : "地震時";
    for (const bool antei : {true, false}) {
      const std::string frame = antei ? "安定" : "たて壁";
      figures.push_back({"土圧 " + frame + " " + state, [=](basResOutPrn::ReportRun& run) {
                           return basZuSp::MakeEarthPressureFigure(run, antei, s, 125, earthHeight);
                         }});
      figures.push_back({"残留水圧 " + frame + " " + state, [=](basResOutPrn::ReportRun& run) {
                           return basZuWp::MakeWaterPressureFigure(run, antei, s, 125, 90);
                         }});
    }
    if (design.Jyoken.IsPp == 2) {
      figures.push_back({"受働土圧 " + state, [=](basResOutPrn::ReportRun& run) {
                           return basZuSpp::MakePassivePressureFigure(run, s, 100, 50);
                         }});
    }
    figures.push_back({"浮力 " + state, [=](basResOutPrn::ReportRun& run) {
                         return basZuUp::MakeUpliftFigure(run, s, 125, 90);
                       }});
  }
  for (long n = 1; n <= results.gAnteiCount; ++n) {
    figures.push_back(
        {"つま先版荷重 ケース" + std::to_string(n), [=](basResOutPrn::ReportRun& run) {
           return basZuMaeMd::MakeToeLoadFigure(run, n, 80, 80);
         }});
  }
  return figures;
}

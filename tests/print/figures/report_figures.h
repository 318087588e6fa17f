// The figures the report draws of a calculated design, each with the page size its writer gives
// it, and the realistic wall (water, surcharge, front soil, kH 0.2, toe slab) in the variants of
// its earth-pressure method: shared by the tests that every figure of every design lies inside
// its page with no text over another.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "design/residual_water.h"
#include "earth_pressure/wedge_setup.h"
#include "fixtures/realistic_wall.h"
#include "print/figures/block_figure.h"
#include "print/figures/earth_pressure_figure.h"
#include "print/figures/embankment_figure.h"
#include "print/figures/passive_pressure_figure.h"
#include "print/figures/shape_figure.h"
#include "print/figures/stem_block_figure.h"
#include "print/figures/toe_design_load_figure.h"
#include "print/figures/toe_load_figure.h"
#include "print/figures/uplift_figure.h"
#include "print/figures/water_pressure_figure.h"
#include "print/report_run.h"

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

// Every figure the report draws of a calculated design: the wall's shape and backfill, the block
// divisions of both states and of the stem, the earth pressure of the wall and of the stem (the
// seismic state when the design is seismic), the residual water and the uplift where they act,
// the passive pressure when the design considers it over a zone of some depth, and the toe
// slab's loads of every case when it has a toe slab.
inline std::vector<ReportFigure> ReportFigures(const InputDesign& design,
                                               const CalculationResults& results) {
  using basResOutPrn::ReportRun;
  std::vector<ReportFigure> figures = {
      {"形状図", [](ReportRun& run) { return basZuKeijyo::MakeShapeFigure(run, 120, 100); }},
      {"盛土形状図",
       [](ReportRun& run) { return basZuMorido::MakeEmbankmentFigure(run, 120, 100); }},
      {"ﾌﾞﾛｯｸ割図 常時",
       [](ReportRun& run) { return basZuBlock::MakeBlockFigure(run, 1, 120, 100); }},
      {"ﾌﾞﾛｯｸ割図 地震時",
       [](ReportRun& run) { return basZuBlock::MakeBlockFigure(run, 2, 120, 100); }},
      {"たて壁ﾌﾞﾛｯｸ割図",
       [](ReportRun& run) { return basZuBlockTate::MakeStemBlockFigure(run, 120, 100); }},
  };
  const bool userDistribution =
      SpMethodDispatch(design.SpMethod) == EarthPressureMethod::UserDistribution;
  const double earthHeight = userDistribution ? 90 : 80;
  for (long s = 1; s <= (HasSeismicCases(design.Jyoken) ? 2 : 1); ++s) {
    const std::string state = s == 1 ? "常時" : "地震時";
    for (const wedge_setup::Frame frame :
         {wedge_setup::Frame::Stability, wedge_setup::Frame::Stem}) {
      const bool stability = frame == wedge_setup::Frame::Stability;
      const std::string part = stability ? "安定" : "たて壁";
      figures.push_back({"土圧 " + part + " " + state, [=](ReportRun& run) {
                           return basZuSp::MakeEarthPressureFigure(run, frame, s, 125, earthHeight);
                         }});
      const clsRWp& water = *(stability ? results.gRWp : results.gTateRWp)[s];
      if (water.AppliesPressure() && water.Pressure.Qdo.Count() > 0) {
        figures.push_back({"残留水圧 " + part + " " + state, [=](ReportRun& run) {
                             return basZuWp::MakeWaterPressureFigure(run, frame, s, 125, 90);
                           }});
      }
    }
    if (ConsidersPassiveResistance(design.Jyoken) &&
        PassiveZoneHasDepth(design.Jyoken, design.Keijyo)) {
      figures.push_back({"受働土圧 " + state, [=](ReportRun& run) {
                           return basZuSpp::MakePassivePressureFigure(run, s, 100, 50);
                         }});
    }
    if (BuoyancyActs(results.gUpPressure[s]->p)) {
      figures.push_back({"浮力 " + state, [=](ReportRun& run) {
                           return basZuUp::MakeUpliftFigure(run, s, 125, 90);
                         }});
    }
  }
  for (long n = 1; HasToeSlab(design.Keijyo) && n <= results.gAnteiCount; ++n) {
    figures.push_back({"つま先版設計荷重 ケース" + std::to_string(n), [=](ReportRun& run) {
                         return basZuMaeLd::MakeToeDesignLoadFigure(run, n, 120, 200);
                       }});
    figures.push_back({"つま先版荷重 ケース" + std::to_string(n), [=](ReportRun& run) {
                         return basZuMaeMd::MakeToeLoadFigure(run, n, 80, 80);
                       }});
  }
  return figures;
}

// Results holding a distribution of the test's own, for each pressure and load figure, so that one
// table of cases can run over all of them.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/pressure.h"
#include "design/residual_water.h"
#include "earth_pressure/coulomb.h"
#include "earth_pressure/sp_distribution.h"
#include "earth_pressure/wedge_setup.h"
#include "load_figure_support.h"
#include "print/figures/earth_pressure_figure.h"
#include "print/figures/passive_pressure_figure.h"
#include "print/figures/toe_load_figure.h"
#include "print/figures/uplift_figure.h"
#include "print/figures/water_pressure_figure.h"

// The layer list of the pieces, each with its intensities as given.
inline colSpJiban JibanOf(const std::vector<Piece>& pieces) {
  colSpJiban jiban;
  long no = 0;
  for (const Piece& p : pieces) {
    auto j = jiban.Add(clsSpJiban::Make({.No = ++no, .EU = p.EU, .H = p.H}));
    j->PaU = p.PU;
    j->PaL = p.PL;
  }
  return jiban;
}

inline clsPressure ResultantOf(const std::vector<Piece>& pieces, double WU, double WL) {
  clsPressure pr;
  for (const Piece& p : pieces) pr.Qdi.Add(clsPressureLoad::Make(p.EU, p.H, p.PU, p.PL));
  pr.WU = WU;
  pr.WL = WL;
  pr.Calc();
  EXPECT_EQ(pr.Error, 0);
  return pr;
}

// One figure of this family, drawn from pieces given top down (or from the heel, or from the tip
// of the toe) over the range WU … WL, for load state or stability case 1.
struct FigureKind {
  const char* Name;
  std::function<std::string(const std::vector<Piece>&, double WU, double WL)> Draw;
  bool Pressure;  // a diagram on the wall (labels at elevations), else along the base
};

class FigureKindTest : public LoadFigureTest {
 protected:
  // Every figure of the family, each on its report page size.
  std::vector<FigureKind> Kinds() {
    return {
        {"earth pressure, trial wedge",
         [this](const std::vector<Piece>& p, double WU, double WL) {
           design.SpMethod.Method = 1;
           design.SpMethod.Bunpu = 1;
           auto sp = std::make_shared<clsSpAnt>();
           Fill(*sp, p, WU, WL);
           results.gSpAnt[1] = sp;
           return basZuSp::MakeEarthPressureFigure(run, wedge_setup::Frame::Stability, 1, 125, 80);
         },
         true},
        {"earth pressure, user distribution",
         [this](const std::vector<Piece>& p, double WU, double WL) {
           design.SpMethod.Method = 2;
           auto sp = std::make_shared<clsSpInp>();
           Fill(*sp, p, WU, WL);
           results.gSpInp[1] = sp;
           return basZuSp::MakeEarthPressureFigure(run, wedge_setup::Frame::Stability, 1, 125, 80);
         },
         true},
        {"residual water pressure",
         [this](const std::vector<Piece>& p, double WU, double WL) {
           auto w = std::make_shared<clsRWp>();
           w->ELGL = WU;
           w->ELDL = WL;
           w->Pressure = ResultantOf(p, WU, WL);
           results.gRWp[1] = w;
           return basZuWp::MakeWaterPressureFigure(run, wedge_setup::Frame::Stability, 1, 125, 90);
         },
         true},
        {"passive pressure",
         [this](const std::vector<Piece>& p, double WU, double WL) {
           auto c = std::make_shared<CSpCoulomb>();
           c->ELWU = WU;
           c->ELWL = WL;
           c->Jiban = JibanOf(p);
           c->Pressure = ResultantOf(p, WU, WL);
           results.gSpCoulomb[1] = c;
           return basZuSpp::MakePassivePressureFigure(run, 1, 100, 50);
         },
         true},
        {"uplift",
         [this](const std::vector<Piece>& p, double WU, double WL) {
           results.gUpPressure[1] = std::make_shared<clsPressure>(ResultantOf(p, WU, WL));
           return basZuUp::MakeUpliftFigure(run, 1, 125, 90);
         },
         false},
        {"toe-slab load",
         [this](const std::vector<Piece>& p, double WU, double WL) {
           results.gMaePressure[1] = std::make_shared<clsPressure>(ResultantOf(p, WU, WL));
           return basZuMaeMd::MakeToeLoadFigure(run, 1, 80, 80);
         },
         false},
    };
  }

 private:
  static void Fill(SpDistribution& sp, const std::vector<Piece>& p, double WU, double WL) {
    sp.ELGL = WU;
    sp.ELCL = WL;
    sp.Jiban = JibanOf(p);
    sp.Pressure = ResultantOf(p, WU, WL);
  }
};

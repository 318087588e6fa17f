// Generated wall designs for the tests that check every design the program may meet: a fixed
// sequence (the same designs on every run and machine), in which each feature takes its values in
// turn so that a few dozen designs cover every combination that matters, with dimensions drawn
// from plausible ranges. Features: earth-pressure method (trial wedge with the triangular and the
// trapezoidal distribution, ten slices, user distribution), cut slope (at the heel and behind it),
// embankment shape, water in front and behind (with buoyancy), kH 0 / 0.001 / 0.2, cohesive
// backfill, passive resistance, shear key, toe slab, other loads. Not every design need calculate:
// a test takes those that do and says how many.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/rounding.h"
#include "earth_pressure/driver_failure.h"

struct GeneratedDesign {
  std::string Name;  // the features it was given, for the failure message
  InputDesign Design;
};

namespace generated_designs_detail {

// A small linear congruential generator, so the sequence does not depend on the standard
// library's distributions.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
  // A value in [lo, hi] rounded to `digits` decimals, as an engineer would enter it.
  double Between(double lo, double hi, int digits = 2) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    const double u = static_cast<double>(state_ >> 11) / 9007199254740992.0;  // [0, 1)
    return basToolsStd::RoundHalfUp(lo + (hi - lo) * u, digits);
  }

 private:
  std::uint64_t state_;
};

}  // namespace generated_designs_detail

// Design i of the sequence (i = 0, 1, …).
inline GeneratedDesign GeneratedDesignAt(int i) {
  generated_designs_detail::Draw draw(static_cast<std::uint64_t>(i) + 1);
  InputDesign d;
  std::string name = "design " + std::to_string(i) + ":";
  const auto feature = [&](const std::string& what) { name += " " + what; };

  // Wall: a body leaning toward the backfill, with or without a toe slab.
  const bool toeSlab = i % 2 == 0;
  d.Keijyo.H2 = draw.Between(2.0, 7.0, 1);
  d.Keijyo.H1 = toeSlab ? draw.Between(0.4, 1.0, 1) : 0;
  d.Keijyo.B1 = toeSlab ? draw.Between(0.5, 1.5, 1) : 0;
  d.Keijyo.B2 = basToolsStd::RoundHalfUp(d.Keijyo.H2 * draw.Between(0.3, 0.5), 2);
  d.Keijyo.B3 = draw.Between(0.5, 1.0, 1);
  d.Keijyo.B4 = basToolsStd::RoundHalfUp(d.Keijyo.H2 * draw.Between(0.15, 0.3), 2);
  feature(toeSlab ? "toe slab" : "no toe slab");
  const double base = d.Keijyo.B1 + d.Keijyo.B2 + d.Keijyo.B3 - d.Keijyo.B4;
  const double height = d.Keijyo.H1 + d.Keijyo.H2;

  // Seismic coefficient: 0, exactly the presence tolerance (not seismic), or 0.2.
  const double kh[] = {0.2, 0, 0.001};
  d.Jyoken.KH = kh[(i / 2) % 3];
  feature("kH " + std::to_string(d.Jyoken.KH).substr(0, 5));

  // Water: none, behind only, in front and behind (buoyancy), in the seismic state too.
  switch ((i / 3) % 4) {
    case 0:
      feature("dry");
      break;
    case 1:
      d.Keijyo.Hwb = d.Keijyo.Hwbe = basToolsStd::RoundHalfUp(height * draw.Between(0.2, 0.5), 2);
      feature("water behind");
      break;
    default:
      d.Keijyo.Hwb = basToolsStd::RoundHalfUp(height * draw.Between(0.2, 0.5), 2);
      d.Keijyo.Hwf = basToolsStd::RoundHalfUp(d.Keijyo.Hwb * draw.Between(0.2, 0.8), 2);
      d.Keijyo.Hwbe = d.Keijyo.Hwb;
      d.Keijyo.Hwfe = d.Keijyo.Hwf;
      feature("water front and behind");
      break;
  }

  // Front ground and passive resistance.
  if (toeSlab || i % 5 == 1)
    d.Keijyo.Hs = basToolsStd::RoundHalfUp(d.Keijyo.H1 + draw.Between(0.0, 1.0), 2);
  if (i % 4 == 1) {
    d.Jyoken.IsPp = 2;
    d.Jyoken.D = draw.Between(0.0, 0.5, 1);
    feature("passive resistance");
  }

  // Backfill: cohesive now and then.
  if (i % 6 == 5) {
    d.Zairyo.C = draw.Between(5, 15, 0);
    d.Zairyo.Fai = draw.Between(20, 30, 0);
    feature("cohesive backfill");
  } else {
    d.Zairyo.Fai = draw.Between(25, 40, 0);
  }

  // Embankment shape with its surcharges.
  switch (i % 3) {
    case 0:
      d.Morido.Morido = 1;
      d.Morido.Q = draw.Between(0, 15, 0);
      d.Morido.X = draw.Between(0, 1.0, 1);
      feature("level backfill");
      break;
    case 1:
      d.Morido.Morido = 2;
      d.Morido.N = draw.Between(1.5, 3.0, 1);
      d.Morido.Q = 0;
      feature("constant slope");
      break;
    default:
      d.Morido.Morido = 3;
      d.Morido.X1 = draw.Between(0.0, 1.0, 1);
      d.Morido.X2 = draw.Between(1.0, 4.0, 1);
      d.Morido.Ho = draw.Between(0.5, 2.0, 1);
      d.Morido.Q1 = draw.Between(0, 10, 0);
      d.Morido.Q3 = draw.Between(0, 10, 0);
      feature("trapezoid");
      break;
  }

  // Earth-pressure method: trial wedge (triangular, trapezoidal), ten slices, user distribution.
  switch ((i / 2) % 4) {
    case 0:
      d.SpMethod.Method = 1;
      d.SpMethod.Bunpu = 1;
      feature("trial wedge");
      break;
    case 1:
      d.SpMethod.Method = 1;
      d.SpMethod.Bunpu = 2;
      feature("trial wedge trapezoidal");
      break;
    case 2:
      d.SpMethod.Method = 1;
      d.SpMethod.Bunpu = 3;
      feature("ten slices");
      break;
    default: {
      d.SpMethod.Method = 2;
      feature("user distribution");
      for (int state : {kNormalState, kSeismicState}) {
        CInpSp& sp = d.Sp[state];
        sp.Xp = base;
        sp.H = height;
        sp.Jei = -basToolsStd::RoundHalfUp(draw.Between(10, 20), 2);
        sp.Delta = draw.Between(15, 25);
        const int layers = 1 + i % 3;
        double pu = 0;
        for (int k = 0; k < layers; ++k) {
          clsInpSpPa layer;
          layer.H = basToolsStd::RoundHalfUp(height / layers, 2);
          layer.PU = pu;
          layer.PL = pu + draw.Between(5, 20, 1) * (state == kSeismicState ? 1.5 : 1);
          pu = layer.PL;
          sp.Pa.Add(layer);
        }
      }
      break;
    }
  }
  d.SpMethod.Pe = i % 7 == 3 ? 1 : 0;
  if (i % 5 == 2) {
    d.SpMethod.DeltaSW = 2;
    d.SpMethod.Delta1 = draw.Between(10, 20, 1);
    d.SpMethod.Delta2 = draw.Between(8, 15, 1);
    feature("given delta");
  }
  if (d.SpMethod.Method == 1 && i % 5 == 3) {
    d.SpMethod.KiridoSW = 1;
    // Without a toe slab every other cut face meets the base at the heel itself, so that the
    // first trial slides along it; otherwise it lies behind the heel (two-wedge trials).
    const bool atHeel = !toeSlab && i % 10 == 3;
    const double x = draw.Between(0.5, 2.5, 1);
    d.SpMethod.X = atHeel ? 0 : x;
    d.SpMethod.THT = draw.Between(50, 75, 0);
    d.SpMethod.Fai = draw.Between(25, 40, 0);
    feature(atHeel ? "cut face at the heel" : "cut slope behind the heel");
  }
  if (d.SpMethod.Pe == 1) feature("Pe 1");

  // Shear key under the base.
  if (i % 3 == 2) {
    d.Tokki.IsTokki = 1;
    d.Tokki.B = draw.Between(0.3, 0.6, 1);
    d.Tokki.H = draw.Between(0.2, 0.5, 1);
    d.Tokki.X =
        basToolsStd::RoundHalfUp(std::max(0.0, base - d.Tokki.B) * draw.Between(0.1, 0.6), 2);
    feature("shear key");
  }

  // Other loads: none, one, or three (in both states, normal only, seismic only).
  const int loads = i % 7 == 4 ? 3 : (i % 5 == 0 ? 1 : 0);
  for (int k = 0; k < loads; ++k) {
    clsInpSonota load;
    load.Name = "外力" + std::to_string(k + 1);
    load.Pv = draw.Between(0, 20, 1);
    load.Ph = draw.Between(0, 10, 1);
    load.X = draw.Between(0, base, 2);
    load.y = draw.Between(0, height, 2);
    load.Tekiyou = k % 3 == 0 ? 2 : k % 3 - 1;
    d.Sonota.Gairyoku.Add(load);
  }
  if (loads > 0) feature(std::to_string(loads) + " other loads");

  d.Jyoken.Title = "生成 " + std::to_string(i);
  return {name, d};
}

// Whether the reason of a calculation that failed is the refusal of an earth pressure without a
// finite thrust (a surface rising without end more steeply than the soil stands in a state): a
// design of the sequence that meets it has nothing to report.
inline bool RefusedForUnboundedThrust(const std::string& reason) {
  return reason.find(driver_failure::kUnboundedThrustWhy) != std::string::npos;
}

// Designs 0 … count − 1 of the sequence.
inline std::vector<GeneratedDesign> GeneratedDesigns(int count) {
  std::vector<GeneratedDesign> designs;
  for (int i = 0; i < count; ++i) designs.push_back(GeneratedDesignAt(i));
  return designs;
}

// Beyond the sequence, a design that calculates and loads its toe slab with nothing the report
// can print: a leaning wall on a footing 0.4 m high of concrete of 0.01 kN/m³ (the least the
// input takes; the slab's weight 0.004 kN/m², 0.00 as stored), no soil and no water on the toe,
// and so light that the thrust of the surcharged backfill puts the resultant off the base, which
// then bears no ground reaction: every toe-slab intensity of every case is 0.00.
inline GeneratedDesign DesignWithNoLoadOnTheToeSlab() {
  InputDesign d;
  d.Jyoken.Title = "つま先版に荷重のない擁壁";
  d.Jyoken.KH = 0.2;
  d.Keijyo.H1 = 0.4;
  d.Keijyo.H2 = 4.0;
  d.Keijyo.B1 = 1.0;
  d.Keijyo.B2 = 1.6;
  d.Keijyo.B3 = 0.9;
  d.Keijyo.B4 = 1.4;
  d.Keijyo.Hs = 0.4;
  d.Zairyo.Gc = 0.01;
  d.Morido.Morido = 1;
  d.Morido.Q = 10;
  d.SpMethod.Method = 1;
  d.SpMethod.Bunpu = 1;
  return {"no load on the toe slab: concrete of 0.01 kN/m3, the resultant off the base", d};
}

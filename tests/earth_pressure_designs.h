// Generated designs for the physics of the earth pressure: the walls of the generated sequence
// (tests/generated_designs.h) under backfills that try the trial wedges where they are weakest: a
// constant slope steeper than φ − θ in the normal state (steeper than φ) and in the seismic state
// only (between φ − θ and φ), level ground with φ no larger than θ, pure clay (φ 0, c 20 … 60, kH 0
// and 0.2), cohesive backfill by ten slices with and without a cut slope, and a tension crack
// deeper than the wall is high; a second sequence of cut faces that meet the base level under the
// leaning back face, and a third of cut faces behind the heel whose two wedges govern below φ − θ
// or whose lower wedge the wall friction would lift. Fixed sequences, drawn like the generated
// designs; each design is valid input, so that the calculation either calculates it or refuses it
// for its earth pressure.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/input_model.h"
#include "core/rounding.h"
#include "tests/generated_designs.h"

// Design i of the sequence (i = 0, 1, …): the wall, water, loads and key of generated design i,
// with the backfill, embankment and earth-pressure method of feature i % 6.
inline GeneratedDesign EarthPressureDesignAt(int i) {
  using basToolsStd::RoundHalfUp;
  GeneratedDesign g = GeneratedDesignAt(i);
  InputDesign& d = g.Design;
  generated_designs_detail::Draw draw(static_cast<std::uint64_t>(i) + 100001);
  std::string name = "earth-pressure design " + std::to_string(i) + ":";
  const auto feature = [&](const std::string& what) { name += " " + what; };
  constexpr double kDegrees = 180 / 3.141592653589793;
  // The gradient 1:N of a slope at β degrees, to 2 decimals as an engineer enters it.
  const auto gradient = [&](double betaDegrees) {
    return RoundHalfUp(1 / std::tan(betaDegrees / kDegrees), 2);
  };
  const int round = i / 6;  // how often each feature came before

  // The trial wedge (triangular, trapezoidal) or the ten slices; the seismic state with its own kH.
  d.SpMethod.Method = 1;
  d.SpMethod.Bunpu = round % 3 + 1;
  d.SpMethod.Pe = 0;
  d.SpMethod.KiridoSW = 0;
  d.Zairyo.C = 0;
  d.Morido.Morido = 1;
  d.Morido.Q = d.Morido.Qe = 0;

  switch (i % 6) {
    case 0: {
      // Steeper than φ: the normal state (and the seismic one) has no finite thrust unless the
      // cohesion bounds it.
      d.Zairyo.Fai = draw.Between(20, 35, 0);
      d.Zairyo.C = round % 2 == 0 ? 0 : draw.Between(1, 10, 0);
      d.Jyoken.KH = round % 4 < 2 ? 0 : 0.2;
      d.Morido.Morido = 2;
      d.Morido.N = gradient(d.Zairyo.Fai + draw.Between(0.5, 8, 1));
      feature("slope steeper than phi");
      break;
    }
    case 1: {
      // Between φ − θ and φ: the seismic state alone has no finite thrust.
      d.Jyoken.KH = round % 2 == 0 ? 0.2 : 0.25;
      const double theta = std::atan(d.Jyoken.KH) * kDegrees;
      d.Zairyo.Fai = draw.Between(25, 38, 0);
      d.Morido.Morido = 2;
      d.Morido.N = gradient(d.Zairyo.Fai - theta + draw.Between(0.3, theta - 0.3, 1));
      feature("slope steeper than phi - theta only");
      break;
    }
    case 2: {
      // Level ground that the seismic state tilts beyond φ: φ ≤ θ.
      const double kh[] = {0.2, 0.3, 0.5};
      d.Jyoken.KH = kh[round % 3];
      const double theta = std::atan(d.Jyoken.KH) * kDegrees;
      d.Zairyo.Fai = draw.Between(0, std::floor(theta), 0);
      d.Zairyo.C = round % 2 == 0 ? 0 : draw.Between(1, 10, 0);
      feature("level, phi <= theta");
      break;
    }
    case 3: {
      // Pure clay under each embankment shape.
      d.Zairyo.Fai = 0;
      d.Zairyo.C = draw.Between(20, 60, 0);
      d.Jyoken.KH = round % 2 == 0 ? 0 : 0.2;
      d.Morido.Morido = round % 3 + 1;
      feature("pure clay");
      break;
    }
    case 4: {
      // Cohesive backfill by ten slices, every other time with a cut slope (behind the heel, or
      // at it).
      d.SpMethod.Bunpu = 3;
      d.Zairyo.C = draw.Between(5, 30, 0);
      d.Zairyo.Fai = draw.Between(10, 30, 0);
      d.Jyoken.KH = round % 3 == 0 ? 0 : 0.2;
      d.Morido.Morido = round % 3 + 1;
      if (round % 2 == 1) {
        d.SpMethod.KiridoSW = 1;
        d.SpMethod.X = round % 4 == 1 ? draw.Between(0.5, 2.5, 1) : 0;
        d.SpMethod.THT = draw.Between(50, 75, 0);
        d.SpMethod.Fai = draw.Between(25, 40, 0);
        feature(d.SpMethod.X > 0 ? "cut slope behind the heel" : "cut face at the heel");
      }
      feature("cohesive ten slices");
      break;
    }
    default: {
      // A crack deeper than the wall: 2c/γ·tan(45° + φ/2) of 4 … 9 m on a wall 2 … 4 m high.
      d.Zairyo.C = draw.Between(40, 60, 0);
      d.Zairyo.Fai = draw.Between(20, 30, 0);
      d.Keijyo.H2 = draw.Between(2.0, 4.0 - d.Keijyo.H1, 1);
      d.Jyoken.KH = round % 2 == 0 ? 0 : 0.2;
      d.Morido.Morido = round % 3 + 1;
      feature("crack deeper than the wall");
      break;
    }
  }
  // The embankment shapes that the feature left to the round.
  if (d.Morido.Morido == 2 && !(d.Morido.N > 0)) d.Morido.N = draw.Between(1.5, 3.0, 1);
  if (d.Morido.Morido == 2 && i % 6 >= 3) d.Morido.N = draw.Between(1.5, 3.0, 1);
  if (d.Morido.Morido == 3) {
    d.Morido.X1 = draw.Between(0.0, 1.0, 1);
    d.Morido.X2 = draw.Between(1.0, 4.0, 1);
    d.Morido.Ho = draw.Between(0.5, 2.0, 1);
    d.Morido.Q1 = draw.Between(0, 10, 0);
    d.Morido.Q3 = draw.Between(0, 10, 0);
  }
  // The wall dimensions follow the height where the feature changed it.
  d.Keijyo.B4 = std::min(d.Keijyo.B4, RoundHalfUp(d.Keijyo.H2 * 0.3, 2));
  feature(d.SpMethod.Bunpu == 3 ? "ten slices" : "trial wedge");
  feature("kH " + std::to_string(d.Jyoken.KH).substr(0, 4));
  feature("phi " + std::to_string(d.Zairyo.Fai).substr(0, 4));
  feature("c " + std::to_string(d.Zairyo.C).substr(0, 4));
  g.Name = name + " (from " + g.Name + ")";
  d.Jyoken.Title = "土圧 " + std::to_string(i);
  return g;
}

// Design i of the second sequence (i = 0, 1, …): the wall, water, loads and key of generated design
// i behind a cut face that meets the base level X from the back face's foot, under the back face
// (X < B4), which leans over it. A plane from the heel flatter than the one to the face's point
// above the wall top would meet the face under the wall: that bound lies below φ − θ where the face
// stands near the wall top's vertical, above it farther in front. A smooth face drives the two
// wedges hardest on the flattest planes. The trial wedge (triangular, trapezoidal) or ten slices in
// turn, kH 0 or 0.2, on every embankment shape.
inline GeneratedDesign CutFaceUnderTheBackFaceDesignAt(int i) {
  GeneratedDesign g = GeneratedDesignAt(i);
  InputDesign& d = g.Design;
  generated_designs_detail::Draw draw(static_cast<std::uint64_t>(i) + 200001);
  d.SpMethod.Method = 1;
  d.SpMethod.Bunpu = i % 3 + 1;
  d.SpMethod.Pe = 0;
  d.Zairyo.C = 0;
  d.Zairyo.Fai = draw.Between(25, 38, 0);
  d.Jyoken.KH = (i / 3) % 2 == 0 ? 0 : 0.2;
  if (d.Morido.Morido == 2) d.Morido.N = draw.Between(2.0, 3.0, 1);
  d.SpMethod.KiridoSW = 1;
  d.SpMethod.X = draw.Between(d.Keijyo.B4 * 0.4, d.Keijyo.B4 * 0.98, 2);
  d.SpMethod.THT = draw.Between(45, 80, 1);
  d.SpMethod.Fai = draw.Between(10, 35, 0);
  g.Name = "cut face under the back face " + std::to_string(i) + ": " +
           (d.SpMethod.Bunpu == 3 ? "ten slices" : "trial wedge") + " kH " +
           std::to_string(d.Jyoken.KH).substr(0, 4) + " phi " +
           std::to_string(d.Zairyo.Fai).substr(0, 4) + ", face at X " +
           std::to_string(d.SpMethod.X).substr(0, 5) + " of B4 " +
           std::to_string(d.Keijyo.B4).substr(0, 5) + " (from " + g.Name + ")";
  d.Jyoken.Title = "切土 " + std::to_string(i);
  return g;
}

// Design i of the third sequence (i = 0, 1, …): the wall, water, loads and key of generated design
// i behind a cut face that meets the base level behind the heel, where the two wedges are searched
// below φ − θ too. In turn: a smooth face (φ' 0 … 15°) standing up to 10° steeper than φ, 0.5 …
// 2.5 m behind, which drives the two wedges hardest on flat planes; and a face 0.1 … 0.5 m behind
// the top of a back face that leans little or not at all, whose lower wedge is a narrow sliver
// that the full wall friction would lift off its base. The trial wedge (triangular, trapezoidal)
// or ten slices in turn, kH 0 or 0.2, no cohesion, every embankment shape (a slope no steeper than
// 1:2.5).
inline GeneratedDesign CutFaceBehindTheHeelDesignAt(int i) {
  using basToolsStd::RoundHalfUp;
  GeneratedDesign g = GeneratedDesignAt(i);
  InputDesign& d = g.Design;
  generated_designs_detail::Draw draw(static_cast<std::uint64_t>(i) + 300001);
  d.SpMethod.Method = 1;
  d.SpMethod.Bunpu = i % 3 + 1;
  d.SpMethod.Pe = 0;
  d.Zairyo.C = 0;
  d.Jyoken.KH = (i / 3) % 2 == 0 ? 0 : 0.2;
  if (d.Morido.Morido == 2) d.Morido.N = draw.Between(2.5, 3.5, 1);
  d.SpMethod.KiridoSW = 1;
  const bool smooth = (i / 6) % 2 == 0;
  if (smooth) {
    d.Zairyo.Fai = draw.Between(30, 42, 0);
    d.SpMethod.THT = std::max(45.0, d.Zairyo.Fai + draw.Between(0, 10, 1));
    d.SpMethod.Fai = draw.Between(0, 15, 0);
    d.SpMethod.X = draw.Between(0.5, 2.5, 1);
  } else {
    d.Zairyo.Fai = draw.Between(25, 38, 0);
    d.Keijyo.B4 = RoundHalfUp(d.Keijyo.H2 * draw.Between(0, 0.05), 2);
    d.SpMethod.THT = draw.Between(55, 80, 0);
    d.SpMethod.Fai = draw.Between(0, 20, 0);
    d.SpMethod.X = RoundHalfUp(d.Keijyo.B4 + draw.Between(0.1, 0.5, 2), 2);
  }
  g.Name = "cut face behind the heel " + std::to_string(i) + ": " +
           (smooth ? "smooth face near phi" : "narrow lower wedge") + ", " +
           (d.SpMethod.Bunpu == 3 ? "ten slices" : "trial wedge") + " kH " +
           std::to_string(d.Jyoken.KH).substr(0, 4) + " phi " +
           std::to_string(d.Zairyo.Fai).substr(0, 4) + ", face at X " +
           std::to_string(d.SpMethod.X).substr(0, 5) + ", " +
           std::to_string(d.SpMethod.THT).substr(0, 5) + " deg, phi' " +
           std::to_string(d.SpMethod.Fai).substr(0, 4) + " (from " + g.Name + ")";
  d.Jyoken.Title = "切土背後 " + std::to_string(i);
  return g;
}

// Generated design 2 on a cohesive backfill (c 5) behind a steep cut face (X 2.0, 80°, φ' 30°):
// its governing trial meets the cut face where the soil above it holds itself up by its cohesion
// (a negative thrust): the upper wedge pushes nothing.
inline GeneratedDesign UpperWedgeStandingOnACutFace() {
  GeneratedDesign g = GeneratedDesignAt(2);
  InputDesign& d = g.Design;
  d.Zairyo.C = 5;
  d.SpMethod.KiridoSW = 1;
  d.SpMethod.X = 2.0;
  d.SpMethod.THT = 80;
  d.SpMethod.Fai = 30;
  g.Name += ", c 5 behind a cut face at 2.0 m, 80°, φ' 30°: the upper wedge stands by itself";
  return g;
}

// Inputs of the two grid dialogs for the realistic wall (fixtures/realistic_wall.h): ten other
// loads and a user distribution of ten layers, each at the dialogs' row limit and using the whole
// width of their columns (a name of 12 full-width characters, negative forces, every state).
#pragma once

#include <string>

#include "core/input_model.h"

inline CInpSonota TenOtherLoads() {
  const struct {
    const char* name;
    double Pv, Ph, X, y;
    long Tekiyou;
  } loads[] = {
      {"防護柵", 1.5, 2.5, 1.9, 4.6, 0},
      {"防護柵基礎と遮音壁の荷重", 12.25, 4.5, 1.75, 4.9, 2},
      {"照明柱", 2, 0, 2.05, 4.6, 0},
      {"照明柱の風荷重", 0, 1.2, 2.05, 9.6, 1},
      {"車両衝突荷重", 0, 10, 2, 5.6, 1},
      {"歩道の群集荷重", 7.5, 0, 2.8, 4.6, 0},
      {"管路", 3.6, 0, 0.5, 0.6, 2},
      {"雪荷重", 4.2, 0, 2.2, 4.6, 0},
      {"揚圧力の補正", -5.25, 0, 1.05, 0, 2},
      {"看板(ｶﾝﾊﾞﾝ)", 0.8, -0.45, 2.1, 6.2, 2},
  };
  CInpSonota in;
  for (const auto& l : loads) {
    in.Gairyoku.Add(
        {.Name = l.name, .Pv = l.Pv, .Ph = l.Ph, .X = l.X, .y = l.y, .Tekiyou = l.Tekiyou});
  }
  return in;
}

// Ten layers of 0.46 m down the 4.6 m acting surface of the realistic wall, the pressure growing
// linearly by `perMetre` kN/m2 a metre from 0 at the top.
inline CInpSp TenLayerDistribution(double perMetre, double delta) {
  CInpSp in;
  in.Xp = 1.89;
  in.H = 4.6;
  in.Jei = -19.29;
  in.Delta = delta;
  for (int i = 0; i < 10; ++i) {
    in.Pa.Add({.H = 0.46, .Delta = 0, .PU = perMetre * 0.46 * i, .PL = perMetre * 0.46 * (i + 1)});
  }
  return in;
}

// Shared by the pressure and load figure tests: a report run on a design and results of the
// test's own, the resultant of a distribution and the labels of a drawing; the figure rule and the
// page read back come with figure_rule.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input_model.h"
#include "core/pressure.h"
#include "design/calculation_results.h"
#include "figure_rule.h"
#include "structure_figure_support.h"

// 200 twips in mm (text style 2): a double-byte character's width and every text's height.
inline constexpr double kZ = kSize200Mm;
// Width of a text of n single-byte characters in text style 2.
inline double NarrowWidth(int n) { return n * kZ / 2; }

class LoadFigureTest : public FigureFileTest {
 protected:
  void SetUp() override {
    run.SetDesign(&design);
    run.SetResults(&results);
  }

  InputDesign design;
  CalculationResults results;
};

// A piece of a distribution: upper coordinate, length, intensities at the upper and lower end.
struct Piece {
  double EU, H, PU, PL;
};

// The resultant of the pieces between WU and WL, calculated.
inline std::shared_ptr<clsPressure> PressureOf(std::initializer_list<Piece> pieces, double WU,
                                               double WL) {
  auto pr = std::make_shared<clsPressure>();
  for (const Piece& p : pieces) pr->Qdi.Add(clsPressureLoad::Make(p.EU, p.H, p.PU, p.PL));
  pr->WU = WU;
  pr->WL = WL;
  pr->Calc();
  EXPECT_EQ(pr->Error, 0);
  return pr;
}

// The circled labels of a drawing (texts "①" … "⑳" and the empty ones past them), in order,
// with their reference points.
inline std::vector<basResOutPrnZ::FigText> CircledLabelsOf(const basResOutPrnZ::FigureBuffer& fig) {
  static const std::string kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                         "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
  std::vector<basResOutPrnZ::FigText> labels;
  for (const basResOutPrnZ::FigText& t : fig.Texts()) {
    bool circled = t.Text.empty() && t.Anchor == basResOutPrnZ::kTextHorizontal;
    for (const std::string& c : kCircled) circled = circled || t.Text == c;
    if (circled) labels.push_back(t);
  }
  return labels;
}

// clsGetPolygonG: signed shoelace area and centroid, checked against shapes worked by hand.
#include "core/polygon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/run_time_error.h"

namespace {
clsGetPolygonG Calculated(const std::vector<std::pair<double, double>>& vertices) {
  clsGetPolygonG g;
  for (const auto& [x, y] : vertices) g.Polygon.Add({x, y});
  g.Calc();
  return g;
}
}  // namespace

TEST(clsGetPolygonG, SignedAreaAndCentroidOfHandWorkedShapes) {
  const struct {
    std::vector<std::pair<double, double>> vertices;
    double A, Xg, Yg;
    const char* catches;
  } cases[] = {
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 0.5, 0.5, "clockwise unit square: area +1"},
      {{{1, 0}, {1, 1}, {0, 1}, {0, 0}},
       -1,
       0.5,
       0.5,
       "counter-clockwise: the sign flips (an absolute value would hide it), centroid the same"},
      {{{0, 0}, {0, 2}, {3, 0}}, 3, 1, 2.0 / 3, "triangle: centroid at the mean of the vertices"},
      {{{0, 0}, {0, 2}, {3, 0}, {0, 0}},
       3,
       1,
       2.0 / 3,
       "first vertex repeated at the end: the repeated edge adds nothing"},
      {{{0, 0}, {0, 0.04}, {0.03, 0}},
       0.0006,
       0,
       0,
       "area 0.0006 below 0.001: centroid left at 0 rather than divided by nearly nothing"},
      {{{2, 3}}, 0, 0, 0, "one vertex: no area, no failure"},
      {{{2, 3}, {4, 5}}, 0, 0, 0, "two vertices: no area, no failure"},
  };
  for (const auto& c : cases) {
    const auto g = Calculated(c.vertices);
    EXPECT_EQ(g.Error, 0) << c.catches;
    EXPECT_NEAR(g.A, c.A, 1e-15) << c.catches;
    EXPECT_NEAR(g.Xg, c.Xg, 1e-15) << c.catches;
    EXPECT_NEAR(g.Yg, c.Yg, 1e-15) << c.catches;
  }
}

TEST(clsGetPolygonG, PolygonWithoutVerticesFailsAndKeepsThePreviousResults) {
  clsGetPolygonG g;
  g.Polygon.Add({0, 0});
  g.Polygon.Add({0, 2});
  g.Polygon.Add({3, 0});
  g.Calc();
  g.Polygon.Clear();
  g.Calc();
  EXPECT_EQ(g.Error, kErrObjectMissing);
  EXPECT_DOUBLE_EQ(g.A, 3);
  EXPECT_DOUBLE_EQ(g.Xg, 1);
  g.Polygon.Add({0, 0});
  g.Polygon.Add({0, 1});
  g.Polygon.Add({1, 1});
  g.Calc();
  EXPECT_EQ(g.Error, 0) << "a later good Calc clears the error";
  EXPECT_DOUBLE_EQ(g.A, 0.5);
}

TEST(clsGetPolygonG, OverflowFailsWithItsNumber) {
  const auto g = Calculated({{0, 0}, {0, 1e300}, {1e300, 0}});
  EXPECT_EQ(g.Error, kErrOverflow);
}

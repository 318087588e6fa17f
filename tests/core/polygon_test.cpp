// clsGetPolygonG: signed shoelace area and centroid, checked against shapes worked by hand.
#include "core/polygon.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "core/run_time_error.h"

namespace {
// Adds the vertices in the order given, which decides the sign of the area, and runs Calc once. A
// failure does not stop the helper: it comes back in the Error of the returned object, so callers
// look there before they trust A, Xg and Yg.
clsGetPolygonG Calculated(const std::vector<std::pair<double, double>>& vertices) {
  clsGetPolygonG g;
  for (const auto& [x, y] : vertices) g.Polygon.Add({x, y});
  g.Calc();
  return g;
}
}  // namespace

// The triangle by hand: only the edge (0, 2) → (3, 0) contributes, 3·2 − 0·0 = 6, and half of it
// is 3. For the small triangle 0.03·0.04/2 = 0.0006 is still reported as A; only the centroid is
// withheld.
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
    // The area alone is the same sum, to the last bit.
    std::vector<clsPolygon> vertices;
    for (const auto& [x, y] : c.vertices) vertices.push_back({x, y});
    // Exact equality on purpose: the free function and Calc have to agree on the area in every
    // bit, not just within the tolerance used above.
    EXPECT_EQ(PolygonSignedArea(vertices), g.A) << c.catches;
  }
  // The free function has no Error field to report through, so it throws; the number is the one
  // Calc stores in Error for the same empty polygon.
  try {
    PolygonSignedArea({});
    FAIL() << "a polygon without vertices has no area";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), kErrObjectMissing);
  }
}

TEST(clsGetPolygonG, PolygonWithoutVerticesFailsAndKeepsThePreviousResults) {
  clsGetPolygonG g;
  g.Polygon.Add({0, 0});
  g.Polygon.Add({0, 2});
  g.Polygon.Add({3, 0});
  g.Calc();
  g.Polygon.Clear();
  // This Calc fails but leaves A and Xg of the triangle in place. Old results therefore look like
  // new ones unless Error is read first.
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
  // The edge between the two far vertices multiplies 1e300 by 1e300, and 1e600 is beyond the
  // largest double, about 1.8e308.
  const auto g = Calculated({{0, 0}, {0, 1e300}, {1e300, 0}});
  EXPECT_EQ(g.Error, kErrOverflow);
}

namespace {
// Both directions come from one clockwise list; walking it backwards gives the same square
// counter-clockwise. Hantei depends on that direction, since a reversed square turns the sign of
// each edge's area.
CPntInPolygon Square(bool clockwise) {
  CPntInPolygon test;
  const std::vector<std::pair<double, double>> cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (clockwise) {
    for (const auto& [x, y] : cw) test.Polygon.Add({x, y});
  } else {
    for (auto it = cw.rbegin(); it != cw.rend(); ++it) test.Polygon.Add({it->first, it->second});
  }
  return test;
}
}  // namespace

// Each edge seen from the point spans a triangle of signed area (xi·yp − xp·yi)/2; inside the
// clockwise unit square every one of the four is positive (at the centre each is 1·0.5/2 = 0.25).
TEST(CPntInPolygon, APointIsInsideOnlyWhenEveryEdgeSpansAtLeastTheLimit) {
  // The limit is an area, not a distance: a point at distance d from an edge of length 1 spans
  // d/2, so 0.001 keeps points at least 0.002 away from it. For (2, 0.5) the right edge spans
  // −1·1/2 = −0.5.
  const struct {
    bool clockwise;
    double x, y, limit;
    bool inside;
    const char* catches;
  } cases[] = {
      {true, 0.5, 0.5, 0.001, true, "the centre of the clockwise square"},
      {true, 0, 0.5, 0.001, false, "on an edge: that edge spans 0, below the limit"},
      {true, 0, 0, 0.001, false, "on a vertex: two edges span 0"},
      {true, 2, 0.5, 0.001, false, "outside: the far edge spans a negative area"},
      {false, 0.5, 0.5, 0.001, false, "counter-clockwise: every area is negative"},
      // 0.001 from the left edge: that edge spans 0.001·1/2 = 0.0005.
      {true, 0.001, 0.5, 0.001, false, "inside, but nearer an edge than the limit allows"},
      {true, 0.001, 0.5, 0.0001, true, "the same point with a smaller limit"},
      {true, 0.001, 0.5, 0.0005, true, "an edge that spans exactly the limit passes"},
  };
  for (const auto& c : cases) {
    CPntInPolygon test = Square(c.clockwise);
    test.Limit = c.limit;
    EXPECT_EQ(test.Hantei(c.x, c.y), c.inside) << c.catches;
    // Lying outside is a result, not a failure: Hantei returns false and Error stays 0.
    EXPECT_EQ(test.Error, 0) << c.catches;
  }
  EXPECT_DOUBLE_EQ(CPntInPolygon{}.Limit, 0.001) << "the limit a new test starts with";
}

TEST(CPntInPolygon, FewerThanThreeVerticesOrANumberBeyondADoubleFailWithAnError) {
  CPntInPolygon test;
  EXPECT_FALSE(test.Hantei(0, 0));
  // The false alone would read as "outside"; Error is what tells a test that could not be made
  // from a point that is not inside.
  EXPECT_EQ(test.Error, -1) << "no vertex";
  test.Polygon.Add({0, 0});
  test.Polygon.Add({0, 1});
  EXPECT_FALSE(test.Hantei(0.5, 0.5));
  EXPECT_EQ(test.Error, -1) << "two vertices make no polygon";

  // Below the square's bottom edge the closing edge (its last vertex back to the first) already
  // fails; the walk goes on to the edge between the two far vertices, whose area overflows.
  CPntInPolygon huge;
  for (const auto& [x, y] :
       std::vector<std::pair<double, double>>{{0, 0}, {0, 1}, {1e160, 1e160}, {1e160, 0}}) {
    huge.Polygon.Add({x, y});
  }
  // Stopping at the first edge that fails would return the same false with Error 0. The overflow,
  // 1e160·1e160 = 1e320, is reported only because the remaining edges are worked out too.
  EXPECT_FALSE(huge.Hantei(0.5, -1));
  EXPECT_EQ(huge.Error, kErrOverflow);
  // Comparisons with NaN are false, so a bare "area below the limit" check would reject no edge
  // and take this point as inside.
  CPntInPolygon nan = Square(true);
  EXPECT_FALSE(nan.Hantei(0.5, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(nan.Error, kErrInvalidCall) << "a point that is no number is no point inside";

  CPntInPolygon again = Square(true);
  // Sets an error by hand, as an earlier failed test would leave one, so that the 0 below can only
  // come from Hantei resetting it.
  again.Error = 7;
  EXPECT_TRUE(again.Hantei(0.5, 0.5));
  EXPECT_EQ(again.Error, 0) << "a test that succeeds clears the error of the one before";
}

// The checked helpers turn the silent floating-point failures into numbered run-time errors.
#include "core/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/collection.h"
#include "tests/error_of.h"

TEST(Checked, FailsWhereFloatingPointWouldGoOnSilently) {
  // Each row pairs a call with the error number it must raise. The overflow row divides to about
  // 1e616, far above the largest double of about 1.8e308, though both operands are ordinary finite
  // values.
  const struct {
    std::function<void()> f;
    int want;
    const char* what;
  } cases[] = {
      {[] { checked::Div(1, 0); }, kErrDivisionByZero, "1/0 would be inf"},
      {[] { checked::Div(0, 0); }, kErrDivisionByZero, "0/0 would be NaN"},
      {[] { checked::Div(1e308, 1e-308); }, kErrOverflow, "a quotient beyond double"},
      {[] { checked::Sqrt(-1e-12); }, kErrInvalidCall, "sqrt of a negative"},
      {[] { checked::Asin(1.0000001); }, kErrInvalidCall, "asin outside its domain"},
      {[] { checked::Acos(-2); }, kErrInvalidCall, "acos outside its domain"},
      {[] { checked::Finite(NAN); }, kErrInvalidCall, "NaN flowing on"},
      {[] { checked::Finite(-INFINITY); }, kErrOverflow, "inf flowing on"},
      {[] { checked::Pow(-8, 1.0 / 3); }, kErrInvalidCall, "fractional power of a negative"},
      {[] { checked::Atan2(0, 0); }, kErrDivisionByZero, "direction of a null vector"},
  };
  // EXPECT goes on after a mismatch, so one run reports every failing row, each named by its text.
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.f), c.want) << c.what;
}

// Zero for the root and 1 for the arcsine lie on the edge of the domain and must still pass. The
// power of -2 shows that a negative base is refused only with a fractional exponent.
TEST(Checked, PassesOrdinaryValuesUnchanged) {
  EXPECT_EQ(checked::Div(1, 4), 0.25);
  EXPECT_EQ(checked::Sqrt(0), 0);
  EXPECT_EQ(checked::Asin(1), std::asin(1.0));
  EXPECT_EQ(checked::Pow(-2, 3), -8);
}

// One item makes 1 the sole valid position, with 0 and 2 as its neighbours on either side.
TEST(Checked, AMissingCollectionItemIsError91) {
  Collection<int> col;
  col.Add(7);
  EXPECT_EQ(*checked::Item(col, 1), 7);
  EXPECT_EQ(ErrorOf([&] { checked::Item(col, 2); }), kErrObjectMissing);
  EXPECT_EQ(ErrorOf([&] { checked::Item(col, 0); }), kErrObjectMissing);
  EXPECT_EQ(&checked::At(col, 1), checked::Item(col, 1).get());
  EXPECT_EQ(ErrorOf([&] { checked::At(col, 2); }), kErrObjectMissing);
  EXPECT_EQ(ErrorOf([&] { checked::At(col, 0); }), kErrObjectMissing);
}

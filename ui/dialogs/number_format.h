// Display patterns of the numeric boxes ("#0.00", "##0.0", "###0"): as many decimals as there are
// zeros after the point, at least one digit before it. A number is shown rounded half away from
// zero on its decimal value, the program's one rounding rule, so 0.345 shows as "0.35" in "#0.00".
#pragma once

#include <string>
#include <string_view>

namespace number_format {

// Decimals of a pattern: the zeros after its point, 0 when it has none.
int Decimals(std::string_view pattern);

// x in the pattern's form with a point as separator ("0.00", "999.9", "9999"), every whole digit
// written out however large x is; "" for a value that is not finite.
std::string Format(double x, std::string_view pattern);

// A value the program set (not typed) as shown: in the pattern's form when that shows it whole,
// else with every digit it has, at the 15 significant digits the input data file keeps and without
// an exponent ("0.345" in "#0.00"; a value computed as 0.49500000000000005 shows as "0.495"), so
// that what the engineer sees is what is stored and calculated. A value of 10^15 or more, or below
// 10^-6 (not 0), which no box could show written out, is shown in exponent form, in the fewest
// digits that read back as it ("1E+308", "-1E+15", "1E-07", "1E-320"). "" for a value that is not
// finite.
std::string Whole(double x, std::string_view pattern);

// The range message of a value in the pattern's form: "入力範囲：" minimum " ～ " maximum.
std::string RangeMessage(double minimum, double maximum, std::string_view pattern);

// What the user may type into a value of the pattern (a regular expression): an optional minus
// sign, so that a negative value reaches the range check instead of vanishing, digits, and at most
// the pattern's decimals.
std::string TypingPattern(std::string_view pattern);

}  // namespace number_format

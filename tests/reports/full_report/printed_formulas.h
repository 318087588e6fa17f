// Reads a print file the way an engineer checks a calculation sheet with a calculator: every
// printed substitution "symbol = expression with numbers = result [unit]" is evaluated and
// compared with the result printed beside it.
//
// Formulas may stand on one line or as fractions over three or more lines (numerator lines, the
// line with the fraction bars "───", denominator lines); a line that begins with "=" continues
// the formula above it. Operators as the template prints them: ＋ + － × ･ ・ ÷ ／ / ^ ( ), the
// functions sin cos tan tan^-1 arctan √ of degrees, ± (evaluated both ways and compared with the
// two results printed on the following lines, e.g. "σc = …" and "σt = …"). A negative number is
// an ASCII "-" before its digits; a negative operand after an operator must stand in parentheses,
// "(-1.23)", as the frame prints it. A line whose printed numbers are no expression of these, or
// whose expression has no result, is listed as unread rather than passed over.
//
// Each printed number with d decimals stands for any value within half a unit of its last digit;
// integers without a point are exact (constants such as 2, 1/3, 10^6, and millimetre widths).
// A formula is judged two ways:
//   Computes   the printed operands taken as they stand give the printed result (within half a
//              unit of its last digit): the sheet checks out on a calculator.
//   Explained  some values the printed operands may stand for give a value within half a unit of
//              the printed result, so that a miss of Computes is the operands' rounding; a
//              formula not explained prints a result its operands cannot give.
#pragma once

#include <string>
#include <vector>

#include "print/print_file_reader.h"

namespace printed_formulas {

struct FormulaCheck {
  std::string Text;  // the formula as read, fractions written out as ((numerator)/(denominator))
  int Page = 0;      // 1-based
  double Printed = 0;
  int PrintedDecimals = 0;
  double Computed = 0;  // the printed operands taken as they stand
  double Lowest = 0;    // the range the printed operands' rounding allows
  double Highest = 0;
  bool Computes = false;
  bool Explained = false;
};

// A number printed as a symbol's value: "X1 = … = 1.479 m", "σc = 0.24 N/mm2", "Ho = 39.90 kN";
// the value after the last "=" of the symbol's chain.
struct PrintedValue {
  std::string Symbol;
  double Value = 0;
  int Decimals = 0;
  int Page = 0;
  std::string Text;  // the line
};

// A line with a relation and a verdict, "value [unit] ≦ [symbol =] limit [unit] OK". The value
// may be written "－σt" or "|τ|" before the relation; a table row labelled σt compares −σt, as the
// summary states.
struct VerdictCheck {
  std::string Text;
  int Page = 0;
  bool Holds = false;  // the printed relation holds between the printed numbers, and the verdict
                       // (OK or OUT) follows from it
  std::vector<PrintedValue> Numbers;  // every number of a table row (a line without "="), in
                                      // order, without a symbol
};

struct Unparsed {
  std::string Text;
  int Page = 0;
  std::string Why;
};

struct Audit {
  std::vector<FormulaCheck> Formulas;
  std::vector<VerdictCheck> Verdicts;
  std::vector<PrintedValue> Values;  // in the order printed
  std::vector<Unparsed> Unread;
};

Audit AuditPrintFile(const basResOutPrn::PrintFileContent& content);

// One expression of printed numbers, evaluated both ways (for the parser's own tests). False with
// `why` when it is not an expression of numbers.
bool EvaluateExpression(const std::string& text, double& computed, double& lowest, double& highest,
                        std::string& why);

}  // namespace printed_formulas

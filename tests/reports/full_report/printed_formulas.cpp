#include "tests/reports/full_report/printed_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "core/number_text.h"

namespace printed_formulas {

namespace {

using basResOutPrn::PrintFileContent;
using basResOutPrn::PrintFileLine;
using basResOutPrn::PrintLineKind;

constexpr double kPi = 3.141592654;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// Lines as cells: each character with the report column it starts at.

struct Cell {
  std::string Ch;
  int Col = 0;
  int Width = 1;
};

struct CellLine {
  std::vector<Cell> Cells;
  std::string Text;
  bool Figure = false;
};

const std::string kBar = "─";

CellLine ToCells(const PrintFileLine& line) {
  CellLine out;
  out.Text = line.Text;
  out.Figure = line.Kind == PrintLineKind::Figure;
  int col = 0;
  std::size_t k = 0;
  for (std::size_t i = 0; i < line.Text.size(); ++k) {
    const std::size_t n = basResOutPrn::Utf8CharBytes(line.Text, i);
    const int width = k < line.CharColumns.size() ? line.CharColumns[k] : 1;
    out.Cells.push_back({line.Text.substr(i, n), col, width});
    col += width;
    i += n;
  }
  return out;
}

bool IsSpace(const Cell& c) { return c.Ch == " " || c.Ch == "　"; }

bool IsBlank(const CellLine& line) {
  if (line.Figure) return true;
  return std::all_of(line.Cells.begin(), line.Cells.end(), IsSpace);
}

bool HasBar(const CellLine& line) {
  return std::any_of(line.Cells.begin(), line.Cells.end(),
                     [](const Cell& c) { return c.Ch == kBar; });
}

// A table rule: nothing but bars.
bool IsRule(const CellLine& line) {
  bool bar = false;
  for (const Cell& c : line.Cells) {
    if (c.Ch == kBar) {
      bar = true;
    } else if (!IsSpace(c)) {
      return false;
    }
  }
  return bar;
}

bool IsBarLine(const CellLine& line) { return HasBar(line) && !IsRule(line) && !IsBlank(line); }

int FirstCol(const CellLine& line) {
  for (const Cell& c : line.Cells) {
    if (!IsSpace(c)) return c.Col;
  }
  return 0;
}

bool StartsWithEquals(const CellLine& line) {
  for (const Cell& c : line.Cells) {
    if (IsSpace(c)) continue;
    return c.Ch == "=" || c.Ch == "＝";
  }
  return false;
}

struct Span {
  int Begin = 0;  // first column
  int End = 0;    // one past the last column
};

std::vector<Span> BarSpans(const CellLine& line) {
  std::vector<Span> bars;
  for (const Cell& c : line.Cells) {
    if (c.Ch != kBar) continue;
    if (!bars.empty() && bars.back().End == c.Col) {
      bars.back().End = c.Col + c.Width;
    } else {
      bars.push_back({c.Col, c.Col + c.Width});
    }
  }
  return bars;
}

struct Word {
  std::string Text;
  Span At;
};

std::vector<Word> Words(const CellLine& line) {
  std::vector<Word> words;
  bool inWord = false;
  for (const Cell& c : line.Cells) {
    if (IsSpace(c)) {
      inWord = false;
      continue;
    }
    if (!inWord) words.push_back({"", {c.Col, c.Col}});
    words.back().Text += c.Ch;
    words.back().At.End = c.Col + c.Width;
    inWord = true;
  }
  return words;
}

int Distance(const Span& a, const Span& b) {
  if (a.End <= b.Begin) return b.Begin - a.End;
  if (b.End <= a.Begin) return a.Begin - b.End;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Logical lines: a fraction's lines written out on one line, continuation lines joined.

struct LogicalLine {
  std::string Text;
  int Page = 0;
};

// A fraction's numerator (above) or denominator (below) lines may reach a little left of the bar
// and any way right of it; a line further left belongs to the text around the formula.
constexpr int kFractionLeftSlack = 2;
constexpr int kMaxFractionLines = 3;

std::vector<LogicalLine> LogicalLines(const PrintFileContent& content) {
  std::vector<LogicalLine> out;
  for (std::size_t p = 0; p < content.Pages.size(); ++p) {
    std::vector<CellLine> lines;
    for (const PrintFileLine& line : content.Pages[p].Lines) lines.push_back(ToCells(line));
    const int page = static_cast<int>(p) + 1;
    const int count = static_cast<int>(lines.size());
    std::vector<bool> consumed(lines.size(), false);
    std::vector<std::string> barText(lines.size());

    // Every fraction first, so that its numerator lines are not read as lines of their own.
    for (int i = 0; i < count; ++i) {
      if (!IsBarLine(lines[i]) || consumed[i]) continue;
      const std::vector<Span> bars = BarSpans(lines[i]);
      const int left = bars.front().Begin - kFractionLeftSlack;
      const auto belongs = [&](int j, bool below) {
        if (j < 0 || j >= count || consumed[j] || IsBlank(lines[j]) || IsRule(lines[j]) ||
            IsBarLine(lines[j])) {
          return false;
        }
        if (below && StartsWithEquals(lines[j])) return false;
        return FirstCol(lines[j]) >= left;
      };
      std::vector<int> above;
      for (int j = i - 1; j >= 0 && static_cast<int>(above.size()) < kMaxFractionLines; --j) {
        if (!belongs(j, false)) break;
        above.insert(above.begin(), j);
      }
      std::vector<int> below;
      for (int j = i + 1; j < count && static_cast<int>(below.size()) < kMaxFractionLines; ++j) {
        if (!belongs(j, true)) break;
        below.push_back(j);
      }
      std::vector<std::string> numerators(bars.size()), denominators(bars.size());
      const auto assign = [&](const std::vector<int>& rows, std::vector<std::string>& parts) {
        for (int j : rows) {
          for (const Word& w : Words(lines[j])) {
            std::size_t best = 0;
            for (std::size_t b = 1; b < bars.size(); ++b) {
              if (Distance(w.At, bars[b]) < Distance(w.At, bars[best])) best = b;
            }
            parts[best] += " " + w.Text;
          }
          consumed[j] = true;
        }
      };
      assign(above, numerators);
      assign(below, denominators);
      std::string text;
      std::size_t b = 0;
      for (std::size_t c = 0; c < lines[i].Cells.size(); ++c) {
        const Cell& cell = lines[i].Cells[c];
        if (cell.Ch != kBar) {
          text += cell.Ch;
          continue;
        }
        if (c > 0 && lines[i].Cells[c - 1].Ch == kBar) continue;
        text += " ((" + numerators[b] + " )/(" + denominators[b] + " )) ";
        ++b;
      }
      barText[i] = text;
    }

    for (int i = 0; i < count; ++i) {
      if (consumed[i] || IsBlank(lines[i]) || IsRule(lines[i])) continue;
      const std::string text = barText[i].empty() ? lines[i].Text : barText[i];
      if (StartsWithEquals(lines[i]) && !out.empty() && out.back().Page == page) {
        out.back().Text += " " + text;
      } else {
        out.push_back({text, page});
      }
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Tokens.

enum class Kind { Number, Op, Open, Close, Func, Equals, Relation, PlusMinus, Word };

struct Token {
  Kind K = Kind::Word;
  std::string Text;  // operator: "+", "-", "*", "/", "^"; function: "sin", …; relation: "<=", …
  double Value = 0;
  int Decimals = -1;  // a number: decimals printed; -1 for an integer without a point
};

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<Token> Tokenize(std::string_view s) {
  static const struct {
    std::string_view Text;
    Kind K;
    const char* Name;
  } kSymbols[] = {
      {"＋", Kind::Op, "+"},
      {"+", Kind::Op, "+"},
      {"－", Kind::Op, "-"},
      {"−", Kind::Op, "-"},
      {"×", Kind::Op, "*"},
      {"･", Kind::Op, "*"},
      {"・", Kind::Op, "*"},
      {"*", Kind::Op, "*"},
      {"÷", Kind::Op, "/"},
      {"／", Kind::Op, "/"},
      {"/", Kind::Op, "/"},
      {"^", Kind::Op, "^"},
      {"(", Kind::Open, "("},
      {")", Kind::Close, ")"},
      {"=", Kind::Equals, "="},
      {"＝", Kind::Equals, "="},
      {"≦", Kind::Relation, "<="},
      {"≤", Kind::Relation, "<="},
      {"≧", Kind::Relation, ">="},
      {"≥", Kind::Relation, ">="},
      {"＜", Kind::Relation, "<"},
      {"<", Kind::Relation, "<"},
      {"＞", Kind::Relation, ">"},
      {">", Kind::Relation, ">"},
      {"±", Kind::PlusMinus, "±"},
      {"√", Kind::Func, "sqrt"},
      // Punctuation stands as a word of its own, so that it never joins a symbol to its label.
      {"，", Kind::Word, "，"},
      {",", Kind::Word, ","},
      {"（", Kind::Word, "（"},
      {"）", Kind::Word, "）"},
      {"：", Kind::Word, "："},
  };
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || s.substr(i, 3) == "　") {
      i += c == ' ' ? 1 : 3;
      continue;
    }
    if (s.substr(i, 2) == "°") {
      i += 2;
      continue;
    }
    const bool sign = c == '-' && i + 1 < s.size() && IsAsciiDigit(s[i + 1]);
    if (IsAsciiDigit(c) || sign) {
      std::size_t j = i + 1;
      while (j < s.size() && IsAsciiDigit(s[j])) ++j;
      int decimals = -1;
      if (j + 1 < s.size() && s[j] == '.' && IsAsciiDigit(s[j + 1])) {
        const std::size_t point = j++;
        while (j < s.size() && IsAsciiDigit(s[j])) ++j;
        decimals = static_cast<int>(j - point - 1);
      }
      Token t{Kind::Number, std::string(s.substr(i, j - i))};
      number_text::Parse(t.Text, t.Value);
      t.Decimals = decimals;
      tokens.push_back(t);
      i = j;
      continue;
    }
    // A function written against its argument: "cos11.30993".
    if ((s.substr(i, 3) == "sin" || s.substr(i, 3) == "cos" || s.substr(i, 3) == "tan") &&
        i + 3 < s.size() && (IsAsciiDigit(s[i + 3]) || s[i + 3] == '(')) {
      tokens.push_back({Kind::Func, std::string(s.substr(i, 3))});
      i += 3;
      continue;
    }
    if (s.substr(i, 6) == "tan^-1") {
      tokens.push_back({Kind::Func, "atan"});
      i += 6;
      continue;
    }
    bool symbol = false;
    for (const auto& sym : kSymbols) {
      if (s.substr(i, sym.Text.size()) == sym.Text) {
        tokens.push_back({sym.K, sym.Name});
        i += sym.Text.size();
        symbol = true;
        break;
      }
    }
    if (symbol) continue;
    // A word: letters (any script) with the digits and primes that follow them ("X1", "B'").
    std::size_t j = i;
    while (j < s.size()) {
      const std::size_t n = basResOutPrn::Utf8CharBytes(s, j);
      const std::string_view ch = s.substr(j, n);
      bool stop = ch == " " || ch == "　" || ch == "°";
      for (const auto& sym : kSymbols) stop = stop || ch == sym.Text;
      if (j > i && stop) break;
      if (j == i && stop) {  // cannot happen: symbols were taken above
        ++j;
        break;
      }
      j += n;
    }
    std::string word(s.substr(i, j - i));
    if (word == "sin" || word == "cos" || word == "tan" || word == "arctan") {
      tokens.push_back({Kind::Func, word == "arctan" ? "atan" : word});
    } else {
      tokens.push_back({Kind::Word, word});
    }
    i = j;
  }
  return tokens;
}

bool InExpression(const Token& t) {
  return t.K == Kind::Number || t.K == Kind::Op || t.K == Kind::Open || t.K == Kind::Close ||
         t.K == Kind::Func || t.K == Kind::PlusMinus;
}

// Two tokens that cannot follow each other inside one expression: two operands side by side are
// two columns of a table.
bool Adjacent(const Token& a, const Token& b) {
  const bool aEnds = a.K == Kind::Number || a.K == Kind::Close;
  const bool bStarts = b.K == Kind::Number || b.K == Kind::Func;
  if (aEnds && bStarts) return false;
  if (a.K == Kind::Number && b.K == Kind::Open) return false;
  return true;
}

bool HasOperator(const std::vector<Token>& t, std::size_t a, std::size_t b) {
  for (std::size_t i = a; i < b; ++i) {
    if (t[i].K == Kind::Op || t[i].K == Kind::Func || t[i].K == Kind::PlusMinus) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Interval evaluation.

struct Value {
  double Mid = 0;  // the printed operands as they stand
  double Lo = 0;   // the range their rounding allows
  double Hi = 0;
};

Value Exact(double v) { return {v, v, v}; }

Value Hull(double mid, std::initializer_list<double> corners) {
  Value r{mid, kInfinity, -kInfinity};
  for (double c : corners) {
    if (std::isnan(c)) return {mid, -kInfinity, kInfinity};
    r.Lo = std::min(r.Lo, c);
    r.Hi = std::max(r.Hi, c);
  }
  return r;
}

Value Add(const Value& a, const Value& b) { return {a.Mid + b.Mid, a.Lo + b.Lo, a.Hi + b.Hi}; }
Value Neg(const Value& a) { return {-a.Mid, -a.Hi, -a.Lo}; }
Value Mul(const Value& a, const Value& b) {
  return Hull(a.Mid * b.Mid, {a.Lo * b.Lo, a.Lo * b.Hi, a.Hi * b.Lo, a.Hi * b.Hi});
}
Value Div(const Value& a, const Value& b) {
  if (b.Lo <= 0 && b.Hi >= 0) return {a.Mid / b.Mid, -kInfinity, kInfinity};
  return Hull(a.Mid / b.Mid, {a.Lo / b.Lo, a.Lo / b.Hi, a.Hi / b.Lo, a.Hi / b.Hi});
}
Value Pow(const Value& a, const Value& b) {
  Value r = Hull(std::pow(a.Mid, b.Mid), {std::pow(a.Lo, b.Lo), std::pow(a.Lo, b.Hi),
                                          std::pow(a.Hi, b.Lo), std::pow(a.Hi, b.Hi)});
  if (a.Lo < 0 && a.Hi > 0 && b.Lo == b.Hi && std::fmod(b.Lo, 2) == 0) r.Lo = 0;
  return r;
}

double Rad(double deg) { return deg * kPi / 180; }

Value Apply(const std::string& f, const Value& a) {
  if (f == "sqrt") {
    if (a.Lo < 0) return {std::sqrt(a.Mid), -kInfinity, kInfinity};
    return {std::sqrt(a.Mid), std::sqrt(a.Lo), std::sqrt(a.Hi)};
  }
  if (f == "atan") {
    const auto g = [](double x) { return std::atan(x) * 180 / kPi; };
    return {g(a.Mid), g(a.Lo), g(a.Hi)};
  }
  const auto g = [&](double deg) {
    if (f == "sin") return std::sin(Rad(deg));
    if (f == "cos") return std::cos(Rad(deg));
    return std::tan(Rad(deg));
  };
  Value r = Hull(g(a.Mid), {g(a.Lo), g(a.Hi)});
  // Extrema of sin and cos, and the poles of tan, at whole multiples of 90 degrees inside.
  for (double k = std::ceil(a.Lo / 90); k * 90 <= a.Hi && std::isfinite(a.Hi); ++k) {
    if (f == "tan") {
      if (std::fmod(std::fabs(k), 2) == 1) return {r.Mid, -kInfinity, kInfinity};
    } else {
      const double v = std::round(g(k * 90));
      r.Lo = std::min(r.Lo, v);
      r.Hi = std::max(r.Hi, v);
    }
    if (k > 1e6) break;
  }
  return r;
}

class Parser {
 public:
  Parser(const std::vector<Token>& t, std::size_t begin, std::size_t end, int plusMinus)
      : t_(t), at_(begin), end_(end), plusMinus_(plusMinus) {}

  bool Parse(Value& v, std::string& why) {
    if (!Expr(v) || at_ != end_) {
      why = why_.empty() ? "not an expression of numbers" : why_;
      return false;
    }
    return true;
  }

 private:
  bool Peek(Kind k, const char* text = nullptr) const {
    return at_ < end_ && t_[at_].K == k && (text == nullptr || t_[at_].Text == text);
  }
  bool Fail(const char* why) {
    if (why_.empty()) why_ = why;
    return false;
  }
  bool Expr(Value& v) {
    if (!Term(v)) return false;
    while (Peek(Kind::Op, "+") || Peek(Kind::Op, "-") || Peek(Kind::PlusMinus)) {
      const bool minus = Peek(Kind::Op, "-") || (Peek(Kind::PlusMinus) && plusMinus_ < 0);
      ++at_;
      Value r;
      if (!Term(r)) return false;
      v = Add(v, minus ? Neg(r) : r);
    }
    return true;
  }
  bool Term(Value& v) {
    if (!Unary(v)) return false;
    for (;;) {
      if (Peek(Kind::Op, "*") || Peek(Kind::Op, "/")) {
        const bool divide = t_[at_].Text == "/";
        ++at_;
        Value r;
        if (!Unary(r)) return false;
        v = divide ? Div(v, r) : Mul(v, r);
      } else if (Peek(Kind::Open) && at_ > 0 && t_[at_ - 1].K == Kind::Close) {
        Value r;  // "(a)(b)": a fraction written before a parenthesis multiplies it
        if (!Unary(r)) return false;
        v = Mul(v, r);
      } else {
        return true;
      }
    }
  }
  bool Unary(Value& v) {
    if (Peek(Kind::Op, "-") || Peek(Kind::Op, "+") || Peek(Kind::PlusMinus)) {
      const bool minus = Peek(Kind::Op, "-") || (Peek(Kind::PlusMinus) && plusMinus_ < 0);
      ++at_;
      if (!Unary(v)) return false;
      if (minus) v = Neg(v);
      return true;
    }
    return Power(v);
  }
  bool Power(Value& v) {
    if (!Primary(v)) return false;
    if (Peek(Kind::Op, "^")) {
      ++at_;
      Value e;
      if (!Unary(e)) return false;
      v = Pow(v, e);
    }
    return true;
  }
  bool Primary(Value& v) {
    if (at_ >= end_) return Fail("an operand is missing");
    const Token& t = t_[at_];
    if (t.K == Kind::Number) {
      ++at_;
      if (t.Decimals < 0) {
        v = Exact(t.Value);
      } else {
        const double half = 0.5 * std::pow(10.0, -t.Decimals);
        v = {t.Value, t.Value - half, t.Value + half};
      }
      return true;
    }
    if (t.K == Kind::Open) {
      ++at_;
      if (!Expr(v)) return false;
      if (!Peek(Kind::Close)) return Fail("a parenthesis is not closed");
      ++at_;
      return true;
    }
    if (t.K == Kind::Func) {
      ++at_;
      Value a;
      if (!Power(a)) return false;
      v = Apply(t.Text, a);
      return true;
    }
    return Fail("an operand is missing");
  }

  const std::vector<Token>& t_;
  std::size_t at_;
  std::size_t end_;
  int plusMinus_;
  std::string why_;
};

bool Evaluate(const std::vector<Token>& t, std::size_t a, std::size_t b, int plusMinus, Value& v,
              std::string& why) {
  return Parser(t, a, b, plusMinus).Parse(v, why);
}

bool HasPlusMinus(const std::vector<Token>& t, std::size_t a, std::size_t b) {
  for (std::size_t i = a; i < b; ++i) {
    if (t[i].K == Kind::PlusMinus) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Formulas on a logical line.

struct Range {
  std::size_t Begin = 0;
  std::size_t End = 0;
  bool Empty() const { return Begin >= End; }
};

// Drops parentheses that close or open outside the range ("(n = 6.00)" read from the "=").
Range Balance(const std::vector<Token>& t, Range r) {
  for (bool changed = true; changed && !r.Empty();) {
    changed = false;
    int depth = 0;
    for (std::size_t i = r.Begin; i < r.End; ++i) {
      if (t[i].K == Kind::Open) ++depth;
      if (t[i].K == Kind::Close && --depth < 0) {
        // A parenthesis closing before the range: keep what follows it, or what precedes it.
        if (i + 1 - r.Begin > r.End - i) {
          r.End = i;
        } else {
          r.Begin = i + 1;
        }
        changed = true;
        break;
      }
    }
    if (changed || depth == 0) continue;
    // An opening parenthesis left open: keep what follows the first one left open.
    depth = 0;
    for (std::size_t i = r.End; i-- > r.Begin;) {
      if (t[i].K == Kind::Close) ++depth;
      if (t[i].K == Kind::Open && --depth < 0) {
        r.Begin = i + 1;
        changed = true;
        break;
      }
    }
  }
  return r;
}

// The expression that ends just before token `end`.
Range RunBefore(const std::vector<Token>& t, std::size_t end) {
  std::size_t begin = end;
  while (begin > 0 && InExpression(t[begin - 1]) &&
         (begin == end || Adjacent(t[begin - 1], t[begin]))) {
    --begin;
  }
  return Balance(t, {begin, end});
}

// The expression that starts at token `begin`.
Range RunFrom(const std::vector<Token>& t, std::size_t begin) {
  std::size_t end = begin;
  while (end < t.size() && InExpression(t[end]) && (end == begin || Adjacent(t[end - 1], t[end]))) {
    ++end;
  }
  return Balance(t, {begin, end});
}

std::string Join(const std::vector<Token>& t, Range r) {
  std::string s;
  for (std::size_t i = r.Begin; i < r.End; ++i) s += (s.empty() ? "" : " ") + t[i].Text;
  return s;
}

bool IsSingleNumber(const std::vector<Token>& t, Range r) {
  if (r.End - r.Begin == 1) return t[r.Begin].K == Kind::Number;
  // "(-1.23)"
  return r.End - r.Begin == 3 && t[r.Begin].K == Kind::Open && t[r.Begin + 1].K == Kind::Number &&
         t[r.End - 1].K == Kind::Close;
}

const Token& SingleNumber(const std::vector<Token>& t, Range r) {
  return r.End - r.Begin == 1 ? t[r.Begin] : t[r.Begin + 1];
}

FormulaCheck Judge(const std::string& text, int page, const Value& v, const Token& result) {
  FormulaCheck c;
  c.Text = text;
  c.Page = page;
  c.Printed = result.Value;
  c.PrintedDecimals = std::max(0, result.Decimals);
  c.Computed = v.Mid;
  c.Lowest = v.Lo;
  c.Highest = v.Hi;
  const double half = 0.5 * std::pow(10.0, -c.PrintedDecimals);
  // A value exactly half way may print either way once it has been through binary fractions.
  const double slack = 1e-9 * std::max(1.0, std::fabs(c.Printed));
  c.Computes = std::isfinite(v.Mid) && std::fabs(v.Mid - c.Printed) <= half + slack;
  c.Explained = v.Lo - half - slack <= c.Printed && c.Printed <= v.Hi + half + slack;
  return c;
}

// The symbol a line begins with and the number it is given: "σc = 0.24 N/mm2 …".
std::optional<Token> GivenNumber(const std::vector<Token>& t) {
  if (t.size() >= 3 && t[0].K == Kind::Word && t[1].K == Kind::Equals) {
    const Range r = RunFrom(t, 2);
    if (IsSingleNumber(t, r)) return SingleNumber(t, r);
  }
  return std::nullopt;
}

// A layer table prints "σv × K ＝ p" over three lines: the top of the layer ("上端 σv p") above,
// the factor ("… × K ＝") on the layer's line, the bottom ("下端 σv p") below.
bool LayerTableFormula(const std::vector<LogicalLine>& lines, std::size_t i, Audit& audit) {
  const std::vector<Token> t = Tokenize(lines[i].Text);
  if (t.size() < 3 || t.back().K != Kind::Equals) return false;
  const std::size_t n = t.size() - 1;
  const bool parenthesized = t[n - 1].K == Kind::Close;
  const std::size_t kBegin = parenthesized ? n - 3 : n - 1;
  if (kBegin < 1 || kBegin > n) return false;
  const Range k{kBegin, n};
  if (!IsSingleNumber(t, k) || t[kBegin - 1].K != Kind::Op || t[kBegin - 1].Text != "*") {
    return false;
  }
  if (i == 0 || i + 1 >= lines.size()) {
    audit.Unread.push_back({lines[i].Text, lines[i].Page, "a factor without its rows"});
    return true;
  }
  std::string why;
  Value kv;
  if (!Evaluate(t, k.Begin, k.End, 1, kv, why)) return false;
  for (const std::size_t row : {i - 1, i + 1}) {
    const std::vector<Token> r = Tokenize(lines[row].Text);
    if (r.size() != 3 || r[0].K != Kind::Word || r[1].K != Kind::Number || r[2].K != Kind::Number) {
      audit.Unread.push_back({lines[i].Text, lines[i].Page, "a factor without its rows"});
      return true;
    }
    Value sv;
    if (!Evaluate(r, 1, 2, 1, sv, why)) return false;
    audit.Formulas.push_back(
        Judge(r[0].Text + " " + r[1].Text + " × " + Join(t, k) + " = " + r[2].Text, lines[i].Page,
              Mul(sv, kv), r[2]));
  }
  return true;
}

// Whether the substitution that ends at the "=" at `e` holds printed numbers (with a decimal
// point) that were read as no expression: what stands after the "=" before it, or after the value
// that "=" gave. Constants such as the 1 of "(1 ＋ sinφ)" are a symbolic formula's own.
bool UnreadNumbersBefore(const std::vector<Token>& t, std::size_t e) {
  std::size_t previous = e;
  while (previous > 0 && t[previous - 1].K != Kind::Equals) --previous;
  if (previous == 0) return false;
  std::size_t start = previous;
  const Range given = RunFrom(t, previous);
  if (IsSingleNumber(t, given)) start = given.End;
  const Range segment = Balance(t, {start, e});
  for (std::size_t i = segment.Begin; i < segment.End; ++i) {
    if (t[i].K == Kind::Number && t[i].Decimals >= 0) return true;
  }
  return false;
}

void FormulasOfLine(const std::vector<LogicalLine>& lines, std::size_t li, Audit& audit) {
  if (LayerTableFormula(lines, li, audit)) return;
  const LogicalLine& line = lines[li];
  const std::vector<Token> t = Tokenize(line.Text);
  std::vector<bool> done(t.size(), false);
  for (std::size_t e = 0; e < t.size(); ++e) {
    if (t[e].K != Kind::Equals || done[e]) continue;
    // The expressions of one formula, in order: the one before this "=" when it stands alone
    // (a table row) and is not the tail of a symbolic expression, then the ones after each "=".
    std::vector<Range> expressions;
    const Range before = RunBefore(t, e);
    if (!before.Empty() && HasOperator(t, before.Begin, before.End)) {
      // Before it a label ("①"), a table column or nothing: a formula of its own. After a "=" it
      // belongs to that formula; an operator after a symbol ("2･φ／3 =") ends a symbolic one.
      const Token* prev = before.Begin > 0 ? &t[before.Begin - 1] : nullptr;
      const bool chained = prev != nullptr && prev->K == Kind::Equals;
      const bool symbolicTail = prev != nullptr && t[before.Begin].K == Kind::Op &&
                                (prev->K == Kind::Word || prev->K == Kind::Close);
      if (!chained && !symbolicTail) expressions.push_back(before);
    }
    std::optional<Token> result;
    std::size_t at = e;
    for (;;) {
      done[at] = true;
      const Range after = RunFrom(t, at + 1);
      if (after.Empty()) break;
      if (IsSingleNumber(t, after)) {
        result = SingleNumber(t, after);
        break;
      }
      if (!HasOperator(t, after.Begin, after.End)) break;
      // An operator before a symbol ("3･X1"): the head of a symbolic expression.
      const Kind lastKind = t[after.End - 1].K;
      if (lastKind != Kind::Number && lastKind != Kind::Close) break;
      expressions.push_back(after);
      if (after.End < t.size() && t[after.End].K == Kind::Equals) {
        at = after.End;
        continue;
      }
      break;
    }
    if (expressions.empty()) {
      if (result && UnreadNumbersBefore(t, e)) {
        audit.Unread.push_back({line.Text, line.Page, "printed numbers that are no expression"});
      }
      continue;
    }
    // The frame's rule: a negative operand after an operator stands in parentheses, so that no
    // two signs stand in a row ("－ (-0.096)", never "－ -0.096").
    for (const Range& r : expressions) {
      for (std::size_t i = r.Begin + 1; i < r.End; ++i) {
        if (t[i].K == Kind::Number && t[i].Text.front() == '-' &&
            (t[i - 1].K == Kind::Op || t[i - 1].K == Kind::PlusMinus)) {
          audit.Unread.push_back(
              {line.Text, line.Page, "a negative operand without parentheses: " + t[i].Text});
        }
      }
    }
    if (result) {
      for (const Range& r : expressions) {
        Value v;
        std::string why;
        if (!Evaluate(t, r.Begin, r.End, 1, v, why)) {
          audit.Unread.push_back({line.Text, line.Page, why + ": " + Join(t, r)});
          continue;
        }
        audit.Formulas.push_back(Judge(line.Text, line.Page, v, *result));
      }
      continue;
    }
    // No result after the last expression: an expression with ± gives its two results on the
    // lines that follow, one each, in either order.
    const Range last = expressions.back();
    if (!HasPlusMinus(t, last.Begin, last.End)) {
      audit.Unread.push_back({line.Text, line.Page, "no result printed: " + Join(t, last)});
      continue;
    }
    std::vector<Token> given;
    for (std::size_t j = li + 1; j < lines.size() && j <= li + 4 && given.size() < 2; ++j) {
      if (auto g = GivenNumber(Tokenize(lines[j].Text))) given.push_back(*g);
    }
    if (given.size() < 2) {
      audit.Unread.push_back({line.Text, line.Page, "± without its two results"});
      continue;
    }
    for (const Range& r : expressions) {
      Value plus, minus;
      std::string why;
      if (!Evaluate(t, r.Begin, r.End, 1, plus, why) ||
          !Evaluate(t, r.Begin, r.End, -1, minus, why)) {
        audit.Unread.push_back({line.Text, line.Page, why + ": " + Join(t, r)});
        continue;
      }
      FormulaCheck a = Judge(line.Text + " (+)", line.Page, plus, given[0]);
      FormulaCheck b = Judge(line.Text + " (-)", line.Page, minus, given[1]);
      const FormulaCheck c = Judge(line.Text + " (+)", line.Page, plus, given[1]);
      const FormulaCheck d = Judge(line.Text + " (-)", line.Page, minus, given[0]);
      const auto score = [](const FormulaCheck& x, const FormulaCheck& y) {
        return (x.Computes && y.Computes ? 4 : 0) + (x.Explained && y.Explained ? 2 : 0);
      };
      if (score(c, d) > score(a, b)) {
        a = c;
        b = d;
      }
      audit.Formulas.push_back(a);
      audit.Formulas.push_back(b);
    }
  }
}

// "value [unit] ≦ [symbol =] limit [unit] OK": the relation holds between the printed numbers
// and the verdict is the one the relation states (≦ ≧ OK, ＜ ＞ OUT). A value written as "－σt"
// or "|τ|" before the relation is compared negated or as its size.
void VerdictsOfLine(const LogicalLine& line, Audit& audit) {
  const std::vector<Token> t = Tokenize(line.Text);
  std::size_t from = 0;
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].K != Kind::Word || (t[v].Text != "OK" && t[v].Text != "OUT")) continue;
    std::size_t rel = v;
    for (std::size_t i = v; i-- > from;) {
      if (t[i].K == Kind::Relation) {
        rel = i;
        break;
      }
    }
    const std::size_t start = from;
    from = v + 1;
    if (rel == v) continue;
    std::optional<double> left;
    std::size_t leftAt = rel;
    bool negate = false, size = false;
    for (std::size_t i = rel; i-- > start;) {
      if (t[i].K == Kind::Number) {
        left = t[i].Value;
        leftAt = i;
        break;
      }
      if (t[i].K == Kind::Equals || t[i].K == Kind::Relation) break;
      if (t[i].K == Kind::Word && i + 1 == rel && i > 0 && t[i - 1].K == Kind::Op &&
          t[i - 1].Text == "-") {
        negate = true;
      }
      if (t[i].K == Kind::Word && i + 1 == rel && t[i].Text.front() == '|') size = true;
    }
    // A table row labelled σt (no "=" before its number): tension is printed negative and −σt is
    // what the row compares; a row labelled −σt prints what it compares.
    if (left && !negate) {
      bool labelled = false;
      for (std::size_t i = start; i < leftAt; ++i) {
        if (t[i].K == Kind::Equals) labelled = false;
        if (t[i].K == Kind::Word && t[i].Text == "σt") {
          labelled = !(i > 0 && t[i - 1].K == Kind::Op && t[i - 1].Text == "-");
        }
      }
      negate = labelled && (leftAt == 0 || t[leftAt - 1].K != Kind::Equals);
    }
    // A table row labelled |e| (no "=" before its number) compares the size of e with B/2, the
    // strict limit of a resultant inside the base.
    bool eRow = false;
    for (std::size_t i = start; left && i < leftAt; ++i) {
      if (t[i].K == Kind::Equals) eRow = false;
      if (t[i].K == Kind::Word && t[i].Text == "|e|") eRow = true;
    }
    eRow = eRow && (leftAt == 0 || t[leftAt - 1].K != Kind::Equals);
    if (eRow) size = true;
    // The limit: the first number after the limit's "=" ("qa = 200.00", "B/2 = 0.819"), or
    // after the relation when the limit stands alone (a table column); numbers in parentheses
    // ("(n = 6.00)") are not the limit.
    std::optional<double> right;
    std::size_t from2 = rel + 1;
    int depth = 0;
    for (std::size_t i = rel + 1; i < v; ++i) {
      if (t[i].K == Kind::Open) ++depth;
      if (t[i].K == Kind::Close) --depth;
      if (t[i].K == Kind::Equals && depth == 0) {
        from2 = i + 1;
        break;
      }
    }
    depth = 0;
    for (std::size_t i = from2; i < v; ++i) {
      if (t[i].K == Kind::Open) ++depth;
      if (t[i].K == Kind::Close) --depth;
      if (t[i].K == Kind::Number && depth == 0) {
        right = t[i].Value;
        break;
      }
    }
    if (!left || !right) {
      audit.Unread.push_back({line.Text, line.Page, "a verdict without its two numbers"});
      continue;
    }
    double l = *left;
    if (negate) l = -l;
    if (size) l = std::fabs(l);
    const std::string& r = t[rel].Text;
    const bool holds = r == "<="   ? l <= *right
                       : r == ">=" ? l >= *right
                       : r == "<"  ? l < *right
                                   : l > *right;
    // The mark shows how the value stands to its limit: ≦ and ≧ when it meets it (OK), ＞ and ＜
    // when it does not (OUT). The one strict limit, a resultant inside the base (|e| ＜ B/2),
    // fails as |e| ≧ B/2.
    const bool strictLimit = eRow || (size && rel > 0 && t[rel - 1].Text == "|e|");
    const bool meets = strictLimit ? r == "<" : r == "<=" || r == ">=";
    VerdictCheck check{line.Text, line.Page, holds && meets == (t[v].Text == "OK"), {}};
    const bool tableRow =
        std::none_of(t.begin(), t.end(), [](const Token& k) { return k.K == Kind::Equals; });
    for (std::size_t i = 0; tableRow && i < t.size(); ++i) {
      if (t[i].K == Kind::Number) {
        check.Numbers.push_back({"", t[i].Value, std::max(0, t[i].Decimals), line.Page, line.Text});
      }
    }
    audit.Verdicts.push_back(check);
  }
}

// Each symbol given a value on the line: "symbol = … = number", the number after the last "=" of
// its chain; a chain ends at a relation, a verdict or the next "symbol =" (a symbol that ends an
// expression, "M = N･e = …", or stands for one, "W = ΣW = …", continues it).
void ValuesOfLine(const LogicalLine& line, Audit& audit) {
  const std::vector<Token> t = Tokenize(line.Text);
  for (std::size_t e = 1; e < t.size(); ++e) {
    if (t[e].K != Kind::Equals || t[e - 1].K != Kind::Word) continue;
    const std::string& symbol = t[e - 1].Text;
    for (std::size_t at = e; at < t.size();) {
      const Range after = RunFrom(t, at + 1);
      if (IsSingleNumber(t, after)) {
        const Token& n = SingleNumber(t, after);
        audit.Values.push_back({symbol, n.Value, std::max(0, n.Decimals), line.Page, line.Text});
        e = after.End;
        break;
      }
      // On through a symbolic or substituted expression to its next "=".
      std::size_t next = at + 1;
      while (next < t.size() && t[next].K != Kind::Equals && t[next].K != Kind::Relation &&
             !(t[next].K == Kind::Word && (t[next].Text == "OK" || t[next].Text == "OUT")) &&
             !(t[next].K == Kind::Word && next + 1 < t.size() && t[next + 1].K == Kind::Equals &&
               t[next - 1].K != Kind::Op && t[next - 1].K != Kind::Open &&
               t[next - 1].K != Kind::Equals)) {
        ++next;
      }
      if (next >= t.size() || t[next].K != Kind::Equals) break;
      at = next;
    }
  }
}

}  // namespace

Audit AuditPrintFile(const PrintFileContent& content) {
  Audit audit;
  const std::vector<LogicalLine> lines = LogicalLines(content);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FormulasOfLine(lines, i, audit);
    VerdictsOfLine(lines[i], audit);
    ValuesOfLine(lines[i], audit);
  }
  return audit;
}

bool EvaluateExpression(const std::string& text, double& computed, double& lowest, double& highest,
                        std::string& why) {
  const std::vector<Token> t = Tokenize(text);
  Value v;
  if (!Evaluate(t, 0, t.size(), 1, v, why)) return false;
  computed = v.Mid;
  lowest = v.Lo;
  highest = v.Hi;
  return true;
}

}  // namespace printed_formulas

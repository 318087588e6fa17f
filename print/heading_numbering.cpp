#include "print/heading_numbering.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace basResOutPrn {
namespace {

const char* const kRoman[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
const char* const kCircled[kCircledLabels] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};

// Largest number a style shows before it starts again at 1; 0 = no limit.
long StyleLimit(long style) {
  switch (style) {
    case 1:
    case 2:
    case 3:
      return 99;
    case 4:
    case 5:
      return 26;
    case 6:
    case 7:
      return 10;
    case 8:
      return 20;
    default:
      return 0;
  }
}

void RequireLevel(long level) {
  if (level < 1 || level > kHeadingLevels) {
    throw RunTimeError(kErrSubscriptOutOfRange, "heading level outside 1-5");
  }
}

}  // namespace

void ResetHeadingState(ReportRun& run, long method, const std::array<long, 4>& styles,
                       const std::array<long, 4>& margins, long firstChapter) {
  run.gNumberingMethod = method;
  run.gHeadingLevel = 1;
  for (long k = 1; k <= 4; ++k) {
    run.gHeadingStyle[k] = styles[k - 1];
    run.gHeadingMargin[k] = margins[k - 1];
    run.gHeadingCounter[k] = 0;
  }
  // The next level-1 heading counts on from here.
  run.gHeadingCounter[1] = std::max(firstChapter, 1L) - 1;
}

std::string FormatHeadingNumber(long style, long& n) {
  if (n < 1) return "";
  const long limit = StyleLimit(style);
  if (limit > 0 && n > limit) n = 1;
  const std::string digits = number_text::General(static_cast<double>(n));
  const std::string letter(1, static_cast<char>('a' + (n - 1) % 26));
  switch (style) {
    case 1:
      return digits;
    case 2:
      return "(" + digits + ")";
    case 3:
      return digits + ")";
    case 4:
      return "(" + letter + ")";
    case 5:
      return letter + ")";
    case 6:
      return std::string("(") + kRoman[n - 1] + ")";
    case 7:
      return std::string(kRoman[n - 1]) + ")";
    case 8:
      return kCircled[n - 1];
    case 9:
      return "･";
    default:
      return "";
  }
}

std::string CircledLabel(long n) {
  if (n < 1 || n > kCircledLabels) {
    throw RunTimeError(kErrSubscriptOutOfRange, "no circled label for this number");
  }
  return kCircled[n - 1];
}

std::string NextHeadingLabel(ReportRun& run, long level) {
  RequireLevel(level);
  // The counters are 32-bit numbers in the settings and the dialog; styles 9 and 0 have no limit.
  if (run.gHeadingCounter[level] >= std::numeric_limits<std::int32_t>::max()) {
    throw RunTimeError(kErrOverflow, "heading counter overflow");
  }
  run.gHeadingLevel = level;
  ++run.gHeadingCounter[level];
  for (long k = level + 1; k <= kHeadingLevels; ++k) run.gHeadingCounter[k] = 0;

  // Every level's counter is brought within its style's limit, also the levels not printed.
  std::array<std::string, kHeadingLevels + 1> part;
  for (long k = 1; k <= kHeadingLevels; ++k) {
    part[k] = FormatHeadingNumber(run.gHeadingStyle[k], run.gHeadingCounter[k]);
  }

  std::string label;
  if (run.gNumberingMethod == 1) {
    label = part[level];
  } else {
    const char* joiner = run.gNumberingMethod == 2 ? "-" : ".";
    if (level == 1) {
      label = part[1] + ".";
    } else if (level == 2) {
      label = part[1] + joiner + part[2];
    } else {
      label = part[level];
    }
  }
  return label + " ";
}

}  // namespace basResOutPrn

/*
 * Each number is read from the settings file, range-tested and stored in a struct that already
 * holds the defaults; Method alone skips the test.
 */
#include "core/numbering_settings.h"

#include "core/settings_file.h"

namespace {

constexpr char kSection[] = "Chapter";

long ReadKey(const std::string& iniFile, const std::string& key) {
  return CPrivateProfile::GetValueLong(iniFile, kSection, key);
}

// value when it lies in 0..maximum, else the default 0.
long InRangeOrDefault(long value, long maximum) {
  // Out-of-range values are not clamped: with maximum 10, 10 stays but 11 gives 0.
  return value >= 0 && value <= maximum ? value : 0;
}

}  // namespace

NumberingSettings ReadNumberingSettings(const std::string& iniFile) {
  NumberingSettings s;
  s.Method = ReadKey(iniFile, "Method");
  s.Init = InRangeOrDefault(ReadKey(iniFile, "Init"), kMaxNumberingInit);
  for (int level = 0; level < 4; ++level) {
    const long style = ReadKey(iniFile, "Style" + std::to_string(level + 1));
    // A rejected code leaves the initial style standing: Style3=12 keeps 2.
    if (style >= 1 && style <= kHeadingStyleCount) s.Style[level] = style;
  }
  for (int level = 0; level < 4; ++level) {
    s.Margin[level] =
        InRangeOrDefault(ReadKey(iniFile, "Margin" + std::to_string(level + 1)), kMaxHeadingMargin);
  }
  return s;
}

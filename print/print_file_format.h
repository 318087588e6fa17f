// The bytes of a print file that its writers and its readers agree on, beyond its CP932 text and
// CR LF line ends.
#pragma once

#include <string_view>

namespace basResOutPrn {

// A page break: this one byte, with no line end, so the next line's text follows it directly.
inline constexpr char kFormFeed = '\x0C';

// A line that embeds a figure ends in this tail and two fields of three digits; the writers write
// them as kFigureTailFields.
inline constexpr std::string_view kFigureTailStart = "?FG;";
inline constexpr std::string_view kFigureTailFields = "000;000;";

}  // namespace basResOutPrn

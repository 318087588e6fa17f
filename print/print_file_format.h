// The bytes of a print file that its writers and its readers agree on, beyond its CP932 text and
// CR LF line ends.
#pragma once

namespace basResOutPrn {

// A page break: this one byte, with no line end, so the next line's text follows it directly.
inline constexpr char kFormFeed = '\x0C';

}  // namespace basResOutPrn

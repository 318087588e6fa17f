// What a report run can tell about the template lines it prints: a section opened by its key, and
// each of its lines as written, with how it was written and which slots its section had set. The
// run prints the same bytes whether it is observed or not; only the template lint listens.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

#include "print/report_template.h"

namespace basResOutPrn {

// How a template line was written: as it stands, or with its fields filled from the slots.
enum class TemplateLinePrinting { Verbatim, Filled };

// Slots a section has set so far: bit j for slot j (bit 0 unused), as ValueSlots and TextSlots
// number them.
using SetSlots = std::bitset<kMaxFieldsPerLine + 1>;

// One template line as a section wrote it.
struct PrintedTemplateLine {
  std::string_view Section;  // the section's key
  long Index = 0;            // the line's index in the section, 1–50
  TemplateLinePrinting Printing = TemplateLinePrinting::Verbatim;
  SetSlots ValueSlotsSet;       // the value slots set by this line or an earlier one of its section
  SetSlots TextSlotsSet;        // the text slots so set
  std::size_t ValuesGiven = 0;  // the values the writer gave this line itself (slots 1, 2, …)
  std::size_t TextsGiven = 0;   // the texts so given
  std::string_view TextCp932;   // the line as written, without its level's prefix or line end
};

class TemplateLineObserver {
 public:
  virtual ~TemplateLineObserver() = default;
  // A section is about to load the template section `key` (whether the template holds it or not).
  virtual void SectionOpened(std::string_view key) = 0;
  // A line of an opened section was written.
  virtual void LinePrinted(const PrintedTemplateLine& line) = 0;
};

}  // namespace basResOutPrn

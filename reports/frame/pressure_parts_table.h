// The table of the parts of a distributed load (residual water pressure, buoyancy): one row per
// part with its circled label, its length, peak intensity, force, the start of its segment, the
// length again and the lever arm (start + length × 1/2, 2/3 or 1/3 by its shape), and its
// moment; then the total force and moment. Lengths m, intensities kN/m², forces kN, moments kN·m,
// copied as the calculation stored them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "print/template_lines/tables.h"
#include "reports/frame/chapter_frame.h"

class clsPressure;

namespace chapter_frame {

// Parts a state's table holds at most, unless its section says otherwise.
inline constexpr long kMaxPressureParts = 10;

struct PressurePartRow {
  long Section = 0;  // PressurePartKind: 0 rectangle, 1 peak at the upper (heel-side) end, 2 lower
  double H = 0, p = 0, Pi = 0, y = 0, Yi = 0, Mi = 0;
};

// The decimals of the intensity and the length columns: the calculation keeps intensities (and
// the lengths of some parts) unrounded and rounds each part's force H·p (× 1/2 for a triangle),
// so the table prints them to the digits at which every row's product gives its printed force:
// intensities to 2 decimals and lengths to 3 when that suffices, then intensities to more, then
// lengths to one more than intensities. A section that prints the intensities elsewhere too
// prints them with the same decimals.
struct PartDecimals {
  int Intensity = 2;
  int Length = 3;
  bool operator==(const PartDecimals&) const = default;
};

struct PressurePartsData {
  std::vector<PressurePartRow> Parts;
  double p = 0;  // total force, kN
  double M = 0;  // total moment, kN·m
  // The decimals its columns share with the tables of the chapter's other cases
  // (ShareColumnDecimals); none: its own (PartColumnDecimals).
  std::optional<PartDecimals> Shared;
};

// The parts, force and moment of a resultant; error 9 for more than maxParts parts.
PressurePartsData GatherPressureParts(const clsPressure& pressure,
                                      long maxParts = kMaxPressureParts);

// The fewest decimals, `least` or more, at which the table computes as above (`least` when none
// does).
PartDecimals PartColumnDecimals(const PressurePartsData& data, const PartDecimals& least = {});
// The decimals the table prints with: those it shares, else its own.
PartDecimals PrintedPartDecimals(const PressurePartsData& data);
// One picture per column for tables that a chapter prints case by case (the same table of each
// load state or stability case): each column takes the most decimals any table needs, and every
// table computes with those (raised again, for all, where one's would not).
void ShareColumnDecimals(const std::vector<PressurePartsData*>& tables);

// What stands above the table and stays on one page with its head: the figure whose labels its
// rows take (with its heading), after `BlanksBefore` empty lines, left out where it all starts a
// page.
struct TableLead {
  long BlanksBefore = 0;
  std::function<void()> Lines;  // empty: none
};

// Writes `lead`, the header and the rows as a paged table on the section's `lines`, then the
// totals and the closing line. Rows past the twentieth, which have no circled label, are printed
// without one.
// The row line of a part of the kind `section` (core/pressure.h); 0 for a kind the table has no
// row for.
long PartRowLine(const template_lines::PressurePartsLines& lines, long section);

void PrintPressurePartsTable(Section& s, const PressurePartsData& data,
                             const template_lines::PressurePartsLines& lines,
                             const TableLead& lead = {});

}  // namespace chapter_frame

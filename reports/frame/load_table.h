// The table of a case's load rows with their sums, as the stability chapter and the stem chapter
// print it: per row its label, vertical and horizontal force and the moments of each, then the
// sums. Forces kN, moments kN·m, per metre of wall, in the frame of the case that stored them.
#pragma once

#include <string>
#include <vector>

#include "design/stability_case.h"
#include "print/template_lines/tables.h"
#include "reports/frame/chapter_frame.h"

namespace chapter_frame {

// Load rows a case's table holds at most.
inline constexpr long kMaxLoadRows = 20;

struct LoadRow {
  std::string Title;  // the 12-column row label
  double V = 0;       // kN, downward positive
  double H = 0;       // kN
  double Mx = 0;      // kN·m, moment of V (resisting)
  double My = 0;      // kN·m, moment of H (overturning)
};

// ΣV, ΣH, ΣMx and ΣMy of the rows, as the case stored them (not rounded).
struct LoadSums {
  double V = 0, H = 0, Mx = 0, My = 0;
};

// The rows of a case. Error 9 for more than kMaxLoadRows.
std::vector<LoadRow> GatherLoadRows(const colAnteiKajyu& rows);

// The table on the section's `lines`, paged as every table is (the header again on every further
// page). The columns V, H, Mx and My, rows and sums, print to `decimals` (one each) where more
// than 2: as many as the formulas that take the sums need.
void PrintLoadTable(Section& s, const template_lines::LoadTableLines& lines,
                    const std::vector<LoadRow>& rows, const LoadSums& sums,
                    const std::vector<int>& decimals = {});

}  // namespace chapter_frame

// The lines of the report template's passive-resistance sections of the chapter 安定計算 that
// their writers print by name: the head, each state's explanation and layer table, and the
// horizontal force. One namespace per template section: its key (kSection) and the indexes of the
// lines its writer prints.
#pragma once

#include "print/template_lines/tables.h"

// The head: the depth left out, or why no passive resistance acts.
namespace template_lines::passive_head {
inline constexpr const char* kSection = "受働抵抗";
inline constexpr long kTitle = 1;
inline constexpr long kIgnoredDepth = 2;
inline constexpr long kMethodNote = 3;
inline constexpr long kNoZone = 4;  // the front soil no deeper than the depth left out
}  // namespace template_lines::passive_head

// The normal state's coefficient and intensity formulas with their notes.
namespace template_lines::passive_normal_explanation {
inline constexpr const char* kSection = "受働抵抗_常時(1)";
inline constexpr long kStateTitle = 1;
inline constexpr long kIntensityTitle = 2;
inline constexpr long kFormulaFirst = 3;  // the formulas and their symbols, to kFormulaLast
inline constexpr long kFormulaLast = 7;
inline constexpr long kNoteFirst = 8;  // the notes, each after a blank line, to kNoteLast
inline constexpr long kNoteLast = 14;
}  // namespace template_lines::passive_normal_explanation

// The seismic state's coefficient and intensity formulas with their notes.
namespace template_lines::passive_seismic_explanation {
inline constexpr const char* kSection = "受働抵抗_地震時(1)";
inline constexpr long kStateTitle = 1;
inline constexpr long kIntensityTitle = 2;
inline constexpr long kFormulaFirst = 3;
inline constexpr long kFormulaLast = 7;
inline constexpr long kNoteFirst = 8;
inline constexpr long kNoteLast = 16;
}  // namespace template_lines::passive_seismic_explanation

// The normal state's layers: three lines a layer (the top's and the bottom's intensities around
// the layer's own values).
namespace template_lines::passive_normal_layers {
inline constexpr const char* kSection = "受働抵抗_常時(2)";
inline constexpr long kTitle = 1;
inline constexpr long kTableHeadFirst = 2;
inline constexpr long kTableHeadLast = 6;
inline constexpr long kTopRow = 7;
inline constexpr long kLayerRow = 8;
inline constexpr long kBottomRow = 9;
inline constexpr long kRowSeparator = 10;
inline constexpr long kClosingRule = 11;
}  // namespace template_lines::passive_normal_layers

// The seismic state's layers, with each end's kh, θ and Kp.
namespace template_lines::passive_seismic_layers {
inline constexpr const char* kSection = "受働抵抗_地震時(2)";
inline constexpr long kTitle = 1;
inline constexpr long kTableHeadFirst = 2;  // the note on the two rows, then the head
inline constexpr long kTableHeadLast = 7;
inline constexpr long kTopRow = 8;
inline constexpr long kLayerRow = 9;
inline constexpr long kBottomRow = 10;
inline constexpr long kRowSeparator = 11;
inline constexpr long kClosingRule = 12;
}  // namespace template_lines::passive_seismic_layers

// The passive force of a state: its parts (a row line per part kind) and their sum Pp.
namespace template_lines::passive_force {
inline constexpr const char* kSection = "受働抵抗_水平力";
inline constexpr long kTitle = 1;  // with the state's name
// The parts table, laid out as every parts table is; its rows print H, p and P of a part.
inline constexpr PressurePartsLines kTable{.HeadFirst = 3,
                                           .HeadLast = 7,
                                           .RectangleRow = 8,
                                           .UpperTriangleRow = 9,
                                           .LowerTriangleRow = 10,
                                           .RowSeparator = 11,
                                           .TotalsRule = 12,
                                           .TotalsRow = 13,
                                           .ClosingRule = 14};
}  // namespace template_lines::passive_force

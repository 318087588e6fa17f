// The lines of the report template's sections of the chapter 安定計算 that its writers print by
// name: the weights, the residual water, the buoyancy and the stability checks. One namespace per
// template section: its key (kSection) and the indexes of the lines its writer prints; a table a
// shared writer prints (tables.h) is named whole, as kTable.
#pragma once

#include "print/template_lines/tables.h"

// Weights of the wall body and the soil over the toe in the normal state.
namespace template_lines::normal_weights {
inline constexpr const char* kSection = "安定計算_重量(1)";
inline constexpr long kChapterTitle = 1;
inline constexpr long kSectionTitle = 2;
inline constexpr long kStateTitle = 3;
inline constexpr long kMethodNote = 4;
inline constexpr long kBodyTitle = 5;
inline constexpr long kFrontSoilTitle = 6;
inline constexpr WeightTableLines kTable{.HeadFirst = 7,
                                         .HeadLast = 11,
                                         .RectangleRow = 12,
                                         .TriangleRow = 13,
                                         .RowSeparator = 14,
                                         .TotalsRule = 15,
                                         .TotalsRow = 16,
                                         .ClosingRule = 17,
                                         .Weight = 18,
                                         .LeverArmNumerator = 19,
                                         .LeverArm = 20,
                                         .LeverArmDenominator = 21};
}  // namespace template_lines::normal_weights

// Weights, inertia forces and centroid heights in the seismic state.
namespace template_lines::seismic_weights {
inline constexpr const char* kSection = "安定計算_重量(2)";
inline constexpr long kChapterTitle = 1;
inline constexpr long kSectionTitle = 2;
inline constexpr long kStateTitle = 3;
inline constexpr long kMethodNote = 4;
inline constexpr long kBodyTitle = 5;
inline constexpr long kFrontSoilTitle = 6;
inline constexpr WeightTableLines kTable{.Seismic = true,
                                         .HeadFirst = 7,  // from the note on x and y
                                         .HeadLast = 12,
                                         .RectangleRow = 13,
                                         .TriangleRow = 14,
                                         .RowSeparator = 15,
                                         .TotalsRule = 16,
                                         .TotalsRow = 17,
                                         .ClosingRule = 18,
                                         .Weight = 19,
                                         .InertiaForce = 20,
                                         .LeverArmNumerator = 21,
                                         .LeverArm = 22,
                                         .LeverArmDenominator = 23,
                                         .HeightNumerator = 24,
                                         .Height = 25,
                                         .HeightDenominator = 26};
}  // namespace template_lines::seismic_weights

// Residual water pressure of a state: the head difference, the intensity and its parts' table.
namespace template_lines::residual_water {
inline constexpr const char* kSection = "安定計算_残留水圧";
inline constexpr long kTitle = 1;
inline constexpr long kNormalTitle = 2;
inline constexpr long kSeismicTitle = 3;
inline constexpr long kHeadDifference = 4;  // ΔH = back − front water level
inline constexpr long kDistributionNote = 5;
inline constexpr long kIntensity = 6;  // Pw = γw·ΔH
inline constexpr PressurePartsLines kTable{.HeadFirst = 8,
                                           .HeadLast = 12,
                                           .RectangleRow = 13,
                                           .UpperTriangleRow = 14,
                                           .LowerTriangleRow = 15,
                                           .RowSeparator = 16,
                                           .TotalsRule = 17,
                                           .TotalsRow = 18,
                                           .ClosingRule = 19};
inline constexpr long kIntensityNotActing = 20;
inline constexpr long kNoHeadAboveSection = 21;
}  // namespace template_lines::residual_water

// Buoyancy of a state: its parts' table, or that none acts.
namespace template_lines::buoyancy {
inline constexpr const char* kSection = "安定計算_浮力";
inline constexpr long kTitle = 1;
inline constexpr long kMethodNote = 2;
inline constexpr long kNormalTitle = 3;
inline constexpr long kSeismicTitle = 4;
inline constexpr PressurePartsLines kTable{.HeadFirst = 6,
                                           .HeadLast = 10,
                                           .RectangleRow = 11,
                                           .UpperTriangleRow = 12,
                                           .LowerTriangleRow = 13,
                                           .RowSeparator = 14,
                                           .TotalsRule = 15,
                                           .TotalsRow = 16,
                                           .ClosingRule = 17};
inline constexpr long kNotActing = 18;
}  // namespace template_lines::buoyancy

// The loads of a stability case and their sums.
namespace template_lines::load_summary {
inline constexpr const char* kSection = "安定計算_外力集計";
inline constexpr long kTitle = 1;
inline constexpr long kCaseTitle = 2;
inline constexpr long kLoadsTitle = 3;
inline constexpr LoadTableLines kTable{.HeadFirst = 4,
                                       .HeadLast = 7,
                                       .Row = 8,
                                       .RowSeparator = 9,
                                       .TotalsRule = 10,
                                       .TotalsRow = 11,
                                       .ClosingRule = 12};
}  // namespace template_lines::load_summary

// Sliding without passive resistance: Fs = (ΣV·μ + c·B') / |ΣH|.
namespace template_lines::sliding_check {
inline constexpr const char* kSection = "安定計算_滑動照査(1)";
inline constexpr long kTitle = 1;
inline constexpr long kNumerator = 2;
inline constexpr long kSafetyFactorCheck = 3;
inline constexpr long kDenominator = 4;
inline constexpr long kNoVerticalLoad = 5;
}  // namespace template_lines::sliding_check

// Sliding with half the passive resistance of the front soil.
namespace template_lines::sliding_check_with_passive {
inline constexpr const char* kSection = "安定計算_滑動照査(2)";
inline constexpr long kTitle = 1;
inline constexpr long kMethodNote = 2;
inline constexpr long kFormula = 3;
inline constexpr long kSymbols = 4;
inline constexpr long kNumerator = 5;
inline constexpr long kSafetyFactorCheck = 6;
inline constexpr long kDenominator = 7;
inline constexpr long kNoVerticalLoad = 8;
}  // namespace template_lines::sliding_check_with_passive

// Overturning: e = B/2 − X1 against B/n.
namespace template_lines::overturning_check {
inline constexpr const char* kSection = "安定計算_転倒照査";
inline constexpr long kTitle = 1;
inline constexpr long kEccentricityCheck = 2;
inline constexpr long kEccentricityNote = 3;
inline constexpr long kEccentricityNumerator = 4;  // e = B/2 − X1, three lines
inline constexpr long kEccentricity = 5;
inline constexpr long kEccentricityDenominator = 6;
inline constexpr long kResultantNumerator = 7;  // X1 = (ΣV·x − ΣH·y) / ΣV, three lines
inline constexpr long kResultant = 8;
inline constexpr long kResultantDenominator = 9;
inline constexpr long kNoVerticalLoad = 10;
inline constexpr long kOffBase = 11;
}  // namespace template_lines::overturning_check

// Ground reaction by the shape of its distribution, with the allowable bearing pressure.
namespace template_lines::bearing_check {
inline constexpr const char* kSection = "安定計算_地盤反力度";
inline constexpr long kTitle = 1;
inline constexpr long kTrapezoidNumerator = 2;  // p1, p2 = ΣV/B·(1 ± 6·e/B), three lines
inline constexpr long kTrapezoidFormula = 3;
inline constexpr long kTrapezoidDenominator = 4;
inline constexpr long kToeTriangleNumerator = 5;  // p1 = 2·ΣV / (3·X1), three lines
inline constexpr long kToeTriangleCheck = 6;
inline constexpr long kToeTriangleDenominator = 7;
inline constexpr long kToeTriangleNote = 8;
inline constexpr long kToeTriangleWidth = 9;  // B' = 3·X1
inline constexpr long kHeelTriangleNote = 10;
inline constexpr long kHeelTriangleNumerator = 11;  // p2 = 2·ΣV / (3·(B − X1)), three lines
inline constexpr long kHeelTriangleCheck = 12;
inline constexpr long kHeelTriangleDenominator = 13;
inline constexpr long kHeelTriangleWidth = 14;  // B' = 3·(B − X1)
inline constexpr long kSymbolsFirst = 15;       // the symbols, three lines
inline constexpr long kSymbolsLast = 17;
inline constexpr long kOffBase = 18;
inline constexpr long kToeCheck = 19;   // p1 against qa
inline constexpr long kHeelCheck = 20;  // p2 against qa
inline constexpr long kNoVerticalLoad = 21;
}  // namespace template_lines::bearing_check

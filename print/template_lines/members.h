// The lines of the report template's member sections (shear key 突起, stem たて壁, toe slab
// つま先版) and of the summary 結果一覧, by name: one namespace per template section, its key once
// as kSection, then the index of every line its writer prints. A writer opens the section by
// kSection and prints its lines by these names; the template file (data/Kelvadoran.FMT) holds the
// lines under the same indexes. A table a shared writer prints (tables.h) is named whole, as
// kTable.
#pragma once

#include "print/template_lines/tables.h"

namespace template_lines::shear_key_data {  // the key's dimensions and how it is checked
inline constexpr const char* kSection = "突起_突起諸元";
inline constexpr long kChapterTitle = 1;
inline constexpr long kHeading = 2;
inline constexpr long kPosition = 3;       // X from the toe to the key's front face
inline constexpr long kWidth = 4;          // B
inline constexpr long kHeight = 5;         // H
inline constexpr long kFrictionAngle = 6;  // φ of the ground
inline constexpr long kCohesion = 7;       // c of the ground
inline constexpr long kBaseFriction = 8;   // μ of the base
inline constexpr long kMethodHeading = 9;
inline constexpr long kSlidingMethod = 10;
inline constexpr long kResistanceFormula = 11;    // Hk = R1·tanφ + c·L1 + R2·μ
inline constexpr long kSafetyFactorFormula = 12;  // Fs = Hk / Ho ≧ Fa
inline constexpr long kSectionMethod = 13;
inline constexpr long kKeyForceFormula = 14;  // Ht
inline constexpr long kMomentFormula = 15;    // Mt = Ht·H / 2
inline constexpr long kSectionShape = 16;     // b = 1000 mm, h = B
}  // namespace template_lines::shear_key_data

namespace template_lines::shear_key_results {  // one stability case's check of the key
inline constexpr const char* kSection = "突起_照査結果";
inline constexpr long kCaseTitle = 1;
inline constexpr long kHorizontalForce = 2;  // Ho
inline constexpr long kPressureQ1 = 3;       // at the toe
inline constexpr long kPressureQ2 = 4;       // at the heel
inline constexpr long kPressureQ3 = 5;       // at the key's front face
inline constexpr long kPressureQ4 = 6;       // at the key's back face
inline constexpr long kReactionWidth = 7;    // B'
inline constexpr long kLengthL1 = 8;         // from the key's front face to the toe side
inline constexpr long kLengthL2 = 9;         // from the key's front face backwards
inline constexpr long kSlidingHeading = 10;
// Fs = Hk / Ho as a fraction of three lines, the check on the middle one.
inline constexpr long kSlidingNumerator = 11;
inline constexpr long kSlidingCheck = 12;
inline constexpr long kSlidingDenominator = 13;
inline constexpr long kSlidingWithoutForce = 25;  // no Ho: Fs stays at its bound
inline constexpr long kSectionHeading = 14;
inline constexpr long kKeyForce = 15;  // Ht
inline constexpr long kMoment = 16;    // Mt
// σ = ±Mt / Z as a fraction of three lines.
inline constexpr long kBendingNumerator = 17;
inline constexpr long kBendingFormula = 18;
inline constexpr long kBendingDenominator = 19;
inline constexpr long kCompressionCheck = 20;
inline constexpr long kTensionCheck = 21;
// τ = Ht / A as a fraction of three lines, the check on the middle one.
inline constexpr long kShearNumerator = 22;
inline constexpr long kShearCheck = 23;
inline constexpr long kShearDenominator = 24;
// A case without a ground reaction: why, and each check failed.
inline constexpr long kOffBaseReason = 26;
inline constexpr long kUpliftReason = 27;
inline constexpr long kSlidingNotComputed = 28;
inline constexpr long kCompressionNotComputed = 29;
inline constexpr long kTensionNotComputed = 30;
inline constexpr long kShearNotComputed = 31;
}  // namespace template_lines::shear_key_results

namespace template_lines::stem_weights_normal {  // the stem's weight without seismic cases
inline constexpr const char* kSection = "たて壁_重量(1)";
inline constexpr long kChapterTitle = 1;
inline constexpr long kHeading = 2;
inline constexpr long kMethod = 3;
inline constexpr WeightTableLines kTable{.HeadFirst = 4,
                                         .HeadLast = 8,
                                         .RectangleRow = 9,
                                         .TriangleRow = 10,
                                         .RowSeparator = 11,
                                         .TotalsRule = 12,
                                         .TotalsRow = 13,
                                         .ClosingRule = 14,
                                         .Weight = 15,
                                         .LeverArmNumerator = 16,
                                         .LeverArm = 17,
                                         .LeverArmDenominator = 18};
}  // namespace template_lines::stem_weights_normal

namespace template_lines::stem_weights_seismic {  // the same with the centroid heights and He
inline constexpr const char* kSection = "たて壁_重量(2)";
inline constexpr long kChapterTitle = 1;
inline constexpr long kHeading = 2;
inline constexpr long kMethod = 3;
inline constexpr WeightTableLines kTable{.Seismic = true,
                                         .HeadFirst = 4,  // from the note on x and y
                                         .HeadLast = 9,
                                         .RectangleRow = 10,
                                         .TriangleRow = 11,
                                         .RowSeparator = 12,
                                         .TotalsRule = 13,
                                         .TotalsRow = 14,
                                         .ClosingRule = 15,
                                         .Weight = 16,
                                         .InertiaForce = 17,
                                         .LeverArmNumerator = 18,
                                         .LeverArm = 19,
                                         .LeverArmDenominator = 20,
                                         .HeightNumerator = 21,
                                         .Height = 22,
                                         .HeightDenominator = 23};
}  // namespace template_lines::stem_weights_seismic

namespace template_lines::stem_stress_loads {  // the loads on the stem base of one case
inline constexpr const char* kSection = "たて壁_応力度(1)";
inline constexpr long kHeading = 1;
inline constexpr long kCaseTitle = 2;
inline constexpr long kLoadsHeading = 3;
inline constexpr LoadTableLines kTable{.HeadFirst = 4,
                                       .HeadLast = 7,
                                       .Row = 8,
                                       .RowSeparator = 9,
                                       .TotalsRule = 10,
                                       .TotalsRow = 11,
                                       .ClosingRule = 12};
// Under the table: the stem takes the earth pressure's horizontal component alone, so its row's
// vertical force is 0 while the stability chapter's earth pressure has a Pv.
inline constexpr long kVerticalComponentNote = 13;
}  // namespace template_lines::stem_stress_loads

namespace template_lines::stem_stress_resultant {  // the resultant and the section forces
inline constexpr const char* kSection = "たて壁_応力度(2)";
inline constexpr long kHeading = 1;
inline constexpr long kAxialForce = 2;  // N = ΣV
inline constexpr long kShearForce = 3;  // S = ΣH
inline constexpr long kMoment = 4;      // M = N·e
inline constexpr long kEccentricityNote = 5;
// e = B/2 − X as a fraction of three lines.
inline constexpr long kEccentricityNumerator = 6;
inline constexpr long kEccentricity = 7;
inline constexpr long kEccentricityDenominator = 8;
// X = (ΣV·x − ΣH·y) / ΣV as a fraction of three lines.
inline constexpr long kPositionNumerator = 9;
inline constexpr long kPosition = 10;
inline constexpr long kPositionDenominator = 11;
}  // namespace template_lines::stem_stress_resultant

namespace template_lines::stem_stress_check {  // the stress checks of the stem base
inline constexpr const char* kSection = "たて壁_応力度(3)";
inline constexpr long kBendingHeading = 1;
// σ = N/A ± M/Z as a fraction of three lines.
inline constexpr long kBendingNumerator = 2;
inline constexpr long kBendingFormula = 3;
inline constexpr long kBendingDenominator = 4;
inline constexpr long kCompressionCheck = 5;
inline constexpr long kTensionCheck = 6;
inline constexpr long kShearHeading = 7;
// τ = S / A as a fraction of three lines, the check on the middle one.
inline constexpr long kShearNumerator = 8;
inline constexpr long kShearCheck = 9;
inline constexpr long kShearDenominator = 10;
}  // namespace template_lines::stem_stress_check

namespace template_lines::toe_slab_forces {  // one case's design loads and section forces
inline constexpr const char* kSection = "つま先版_設計断面力";
inline constexpr long kChapterTitle = 1;
inline constexpr long kCaseTitle = 2;
inline constexpr long kDesignLoadsHeading = 3;
inline constexpr long kSectionForcesHeading = 4;
// The parts of the design load: S and M at the section.
inline constexpr PressurePartsLines kTable{.HeadFirst = 6,
                                           .HeadLast = 10,
                                           .RectangleRow = 11,
                                           .UpperTriangleRow = 12,
                                           .LowerTriangleRow = 13,
                                           .RowSeparator = 14,
                                           .TotalsRule = 15,
                                           .TotalsRow = 16,
                                           .ClosingRule = 17};
// A case without a ground reaction: why it has no design load.
inline constexpr long kOffBaseReason = 18;
inline constexpr long kUpliftReason = 19;
}  // namespace template_lines::toe_slab_forces

namespace template_lines::toe_slab_stresses {  // the stress checks of the toe slab's root
inline constexpr const char* kSection = "つま先版_応力度";
inline constexpr long kBendingHeading = 1;
inline constexpr long kSectionNote = 2;
// σ = ±M / Z as a fraction of three lines.
inline constexpr long kBendingNumerator = 3;
inline constexpr long kBendingFormula = 4;
inline constexpr long kBendingDenominator = 5;
inline constexpr long kCompressionCheck = 6;
inline constexpr long kTensionCheck = 7;
inline constexpr long kShearHeading = 8;
// τ = S / A as a fraction of three lines, the check on the middle one.
inline constexpr long kShearNumerator = 9;
inline constexpr long kShearCheck = 10;
inline constexpr long kShearDenominator = 11;
// A case without a ground reaction: each check failed.
inline constexpr long kCompressionNotComputed = 12;
inline constexpr long kTensionNotComputed = 13;
inline constexpr long kShearNotComputed = 14;
}  // namespace template_lines::toe_slab_stresses

// The summary's tables: a heading, the top rule, the column header and the rule under it, then a
// case's rows separated from the next case's by a dashed line, then the closing rule. Each check
// has a row as computed and one as not computed (no ground reaction).

namespace template_lines::summary_stability {  // the summary's title and its stability table
inline constexpr const char* kSection = "結果一覧_安定計算";
inline constexpr long kTitle = 1;  // with the design's name
inline constexpr long kMarginNote = 2;
inline constexpr long kStressNote = 3;
inline constexpr long kOffBaseNote = 20;  // how a resultant off its base is stated
// The fixed margin of a check without a demand (99.99, a stress's 999.99), and the fixed Fs of
// sliding without a horizontal force: each said when a row of the summary takes it.
inline constexpr long kNoDemandNote = 21;
inline constexpr long kNoHorizontalForceNote = 22;
inline constexpr long kHeading = 4;
inline constexpr long kTopRule = 5;
inline constexpr long kColumnHeader = 6;
inline constexpr long kHeaderRule = 7;
inline constexpr long kCaseSeparator = 10;
inline constexpr long kClosingRule = 11;
inline constexpr long kSlidingRow = 9;
inline constexpr long kSlidingNotComputed = 15;
inline constexpr long kEccentricityRow = 12;
inline constexpr long kEccentricityNotComputed = 16;
inline constexpr long kEccentricityOffBase = 19;  // |e| against B/2
inline constexpr long kReactionP1Row = 13;
inline constexpr long kReactionP1NotComputed = 17;
inline constexpr long kReactionP2Row = 14;
inline constexpr long kReactionP2NotComputed = 18;
}  // namespace template_lines::summary_stability

namespace template_lines::summary_shear_key {
inline constexpr const char* kSection = "結果一覧_突起";
inline constexpr long kHeading = 1;
inline constexpr long kTopRule = 2;
inline constexpr long kColumnHeader = 3;
inline constexpr long kHeaderRule = 4;
inline constexpr long kCaseSeparator = 9;
inline constexpr long kClosingRule = 10;
inline constexpr long kSlidingRow = 8;
inline constexpr long kCompressionRow = 11;
inline constexpr long kTensionRow = 12;
inline constexpr long kShearRow = 13;
inline constexpr long kSlidingNotComputed = 14;
inline constexpr long kCompressionNotComputed = 15;
inline constexpr long kTensionNotComputed = 16;
inline constexpr long kShearNotComputed = 17;
}  // namespace template_lines::summary_shear_key

namespace template_lines::summary_stem {  // the stem's checks are always computed
inline constexpr const char* kSection = "結果一覧_たて壁";
inline constexpr long kHeading = 1;
inline constexpr long kTopRule = 2;
inline constexpr long kColumnHeader = 3;
inline constexpr long kHeaderRule = 4;
inline constexpr long kCaseSeparator = 8;
inline constexpr long kClosingRule = 9;
inline constexpr long kCompressionRow = 7;
inline constexpr long kTensionRow = 10;
inline constexpr long kShearRow = 11;
}  // namespace template_lines::summary_stem

namespace template_lines::summary_toe_slab {
inline constexpr const char* kSection = "結果一覧_つま先版";
inline constexpr long kHeading = 1;
inline constexpr long kTopRule = 2;
inline constexpr long kColumnHeader = 3;
inline constexpr long kHeaderRule = 4;
inline constexpr long kCaseSeparator = 8;
inline constexpr long kClosingRule = 9;
inline constexpr long kCompressionRow = 7;
inline constexpr long kTensionRow = 10;
inline constexpr long kShearRow = 11;
inline constexpr long kCompressionNotComputed = 12;
inline constexpr long kTensionNotComputed = 13;
inline constexpr long kShearNotComputed = 14;
}  // namespace template_lines::summary_toe_slab

// The lines of the report template's earth-pressure sections of the chapters 安定計算 and
// たて壁の設計 that their writers print by name: the trial wedge (its trials, thrust, coefficient
// and distribution), the ten slices, the user distribution and the earth-pressure force. One
// namespace per template section: its key (kSection) and the indexes of the lines its writer
// prints; a run of lines printed one after another is named by its first and last.
#pragma once

#include "print/template_lines/tables.h"

// The trials of the wedge with no cut slope, the governing one marked. The three trial sections
// open alike (kTitle … kSeismicTitle).
namespace template_lines::wedge_trials {
inline constexpr const char* kSection = "安定計算_試行くさび_土圧";
inline constexpr long kTitle = 1;
inline constexpr long kMethodNote = 2;
inline constexpr long kNormalTitle = 3;
inline constexpr long kSeismicTitle = 4;
inline constexpr long kTableTitle = 5;
inline constexpr long kTableHeadLast = 10;  // the head follows the title
inline constexpr long kTrialRow = 11;
inline constexpr long kGoverningTrialRow = 12;
inline constexpr long kRowSeparator = 13;
inline constexpr long kClosingRule = 14;
inline constexpr long kLegend = 15;
}  // namespace template_lines::wedge_trials

// The trials with the cut face at the heel: the slip along the cut face, then those in the
// backfill.
namespace template_lines::wedge_trials_cut_at_heel {
inline constexpr const char* kSection = "安定計算_試行くさび_土圧(切土部／Ｘ＝０)";
inline constexpr long kTitle = 1;
inline constexpr long kMethodNote = 2;
inline constexpr long kNormalTitle = 3;
inline constexpr long kSeismicTitle = 4;
inline constexpr long kTableTitle = 5;
inline constexpr long kCutFaceCaption = 12;  // after the note and the head
inline constexpr long kCutFaceRow = 13;
inline constexpr long kBackfillCaptionFirst = 14;  // the caption between two separators
inline constexpr long kBackfillCaptionLast = 16;
inline constexpr long kBackfillRow = 17;
inline constexpr long kRowSeparator = 18;
inline constexpr long kClosingRule = 19;
inline constexpr long kLegend = 20;
}  // namespace template_lines::wedge_trials_cut_at_heel

// The trials of two wedges with the cut face behind the heel: each trial the lower wedge, the slip
// angle and the upper wedge.
namespace template_lines::wedge_trials_cut_behind {
inline constexpr const char* kSection = "安定計算_試行くさび_土圧(切土部／Ｘ＞０)";
inline constexpr long kTitle = 1;
inline constexpr long kMethodNote = 2;
inline constexpr long kNormalTitle = 3;
inline constexpr long kSeismicTitle = 4;
inline constexpr long kTableTitle = 5;
inline constexpr long kTableHeadLast = 10;
inline constexpr long kLowerWedgeRow = 11;
inline constexpr long kSlipAngle = 12;
inline constexpr long kUpperWedgeRow = 13;
inline constexpr long kGoverningLowerWedgeRow = 14;
inline constexpr long kGoverningSlipAngle = 15;
inline constexpr long kGoverningUpperWedgeRow = 16;
inline constexpr long kRowSeparator = 17;
inline constexpr long kClosingRule = 18;
inline constexpr long kLegend = 19;
// The slip angle of a trial whose lower wedge kept its base under a reduced wall friction δ'.
inline constexpr long kReducedSlipAngle = 20;
inline constexpr long kGoverningReducedSlipAngle = 21;
inline constexpr long kReducedWallFrictionLegend = 22;  // δ' and the δ given
}  // namespace template_lines::wedge_trials_cut_behind

// The governing wedge's thrust Pa, in the normal or the seismic form.
namespace template_lines::wedge_thrust {
inline constexpr const char* kSection = "安定計算_試行くさび_Pa";
inline constexpr long kTitle = 1;
inline constexpr long kFormulaFirst = 2;
inline constexpr long kFormulaLast = 4;
inline constexpr long kNumerator = 5;
inline constexpr long kResult = 6;
inline constexpr long kDenominator = 7;
inline constexpr long kSeismicFormulaFirst = 8;
inline constexpr long kSeismicFormulaLast = 10;
inline constexpr long kSeismicNumerator = 11;
inline constexpr long kSeismicResult = 12;
inline constexpr long kSeismicDenominator = 13;
inline constexpr long kSeismicWeight = 14;  // We = (W − U)/cos θ
inline constexpr long kSeismicAngle = 15;   // θ = tan⁻¹ kh
inline constexpr long kSymbols = 16;
}  // namespace template_lines::wedge_thrust

// The thrust of two wedges with the cut face behind the heel: the lower wedge's Pa with the upper
// wedge's E, and E itself.
namespace template_lines::two_wedge_thrust {
inline constexpr const char* kSection = "安定計算_試行くさび_Pa(X>0)";
inline constexpr long kTitle = 1;
inline constexpr long kFormulaFirst = 2;
inline constexpr long kFormulaLast = 4;
inline constexpr long kNumerator = 5;
inline constexpr long kNumeratorContinued = 6;
inline constexpr long kResult = 7;
inline constexpr long kDenominator = 8;
inline constexpr long kUpperFormulaFirst = 9;
inline constexpr long kUpperFormulaLast = 11;
inline constexpr long kUpperNumerator = 12;
inline constexpr long kUpperResult = 13;
inline constexpr long kUpperDenominator = 14;
inline constexpr long kSeismicFormulaFirst = 15;
inline constexpr long kSeismicFormulaLast = 17;
inline constexpr long kSeismicNumerator = 18;
inline constexpr long kSeismicNumeratorContinued = 19;
inline constexpr long kSeismicResult = 20;
inline constexpr long kSeismicDenominator = 21;
inline constexpr long kUpperSeismicFormulaFirst = 22;
inline constexpr long kUpperSeismicFormulaLast = 24;
inline constexpr long kUpperSeismicNumerator = 25;
inline constexpr long kUpperSeismicResult = 26;
inline constexpr long kUpperSeismicDenominator = 27;
inline constexpr long kSeismicWeight = 28;       // We of the lower wedge
inline constexpr long kUpperSeismicWeight = 29;  // We' of the upper wedge
inline constexpr long kSeismicAngle = 30;
inline constexpr long kSymbolsFirst = 31;
inline constexpr long kSymbolsLast = 33;
inline constexpr long kSingleWedge = 34;          // E of a slip that does not reach the cut face
inline constexpr long kReducedWallFriction = 35;  // the δ given and the δ' the lower wedge took
inline constexpr long kUpperStandsAlone = 36;     // an upper wedge whose thrust is negative: E 0
}  // namespace template_lines::two_wedge_thrust

// The coefficient Ka from Pa, without or with the surcharge.
namespace template_lines::wedge_coefficient {
inline constexpr const char* kSection = "安定計算_試行くさび_Ka";
inline constexpr long kTitle = 1;
inline constexpr long kFormulaFirst = 2;
inline constexpr long kFormulaLast = 4;
inline constexpr long kNumerator = 5;
inline constexpr long kFractionBar = 6;
inline constexpr long kDenominator = 7;
inline constexpr long kResult = 8;
inline constexpr long kSurchargeFormulaFirst = 9;
inline constexpr long kSurchargeFormulaLast = 11;
inline constexpr long kSurchargeNumerator = 12;
inline constexpr long kSurchargeFractionBar = 13;
inline constexpr long kSurchargeDenominator = 14;
inline constexpr long kSurchargeDenominatorContinued = 15;
inline constexpr long kSurchargeResult = 16;
inline constexpr long kSymbols = 17;
inline constexpr long kSubmergedWeightSymbol = 18;
inline constexpr long kSubmergedWeightAndSurchargeSymbols = 19;
}  // namespace template_lines::wedge_coefficient

// The distribution by layers: three lines a layer (its top, the layer, its bottom), then K.
namespace template_lines::wedge_distribution {
inline constexpr const char* kSection = "安定計算_試行くさび_土圧分布";
inline constexpr long kTitle = 1;
inline constexpr long kTableHeadFirst = 2;
inline constexpr long kTableHeadLast = 6;
inline constexpr long kTopRow = 7;
inline constexpr long kLayerRow = 8;
inline constexpr long kBottomRow = 9;
inline constexpr long kRowSeparator = 10;
inline constexpr long kClosingRule = 11;
inline constexpr long kHorizontalCoefficient = 12;  // K = Ka·cos(δ + α)
inline constexpr long kVerticalStressNote = 13;
}  // namespace template_lines::wedge_distribution

// The ten slices: the governing wedge of each division point, then the formula it used.
namespace template_lines::ten_slices {
inline constexpr const char* kSection = "安定計算_試行くさび_非線形分布";
inline constexpr long kTitle = 1;
inline constexpr long kMethodFirst = 2;  // the method, two lines
inline constexpr long kMethodSecond = 3;
inline constexpr long kNormalTitle = 4;
inline constexpr long kSeismicTitle = 5;
inline constexpr long kTableTitle = 6;  // then a note and the table's head, to kTableHeadLast
inline constexpr long kTableHeadLast = 11;
inline constexpr long kSliceRow = 12;  // the eleven-column row
inline constexpr long kRowSeparator = 13;
inline constexpr long kClosingRule = 14;
inline constexpr long kSymbolsFirst = 15;
inline constexpr long kSymbolsLast = 18;
inline constexpr long kFormulaFirst = 19;
inline constexpr long kFormulaLast = 21;
inline constexpr long kSeismicFormulaFirst = 22;
inline constexpr long kSeismicFormulaLast = 24;
inline constexpr long kSeismicAngle = 25;
inline constexpr long kAngles = 26;  // φ, δ and α
inline constexpr long kAngleNote = 27;
inline constexpr long kCutSlopeNoteFirst = 28;
inline constexpr long kCutSlopeNoteSecond = 29;
inline constexpr long kReducedWallFriction = 30;  // a level whose lower wedge took δ' below δ
}  // namespace template_lines::ten_slices

// The crack depth Zc of a cohesive backfill.
namespace template_lines::crack_depth {
inline constexpr const char* kSection = "安定計算_試行くさび_Zc";
inline constexpr long kTitle = 1;
inline constexpr long kSoilConstants = 2;  // c and φ
inline constexpr long kCrackDepth = 3;     // Zc = 2·c / γ·tan(45° + φ/2)
inline constexpr long kUnitWeight = 4;
}  // namespace template_lines::crack_depth

namespace template_lines {

// The lines of an earth-pressure force as two sections lay it out: the parts' table, the lever arm
// y = My / Ph and, in the stability chapter, the vertical component and its moment.
struct ForceBodyLines {
  PressurePartsLines Table;  // its totals Ph and My
  long LeverArmTitle;
  long LeverArmNumerator;  // y = My / Ph, three lines
  long LeverArm;
  long LeverArmDenominator;
  long VerticalTitle;
  long VerticalComponent;  // Pv = Ph·tan(δ + α)
  long VerticalMoment;     // Mx = Pv·X
  long NoLeverArm;         // a resultant of 0 has no lever arm
};

}  // namespace template_lines

// The earth-pressure force of a state: its figure, then the force body.
namespace template_lines::earth_pressure_force {
inline constexpr const char* kSection = "安定計算_土圧力";
inline constexpr long kTitle = 1;
inline constexpr ForceBodyLines kBody{
    {3, 7, 8, 9, 10, 11, 12, 13, 14}, 15, 16, 17, 18, 19, 20, 21, 22};
}  // namespace template_lines::earth_pressure_force

// The earth pressure of a distribution the engineer entered: its heading, the figure and the
// force body.
namespace template_lines::user_distribution {
inline constexpr const char* kSection = "安定計算_直接入力";
inline constexpr long kTitle = 1;
inline constexpr long kNormalTitle = 2;
inline constexpr long kSeismicTitle = 3;
inline constexpr long kMethodNote = 4;
inline constexpr ForceBodyLines kBody{
    {5, 9, 10, 11, 12, 13, 14, 15, 16}, 17, 18, 19, 20, 21, 22, 23, 24};
inline constexpr long kFigureTitle = 25;
}  // namespace template_lines::user_distribution

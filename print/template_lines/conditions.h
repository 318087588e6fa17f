// The lines of the report template's design-condition sections (設計条件), by name: one namespace
// per template section, its key once as kSection, then the index of every line its writer prints.
// A writer opens the section by kSection and prints its lines by these names; the template file
// (data/Kelvadoran.FMT) holds the lines under the same indexes. A table by load state has a top
// rule, a column header and the rule under it, the normal row, a dashed separator, the seismic row
// and a closing rule.
#pragma once

namespace template_lines::conditions_general {  // the design, the wall's shape, the water levels
inline constexpr const char* kSection = "設計条件_条件";
inline constexpr long kChapterTitle = 1;
inline constexpr long kDesignTitle = 2;
inline constexpr long kStructureType = 3;
inline constexpr long kDesignStandard = 4;
inline constexpr long kCheckedItems = 5;
inline constexpr long kUnits = 6;
inline constexpr long kCoordinates = 7;
inline constexpr long kShapeHeading = 9;
inline constexpr long kHeights = 10;             // H1, H2
inline constexpr long kToeAndFrontWidths = 11;   // B1, B2
inline constexpr long kCrestAndBackWidths = 12;  // B3, B4
inline constexpr long kBaseWidth = 13;           // B = B1 + B2 + B3 − B4
inline constexpr long kShearKey = 14;            // X, B6, H3
inline constexpr long kWaterLevelTitle = 21;
inline constexpr long kWaterLevelTopRule = 22;
inline constexpr long kWaterLevelHeader = 23;
inline constexpr long kWaterLevelHeaderRule = 24;
inline constexpr long kWaterLevelNormal = 25;  // front and back water levels
inline constexpr long kWaterLevelSeparator = 26;
inline constexpr long kWaterLevelSeismic = 27;
inline constexpr long kWaterLevelClosingRule = 28;
inline constexpr long kFrontGroundHeight = 29;  // Hs
}  // namespace template_lines::conditions_general

namespace template_lines::conditions_embankment {  // the embankment and its surcharge
inline constexpr const char* kSection = "設計条件_盛土";
inline constexpr long kHeading = 1;
// A level or a sloping embankment: its shape, then the surcharge X and q by load state.
inline constexpr long kLevelShape = 3;
inline constexpr long kSlopeShape = 4;  // 1 : n
inline constexpr long kSurchargeTitle = 5;
inline constexpr long kSurchargeTopRule = 6;
inline constexpr long kSurchargeHeader = 7;
inline constexpr long kSurchargeHeaderRule = 8;
inline constexpr long kSurchargeNormal = 9;
inline constexpr long kSurchargeSeparator = 10;
inline constexpr long kSurchargeSeismic = 11;
inline constexpr long kSurchargeClosingRule = 12;
inline constexpr long kNoSeismicSurcharge = 28;  // in place of the seismic row
// A trapezoidal embankment: its dimensions, then q1, q2 and q3 by load state, then the notes.
inline constexpr long kBermWidth = 13;    // X1
inline constexpr long kSlopeWidth = 14;   // X2
inline constexpr long kSlopeHeight = 15;  // Ho
inline constexpr long kTrapezoidSurchargeTitle = 16;
inline constexpr long kTrapezoidTopRule = 17;
inline constexpr long kTrapezoidHeader = 18;
inline constexpr long kTrapezoidHeaderRule = 19;
inline constexpr long kTrapezoidNormal = 20;
inline constexpr long kTrapezoidSeparator = 21;
inline constexpr long kTrapezoidSeismic = 22;
inline constexpr long kTrapezoidClosingRule = 23;
inline constexpr long kTrapezoidNoSeismicSurcharge = 29;  // in place of the seismic row
inline constexpr long kShapeNote = 24;
inline constexpr long kShapeNoteContinued = 25;
inline constexpr long kSurchargeSymbols = 26;           // q1, q2
inline constexpr long kSurchargeSymbolsContinued = 27;  // q3
// Notes below: the embankment left out of the earth pressure, the seismic one without surcharge.
inline constexpr long kEmbankmentUnused = 30;
inline constexpr long kSeismicWithoutSurcharge = 31;
}  // namespace template_lines::conditions_embankment

namespace template_lines::conditions_seismic_criteria {  // kh and the stability criteria
inline constexpr const char* kSection = "設計条件_設計水平震度";
inline constexpr long kHeading = 1;
inline constexpr long kSeismicCoefficient = 2;  // kh
// e ≦ B/n by load state.
inline constexpr long kEccentricityTitle = 3;
inline constexpr long kEccentricityTopRule = 4;
inline constexpr long kEccentricityHeader = 5;
inline constexpr long kEccentricityHeaderRule = 6;
inline constexpr long kEccentricityNormal = 7;
inline constexpr long kEccentricitySeparator = 8;
inline constexpr long kEccentricitySeismic = 9;
inline constexpr long kEccentricityClosingRule = 10;
inline constexpr long kBaseWidthNote = 28;  // B and e explained
inline constexpr long kStabilityHeading = 11;
// The sliding safety factor Fa by load state.
inline constexpr long kSlidingTitle = 12;
inline constexpr long kSlidingTopRule = 13;
inline constexpr long kSlidingHeader = 14;
inline constexpr long kSlidingHeaderRule = 15;
inline constexpr long kSlidingNormal = 16;
inline constexpr long kSlidingSeparator = 17;
inline constexpr long kSlidingSeismic = 18;
inline constexpr long kSlidingClosingRule = 19;
inline constexpr long kBaseFriction = 20;  // μ
inline constexpr long kBaseAdhesion = 21;  // c
// The ground's constants the shear key is checked with.
inline constexpr long kShearKeyTitle = 22;
inline constexpr long kKeyFrictionAngle = 24;  // φ
inline constexpr long kKeyCohesion = 25;       // c
inline constexpr long kKeyBaseFriction = 27;   // μ
}  // namespace template_lines::conditions_seismic_criteria

namespace template_lines::conditions_bearing_capacity {  // qa by load state
inline constexpr const char* kSection = "設計条件_許容支持力度(1)";
inline constexpr long kHeading = 1;
inline constexpr long kTopRule = 2;
inline constexpr long kHeader = 3;
inline constexpr long kHeaderRule = 4;
inline constexpr long kNormal = 5;
inline constexpr long kSeparator = 6;
inline constexpr long kSeismic = 7;
inline constexpr long kClosingRule = 8;
}  // namespace template_lines::conditions_bearing_capacity

namespace template_lines::conditions_passive_resistance {  // whether the front soil resists
inline constexpr const char* kSection = "設計条件_受働抵抗";
inline constexpr long kHeading = 1;
inline constexpr long kNotConsidered = 2;
inline constexpr long kConsidered = 3;  // below the depth D
inline constexpr long kHalfInSliding = 4;
inline constexpr long kNoSoilBelowDepth = 5;  // Hs ≦ D
}  // namespace template_lines::conditions_passive_resistance

namespace template_lines::conditions_materials {  // soil, concrete and water
inline constexpr const char* kSection = "設計条件_材料";
inline constexpr long kHeading = 1;
// The soil constants of the backfill and the front soil: each row, then the rule under it (the
// dashed separator, the closing rule under the last).
inline constexpr long kSoilTopRule = 2;
inline constexpr long kSoilHeader = 3;
inline constexpr long kSoilHeaderRule = 4;
inline constexpr long kMoistUnitWeight = 5;  // γt
inline constexpr long kBelowMoistUnitWeight = 6;
inline constexpr long kSaturatedUnitWeight = 7;  // γsat
inline constexpr long kBelowSaturatedUnitWeight = 8;
inline constexpr long kSubmergedUnitWeight = 9;  // γ'
inline constexpr long kBelowSubmergedUnitWeight = 10;
inline constexpr long kFrictionAngle = 11;  // φ
inline constexpr long kBelowFrictionAngle = 12;
inline constexpr long kCohesion = 13;  // c
inline constexpr long kSoilClosingRule = 14;
inline constexpr long kConcreteTitle = 15;
inline constexpr long kConcreteUnitWeight = 16;  // γc
inline constexpr long kConcreteStrength = 17;    // σck
// The allowable stresses, normal and seismic: each row, then the rule under it.
inline constexpr long kAllowableTopRule = 18;
inline constexpr long kAllowableHeader = 19;
inline constexpr long kAllowableHeaderRule = 20;
inline constexpr long kAllowableCompression = 21;  // σca
inline constexpr long kBelowAllowableCompression = 22;
inline constexpr long kAllowableTension = 23;  // σcat
inline constexpr long kBelowAllowableTension = 24;
inline constexpr long kAllowableShear = 25;  // τca
inline constexpr long kAllowableClosingRule = 26;
inline constexpr long kWaterTitle = 27;
inline constexpr long kWaterUnitWeight = 28;  // γw
}  // namespace template_lines::conditions_materials

namespace template_lines::conditions_earth_pressure_method {  // how the earth pressure is found
inline constexpr const char* kSection = "設計条件_適用土圧公式";
inline constexpr long kHeading = 1;
inline constexpr long kUserDistribution = 21;
// The trial wedge with the standard δ: the method, then δ by load state.
inline constexpr long kStandardDeltaMethod = 2;
inline constexpr long kStandardDeltaTopRule = 3;
inline constexpr long kStandardDeltaHeader = 4;
inline constexpr long kStandardDeltaHeaderRule = 5;
inline constexpr long kStandardDeltaNormal = 6;  // δ = 2·φ/3
inline constexpr long kStandardDeltaSeparator = 7;
inline constexpr long kStandardDeltaSeismic = 8;  // δ = φ/2
inline constexpr long kStandardDeltaClosingRule = 9;
// The trial wedge with δ as entered.
inline constexpr long kInputDeltaMethod = 10;
inline constexpr long kDeltaNote = 11;
inline constexpr long kInputDeltaTopRule = 12;
inline constexpr long kInputDeltaHeader = 13;
inline constexpr long kInputDeltaHeaderRule = 14;
inline constexpr long kInputDeltaNormal = 15;
inline constexpr long kInputDeltaSeparator = 16;
inline constexpr long kInputDeltaSeismic = 17;
inline constexpr long kInputDeltaClosingRule = 18;
// The seismic row when the seismic earth pressure is found as the normal one, and why.
inline constexpr long kSeismicDeltaAsNormal = 26;
inline constexpr long kSeismicAsNormalNote = 19;
// The distribution the trial wedge gives.
inline constexpr long kTriangularDistribution = 31;
inline constexpr long kTrapezoidalDistribution = 32;
inline constexpr long kTenSliceDistribution = 33;
// The cut slope behind the wall.
inline constexpr long kCutSlope = 22;
inline constexpr long kCutBoundary = 23;       // x
inline constexpr long kCutSlopeAngle = 24;     // θ
inline constexpr long kCutFrictionAngle = 25;  // φ
}  // namespace template_lines::conditions_earth_pressure_method

namespace template_lines::conditions_other_loads {  // the table of other loads
inline constexpr const char* kSection = "設計条件_その他外力";
inline constexpr long kHeading = 1;
inline constexpr long kSignNote = 3;
inline constexpr long kTopRule = 4;
inline constexpr long kHeader = 5;
inline constexpr long kHeaderUnits = 6;
inline constexpr long kHeaderRule = 7;
inline constexpr long kRow = 8;
inline constexpr long kSeparator = 9;
inline constexpr long kClosingRule = 10;
}  // namespace template_lines::conditions_other_loads

namespace template_lines::conditions_stress_check {  // how the members' stresses are checked
inline constexpr const char* kSection = "設計条件_応力度照査";
inline constexpr long kHeading = 1;
inline constexpr long kSectionNote = 2;
// σ = N/A ± M/Z ≦ σca, σcat as a fraction of three lines.
inline constexpr long kBendingNumerator = 3;
inline constexpr long kBendingFormula = 4;
inline constexpr long kBendingDenominator = 5;
// τ = S/A ≦ τca as a fraction of three lines.
inline constexpr long kShearNumerator = 6;
inline constexpr long kShearFormula = 7;
inline constexpr long kShearDenominator = 8;
// The symbols, the sections checked and the allowables, each after a blank line.
inline constexpr long kAxialForceSymbol = 9;
inline constexpr long kMomentSymbol = 10;
inline constexpr long kShearForceSymbol = 11;
inline constexpr long kAreaAndModulusSymbols = 12;
inline constexpr long kWidthAndDepthSymbols = 13;
inline constexpr long kStemSection = 14;
inline constexpr long kToeSlabSection = 15;
inline constexpr long kShearKeySection = 16;
inline constexpr long kAllowables = 17;
}  // namespace template_lines::conditions_stress_check

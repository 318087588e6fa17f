// The range of every input as its dialog lets it be typed, and the most rows a dialog lets a
// design hold. A design read from a file may hold any value; the calculation takes one only
// within these, since the report prints every input and result in fields laid out for them.
// Units as in core/input_model.h.
#pragma once

struct InputRange {
  double Minimum = 0;
  double Maximum = 0;
  // True for a value from Minimum to Maximum, both included; false for NaN.
  constexpr bool Holds(double value) const { return value >= Minimum && value <= Maximum; }
};

namespace input_ranges {

// Design conditions.
inline constexpr InputRange kSeismicCoefficient{0, 1};     // kH
inline constexpr InputRange kEccentricityDivisor{1, 9.9};  // n of B/n, both states
inline constexpr InputRange kSlidingSafetyFactor{1, 9.9};  // Fs, both states
inline constexpr InputRange kBaseFriction{0.3, 1};         // μ
inline constexpr InputRange kBaseAdhesion{0, 999.9};       // CB, kN/m2
inline constexpr InputRange kPassiveDepth{0, 9.99};        // D, m

// Allowable bearing capacity, kN/m2.
inline constexpr InputRange kBearingCapacity{0, 9999};

// Materials.
inline constexpr InputRange kUnitWeight{0, 99.9};        // soils, concrete and water, kN/m3
inline constexpr InputRange kFrictionAngle{0, 60};       // backfill and front soil, degrees
inline constexpr InputRange kCohesion{0, 999.9};         // kN/m2
inline constexpr InputRange kConcreteStrength{0, 99};    // σck, N/mm2
inline constexpr InputRange kAllowableStress{0, 99.99};  // σca, σcat, N/mm2
inline constexpr InputRange kAllowableShear{0, 99.999};  // τc, N/mm2

// Wall body, water levels and front ground, m.
inline constexpr InputRange kWallDimension{0, 99.99};

// Backfill.
inline constexpr InputRange kSlopeGradient{0, 999.9};       // n of 1:n
inline constexpr InputRange kSurchargeStart{0, 99.99};      // X, xe, m
inline constexpr InputRange kSurcharge{0, 99.9};            // Q, Qe, Q1 … Q3e, kN/m2
inline constexpr InputRange kEmbankmentDimension{0, 99.9};  // X1, X2, Ho, m

// Shear key.
inline constexpr InputRange kKeyPosition{0, 99.99};  // B5, m
inline constexpr InputRange kKeySize{0, 9.99};       // B6, H3, m
inline constexpr InputRange kKeyFrictionAngle{0, 60};
inline constexpr InputRange kKeyCohesion{0, 999.9};
inline constexpr InputRange kKeyBaseFriction{0, 1};  // tanφB

// Earth-pressure method.
inline constexpr InputRange kWallFrictionAngle{0, 60};   // given δ, both states
inline constexpr InputRange kCutSlopePosition{0, 9.99};  // x, m
inline constexpr InputRange kCutSlopeAngle{45, 90};      // θ, degrees
inline constexpr InputRange kCutSlopeFriction{0, 60};    // φ', degrees

// User earth-pressure distribution.
inline constexpr InputRange kActingSurfacePosition{0, 99.99};  // Xp, H, m
inline constexpr InputRange kActingSurfaceAngle{-45, 45};      // α, degrees
inline constexpr InputRange kActingSurfaceFriction{0, 45};     // δ, degrees
inline constexpr InputRange kLayerThickness{0.1, 99.99};       // m
inline constexpr InputRange kLayerIntensity{0, 999.99};        // PU, PL, kN/m2

// Other loads.
inline constexpr InputRange kLoadForce{-999.99, 999.99};   // PV, PH, kN/m
inline constexpr InputRange kLoadPosition{-99.99, 99.99};  // X, Y, m

// Rows of a distribution and other loads.
inline constexpr long kMaxRows = 10;

}  // namespace input_ranges

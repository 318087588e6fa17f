// Degrees and radians. Angles are degrees in members and radians inside formulas, converted with
// π = 3.141592654 (not M_PI) by these two functions only, so that one angle always gives one bit
// pattern: an admissibility test such as ω >= φ compares two values converted the same way.
#pragma once

inline constexpr double kPi = 3.141592654;

inline double ToRad(double degrees) { return degrees * kPi / 180; }
inline double ToDeg(double radians) { return radians * 180 / kPi; }

// The presence rule of the whole program: a length, level, force or intensity counts as present
// only beyond 0.001 of its unit (m, kN/m, kN/m²). Each test states its own sense (above, or at
// least); a rule that differs in meaning has a constant of its own name.
#pragma once

inline constexpr double kPresenceTolerance = 0.001;

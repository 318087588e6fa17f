// The stress check of a member section (shear key, stem, toe slab) as its chapter and the summary
// print it: the values the verdicts judge, beside their allowables, with the calculation's margins;
// the verdicts are decided on the values as printed. The calculation checks both faces of the
// section, so the compressive line
// carries the larger compressive edge stress of the two and the tensile line the edge stress of
// the face in greater tension (negative = tension); for a moment M ≥ 0 these are Sc and Sct.
// Stresses N/mm², section sizes mm, as the calculation left them.
#pragma once

#include "reports/frame/chapter_frame.h"

class CStress;

namespace member_stress {

struct StressCheck {
  double Compression = 0;  // max(Sc, Sct)
  double Tension = 0;      // min(Sc, Sct); its magnitude −Tension is compared with Scat
  double Shear = 0;        // Tc, either sign; |Tc| is compared with Tca
  double Sca = 0, Scat = 0, Tca = 0;
  double Fsc = 0, Fsct = 0, Ftc = 0;  // margins, 999.99 without stress of their kind
  double DepthMm = 0;                 // h of the section the stresses were computed on
};

StressCheck GatherStressCheck(const CStress& stress);

// The decimals that print the section depth with every digit it has, at most 3 (a key 1.1 mm wide
// prints 1.1, not 1, in a field of whole millimetres).
int DepthDecimals(const StressCheck& st);

// The lines of a section's bending checks: σc against σca, and σt against σta.
struct BendingLines {
  long Compression;
  long Tension;
};
// The lines every member chapter checks its section with (b = 1000 mm wide, h = DepthMm deep):
// the compressive check, a blank line, the tensile check.
void PrintBendingChecks(chapter_frame::Section& s, const BendingLines& lines,
                        const StressCheck& st);

// How each line compares its stress with its allowable: σc as printed, σt (printed negative for
// tension) as −σt, τ (printed with its sign) as |τ|; each within its allowable.
inline constexpr chapter_frame::CheckFields kCompressionCheck = chapter_frame::kUpperLimitCheck;
inline constexpr chapter_frame::CheckFields kTensionCheck{chapter_frame::Requirement::AtMost,
                                                          chapter_frame::Compared::Negated};
inline constexpr chapter_frame::CheckFields kShearCheck{chapter_frame::Requirement::AtMost,
                                                        chapter_frame::Compared::Magnitude};
// The three lines of τ = S / A as a fraction: the shear force S (kN), the check of |τ| against τa,
// the area 1000 × h.
struct ShearLines {
  long Numerator;
  long Check;
  long Denominator;
};
void PrintShearCheck(chapter_frame::Section& s, const ShearLines& lines, double S,
                     const StressCheck& st);

}  // namespace member_stress

// The stress check of a member section (shear key, stem, toe slab) as its chapter and the summary
// print it: the values the verdicts judged, beside their allowables, with the calculation's
// verdicts and margins. The calculation checks both faces of the section, so the compressive line
// carries the larger compressive edge stress of the two and the tensile line the edge stress of
// the face in greater tension (negative = tension); for a moment M ≥ 0 these are Sc and Sct.
// Stresses N/mm², as the calculation left them.
#pragma once

#include "reports/frame/chapter_frame.h"

class CStress;

namespace member_stress {

struct StressCheck {
  double Compression = 0;  // max(Sc, Sct)
  double Tension = 0;      // min(Sc, Sct); its magnitude −Tension is compared with Scat
  double Shear = 0;        // Tc, either sign; |Tc| is compared with Tca
  double Sca = 0, Scat = 0, Tca = 0;
  chapter_frame::Verdict CompressionVerdict, TensionVerdict, ShearVerdict;  // "≦"/"＞", OK/OUT
  double Fsc = 0, Fsct = 0, Ftc = 0;  // margins, 999.99 without stress of their kind
};

StressCheck GatherStressCheck(const CStress& stress);

}  // namespace member_stress

/*
 * Reduces a section's calculated stresses to one set of values to print and judge, then prints the
 * bending and shear lines from that set. The gathering comes first, because both printers read the
 * gathered values and not the calculation's object.
 */
#include "reports/members/member_stress.h"

#include <algorithm>

#include "design/section_stress.h"

namespace member_stress {

StressCheck GatherStressCheck(const CStress& s) {
  StressCheck c;
  // With Sc = 2.0 and Sct = -1.5 this gives 2.0 and -1.5; with the two edges swapped it gives the
  // same pair.
  c.Compression = std::max(s.Sc, s.Sct);
  c.Tension = std::min(s.Sc, s.Sct);
  c.Shear = s.Tc;
  c.Sca = s.Sca;
  c.Scat = s.Scat;
  c.Tca = s.Tca;
  c.Fsc = s.Fsc;
  c.Fsct = s.Fsct;
  c.Ftc = s.Ftc;
  c.DepthMm = s.H;
  return c;
}

int DepthDecimals(const StressCheck& st) { return chapter_frame::ExactDecimals(st.DepthMm, 3); }

void PrintBendingChecks(chapter_frame::Section& s, const BendingLines& lines,
                        const StressCheck& st) {
  s.FilledCheck(lines.Compression, {st.Compression, st.Sca}, kCompressionCheck);
  s.Blank();
  s.FilledCheck(lines.Tension, {st.Tension, st.Scat}, kTensionCheck);
}

void PrintShearCheck(chapter_frame::Section& s, const ShearLines& lines, double S,
                     const StressCheck& st) {
  s.Filled(lines.Numerator, {S});
  s.FilledCheck(lines.Check, {st.Shear, st.Tca}, kShearCheck);
  s.FilledToDecimals(lines.Denominator, {st.DepthMm}, {DepthDecimals(st)});
}

}  // namespace member_stress

#include "reports/members/member_stress.h"

#include <algorithm>

#include "design/section_stress.h"

namespace member_stress {

StressCheck GatherStressCheck(const CStress& s) {
  using chapter_frame::UpperLimitVerdict;
  StressCheck c;
  c.Compression = std::max(s.Sc, s.Sct);
  c.Tension = std::min(s.Sc, s.Sct);
  c.Shear = s.Tc;
  c.Sca = s.Sca;
  c.Scat = s.Scat;
  c.Tca = s.Tca;
  c.CompressionVerdict = UpperLimitVerdict(s.HanteiSc);
  c.TensionVerdict = UpperLimitVerdict(s.HanteiSct);
  c.ShearVerdict = UpperLimitVerdict(s.HanteiTc);
  c.Fsc = s.Fsc;
  c.Fsct = s.Fsct;
  c.Ftc = s.Ftc;
  return c;
}

}  // namespace member_stress

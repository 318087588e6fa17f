#include "earth_pressure/wedge_setup.h"

#include <algorithm>
#include <optional>

#include "core/angles.h"
#include "core/checked.h"
#include "core/design_rules.h"
#include "core/rounding.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "earth_pressure/trial_wedge.h"

using basToolsStd::RoundHalfUp;

namespace wedge_setup {

namespace {

// Surface angle of the constant slope 1:N: β = R(atan(1/N), 2) in degrees. Only that shape has a
// gradient; N of another shape may be a leftover 0 and is never read.
double ConstantSlopeAngle(double N) {
  if (!(N > 0)) {
    throw RunTimeError(kErrInvalidCall, "constant-slope embankment needs a positive gradient N");
  }
  return RoundHalfUp(ToDeg(checked::Atan(checked::Div(1, N))), 2);
}

// The embankment in the solver's codes: the trapezoid becomes 4 when it has a berm, 3 when its
// slope starts at the wall top. A code of no shape keeps the solver's level default.
void SetShape(std::optional<EmbankmentShape> shape, const CInpMorido& m, SolverInputs& s) {
  if (!shape) return;
  switch (*shape) {
    case EmbankmentShape::Level:
      s.Morido = kSurfaceLevel;
      break;
    case EmbankmentShape::ConstantSlope:
      s.Morido = kSurfaceConstantSlope;
      s.Beta = ConstantSlopeAngle(m.N);
      break;
    case EmbankmentShape::Trapezoid:
      s.Morido = m.X1 >= kPresenceTolerance ? kSurfaceBermFirst : kSurfaceSlopeFirst;
      s.Ho = m.Ho;
      s.B1 = m.X1;
      s.B2 = m.X2;
      break;
  }
}

// The trapezoid carries three surcharges from the wall top; the other shapes one, from Xq on,
// and so does a code of no shape, which the solver takes for the level surface.
void SetSurcharges(std::optional<EmbankmentShape> shape, const CInpMorido& m, StateInputs& normal,
                   StateInputs& seismic) {
  if (shape == EmbankmentShape::Trapezoid) {
    normal.Xq = 0;
    normal.Q1 = m.Q1;
    normal.Q2 = m.Q2;
    normal.Q3 = m.Q3;
    seismic.Xq = 0;
    seismic.Q1 = m.Q1e;
    seismic.Q2 = m.Q2e;
    seismic.Q3 = m.Q3e;
  } else {
    normal.Xq = m.X;
    normal.Q1 = m.Q;
    seismic.Xq = m.xe;
    seismic.Q1 = m.Qe;
  }
}

}  // namespace

SolverInputs Derive(const InputDesign& design, Frame frame) {
  const CInpJyoken& jyoken = design.Jyoken;
  const CInpZairyo& zairyo = design.Zairyo;
  const CInpKeijyo& keijyo = design.Keijyo;
  const CInpMorido& morido = design.Morido;
  const std::optional<EmbankmentShape> embankment = EmbankmentShapeOf(morido);
  const CInpSpMethod& method = design.SpMethod;
  SolverInputs s;
  StateInputs& normal = s.State[kNormalState];
  StateInputs& seismic = s.State[kSeismicState];

  normal.KH = SeismicCoefficient(jyoken, kNormalState);
  seismic.KH = SeismicCoefficient(jyoken, kSeismicState);

  // Standard wall friction: 2/3·φ in the normal state, φ/2 in the seismic one; given angles are
  // used as entered.
  if (method.DeltaSW == 1) {
    normal.Delta = RoundHalfUp(2.0 / 3.0 * zairyo.Fai, 2);
    seismic.Delta = RoundHalfUp(0.5 * zairyo.Fai, 2);
  } else {
    normal.Delta = method.Delta1;
    seismic.Delta = method.Delta2;
  }

  SetSurcharges(embankment, morido, normal, seismic);

  normal.Hw = BackWaterLevel(keijyo, kNormalState);
  seismic.Hw = BackWaterLevel(keijyo, kSeismicState);

  // α = −atan(B4 / H2): the back face leans into the backfill, so α is negative.
  s.Jei = RoundHalfUp(ToDeg(-checked::Atan(checked::Div(keijyo.B4, keijyo.H2))), 2);
  SetShape(embankment, morido, s);

  // Both frames measure the cut face from the back-face line extended down to the base level,
  // which lies t in front of the base's back edge, from where the input measures it.
  s.t = checked::Finite(keijyo.H1 * checked::Tan(ToRad(s.Jei)));
  const double setBack = RoundHalfUp(s.t, 3);
  if (frame == Frame::Stability) {
    s.Xp = BaseWidth(keijyo) + setBack;
    s.YP = 0;
  } else {
    s.Xp = StemBaseWidth(keijyo);
    s.YP = keijyo.H1;
  }
  s.KX = method.X - setBack;

  // The seismic earth pressure as the normal one without surcharge.
  if (SeismicEarthPressureAsNormal(method)) {
    seismic.KH = normal.KH;
    seismic.Delta = normal.Delta;
    seismic.Hw = normal.Hw;
    seismic.Xq = 0;
    seismic.Q1 = seismic.Q2 = seismic.Q3 = 0;
  }

  s.H = WallHeight(keijyo);
  for (int state : {kNormalState, kSeismicState}) {
    if (s.State[state].Hw > s.H) s.State[state].Hw = s.H;
  }
  s.Gs = zairyo.Gs;
  s.Gsd = zairyo.Gsd;
  s.Gsat = zairyo.Gsat;
  s.Gw = zairyo.Gw;
  s.C = zairyo.C;
  s.Fai = zairyo.Fai;
  s.IsKirido = CutSlopeConsidered(method);
  s.KTheta = method.THT;
  s.KFai = method.Fai;
  s.Bunpu = CoefficientIncludesSurcharge(method) ? 2 : 1;
  return s;
}

void Apply(const SolverInputs& in, int state, CSpTry& solver) {
  const StateInputs& st = in.State[state];
  solver.KH = st.KH;
  solver.Xp = in.Xp;
  solver.YP = in.YP;
  solver.H = in.H;
  solver.Hw = st.Hw;
  solver.Jei = in.Jei;
  solver.DeltaSW = 1;
  solver.Delta = st.Delta;
  solver.Gs = in.Gs;
  solver.Gsd = in.Gsd;
  solver.Gsat = in.Gsat;
  solver.Gw = in.Gw;
  solver.C = in.C;
  solver.Fai = in.Fai;
  solver.SetMorido(in.Morido);
  solver.Beta = in.Beta;
  solver.Ho = in.Ho;
  solver.B1 = in.B1;
  solver.B2 = in.B2;
  solver.Xq = st.Xq;
  solver.Q1 = st.Q1;
  solver.Q2 = st.Q2;
  solver.Q3 = st.Q3;
  solver.IsKirido = in.IsKirido;
  solver.KX = in.KX;
  solver.KTheta = in.KTheta;
  solver.KFai = in.KFai;
  solver.Bunpu = in.Bunpu;
}

std::vector<SoilLayer> SoilLayers(double top, double heel, double hw, double gs, double gsd) {
  std::vector<SoilLayer> layers;
  double e = top;
  if (hw > heel) {
    const double dry = std::max(e - hw, 0.0);
    if (dry > kPresenceTolerance) layers.push_back({e, dry, gs});
    e -= dry;
    const double submerged = std::max(hw - heel, 0.0);
    if (submerged > kPresenceTolerance) layers.push_back({e, submerged, gsd});
  } else {
    const double dry = std::max(e - heel, 0.0);
    if (dry > kPresenceTolerance) layers.push_back({e, dry, gs});
  }
  return layers;
}

}  // namespace wedge_setup

#include "earth_pressure/trial_wedge.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/checked.h"
#include "core/run_time_error.h"
#include "core/tolerance.h"
#include "earth_pressure/upper_wedge.h"

clsSpTryOmega clsSpTryOmega::Make(const Found& t) {
  const WedgeWeights& w = t.Weights;
  clsSpTryOmega r;
  r.Omega = ToDeg(t.OmegaRad);
  r.Wsa = w.Wsa;
  r.Wsw = w.Wsw;
  r.Ws = w.Wsa + w.Wsw;
  r.Wq = w.Wq;
  r.W = w.Wq + w.Wsa + w.Wsw;
  r.U = w.U;
  r.We = w.We;
  r.CL = t.CL;
  r.Pa = t.Pa;
  r.Fai = ToDeg(t.FaiRad);
  r.Beta = ToDeg(t.BetaRad);
  r.Delta = ToDeg(t.DeltaRad);
  return r;
}

void CSpTry::SetMorido(long morido) {
  if (morido >= kSurfaceConstantSlope && morido <= kSurfaceBermFirst) morido_ = morido;
}

void CSpTry::ClearResults() {
  Error = 0;
  Hc = 0;
  Hcw = 0;
  Omega.Clear();
  Omega2.Clear();
  kinds_.clear();
  LiftedPlanes.clear();
  Pmax = 0;
  Ka = 0;
  Pa = 0;
  Pv = 0;
  Ph = 0;
  Xg = 0;
  Yg = 0;
  Mx = 0;
  My = 0;
  Zc = 0;
  KiridoType = 1;
  CutOffset = 0;
}

void CSpTry::Calc() {
  // A run never shows the previous run's governing trial, whether it succeeds or fails.
  ClearResults();
  try {
    Run();
  } catch (const RunTimeError& e) {
    ClearResults();
    Error = e.Number();
  }
}

void CSpTry::Run() {
  phi_ = ToRad(Fai);
  alpha_ = ToRad(Jei);
  theta_ = checked::Atan(KH);

  Zc = CrackDepth(C, Gs, Fai);
  Hc = std::max(H - YP, 0.0);
  Hcw = std::min(std::max(Hw - YP, 0.0), Hc);

  const double tanMinusAlpha = checked::Tan(-alpha_);
  ground_.Build(SurfaceShapeOf(*this), tanMinusAlpha, Hc, Hcw, Zc);

  // The cut face is given at the caller's level 0 by KX and rises at κ: moved up to the heel and
  // measured from it.
  CutOffset = checked::Finite(checked::Tan(kPi / 2 - ToRad(KTheta)) * YP + KX - YP * tanMinusAlpha);

  Search();
  Pmax = GoverningTrial();
  const auto governing = checked::Item(Omega, Pmax);
  const double pa = governing->Pa;
  const double deltaG = ToRad(governing->Delta);

  // Ka: the thrust over the area of the vertical-stress diagram on the acting surface (Gs above
  // water, Gsd below, plus Q1 for the second form). Without any height there is no diagram and
  // no earth pressure: Ka is 0.
  double ka = 0;
  if (Hc > 0) {
    const double h1 = std::max(Hc - Hcw, 0.0);
    const double h2 = Hcw;
    const double twiceArea = Bunpu == 1
                                 ? Gs * h1 * h1 + 2 * Gs * h1 * h2 + Gsd * h2 * h2
                                 : h1 * (2 * Q1 + Gs * h1) + h2 * (2 * Q1 + 2 * Gs * h1 + Gsd * h2);
    ka = checked::Div(2 * pa, twiceArea);
  }

  Pa = pa;
  Ka = ka;
  Pv = pa * std::sin(deltaG + alpha_);
  Ph = pa * std::cos(deltaG + alpha_);
  Yg = Hc / 3 + YP;
  Xg = checked::Finite(tanMinusAlpha * Yg + Xp);
  Mx = checked::Finite(Pv * Xg);
  My = checked::Finite(Ph * Yg);
}

void CSpTry::Search() {
  // A slip plane is admissible from φ − θ up to the back face (vertical for a back leaning away
  // from the backfill), both ends included, all in radians converted the same way.
  lowerBound_ = phi_ - theta_;
  cutFaceBound_ = 0;
  lowerBoundByCutFace_ = false;
  upperBound_ = Jei < 0 ? kPi / 2 + alpha_ : kPi / 2;

  if (!IsKirido) {
    KiridoType = 1;
    SearchNoCut();
  } else if (CutOffset >= kPresenceTolerance) {  // the cut face lies behind the heel
    KiridoType = 3;
    SearchCutBehind();
  } else {
    KiridoType = 2;
    SearchCutAtHeel();
  }
  // A thrust that grows without end is told by the search above φ − θ alone: no two-wedge plane
  // below it makes that thrust finite.
  if (Omega.Count() > 0) {
    Pmax = GoverningTrial();
    RefuseUnboundedThrust();
  }
  if (KiridoType != 3) return;
  ExtendBelowLowestPlane();
  if (Omega.Count() == 0 && LiftedPlanes.empty() && lowerBoundByCutFace_) {
    throw RunTimeError(kErrNoPlaneBeforeCutFace, "the cut face leaves no soil before the wall");
  }
}

void CSpTry::RefuseUnboundedThrust() const {
  // Planes flatter than a surface that rises without end meet it nowhere; those just steeper meet
  // it far away. When the flattest plane that meets it governs (after planes that met it nowhere,
  // or as the first plane of the search while the surface itself is no flatter than the lower
  // bound), the thrust still grows as the plane nears the surface and the search has no maximum:
  // the first whole degree past the surface would govern with a plane hundreds of metres long.
  // The first plane of a search along a cut face at the heel is bounded by that face instead.
  const auto g = static_cast<std::size_t>(Pmax);
  if (g < 1 || g > kinds_.size() || kinds_[g - 1] != TrialKind::Single) return;
  const double farSurface = morido_ == kSurfaceConstantSlope ? ToRad(Beta) : 0;
  const bool grows =
      g >= 2 ? kinds_[g - 2] == TrialKind::Miss : KiridoType != 2 && farSurface >= lowerBound_;
  if (grows) {
    throw RunTimeError(kErrUnboundedThrust, "the thrust grows without end toward the surface");
  }
}

void CSpTry::ExtendBelowLowestPlane() {
  // φ − θ bounds the single wedge (a flatter one stands by its friction alone), not two wedges:
  // the upper wedge sliding on the cut face may drive the lower one harder on a flatter plane, and
  // a search that stopped at φ − θ would report less than the wedges push. Every two-wedge plane
  // below it is tried too, in front of the others: down to the heel level, or, where the cut face
  // passes under the back face, only down to its own bound (the plane to its point above the wall
  // top), for a flatter plane would meet it under the wall, with no soil between the two. A
  // single-wedge plane below φ − θ is none.
  if (lowerBoundByCutFace_) return;
  Collection<clsSpTryOmega> searched = std::move(Omega);
  Collection<clsSpTryOmega> searched2 = std::move(Omega2);
  std::vector<TrialKind> searchedKinds = std::move(kinds_);
  std::vector<double> searchedLifted = std::move(LiftedPlanes);
  Omega.Clear();
  Omega2.Clear();
  kinds_.clear();
  LiftedPlanes.clear();
  TryTwoWedgesBelowLowerBound();
  for (const auto& trial : searched) Omega.Insert(trial);
  for (const auto& trial : searched2) Omega2.Insert(trial);
  kinds_.insert(kinds_.end(), searchedKinds.begin(), searchedKinds.end());
  LiftedPlanes.insert(LiftedPlanes.end(), searchedLifted.begin(), searchedLifted.end());
}

void CSpTry::TryTwoWedgesBelowLowerBound() {
  // The whole degrees from the first at or above the cut face's bound to the last below φ − θ,
  // none steeper than the back face.
  long degrees = 0;
  while (ToRad(degrees) < cutFaceBound_) ++degrees;
  for (; ToRad(degrees) < lowerBound_ && ToRad(degrees) <= upperBound_; ++degrees) {
    const double omega = ToRad(degrees);
    const SlipDirection d(omega);
    if (const auto xc = CutPoint(d, ground_.IntersectGroundRay(d))) {
      TryTwoWedge(omega, phi_, *xc, checked::Finite(*xc * checked::Tan(omega)));
    }
  }
}

long CSpTry::GoverningTrial() const {
  // The first trial with the largest thrust. No trial at all (no admissible slip angle) fails
  // here with the error of a missing item.
  long governing = 0;
  double M = checked::Item(Omega, 1)->Pa - 1;
  for (long i = 1; i <= Omega.Count(); ++i) {
    const double p = Omega.Item(i)->Pa;
    if (p > M) {
      M = p;
      governing = i;
    }
  }
  return governing;
}

bool CSpTry::Admissible(double omegaRad) const {
  return lowerBound_ <= omegaRad && omegaRad <= upperBound_;
}

double CSpTry::WallFriction(double betaRad) const {
  switch (DeltaSW) {
    case 1:
      return ToRad(Delta);
    case 2:
      return betaRad;
    case 3:
      return WallFrictionAngle(phi_, theta_, betaRad);
    default:
      return 0;
  }
}

void CSpTry::StartSearch() {
  Omega.Clear();
  Omega2.Clear();
  kinds_.clear();
  LiftedPlanes.clear();
  // A search tries every whole degree, and a cut face's own plane besides.
  constexpr long kTrials = 91;
  Omega.Reserve(kTrials);
  Omega2.Reserve(kTrials);
  kinds_.reserve(kTrials);
}

void CSpTry::SearchNoCut() {
  StartSearch();
  for (int degrees = 0; degrees <= 89; ++degrees) {
    const double omega = ToRad(degrees);
    if (Admissible(omega)) TryWedge(omega, phi_);
  }
}

void CSpTry::SearchCutAtHeel() {
  StartSearch();
  // First the plane along the cut face itself, with the cut face's friction and without the
  // admissibility test.
  TryWedge(ToRad(KTheta), ToRad(KFai));
  // Then the whole degrees from κ upward; the first is examined even at 90°. No slip plane lies
  // below −90°: a κ of −1E+300 from a damaged file starts there, not a search without end.
  double degrees = std::max(std::ceil(KTheta), -90.0);
  do {
    const double omega = ToRad(degrees);
    if (Admissible(omega)) TryWedge(omega, phi_);
    degrees += 1;
  } while (degrees < 90);
}

void CSpTry::SearchCutBehind() {
  StartSearch();
  const double kappa = ToRad(KTheta);
  // A plane below the point of the cut face vertically above the wall top would leave no soil
  // between the back face and the cut face. That point is (X1, (X1 − CutOffset)·tan κ); it is
  // formed with sin and cos so that a vertical face (κ = 90°, whose tan with π = 3.141592654 is
  // a large negative number) gives the limit 90° rather than −90°.
  const double X1 = checked::Item(ground_.GroundLine, 1)->X;
  double omegaB = 0;
  if (CutOffset < X1) {
    omegaB = checked::Atan2((X1 - CutOffset) * std::sin(kappa), X1 * std::cos(kappa));
  }
  cutFaceBound_ = omegaB;
  lowerBoundByCutFace_ = omegaB > lowerBound_;
  if (lowerBoundByCutFace_) lowerBound_ = omegaB;
  for (int degrees = 0; degrees <= 89; ++degrees) {
    const double omega = ToRad(degrees);
    if (Admissible(omega)) TryCutBehind(omega);
  }
}

std::optional<double> CSpTry::CutPoint(const SlipDirection& d, const WedgeLineHit& r) const {
  // Two wedges only when the slip plane reaches the cut face, at C, before it meets the lowered
  // surface (a berm in front of the cut face included) and has not entered the crack zone before
  // the wall top. A plane no flatter than the face never meets it ahead.
  const double kappa = ToRad(KTheta);
  if (r.blocked || d.Angle >= kappa) return std::nullopt;
  const double tanKappa = checked::Tan(kappa);
  const double xc = checked::Div(tanKappa * CutOffset, tanKappa - checked::Tan(d.Angle));
  if (r.hit && xc >= r.px) return std::nullopt;
  return xc;
}

void CSpTry::TryCutBehind(double omegaRad) {
  const SlipDirection d(omegaRad);
  const WedgeLineHit r = ground_.IntersectGroundRay(d);
  if (const auto xc = CutPoint(d, r)) {
    TryTwoWedge(omegaRad, phi_, *xc, checked::Finite(*xc * checked::Tan(omegaRad)));
  } else {
    TryWedge(d, phi_, r);
  }
}

void CSpTry::TryWedge(double omegaRad, double phiRad) {
  const SlipDirection d(omegaRad);
  TryWedge(d, phiRad, ground_.IntersectGroundRay(d));
}

void CSpTry::TryWedge(const SlipDirection& d, double phiRad, const WedgeLineHit& r) {
  const double omegaRad = d.Angle;
  double beta = 0;
  double delta = 0;
  if (r.hit) {
    const WedgeWeights w =
        WeighWedge(ground_.SurchargeLoad(r.tx), ground_.WedgeArea(r), ground_.SubmergedArea(d, r),
                   WedgeSoil{Gs, Gsat, Gw, C}, theta_);
    const double CL = checked::Finite(SlipLength(r.px, r.py) * C);
    beta = ground_.SurfaceSlopeAngle(r.tx, r.ty);
    delta = WallFriction(beta);
    const double thrust = WedgeThrust(w.We, CL, 0, omegaRad, phiRad, theta_, delta, alpha_);
    Omega.Add(clsSpTryOmega::Make({.OmegaRad = omegaRad,
                                   .Weights = w,
                                   .CL = CL,
                                   .Pa = thrust,
                                   .FaiRad = phiRad,
                                   .BetaRad = beta,
                                   .DeltaRad = delta}));
  } else {
    // The ray meets the surface nowhere at or beyond the wall top (it runs parallel to it or
    // below it, or reaches the crack zone first): a trial without a wedge, kept in place. It
    // keeps the wall friction that does not depend on a surface angle, so that a state whose
    // thrust is 0 (every wedge stands by its cohesion) reports the δ of the design.
    if (DeltaSW == 1) delta = ToRad(Delta);
    Omega.Add(clsSpTryOmega::Make({.OmegaRad = omegaRad, .FaiRad = phiRad, .DeltaRad = delta}));
  }
  kinds_.push_back(r.hit ? TrialKind::Single : TrialKind::Miss);
  Omega2.Add(clsSpTryOmega::Make(
      {.OmegaRad = omegaRad, .FaiRad = phiRad, .BetaRad = beta, .DeltaRad = delta}));
}

void CSpTry::TryTwoWedge(double omegaRad, double phiRad, double xc, double yc) {
  // C = (xc, yc) is where the slip ray meets the cut face; the search's bounds keep it at or
  // behind the wall top's vertical, so that the vertical through it meets the surface.
  const UpperWedgeInput u = UpperWedgeGeometry(ground_, Hcw, xc, yc);
  CSpTryW2 upper;
  upper.KH = KH;
  upper.H = u.H;
  upper.Hw = u.Hw;
  upper.Jei = 0;
  upper.Delta = 0;
  upper.SetMorido(u.Morido);
  upper.Beta = u.Beta;
  upper.Ho = u.Ho;
  upper.B1 = u.B1;
  upper.B2 = u.B2;
  upper.Xq = u.Xq;
  upper.Q1 = u.Q1;
  upper.Q2 = u.Q2;
  upper.Q3 = u.Q3;
  upper.Gs = Gs;
  upper.Gsd = Gsd;
  upper.Gsat = Gsat;
  upper.C = C;
  upper.Fai = KFai;
  upper.Gw = Gw;
  upper.Omega = KTheta;
  upper.Calc();
  // Without the upper wedge's push the lower wedge's thrust would be too small: its failure is
  // this trial's failure, never a thrust of 0.
  if (upper.Error != 0) throw RunTimeError(upper.Error, "upper wedge of a two-wedge trial");
  // An upper wedge that stands on the cut face by itself pushes nothing; it never pulls.
  const double E = std::max(upper.E, 0.0);

  // The lower wedge: back face, surface, the vertical through C and the slip plane up to C.
  const WedgeLineHit top = ground_.IntersectGroundLine(xc, yc, kPi / 2);
  const WedgeWeights w = WeighWedge(ground_.SurchargeLoad(top.tx), ground_.WedgeArea(top),
                                    ground_.SubmergedAreaTwoWedge(omegaRad, xc, yc),
                                    WedgeSoil{Gs, Gsat, Gw, C}, theta_);
  const double CL = checked::Finite(SlipLength(xc, yc) * C);
  const double beta = ground_.SurfaceSlopeAngle(top.tx, top.ty);
  // The upper wedge's push is horizontal (its back face is vertical and frictionless). A narrow
  // lower wedge may press on its base less than the full wall friction would hold it up by: only
  // the friction that leaves it pressed acts; where none does, the two wedges are no mechanism.
  const auto delta =
      PressedWallFriction(w.We, CL, E, omegaRad, phiRad, theta_, WallFriction(beta), alpha_);
  if (!delta) {
    LiftedPlanes.push_back(ToDeg(omegaRad));
    return;
  }
  const double thrust = WedgeThrust(w.We, CL, E, omegaRad, phiRad, theta_, *delta, alpha_);
  Omega.Add(clsSpTryOmega::Make({.OmegaRad = omegaRad,
                                 .Weights = w,
                                 .CL = CL,
                                 .Pa = thrust,
                                 .FaiRad = phiRad,
                                 .BetaRad = beta,
                                 .DeltaRad = *delta}));
  kinds_.push_back(TrialKind::TwoWedge);
  const clsSpTryOmega& p = upper.Pa;
  Omega2.Add(clsSpTryOmega::Make(
      {.OmegaRad = ToRad(p.Omega),
       .Weights = {.Wq = p.Wq, .Wsa = p.Wsa, .Wsw = p.Wsw, .U = p.U, .We = p.We},
       .CL = p.CL,
       .Pa = p.Pa,
       .FaiRad = ToRad(p.Fai),
       .BetaRad = ToRad(p.Beta),
       .DeltaRad = ToRad(p.Delta)}));
}

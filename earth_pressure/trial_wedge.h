// Trial-wedge search for the active thrust on the back of the wall above one heel point: plane
// slip surfaces through the heel at every whole degree, each wedge's force polygon (soil above and
// below water, surcharge, uplift, seismic angle, cohesion below the tension crack, wall friction),
// optionally with a cut slope behind the backfill and two-wedge trials; the largest thrust governs.
// Members hold angles in degrees, formulas use radians (core/angles.h). Heights are in the caller's
// frame (up from its level 0); the wedges are worked in the heel frame (x into the backfill, y up
// from the heel). Results are unrounded except the crack depth and the slip lengths (3 decimals).
#pragma once

#include <optional>
#include <vector>

#include "core/collection.h"
#include "earth_pressure/trial_wedge_geometry.h"

// One trial of the search (or the upper wedge of a two-wedge trial). Forces in kN/m, angles in
// degrees.
struct clsSpTryOmega {
  double Omega = 0;  // slip angle ω
  double Wsa = 0;    // soil above water
  double Wsw = 0;    // soil below water
  double Ws = 0;     // Wsa + Wsw
  double Wq = 0;     // surcharge on the wedge top
  double W = 0;      // Wq + Ws
  double U = 0;      // uplift of the submerged part
  double We = 0;     // (W − U)/cos θ
  double CL = 0;     // cohesion force on the slip plane
  double Pa = 0;     // thrust on the back face
  double Fai = 0;    // friction angle on the slip plane
  double Beta = 0;   // ground-surface angle of the trial
  double Delta = 0;  // wall friction angle of the trial

  // A trial as the search finds it, each value by name: the wedge's weights (Wq, Wsa, Wsw, U, We;
  // all 0 for a trial without a wedge), the cohesion force and the thrust in kN/m, angles in
  // radians.
  struct Found {
    double OmegaRad = 0;
    WedgeWeights Weights{};
    double CL = 0;
    double Pa = 0;
    double FaiRad = 0;
    double BetaRad = 0;
    double DeltaRad = 0;
  };
  // The record as the trial list adds it: angles stored in degrees, Ws = Wsa + Wsw and
  // W = Wq + Wsa + Wsw formed here.
  static clsSpTryOmega Make(const Found& trial);
};
using colSpTryOmega = Collection<clsSpTryOmega>;

class CSpTry {
 public:
  // Inputs. Written by the caller before Calc; Calc never changes them.
  double KH = 0;     // horizontal seismic coefficient kh; seismic angle θ = atan(kh)
  double Xp = 0;     // x of the heel in the caller's frame, m (only for Xg)
  double YP = 0;     // elevation of the heel, the bottom of the acting surface, m
  double H = 0;      // elevation of the wall top, where the backfill surface starts, m
  double Hw = 0;     // elevation of the water level behind the wall, m
  double Jei = 0;    // back-face angle α, degrees; negative: the wall top lies over the backfill
  long DeltaSW = 1;  // wall friction of a trial: 1 Delta, 2 the surface angle β, 3 virtual back
                     // face, other 0
  double Delta = 0;  // wall friction angle for DeltaSW 1, degrees
  double Gs = 0;     // unit weight above water, kN/m3
  double Gsd = 0;    // submerged unit weight (only in Ka), kN/m3
  double Gsat = 0;   // saturated unit weight (wedge weight below water), kN/m3
  double Gw = 10.0;  // unit weight of water, kN/m3
  double C = 0;      // cohesion, kN/m2
  double Fai = 0;    // friction angle φ of the backfill, degrees
  double Beta = 0;   // surface slope angle of shape 2, degrees
  double Ho = 0;     // rise of the slope of shapes 3, 4, m
  double B1 = 0;     // berm width at the wall top, shapes 3, 4, m
  double B2 = 0;     // horizontal width of the slope, shapes 3, 4, m
  double Xq = 0;     // shapes 1, 2: distance from the wall top to the start of Q1, m
  double Q1 = 0;     // surcharge (shapes 1, 2 beyond Xq; 3, 4 on the berm); Ka's top, kN/m2
  double Q2 = 0;     // surcharge on the slope, shapes 3, 4, kN/m2
  double Q3 = 0;     // surcharge beyond the slope, shapes 3, 4, kN/m2
  bool IsKirido = false;  // a cut slope lies behind the backfill
  double KX = 9999;    // from the back-face line to the cut face, both at the caller's level 0, m
  double KTheta = 45;  // angle κ of the cut face above the horizontal, degrees
  double KFai = 35;    // friction angle on the cut face, degrees
  long Bunpu = 1;      // Ka from the soil weight only (1), or with the surcharge Q1 (other)

  // Backfill surface shape: 1 level; 2 constant slope at Beta; 3 and 4 berm B1, slope rising Ho
  // over B2, then level. Only 2, 3 and 4 are stored; any other value leaves the shape unchanged.
  void SetMorido(long morido);
  long Morido() const { return morido_; }

  // Results of the last Calc (all 0, and the lists empty, after a failed one).
  int Error = 0;         // run-time error number of the last Calc, 0 = success
  double Hc = 0;         // height of the acting surface, max(H − YP, 0), m
  double Hcw = 0;        // water height above the heel, within 0..Hc, m
  colSpTryOmega Omega;   // the trials in the order tried
  colSpTryOmega Omega2;  // one per trial at the same position: the upper wedge of a two-wedge
                         // trial, otherwise only the trial's angles (misses included). An upper
                         // wedge's Pa is its thrust as computed; it pushes the lower one with
                         // max(Pa, 0): one that stands on the cut face by itself pushes nothing.
  // The whole degrees, in the order tried, of two-wedge planes whose lower wedge would leave its
  // base even without wall friction: no trial, in neither list.
  std::vector<double> LiftedPlanes;
  long Pmax = 0;         // 1-based position in Omega of the governing trial (the first largest Pa)
  double Ka = 0;         // equivalent earth-pressure coefficient (0 when Hc is 0)
  double Pa = 0;         // governing thrust, kN/m
  double Pv = 0;         // its vertical component, kN/m
  double Ph = 0;         // its horizontal component, kN/m
  double Xg = 0;         // x of its point of application, caller's frame, m
  double Yg = 0;         // elevation of its point of application, m
  double Mx = 0;         // Pv·Xg, kN·m/m
  double My = 0;         // Ph·Yg, kN·m/m
  double Zc = 0;         // depth of the tension crack, m (3 decimals)
  long KiridoType = 1;   // 1 no cut slope, 2 cut face at or in front of the heel, 3 behind it
  double CutOffset = 0;  // from the heel to the cut face at the heel level, m

  // Runs the whole calculation. Never throws; a failure leaves Error set and every result cleared.
  // A search whose governing trial is the flattest plane to meet a surface rising without end
  // (after planes that met it nowhere, or first of all on a surface no flatter than the lowest
  // admissible plane) has no finite thrust, which still grows toward the surface: it fails with
  // kErrUnboundedThrust. Behind a cut face, every two-wedge plane flatter than φ − θ is tried too,
  // placed before the others in Omega, down to the heel level or to the plane to the cut face's
  // point above the wall top, whichever is steeper: no plane of a two-wedge trial meets the cut
  // face under the back face. Where that plane lies above every admissible one (the cut face
  // leaves no soil between itself and the back face) it fails with kErrNoPlaneBeforeCutFace. A
  // two-wedge trial keeps the wall friction under which its lower wedge stays on its base (the
  // trial's Delta, at most the wall friction given).
  void Calc();

  // The ground and water lines of the last Calc, in the heel frame.
  const WedgeGround& Ground() const { return ground_; }

 private:
  void ClearResults();
  void Run();
  // The search of the design's kind, refused where its thrust grows without end, behind a cut
  // face continued with the two-wedge planes below φ − θ; Omega, Omega2, LiftedPlanes and
  // KiridoType filled, Pmax not yet.
  void Search();
  // Empties the trial lists for a new search, with room for its trials.
  void StartSearch();
  void SearchNoCut();
  void SearchCutAtHeel();
  void SearchCutBehind();
  bool Admissible(double omegaRad) const;
  double WallFriction(double betaRad) const;
  void TryWedge(double omegaRad, double phiRad);
  // A trial on the plane in direction d (its angle the trial's ω) whose ground hit is r.
  void TryWedge(const SlipDirection& d, double phiRad, const WedgeLineHit& r);
  void TryTwoWedge(double omegaRad, double phiRad, double xc, double yc);
  // x of the point C where the plane in direction d meets the cut face ahead of the lowered
  // surface (r the ray's ground hit): a two-wedge plane. None for a single-wedge plane or a miss.
  std::optional<double> CutPoint(const SlipDirection& d, const WedgeLineHit& r) const;
  void RefuseUnboundedThrust() const;
  long GoverningTrial() const;
  void TryCutBehind(double omegaRad);
  void ExtendBelowLowestPlane();
  void TryTwoWedgesBelowLowerBound();

  long morido_ = kSurfaceLevel;
  WedgeGround ground_;
  // What each trial of Omega cut: nothing (a miss), one wedge under the surface, or two wedges.
  enum class TrialKind : char { Miss, Single, TwoWedge };
  std::vector<TrialKind> kinds_;
  // Set at the start of each Calc, radians.
  double phi_ = 0;
  double alpha_ = 0;
  double theta_ = 0;
  double lowerBound_ = 0;
  double upperBound_ = 0;
  // The plane to the cut face's point vertically above the wall top, radians; 0 when the face
  // passes behind the wall top. Flatter planes meet the face under the back face.
  double cutFaceBound_ = 0;
  bool lowerBoundByCutFace_ = false;  // the lower bound is the plane to the cut face above the top
};

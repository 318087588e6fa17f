/*
 * Finds the thrust of a single wedge above a given slip plane in one pass. Calc clears the old
 * results, builds the ground from the members, sends a ray at ω to find where the plane meets the
 * surface, then weighs the soil cut off and turns it into a thrust. Inputs, the surface shape
 * included, are read only when Calc runs, so they are set before it.
 */
#include "earth_pressure/upper_wedge.h"

#include "core/angles.h"
#include "core/checked.h"

void CSpTryW2::SetMorido(long morido) {
  // Any other code is ignored and the shape stored before stays in force.
  if (morido >= kSurfaceConstantSlope && morido <= kSurfaceBermFirst) morido_ = morido;
}

void CSpTryW2::Calc() {
  Error = 0;
  E = 0;
  Pa = clsSpTryOmega{};
  try {
    const double phi = ToRad(Fai);
    const double alpha = ToRad(Jei);
    const double omega = ToRad(Omega);
    const double theta = checked::Atan(KH);
    const double zc = CrackDepth(C, Gs, Fai);
    // H and Hw enter as given: no heel elevation to subtract, the water not limited to H.
    ground_.Build(SurfaceShapeOf(*this), checked::Tan(-alpha), H, Hw, zc);

    const WedgeLineHit r = ground_.IntersectGroundRay(omega);
    clsSpTryOmega record;
    // A miss is not a failure: Error stays 0 and the record keeps just the two angles.
    if (r.hit) {
      const WedgeWeights w =
          WeighWedge(ground_.SurchargeLoad(r.tx), ground_.WedgeArea(r),
                     ground_.SubmergedArea(omega, r), WedgeSoil{Gs, Gsat, Gw, C}, theta);
      const double CL = checked::Finite(SlipLength(r.px, r.py) * C);
      const double beta = ground_.SurfaceSlopeAngle(r.tx, r.ty);
      const double delta = ToRad(Delta);
      const double thrust = WedgeThrust(w.We, CL, 0, omega, phi, theta, delta, alpha);
      record = clsSpTryOmega::Make({.OmegaRad = omega,
                                    .Weights = w,
                                    .CL = CL,
                                    .Pa = thrust,
                                    .FaiRad = phi,
                                    .BetaRad = beta,
                                    .DeltaRad = delta});
    } else {
      record = clsSpTryOmega::Make({.OmegaRad = omega, .FaiRad = phi});
    }
    Pa = record;
    E = record.Pa;
  } catch (const RunTimeError& e) {
    E = 0;
    Pa = clsSpTryOmega{};
    Error = e.Number();
  }
}

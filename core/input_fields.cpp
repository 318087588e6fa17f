#include "core/input_fields.h"

#include "core/design_rules.h"

namespace input_fields {

namespace {

constexpr long kStandardWallFriction = 1;  // CInpSpMethod::DeltaSW

bool TrialWedgeMethod(const CInpSpMethod& method) {
  return SpMethodDispatch(method) != EarthPressureMethod::UserDistribution;
}

}  // namespace

bool PassiveConsidered(const InputDesign& design) {
  return ConsidersPassiveResistance(design.Jyoken);
}

bool ConstantSlope(const InputDesign& design) {
  return design.Morido.Morido == kEmbankmentConstantSlope;
}

bool LevelOrConstantSlope(const InputDesign& design) {
  return design.Morido.Morido != kEmbankmentTrapezoid;
}

bool Trapezoid(const InputDesign& design) { return design.Morido.Morido == kEmbankmentTrapezoid; }

bool KeyProvided(const InputDesign& design) { return HasShearKey(design.Tokki); }

bool WallFrictionGiven(const InputDesign& design) {
  return TrialWedgeMethod(design.SpMethod) && design.SpMethod.DeltaSW != kStandardWallFriction;
}

bool CutSlope(const InputDesign& design) { return CutSlopeConsidered(design.SpMethod); }

bool UserDistribution(const InputDesign& design) { return !TrialWedgeMethod(design.SpMethod); }

}  // namespace input_fields

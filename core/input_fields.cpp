#include "core/input_fields.h"

#include "core/design_rules.h"

namespace input_fields {

namespace {

constexpr long kStandardWallFriction = 1;  // CInpSpMethod::DeltaSW

bool TrialWedgeMethod(const CInpSpMethod& method) {
  return SpMethodDispatch(method) != EarthPressureMethod::UserDistribution;
}

template <class Record>
const char* CaptionIn(std::string_view key) {
  for (const Field<Record>& field : FieldTable<Record>::kFields) {
    if (key == field.Key) return field.Caption;
  }
  return nullptr;
}

}  // namespace

const char* FieldCaption(InputPart part, bool inRow, std::string_view key) {
  switch (part) {
    case InputPart::Header:
      return nullptr;
    case InputPart::Jyoken:
      return CaptionIn<CInpJyoken>(key);
    case InputPart::Qa:
      return CaptionIn<CInpQa>(key);
    case InputPart::Zairyo:
      return CaptionIn<CInpZairyo>(key);
    case InputPart::Keijyo:
      return CaptionIn<CInpKeijyo>(key);
    case InputPart::Morido:
      return CaptionIn<CInpMorido>(key);
    case InputPart::Tokki:
      return CaptionIn<CInpTokki>(key);
    case InputPart::SpMethod:
      return CaptionIn<CInpSpMethod>(key);
    case InputPart::Sp1:
    case InputPart::Sp2:
      return inRow ? CaptionIn<clsInpSpPa>(key) : CaptionIn<CInpSp>(key);
    case InputPart::Sonota:
      return inRow ? CaptionIn<clsInpSonota>(key) : CaptionIn<CInpSonota>(key);
  }
  return nullptr;
}

bool PassiveConsidered(const InputDesign& design) {
  return ConsidersPassiveResistance(design.Jyoken);
}

bool ConstantSlope(const InputDesign& design) {
  return EmbankmentShapeOf(design.Morido) == EmbankmentShape::ConstantSlope;
}

bool LevelOrConstantSlope(const InputDesign& design) { return !Trapezoid(design); }

bool Trapezoid(const InputDesign& design) {
  return EmbankmentShapeOf(design.Morido) == EmbankmentShape::Trapezoid;
}

bool KeyProvided(const InputDesign& design) { return HasShearKey(design.Tokki); }

bool WallFrictionGiven(const InputDesign& design) {
  return TrialWedgeMethod(design.SpMethod) && design.SpMethod.DeltaSW != kStandardWallFriction;
}

bool CutSlope(const InputDesign& design) { return CutSlopeConsidered(design.SpMethod); }

bool UserDistribution(const InputDesign& design) { return !TrialWedgeMethod(design.SpMethod); }

}  // namespace input_fields

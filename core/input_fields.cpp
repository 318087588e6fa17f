/*
 * Finds the captions of input fields and refuses values outside their ranges before they are
 * calculated with. RangeRefusal goes through the design's parts, OutOfRange through the field
 * table of one part and then its rows, and FieldName words the place for the message. The
 * conditions at the end take the whole design, as a field's ReadWhen does, and leave the decision
 * to the design rules.
 */
#include "core/input_fields.h"

#include <algorithm>
#include <string>
#include <variant>

#include "core/design_rules.h"
#include "core/number_text.h"

namespace input_fields {

namespace {

constexpr long kStandardWallFriction = 1;  // CInpSpMethod::DeltaSW

bool TrialWedgeMethod(const CInpSpMethod& method) {
  return SpMethodDispatch(method) != EarthPressureMethod::UserDistribution;
}

template <class Record>
const char* CaptionIn(std::string_view key) {
  // The key is compared by its characters; an unknown one gives null, which callers must expect.
  for (const Field<Record>& field : FieldTable<Record>::kFields) {
    if (key == field.Key) return field.Caption;
  }
  return nullptr;
}

// The name a refusal gives a field of `part`: its caption, for a distribution with the state, for
// a row of a collection with its row number.
std::string FieldName(InputPart part, long row, const std::string& caption) {
  // Row 0 stands for the record itself, rows count from 1. Row 2 of Sp1 reads as the caption,
  // "（常時）の" and "2行目"; for Sonota the row comes before the caption.
  const std::string at = std::to_string(row) + "行目";
  if (part == InputPart::Sp1 || part == InputPart::Sp2) {
    const std::string of = part == InputPart::Sp1 ? "（常時）" : "（地震時）";
    return row == 0 ? caption + of : caption + of + "の" + at;
  }
  if (part == InputPart::Sonota) return "その他荷重の" + at + "の" + caption;
  return caption;
}

// The first field of `input` (a row, when `row` is its number) and of its rows that the
// calculation reads in `design` outside its range: the refusal that names it, or "" when none is.
template <class Input>
std::string OutOfRange(const InputDesign& design, InputPart part, long row, const Input& input) {
  for (const auto& field : FieldTable<Input>::kFields) {
    // A field without a range is never refused, nor is one the design does not read, so a leftover
    // value in an unused field does not stop the calculation. Without ReadWhen a field counts as
    // read.
    if (!field.Range || (field.ReadWhen && !field.ReadWhen(design))) continue;
    // A field with a range must hold a double member: std::get throws std::bad_variant_access for
    // any other kind.
    const double value = input.*std::get<double Input::*>(field.Value);
    if (field.Range->Holds(value)) continue;
    return FieldName(part, row, field.Caption) + "（" + number_text::General(value) +
           "）が入力範囲（" + number_text::General(field.Range->Minimum) + " ～ " +
           number_text::General(field.Range->Maximum) +
           "）の外にあるため計算できません。入力し直して下さい。";
  }
  // Compiled only for records that have rows, so the recursion ends at a row type without rows of
  // its own. The record's own fields are checked before its rows.
  if constexpr (HasRows<Input>) {
    long n = 0;
    for (const auto& r : input.*FieldTable<Input>::kRows) {
      if (std::string refusal = OutOfRange(design, part, ++n, *r); !refusal.empty()) {
        return refusal;
      }
    }
  }
  return "";
}

}  // namespace

std::string RangeRefusal(const InputDesign& design, std::initializer_list<InputPart> parts) {
  std::string refusal;
  ForEachInput(design, [&](InputPart part, const auto& input) {
    // An empty list of parts means all of them.
    const bool listed =
        parts.size() == 0 || std::find(parts.begin(), parts.end(), part) != parts.end();
    // The walk goes on after a refusal, but the first one is kept. Which is first depends on the
    // order of ForEachInput, not on that of `parts`.
    if (refusal.empty() && listed) refusal = OutOfRange(design, part, 0, input);
  });
  return refusal;
}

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
      // Only the distributions and Sonota have rows, so `inRow` is not looked at for the other
      // parts.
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
  // An unknown embankment code gives an empty optional, which equals no shape, so the answer is
  // false.
  return EmbankmentShapeOf(design.Morido) == EmbankmentShape::ConstantSlope;
}

// Defined as the opposite of Trapezoid, so an unknown embankment code is true here although
// ConstantSlope is false for it.
bool LevelOrConstantSlope(const InputDesign& design) { return !Trapezoid(design); }

bool Trapezoid(const InputDesign& design) {
  return EmbankmentShapeOf(design.Morido) == EmbankmentShape::Trapezoid;
}

bool KeyProvided(const InputDesign& design) { return HasShearKey(design.Tokki); }

bool WallFrictionGiven(const InputDesign& design) {
  // DeltaSW counts only with the trial wedge or the ten slices; under a user distribution the
  // answer is false whatever it holds.
  return TrialWedgeMethod(design.SpMethod) && design.SpMethod.DeltaSW != kStandardWallFriction;
}

bool CutSlope(const InputDesign& design) { return CutSlopeConsidered(design.SpMethod); }

bool UserDistribution(const InputDesign& design) { return !TrialWedgeMethod(design.SpMethod); }

}  // namespace input_fields

// The fields of every input class as one table of rows, in the order of the input data file. A row
// is one member: the name a read of the file that stops reports it by (the member's own), the
// member, the range its dialog box lets be typed and the calculation takes, the name the
// calculation's refusal gives it, the picture of the report's field that prints it as entered, and
// when the calculation reads it. The file's reader and writer, the calculation's range check and
// the dialogs' boxes all take a field from its row, so that a field is added or changed in one
// place. A member's type is its form in the file: bool a flag, long a whole number, double a
// number, std::string a text. Units as in core/input_model.h.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/collection.h"
#include "core/input_model.h"
#include "core/input_ranges.h"

namespace input_fields {

// The input objects of the file in file order (the distributions by their LoadState); Header is
// the three lines before them.
enum class InputPart {
  Header,
  Jyoken,
  Qa,
  Zairyo,
  Keijyo,
  Morido,
  Tokki,
  SpMethod,
  Sp1,
  Sp2,
  Sonota
};

// When the calculation reads a field; the others it reads in every design. A field it does not
// read may hold anything, and is not checked.
bool PassiveConsidered(const InputDesign& design);     // IsPp 2: the depth D
bool ConstantSlope(const InputDesign& design);         // Morido 2: the gradient n
bool LevelOrConstantSlope(const InputDesign& design);  // any Morido but 3: X, Q, xe, Qe
bool Trapezoid(const InputDesign& design);             // Morido 3: X1, X2, Ho, Q1 … Q3e
bool KeyProvided(const InputDesign& design);           // IsTokki 1: the key's fields
bool WallFrictionGiven(const InputDesign& design);     // a trial-wedge method with DeltaSW not 1
bool CutSlope(const InputDesign& design);              // a trial-wedge method with KiridoSW not 0
bool UserDistribution(const InputDesign& design);      // the user distributions and their rows

template <class Record>
using Member =
    std::variant<bool Record::*, long Record::*, double Record::*, std::string Record::*>;

template <class Record>
struct Field {
  const char* Key;       // the member's name, by which a read that stops names it
  Member<Record> Value;  // the member
  std::optional<InputRange> Range = std::nullopt;  // its dialog box's; none: no box, not checked
  const char* Caption = nullptr;  // its name in a refusal of the calculation (with a range)
  const char* Picture = nullptr;  // the report's field that prints it; null: none
  bool (*ReadWhen)(const InputDesign&) = nullptr;  // null: the calculation reads it always
  // A text: the most code-page-932 bytes its dialog takes (a full-width character counts 2), so
  // that the report's column shows it whole; 0 for any other field.
  int Bytes = 0;
};

// FieldTable<Record>::kFields: the fields of Record in file order. A class with rows also names
// its collection, kRows: in the file its count follows the fields, then one line per row.
template <class Record>
struct FieldTable;

template <>
struct FieldTable<CInpJyoken> {
  using R = CInpJyoken;
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {.Key = "Title", .Value = &R::Title, .Bytes = 80},
      {"KH", &R::KH, InputRange{0, 1}, "設計水平震度ｋH", "##0.00"},
      {"N", &R::N, InputRange{1, 9.9}, "許容偏心距離Ｂ／ｎのｎ（常時）", "##0.00"},
      {"Ne", &R::Ne, InputRange{1, 9.9}, "許容偏心距離Ｂ／ｎのｎ（地震時）", "##0.00"},
      {"Fa", &R::Fa, InputRange{1, 9.9}, "滑動に対する安全率Ｆs（常時）", "##0.00"},
      {"Fae", &R::Fae, InputRange{1, 9.9}, "滑動に対する安全率Ｆs（地震時）", "##0.00"},
      {"Myu", &R::Myu, InputRange{0.3, 1}, "底版と地盤の間の摩擦係数μ", "##0.00"},
      {"CB", &R::CB, InputRange{0, 999.9}, "底版と地盤の間の粘着力ＣB", "####0.00"},
      {"IsPp", &R::IsPp},
      {"D", &R::D, InputRange{0, 9.99}, "受働抵抗を無視する深さＤ", "##0.000", PassiveConsidered},
  };
};

// C … Df are the inputs of a bearing-capacity formula no dialog offers: kept, never checked.
template <>
struct FieldTable<CInpQa> {
  using R = CInpQa;
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {"Siji", &R::Siji},
      {"Qa", &R::Qa, InputRange{0, 9999}, "許容支持力度qa（常時）", "####0.00"},
      {"Qae", &R::Qae, InputRange{0, 9999}, "許容支持力度qa（地震時）", "####0.00"},
      {"C", &R::C},
      {"Fai", &R::Fai},
      {"G1", &R::G1},
      {"G2", &R::G2},
      {"Df", &R::Df},
  };
};

// The front soil stands saturated before submerged in the file, unlike the class.
template <>
struct FieldTable<CInpZairyo> {
  using R = CInpZairyo;
  static constexpr InputRange kUnitWeight{0, 99.9};
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {"Gs", &R::Gs, kUnitWeight, "裏込め土の湿潤単位体積重量γs", "##0.00"},
      {"Gsat", &R::Gsat, kUnitWeight, "裏込め土の飽和単位体積重量γsat", "##0.00"},
      {"Gsd", &R::Gsd, kUnitWeight, "裏込め土の水中単位体積重量γs’", "##0.00"},
      {"Fai", &R::Fai, InputRange{0, 60}, "裏込め土の内部摩擦角φ", "##0.00"},
      {"C", &R::C, InputRange{0, 999.9}, "裏込め土の粘着力Ｃ", "####0.00"},
      {"Gsf", &R::Gsf, kUnitWeight, "前面土の湿潤単位体積重量γs", "##0.00"},
      {"Gsatf", &R::Gsatf, kUnitWeight, "前面土の飽和単位体積重量γsat", "##0.00"},
      {"Gsdf", &R::Gsdf, kUnitWeight, "前面土の水中単位体積重量γs’", "##0.00"},
      {"Faif", &R::Faif, InputRange{0, 60}, "前面土の内部摩擦角φ", "##0.00"},
      {"Cf", &R::Cf, InputRange{0, 999.9}, "前面土の粘着力Ｃ", "####0.00"},
      {"Gc", &R::Gc, kUnitWeight, "コンクリートの単位体積重量γc", "##0.00"},
      {"Sck", &R::Sck, InputRange{0, 99}, "コンクリートの設計基準強度σck", "##0.00"},
      {"Sca", &R::Sca, InputRange{0, 99.99}, "許容曲げ圧縮応力度σca（常時）", "##0.000"},
      {"Scat", &R::Scat, InputRange{0, 99.99}, "許容曲げ引張応力度σcat（常時）", "##0.000"},
      {"Tca", &R::Tca, InputRange{0, 99.999}, "許容せん断応力度τc（常時）", "##0.000"},
      {"Scae", &R::Scae, InputRange{0, 99.99}, "許容曲げ圧縮応力度σca（地震時）", "##0.000"},
      {"Scate", &R::Scate, InputRange{0, 99.99}, "許容曲げ引張応力度σcat（地震時）", "##0.000"},
      {"Tcae", &R::Tcae, InputRange{0, 99.999}, "許容せん断応力度τc（地震時）", "##0.000"},
      {"Gw", &R::Gw, kUnitWeight, "水の単位体積重量γw", "##0.00"},
  };
};

template <>
struct FieldTable<CInpKeijyo> {
  using R = CInpKeijyo;
  static constexpr InputRange kLength{0, 99.99};
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {"H1", &R::H1, kLength, "形状寸法Ｈ1", "##0.000"},
      {"H2", &R::H2, kLength, "形状寸法Ｈ2", "##0.000"},
      {"B1", &R::B1, kLength, "形状寸法Ｂ1", "##0.000"},
      {"B2", &R::B2, kLength, "形状寸法Ｂ2", "##0.000"},
      {"B3", &R::B3, kLength, "形状寸法Ｂ3", "##0.000"},
      {"B4", &R::B4, kLength, "形状寸法Ｂ4", "##0.000"},
      {"Hwf", &R::Hwf, kLength, "前面水位Ｈwf（常時）", "##0.000"},
      {"Hwb", &R::Hwb, kLength, "背面水位Ｈwb（常時）", "##0.000"},
      {"Hwfe", &R::Hwfe, kLength, "前面水位Ｈwf（地震時）", "##0.000"},
      {"Hwbe", &R::Hwbe, kLength, "背面水位Ｈwb（地震時）", "##0.000"},
      {"Hs", &R::Hs, kLength, "前面土砂高さＨs", "##0.000"},
  };
};

template <>
struct FieldTable<CInpMorido> {
  using R = CInpMorido;
  static constexpr InputRange kStart{0, 99.99};     // m
  static constexpr InputRange kSurcharge{0, 99.9};  // kN/m2
  static constexpr InputRange kLength{0, 99.9};     // m
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {"Morido", &R::Morido},
      {"N", &R::N, InputRange{0, 999.9}, "盛土勾配(1:n)のｎ", "##0.00", ConstantSlope},
      {"X", &R::X, kStart, "上載荷重の載荷位置X（常時）", "##0.000", LevelOrConstantSlope},
      {"Q", &R::Q, kSurcharge, "上載荷重q（常時）", "####0.00", LevelOrConstantSlope},
      {"xe", &R::xe, kStart, "上載荷重の載荷位置X（地震時）", "##0.000", LevelOrConstantSlope},
      {"Qe", &R::Qe, kSurcharge, "上載荷重q（地震時）", "####0.00", LevelOrConstantSlope},
      {"X1", &R::X1, kLength, "盛土開始位置X1", "##0.000", Trapezoid},
      {"X2", &R::X2, kLength, "盛土傾斜部幅X2", "##0.000", Trapezoid},
      {"Ho", &R::Ho, kLength, "盛土高Ｈo", "##0.000", Trapezoid},
      {"Q1", &R::Q1, kSurcharge, "上載荷重q1（常時）", "####0.00", Trapezoid},
      {"Q2", &R::Q2, kSurcharge, "上載荷重q2（常時）", "####0.00", Trapezoid},
      {"Q3", &R::Q3, kSurcharge, "上載荷重q3（常時）", "####0.00", Trapezoid},
      {"Q1e", &R::Q1e, kSurcharge, "上載荷重q1（地震時）", "####0.00", Trapezoid},
      {"Q2e", &R::Q2e, kSurcharge, "上載荷重q2（地震時）", "####0.00", Trapezoid},
      {"Q3e", &R::Q3e, kSurcharge, "上載荷重q3（地震時）", "####0.00", Trapezoid},
  };
};

// CB has no box: kept as read, never checked.
template <>
struct FieldTable<CInpTokki> {
  using R = CInpTokki;
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {"IsTokki", &R::IsTokki},
      {"X", &R::X, InputRange{0, 99.99}, "突起の位置Ｂ5", "##0.000", KeyProvided},
      {"B", &R::B, InputRange{0, 9.99}, "突起幅Ｂ6", "##0.000", KeyProvided},
      {"H", &R::H, InputRange{0, 9.99}, "突起高Ｈ3", "##0.000", KeyProvided},
      {"Fai", &R::Fai, InputRange{0, 60}, "突起の支持地盤のせん断抵抗角φ", "##0.00", KeyProvided},
      {"C", &R::C, InputRange{0, 999.9}, "突起の支持地盤の粘着力Ｃ", "####0.00", KeyProvided},
      {"Myu", &R::Myu, InputRange{0, 1}, "突起の基礎底面と地盤の間の摩擦係数tanφB", "##0.00",
       KeyProvided},
      {"CB", &R::CB},
  };
};

template <>
struct FieldTable<CInpSpMethod> {
  using R = CInpSpMethod;
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {"Method", &R::Method},
      {"Pe", &R::Pe},
      {"DeltaSW", &R::DeltaSW},
      {"Delta1", &R::Delta1, InputRange{0, 60}, "壁面摩擦角δ（常時）", "##0.00", WallFrictionGiven},
      {"Delta2", &R::Delta2, InputRange{0, 60}, "壁面摩擦角δ（地震時）", "##0.00",
       WallFrictionGiven},
      {"Bunpu", &R::Bunpu},
      {"KiridoSW", &R::KiridoSW},
      {"X", &R::X, InputRange{0, 9.99}, "切土部境界面の位置ｘ", "##0.000", CutSlope},
      {"THT", &R::THT, InputRange{45, 90}, "切土部の勾配θ", "##0.00", CutSlope},
      {"Fai", &R::Fai, InputRange{0, 60}, "切土部境界面の内部摩擦角φ’", "##0.00", CutSlope},
  };
};

// The layer's Delta has no grid column: kept as read, never checked.
template <>
struct FieldTable<clsInpSpPa> {
  using R = clsInpSpPa;
  static constexpr Field<R> kFields[] = {
      {"H", &R::H, InputRange{0.1, 99.99}, "土圧分布の区分厚Ｈ", "##0.000", UserDistribution},
      {"Delta", &R::Delta},
      {"PU", &R::PU, InputRange{0, 999.99}, "土圧分布の上側の土圧強度PU", "####0.00",
       UserDistribution},
      {"PL", &R::PL, InputRange{0, 999.99}, "土圧分布の下側の土圧強度PL", "####0.00",
       UserDistribution},
  };
};

// The acting surface's position and height are printed only as the calculation uses them.
template <>
struct FieldTable<CInpSp> {
  using R = CInpSp;
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
      {"Xp", &R::Xp, InputRange{0, 99.99}, "土圧作用面までの距離Ｘp", nullptr, UserDistribution},
      {"H", &R::H, InputRange{0, 99.99}, "土圧作用面天端の高さＨ", nullptr, UserDistribution},
      {"Jei", &R::Jei, InputRange{-45, 45}, "土圧作用面の傾きα", "##0.00", UserDistribution},
      {"Delta", &R::Delta, InputRange{0, 45}, "土圧分布の壁面摩擦角δ", "##0.00", UserDistribution},
  };
  static constexpr colInpSpPa R::*kRows = &R::Pa;
};

// The application code is printed as words.
template <>
struct FieldTable<clsInpSonota> {
  using R = clsInpSonota;
  static constexpr InputRange kForce{-999.99, 999.99};   // kN/m
  static constexpr InputRange kPosition{-99.99, 99.99};  // m
  static constexpr Field<R> kFields[] = {
      {.Key = "Name", .Value = &R::Name, .Bytes = 24},
      {"Pv", &R::Pv, kForce, "鉛直力PV", "####0.00"},
      {"Ph", &R::Ph, kForce, "水平力PH", "####0.00"},
      {"X", &R::X, kPosition, "作用位置X", "##0.000"},
      {"y", &R::y, kPosition, "作用位置Y", "##0.000"},
      {"Tekiyou", &R::Tekiyou},
  };
};

template <>
struct FieldTable<CInpSonota> {
  using R = CInpSonota;
  static constexpr Field<R> kFields[] = {
      {"InpFlg", &R::InpFlg},
  };
  static constexpr colInpSonota R::*kRows = &R::Gairyoku;
};

// A class whose rows follow its fields.
template <class Record>
concept HasRows = requires {
  FieldTable<Record>::kRows;
};

template <class Rows>
struct RowTypeOf;
template <class Row>
struct RowTypeOf<Collection<Row>> {
  using type = Row;
};
// The row record of a class with rows.
template <HasRows Record>
using RowOf = typename RowTypeOf<
    std::remove_cvref_t<decltype(std::declval<Record&>().*FieldTable<Record>::kRows)>>::type;

// The row of member in its class's table, found while compiling: a member without a row does not
// compile.
template <class Record, class T>
consteval const Field<Record>& FieldOf(T Record::*member) {
  for (const Field<Record>& field : FieldTable<Record>::kFields) {
    const auto* m = std::get_if<T Record::*>(&field.Value);
    if (m && *m == member) return field;
  }
  throw "not a field of its class's table";
}

// What the dialog box of member takes; a member without a box does not compile.
template <class Record, class T>
consteval InputRange RangeOf(T Record::*member) {
  return FieldOf(member).Range.value();
}

// The most code-page-932 bytes the dialog of the text member takes; a member without a limit does
// not compile.
template <class Record>
consteval int TextBytesOf(std::string Record::*member) {
  const int bytes = FieldOf(member).Bytes;
  if (bytes <= 0) throw "a text field without its byte limit";
  return bytes;
}

// How the calculation names member when it refuses its value.
template <class Record, class T>
consteval const char* CaptionOf(T Record::*member) {
  return FieldOf(member).Caption;
}

// The caption of the field named key (its Key) of part, of the part's rows when inRow: how a
// message names it; null for a field without a caption (a flag, a code, a text) or no such field.
const char* FieldCaption(InputPart part, bool inRow, std::string_view key);

// The refusal of the first field of design, in file order, that the calculation reads (its
// ReadWhen) outside its range, naming it by its caption (a distribution's with its state, a row's
// with its number) with its value and its range: "形状寸法Ｈ2（1E+308）が入力範囲（0 ～ 99.99）
// の外にあるため計算できません。入力し直して下さい。"; "" when every such field lies in its range.
// Only the input objects of parts are looked at; none listed: all of them. The calculation and the
// default distribution of the distribution dialogs refuse by it.
std::string RangeRefusal(const InputDesign& design, std::initializer_list<InputPart> parts = {});

// Calls visit(part, object) for each input object of design in file order; design may be const.
template <class Design, class Visit>
requires std::same_as<std::remove_const_t<Design>, InputDesign>
void ForEachInput(Design& design, Visit&& visit) {
  visit(InputPart::Jyoken, design.Jyoken);
  visit(InputPart::Qa, design.Qa);
  visit(InputPart::Zairyo, design.Zairyo);
  visit(InputPart::Keijyo, design.Keijyo);
  visit(InputPart::Morido, design.Morido);
  visit(InputPart::Tokki, design.Tokki);
  visit(InputPart::SpMethod, design.SpMethod);
  visit(InputPart::Sp1, design.Sp[kNormalState]);
  visit(InputPart::Sp2, design.Sp[kSeismicState]);
  visit(InputPart::Sonota, design.Sonota);
}

}  // namespace input_fields

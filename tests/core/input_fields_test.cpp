// The field tables of the input classes: what the file, the calculation's check and the dialogs
// rely on in every row. The order of the rows is pinned by the input file's tests, the ranges by
// the dialogs' range-check tests and the captions by the calculation driver's tests.
#include "core/input_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

namespace {

using input_fields::FieldTable;

// Calls f(name, kFields) for the table of every input class and row record.
template <class F>
void ForEveryTable(F&& f) {
  f("CInpJyoken", FieldTable<CInpJyoken>::kFields);
  f("CInpQa", FieldTable<CInpQa>::kFields);
  f("CInpZairyo", FieldTable<CInpZairyo>::kFields);
  f("CInpKeijyo", FieldTable<CInpKeijyo>::kFields);
  f("CInpMorido", FieldTable<CInpMorido>::kFields);
  f("CInpTokki", FieldTable<CInpTokki>::kFields);
  f("CInpSpMethod", FieldTable<CInpSpMethod>::kFields);
  f("CInpSp", FieldTable<CInpSp>::kFields);
  f("clsInpSpPa", FieldTable<clsInpSpPa>::kFields);
  f("CInpSonota", FieldTable<CInpSonota>::kFields);
  f("clsInpSonota", FieldTable<clsInpSonota>::kFields);
}

template <class Record>
bool IsNumber(const input_fields::Member<Record>& member) {
  return std::holds_alternative<double Record::*>(member);
}

}  // namespace

TEST(InputFields, EveryCheckedFieldIsANumberWithARangeAndAName) {
  std::set<std::string> captions;
  ForEveryTable([&](const std::string& table, const auto& fields) {
    std::set<std::string> keys;
    for (const auto& field : fields) {
      const std::string where = table + "." + field.Key;
      EXPECT_TRUE(keys.insert(field.Key).second) << where << ": a read that stops names one field";
      if (!field.Range) {
        EXPECT_EQ(field.Caption, nullptr) << where << ": a name for a check that never runs";
        EXPECT_EQ(field.ReadWhen, nullptr) << where;
        continue;
      }
      // The check reads the value as a double and names it in its refusal.
      EXPECT_TRUE(IsNumber(field.Value)) << where << ": a range on a flag, code or text";
      ASSERT_NE(field.Caption, nullptr) << where << ": refused without a name";
      EXPECT_TRUE(captions.insert(field.Caption).second) << where << ": two fields, one name";
      EXPECT_LE(field.Range->Minimum, field.Range->Maximum) << where;
    }
  });
}

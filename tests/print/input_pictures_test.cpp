// The report prints an input as entered in a field of the picture its row names: every value its
// dialog box lets be typed must print whole there, from the minimum to the maximum of its range,
// or the design conditions would show "*" or a rounded input for a valid design.
#include <gtest/gtest.h>

#include <string>

#include "core/input_fields.h"
#include "print/report_template.h"

namespace {

template <class Record>
void ExpectRangePrintsWhole(const char* table) {
  for (const auto& field : input_fields::FieldTable<Record>::kFields) {
    if (!field.Picture || !field.Range) continue;
    for (double value : {field.Range->Minimum, field.Range->Maximum}) {
      EXPECT_EQ(basResOutPrn::NumberAsPrinted(value, field.Picture), value)
          << table << "." << field.Key << " = " << value << " in " << field.Picture << ": \""
          << basResOutPrn::FormatNumericField(value, field.Picture) << "\"";
    }
  }
}

}  // namespace

TEST(InputPictures, HoldTheWholeRangeTheDialogsLetBeTyped) {
  ExpectRangePrintsWhole<CInpJyoken>("CInpJyoken");
  ExpectRangePrintsWhole<CInpQa>("CInpQa");
  ExpectRangePrintsWhole<CInpZairyo>("CInpZairyo");
  ExpectRangePrintsWhole<CInpKeijyo>("CInpKeijyo");
  ExpectRangePrintsWhole<CInpMorido>("CInpMorido");
  ExpectRangePrintsWhole<CInpTokki>("CInpTokki");
  ExpectRangePrintsWhole<CInpSpMethod>("CInpSpMethod");
  ExpectRangePrintsWhole<CInpSp>("CInpSp");
  ExpectRangePrintsWhole<clsInpSpPa>("clsInpSpPa");
  ExpectRangePrintsWhole<clsInpSonota>("clsInpSonota");
}

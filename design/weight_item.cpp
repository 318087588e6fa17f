// Weight-table rows and their lookup by position or title.
#include "design/weight_item.h"

#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/rounding.h"

colWeightItem::ItemPtr colWeightItem::Item(std::string_view key) const {
  double number = 0;
  if (number_text::Parse(key, number)) {
    // A position far outside any list names no row; checking the range first keeps the
    // conversion to long defined.
    if (!std::isfinite(number) || std::fabs(number) > 1e9) return nullptr;
    return Item(static_cast<long>(basToolsStd::RoundHalfUp(number, 0)));
  }
  for (const auto& row : *this) {
    if (row->Title == key) return row;
  }
  return nullptr;
}

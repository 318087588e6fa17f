#include "earth_pressure/driver_failure.h"

#include "core/input_model.h"
#include "core/number_text.h"

namespace driver_failure {

std::string Reason(bool stem, int state, std::string_view step, int errorNumber) {
  std::string r = stem ? "たて壁の" : "";
  if (state == kNormalState) r += "常時の";
  if (state == kSeismicState) r += "地震時の";
  r += step;
  r += "ができません（ｴﾗｰｺｰﾄﾞ：";
  r += number_text::General(errorNumber);
  r += "）";
  return r;
}

}  // namespace driver_failure

#include "earth_pressure/driver_failure.h"

#include "core/input_model.h"

namespace driver_failure {

std::string What(bool stem, int state, std::string_view part) {
  std::string what = stem ? "たて壁の" : "";
  if (state == kNormalState) what += "常時の";
  if (state == kSeismicState) what += "地震時の";
  what += part;
  return what;
}

}  // namespace driver_failure

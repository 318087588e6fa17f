#include "design/design_session.h"

#include <string>
#include <utility>

#include "design/calculation_driver.h"

void DesignSession::SetDesign(InputDesign design) {
  design_ = std::move(design);
  results_ = CalculationResults{};
}

bool DesignSession::Calculate(std::string& reason) {
  return basCalcMain::RunCalculation(design_, results_, reason);
}

/*
 * Keeps the design and its results in step: replacing or editing the design empties the results,
 * while saving touches only the file name and the changed mark.
 */
#include "design/design_session.h"

#include <string>
#include <utility>

#include "design/calculation_driver.h"

void DesignSession::Replace(InputDesign design, std::string inputFile) {
  design_ = std::move(design);
  results_ = CalculationResults{};
  inputFile_ = std::move(inputFile);
  changed_ = false;
}

// inputFile_ stays, so an edited design still belongs to its file.
void DesignSession::Edit(InputDesign design) {
  design_ = std::move(design);
  results_ = CalculationResults{};
  changed_ = true;
}

void DesignSession::Saved(std::string inputFile) {
  inputFile_ = std::move(inputFile);
  changed_ = false;
}

bool DesignSession::Calculate(std::string& reason) {
  return basCalcMain::RunCalculation(design_, results_, reason);
}

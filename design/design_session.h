// The program's current design and the results of its last calculation, owned in one place (the
// main window holds the session). The results always belong to the design beside them: replacing
// the design drops them, and a calculation replaces them whole.
#pragma once

#include <string>

#include "core/input_model.h"
#include "design/calculation_results.h"

class DesignSession {
 public:
  // The current design; a new session holds the default design of File New.
  const InputDesign& Design() const { return design_; }
  // The results of the last calculation of the current design; empty before the first one, after
  // a failed one and after the design was replaced.
  const CalculationResults& Results() const { return results_; }

  // Replaces the design whole (File New, Open, the OK of an input dialog) and drops the results of
  // the design it replaces.
  void SetDesign(InputDesign design);

  // Calculates the current design into the results (basCalcMain::RunCalculation). False, with
  // reason, when the run failed; the results are then empty.
  bool Calculate(std::string& reason);

 private:
  InputDesign design_;
  CalculationResults results_;
};

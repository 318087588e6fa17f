// The program's current design, the input data file it belongs to, whether it changed since it was
// made, read or saved, and the results of its last calculation, owned in one place (the main
// window holds the session). The results always belong to the design beside them: replacing the
// design drops them, and a calculation replaces them whole.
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
  // Full path of the input data file the design was read from or last saved to; "" while the
  // design is untitled.
  const std::string& InputFile() const { return inputFile_; }
  // True when an input dialog stored data since the design was made, read or last saved.
  bool Changed() const { return changed_; }

  // File New and Open: `design`, read from `inputFile` ("" for a new design), unchanged.
  void Replace(InputDesign design, std::string inputFile);
  // The OK of an input dialog: the design replaced whole and marked changed.
  void Edit(InputDesign design);
  // The design was written to `inputFile`: it now belongs to that file, unchanged.
  void Saved(std::string inputFile);

  // Calculates the current design into the results (basCalcMain::RunCalculation). False, with
  // reason, when the run failed; the results are then empty.
  bool Calculate(std::string& reason);

 private:
  InputDesign design_;
  CalculationResults results_;
  std::string inputFile_;
  bool changed_ = false;
};

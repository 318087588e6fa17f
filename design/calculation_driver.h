// The calculation run of one design: its input checks and the steps in their fixed order, from the
// input objects into one results value that the reports, the figures and the results window read.
// A run either fills every result its design calls for, or fails with a reason and leaves the
// results empty.
#pragma once

#include <string>

struct InputDesign;
struct CalculationResults;

namespace basCalcMain {

// Runs the whole calculation of design into results, from empty results: checks the inputs, takes
// the bearing capacity as entered (CInpQa.Siji = 1), then runs each step in order. True when every
// step ran clean. False at the first failure, with reason (short Japanese: which step or input,
// and why) for the main window to show; results is then equal to CalculationResults{}.
bool RunCalculation(const InputDesign& design, CalculationResults& results, std::string& reason);

// Checks the inputs that the calculation divides by or that must be positive (or not negative),
// in the order of the input dialogs. False at the first bad one, reason naming it in Japanese.
bool CheckCalculationInputs(const InputDesign& design, std::string& reason);

}  // namespace basCalcMain

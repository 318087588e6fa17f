// The calculation run of the current design: its input checks, the clearing of every result array
// and the steps in their fixed order, from the input objects into the result arrays that the
// reports, the figures and the results window read. A run either fills every array it is meant to
// fill, or fails with a reason and leaves all of them empty.
#pragma once

#include <string>

namespace basCalcMain {

// Runs the whole calculation of the current design: clears every result array, checks the
// inputs, sets the bearing capacity to the entered one (CInpQa.Siji = 1), then runs each step in
// order and tests its result and the Error of every object it made. True when every step ran
// clean. False at the first failure, with reason (short Japanese: which step or input, and why)
// for the main window to show; every result array is then empty again.
bool RunCalculation(std::string& reason);

// Checks the inputs that the calculation divides by or that must be positive (or not negative),
// in the order of the input dialogs. False at the first bad one, reason naming it in Japanese.
bool CheckCalculationInputs(std::string& reason);

// Empties every result array of the calculation and sets the case counts to 0, so that nothing of
// an earlier run can be read.
void ClearCalculationResults();

}  // namespace basCalcMain

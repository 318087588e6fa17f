// The reason a calculation step hands back when it fails: which step, and the run-time error that
// stopped it, in words the engineer reads in the main window's message.
#pragma once

#include <string>

#include "core/run_time_error.h"

namespace basCalcMain {

// "<step>の計算ができませんでした（<cause>、ｴﾗｰｺｰﾄﾞ <number>）", cause from the error number.
std::string StepFailureReason(const std::string& step, int errorNumber);

// Runs the body of one step as the boundary of its run-time errors: true when it completes, false
// with the step's reason when a checked operation, or a failed object it relies on
// (checked::Succeeded), stopped it.
template <class Body>
bool RunStep(const std::string& step, std::string& reason, Body&& body) {
  reason.clear();
  try {
    body();
    return true;
  } catch (const RunTimeError& e) {
    reason = StepFailureReason(step, e.Number());
    return false;
  }
}

}  // namespace basCalcMain

// The one boundary of a calculation step and the one form of its failure reason: what failed (with
// its state or case), the cause of its run-time error and the error number, in words the engineer
// reads in the main window's message. The earth-pressure drivers and the design steps alike.
#pragma once

#include <string>

#include "core/run_time_error.h"

// The cause of a run-time error in words, from its number: "数値が大きすぎます" for kErrOverflow.
std::string RunTimeErrorCause(int errorNumber);

// "<what>の計算ができませんでした（<cause>、ｴﾗｰｺｰﾄﾞ <number>）", the cause from the error number.
std::string StepFailureReason(const std::string& what, int errorNumber);

// Runs the body of one step as the boundary of its run-time errors: true when it completes, false
// with what's reason when a checked operation, or a failed object it relies on
// (checked::Succeeded), stopped it. `what` is read only then, so a body that works through states
// or cases may name the part it is on in it as it goes.
template <class Body>
bool RunStep(const std::string& what, std::string& reason, Body&& body) {
  reason.clear();
  try {
    body();
    return true;
  } catch (const RunTimeError& e) {
    reason = StepFailureReason(what, e.Number());
    return false;
  }
}

// The reason a calculation step hands back when it fails: which step, and the run-time error that
// stopped it, in words the engineer reads in the main window's message.
#pragma once

#include <string>

namespace basCalcMain {

// "<step>の計算ができませんでした（<cause>、ｴﾗｰｺｰﾄﾞ <number>）", cause from the error number.
std::string StepFailureReason(const std::string& step, int errorNumber);

}  // namespace basCalcMain

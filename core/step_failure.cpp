/*
 * Puts a caught run-time error into Japanese words for the engineer: RunStep's catch passes the
 * number to StepFailureReason, which builds its sentence around RunTimeErrorCause. A number with
 * no case gets a general text, so the number printed beside it is what tells such errors apart.
 */
#include "core/step_failure.h"

#include <string>

#include "core/run_time_error.h"

std::string RunTimeErrorCause(int errorNumber) {
  switch (errorNumber) {
    case kErrDivisionByZero:
      return "0 による除算";
    case kErrOverflow:
      return "数値が大きすぎます";
    case kErrInvalidCall:
      return "計算できない値です";
    case kErrObjectMissing:
      return "必要なデータがありません";
    case kErrNoPlaneBeforeCutFace:
      return "切土部境界面と壁背面の間に土がありません";
    case kErrUnboundedThrust:
      return "土圧が際限なく大きくなり最大値が定まりません";
    case kErrNoResult:
      return "解が得られません";
    default:
      return "実行時エラー";
  }
}

std::string StepFailureReason(const std::string& what, int errorNumber) {
  return what + "の計算ができませんでした（" + RunTimeErrorCause(errorNumber) + "、ｴﾗｰｺｰﾄﾞ " +
         std::to_string(errorNumber) + "）";
}

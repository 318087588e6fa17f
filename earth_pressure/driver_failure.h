// The reason an earth-pressure driver hands back when it fails: which LoadState and which step
// could not be calculated, and the run-time error number, in the words of the calculation's
// failure message.
#pragma once

#include <string>
#include <string_view>

namespace driver_failure {

// The steps a driver names.
inline constexpr std::string_view kSetUp = "土圧計算の条件設定";
inline constexpr std::string_view kTrialWedge = "試行くさび法による土圧の計算";
inline constexpr std::string_view kTenSlice = "土圧作用面10分割による土圧の計算";
inline constexpr std::string_view kDistribution = "土圧分布の合力の計算";

// "常時の試行くさび法による土圧の計算ができません（ｴﾗｰｺｰﾄﾞ：999）"; state 0 names no LoadState
// (a step common to both), "たて壁" is prefixed for the stem.
std::string Reason(bool stem, int state, std::string_view step, int errorNumber);

}  // namespace driver_failure

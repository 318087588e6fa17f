// What an earth-pressure driver names when it fails: the part of the calculation (the set-up, a
// search, the slices or the distribution's resultant) with its LoadState, and the stem's prefix;
// the reason itself has the one form of every step (core/step_failure.h).
#pragma once

#include <string>
#include <string_view>

namespace driver_failure {

// The parts a driver names.
inline constexpr std::string_view kSetUp = "土圧計算の条件設定値";
inline constexpr std::string_view kTrialWedge = "試行くさび法による土圧";
// A trial-wedge search with no admissible slip plane: the back face, the backfill surface and φ
// leave no angle between them.
inline constexpr std::string_view kNoSlipPlane =
    "試行くさび法による土圧（壁背面の勾配・盛土形状・内部摩擦角φの組合せでは，すべり面の角度が一つ"
    "も得られない）";
inline constexpr std::string_view kTenSlice = "土圧作用面10分割による土圧";
inline constexpr std::string_view kDistribution = "土圧分布の合力";

// "たて壁の" for the stem, then "常時の" / "地震時の" (state 0 names no LoadState: a part common to
// both), then the part: "たて壁の常時の試行くさび法による土圧".
std::string What(bool stem, int state, std::string_view part);

}  // namespace driver_failure

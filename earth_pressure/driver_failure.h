// What an earth-pressure driver names when it fails: the part of the calculation (the set-up, a
// search, the slices or the distribution's resultant) with its LoadState, and the stem's prefix;
// the reason itself has the one form of every step (core/step_failure.h), except for a search
// without a finite thrust, whose reason says why and what to change.
#pragma once

#include <string>
#include <string_view>

#include "earth_pressure/wedge_setup.h"

class CSpTry;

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
std::string What(wedge_setup::Frame frame, int state, std::string_view part);

// Why a search that failed with kErrUnboundedThrust has no thrust, in the words of its reason.
inline constexpr std::string_view kUnboundedThrustWhy =
    "すべり面を地表面に近づけるほど土圧が際限なく大きくなり，最大値が定まりません。";

// The reason of a search that failed with kErrUnboundedThrust, from the inputs of its solver: the
// state, the surface angle β, φ and θ, why the thrust has no maximum and what to change. `level`
// names the level of a ten-slice run (1 … 10, the solver's YP its heel), 0 the one search of the
// trial wedge.
std::string UnboundedThrust(wedge_setup::Frame frame, int state, const CSpTry& solver,
                            int level = 0);

// The reason of a search that failed with kErrNoPlaneBeforeCutFace: the cut face meets the back
// face below the wall top (at the height it names, above the base) or passes so close under the
// top that no whole degree lies between the two, so that no slip plane from the heel has soil
// between the back face and the cut face; what to change. `level` as for UnboundedThrust.
std::string NoPlaneBeforeCutFace(wedge_setup::Frame frame, int state, const CSpTry& solver,
                                 int level = 0);

}  // namespace driver_failure

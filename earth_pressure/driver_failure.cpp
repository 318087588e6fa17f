#include "earth_pressure/driver_failure.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/angles.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "earth_pressure/trial_wedge.h"

namespace driver_failure {

using wedge_setup::Frame;

std::string What(Frame frame, int state, std::string_view part) {
  std::string what = frame == Frame::Stem ? "たて壁の" : "";
  if (state == kNormalState) what += "常時の";
  if (state == kSeismicState) what += "地震時の";
  what += part;
  return what;
}

namespace {

// An angle or a level as the report prints it: 2 or 3 decimals, no sign on a zero.
std::string Fixed(double x, int digits) {
  double r = basToolsStd::RoundHalfUp(x, digits);
  if (r == 0) r = 0;  // −0 as 0
  std::array<char, 64> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), r, std::chars_format::fixed, digits);
  return std::string(text.data(), end.ptr);
}

std::string Degrees(double x) { return Fixed(x, 2) + "°"; }

// The search named with its level: "…試行くさび法による土圧" or
// "…土圧作用面10分割による土圧（第n段，…）".
std::string Search(Frame frame, int state, const CSpTry& solver, int level) {
  std::string text = What(frame, state, level > 0 ? kTenSlice : kTrialWedge);
  if (level > 0) {
    text += "（第" + std::to_string(level) + "段，下端の高さ" + Fixed(solver.YP, 3) + "m）";
  }
  return text;
}

// "φ－θ＝35.00°－11.31°＝23.69°" with the two angles as printed and their difference.
std::string LowestPlane(const CSpTry& solver) {
  const double phiShown = basToolsStd::RoundHalfUp(solver.Fai, 2);
  const double thetaShown = basToolsStd::RoundHalfUp(ToDeg(std::atan(solver.KH)), 2);
  return "φ－θ＝" + Degrees(phiShown) + "－" + Degrees(thetaShown) + "＝" +
         Degrees(phiShown - thetaShown);
}

}  // namespace

std::string UnboundedThrust(Frame frame, int state, const CSpTry& solver, int level) {
  // The surface that rises without end: the constant slope, or the level ground (beyond the top of
  // a trapezoid too).
  const bool slope = solver.Morido() == kSurfaceConstantSlope;
  const double beta = slope ? solver.Beta : 0;
  const double phi = solver.Fai;
  const double theta = ToDeg(std::atan(solver.KH));
  const std::string stateName = state == kSeismicState ? "地震時" : "常時";

  std::string text = Search(frame, state, solver, level) + "が求められません。";
  // The surface rises at least as steeply as the soil stands in this state (θ turns the weight
  // by the seismic angle); the search can also fail on a surface a little less steep, when the
  // cut face leaves only planes close to it.
  text += std::string(slope ? "盛土の勾配β＝" : "地表面の勾配β＝") + Degrees(beta);
  const std::string standing = stateName + "に裏込め土が保てる勾配" + LowestPlane(solver);
  text += beta >= phi - theta ? "が，" + standing + "以上のため" : "，" + standing + "で";
  text += "，";
  text += kUnboundedThrustWhy;
  text += slope ? "盛土を天端のある台形として入力するか，" : "";
  text += theta > 0 ? "内部摩擦角φまたは設計水平震度ｋHを見直して下さい。"
                    : "内部摩擦角φを見直して下さい。";
  return text;
}

std::string NoPlaneBeforeCutFace(Frame frame, int state, const CSpTry& solver, int level) {
  // The back-face line x = y·tan(−α) and the cut face x = KX + y·cot κ, both from the base level:
  // they meet at y = KX / (tan(−α) − cot κ), where the face leans less than the back face.
  const double kappa = ToRad(solver.KTheta);
  const double apart = std::tan(ToRad(-solver.Jei)) - std::cos(kappa) / std::sin(kappa);
  const double meeting = apart > 0 ? solver.KX / apart : solver.H;
  std::string text = Search(frame, state, solver, level) +
                     "が求められません。切土部境界面（勾配θ＝" + Degrees(solver.KTheta) + "）が";
  text += meeting < solver.H
              ? "底面からの高さ" + Fixed(meeting, 3) +
                    "mで壁背面と交わり，天端より下で壁の中に入るため，かかとから壁背面と切土部境界"
                    "面の間の裏込め土を通るすべり面が一つもありません。"
              : "天端のすぐ下で壁背面に近づくため，かかとから壁背面と切土部境界面の間の裏込め土を"
                "通るすべり面が 1 度刻みでは一つもありません。";
  text += "切土部境界面の位置ｘまたは切土部の勾配θを見直して下さい。";
  return text;
}

}  // namespace driver_failure

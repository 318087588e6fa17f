// Small shared helpers of the report and geometry code.
#pragma once

#include <string>

namespace basToolsStd {

// s preceded by (characters of t − CP932 bytes of s) div 2 blanks, centring a name in the report
// field t; s unchanged when that is not positive or s cannot be measured. Never cuts s.
std::string PadByWidth(const std::string& s, const std::string& t);

// Intersection of the infinite line through (x1, y1), (x2, y2) with the line through (x0, y0) at
// angleRad from the x axis. A first line with |x2 − x1| <= 0.001 counts as vertical; slopes within
// 0.001 of each other count as parallel (false, out 0). False on overflow.
bool IntersectLineAtAngle(double x1, double y1, double x2, double y2, double x0, double y0,
                          double angleRad, double& outX, double& outY);
// The same with the second line given by its slope tn = tan(angleRad), for a caller that meets
// several lines at one angle.
bool IntersectLineAtSlope(double x1, double y1, double x2, double y2, double x0, double y0,
                          double tn, double& outX, double& outY);

}  // namespace basToolsStd

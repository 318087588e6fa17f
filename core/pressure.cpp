/*
 * Reduces a piecewise-linear load to one resultant in two passes. Calc first has BuildQdo copy the
 * segments that reach into the range and trim the copies at the bounds, so Qdi stays unchanged. It
 * then splits each copy with PressureParts and sums the rounded parts. BuildQdo has to run first,
 * because the parts are read from Qdo alone.
 */
#include "core/pressure.h"

#include <cmath>

#include "core/checked.h"
#include "core/design_rules.h"
#include "core/rounding.h"
#include "core/tolerance.h"

namespace {

double R2(double x) { return basToolsStd::RoundHalfUp(x, 2); }
double R3(double x) { return basToolsStd::RoundHalfUp(x, 3); }

}  // namespace

std::vector<PressurePartKind> PressureParts(double PU, double PL) {
  const bool zeroU = std::fabs(PU) < kPresenceTolerance;
  const bool zeroL = std::fabs(PL) < kPresenceTolerance;
  // Tested before equality, or a zero padding segment would come out as a rectangle without force.
  if (zeroU && zeroL) return {};
  if (std::fabs(PU - PL) < kPresenceTolerance) return {kPartRectangle};
  if (zeroU) return {kPartTriangleLower};
  if (zeroL) return {kPartTriangleUpper};
  // A trapezoid is cut along its diagonal: H = 3, PU = 10, PL = 20 gives forces 15 and 30,
  // together 3 · 15 = 45.
  return {kPartTriangleUpper, kPartTriangleLower};
}

clsPressureLoad clsPressureLoad::Make(double EU, double H, double PU, double PL) {
  clsPressureLoad s;
  s.EU = EU;
  s.EL = EU - H;
  s.H = H;
  s.PU = PU;
  s.PL = PL;
  return s;
}

clsPressureDetail clsPressureDetail::Make(long Section, double p, double y, double H, double Pi,
                                          double Yi, double Mi) {
  clsPressureDetail d;
  d.Section = Section;
  d.p = p;
  d.y = y;
  d.H = H;
  d.Pi = Pi;
  d.Yi = Yi;
  d.Mi = Mi;
  return d;
}

void clsPressure::ClearResults() {
  Qdo.Clear();
  Detail.Clear();
  p = 0;
  M = 0;
  y = 0;
  ELY = 0;
}

void clsPressure::BuildQdo() {
  // A range without length holds no load, and a segment of negative length would draw upside down.
  if (WU <= WL) return;

  for (const auto& s : Qdi) {
    // Strict comparisons drop a segment that only touches a bound; the length test keeps the
    // divisions by H below away from zero.
    if (s->EL < WU && s->EU > WL && s->H > kPresenceTolerance) {
      Qdo.Add(clsPressureLoad::Make(s->EU, s->H, s->PU, s->PL));
    }
  }

  if (Qdo.Count() > 0) {
    // Top cut: the intensity at WU on the straight line between PU and PL.
    const auto first = Qdo.Item(1);
    if (first->EU > WU) {
      const double l = R3(WU - first->EL);
      // For EU = 5, EL = 3, PU = 10, PL = 20 and WU = 4: l = 1 and u = (10 − 20) / 2 · 1 + 20 =
      // 15.
      const double u = R2(checked::Div(first->PU - first->PL, first->H) * l + first->PL);
      if (l > kPresenceTolerance) {
        first->EU = WU;
        first->H = l;
        first->PU = u;
      } else {
        Qdo.Remove(1);
      }
    }
  }

  // The top cut may have removed the only segment: then nothing reaches into the range.
  if (Qdo.Count() > 0) {
    const long n = Qdo.Count();
    const auto last = Qdo.Item(n);
    if (last->EL < WL) {
      // With one segment, last is the one just trimmed above; its new EU, H and PU still describe
      // the same line.
      const double f = R3(last->EU - WL);
      const double w = R2(checked::Div(last->PL - last->PU, last->H) * f + last->PU);
      if (f > kPresenceTolerance) {
        last->EL = WL;
        last->H = f;
        last->PL = w;
      } else {
        Qdo.Remove(n);
      }
    }
  }

  if (Qdo.Count() == 0) {
    Qdo.Add(clsPressureLoad::Make(WU, WU - WL, 0, 0));
    return;
  }

  // Pad the range with zero segments so that a figure shows it whole; the gaps keep full precision.
  const auto first = Qdo.Item(1);
  if (first->EU < WU && WU - first->EU > kPresenceTolerance) {
    Qdo.Add(clsPressureLoad::Make(WU, WU - first->EU, 0, 0), 1, true);
  }
  // Fetched only now, since a pad added at the top changes the count.
  const auto last = Qdo.Item(Qdo.Count());
  if (last->EL > WL && last->EL - WL > kPresenceTolerance) {
    Qdo.Add(clsPressureLoad::Make(last->EL, last->EL - WL, 0, 0));
  }
}

void clsPressure::Calc() {
  Error = 0;
  ClearResults();
  try {
    BuildQdo();
    double sumP = 0;
    double sumM = 0;
    // Mi uses the rounded values so that the rows add up as listed: force 6.665 and arm 0.88867
    // become 6.67 and 0.889, giving 5.93 rather than 5.92.
    auto addRow = [&](PressurePartKind kind, double peak, double h0, double H, double force,
                      double arm) {
      const double Pi = R2(force);
      const double Yi = R3(arm);
      const double Mi = R2(Pi * Yi);
      Detail.Add(clsPressureDetail::Make(kind, peak, h0, H, Pi, Yi, Mi));
      sumP += Pi;
      sumM += Mi;
    };
    for (const auto& s : Qdo) {
      const double h0 = R3(s->EL - WL);
      const double H = s->H;
      for (const PressurePartKind kind : PressureParts(s->PU, s->PL)) {
        switch (kind) {
          case kPartRectangle:
            addRow(kind, s->PU, h0, H, H * s->PU, h0 + 0.5 * H);
            break;
          case kPartTriangleUpper:
            addRow(kind, s->PU, h0, H, 0.5 * H * s->PU, (2.0 / 3.0) * H + h0);
            break;
          case kPartTriangleLower:
            addRow(kind, s->PL, h0, H, 0.5 * H * s->PL, (1.0 / 3.0) * H + h0);
            break;
        }
      }
    }
    // Finite rows can still overflow when summed.
    p = checked::Finite(sumP);
    M = checked::Finite(sumM);
    // Parts that cancel leave no force to place: no lever arm then.
    y = ResultantHasLeverArm(p) ? R3(checked::Div(M, p)) : 0;
    ELY = R3(WL + y);
  } catch (const RunTimeError& e) {
    // Drops rows already added, so a failure leaves no partial result.
    ClearResults();
    Error = e.Number();
  }
}

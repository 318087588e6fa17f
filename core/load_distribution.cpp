#include "core/load_distribution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/checked.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/tolerance.h"

namespace {

int SignOf(double v) {
  if (std::fabs(v) < kPresenceTolerance) return 0;
  return v > 0 ? 1 : -1;
}

// The segment of d that x cuts strictly inside, at least 0.001 from both its ends: its position and
// left end, or position 0 when x lies on (or within 0.001 of) an end or outside d.
long SegmentToCut(const colCalcLdQ& d, double x, double& xL) {
  double left = 0;
  for (long i = 1; i <= d.Count(); ++i) {
    const double right = left + d.Q(i)->B;
    if (std::fabs(x - right) >= kPresenceTolerance && std::fabs(x - left) >= kPresenceTolerance &&
        left < x && x < right) {
      xL = left;
      return i;
    }
    left = right;
  }
  return 0;
}
}  // namespace

clsCalcLdQ clsCalcLdQ::Make(double B, double QL, double QR) {
  clsCalcLdQ q;
  q.B = B;
  q.QL = QL;
  q.QR = QR;
  return q;
}

ccolCalcLdQ::ItemPtr ccolCalcLdQ::Add(const std::string& key, long index, bool before) {
  for (const auto& d : items_) {
    if (d->Key == key) throw RunTimeError(kErrKeyExists, "load distribution key already present");
  }
  auto d = std::make_shared<colCalcLdQ>();
  d->Key = key;
  return items_.Insert(d, index, before);
}

ccolCalcLdQ::ItemPtr ccolCalcLdQ::Qi(const std::string& indexOrKey) const {
  double number = 0;
  if (number_text::Parse(indexOrKey, number)) {
    const double whole = std::nearbyint(number);  // the default rounding mode: halves to even
    if (std::fabs(whole) > static_cast<double>(std::numeric_limits<long>::max())) return nullptr;
    return items_.Item(static_cast<long>(whole));
  }
  for (const auto& d : items_) {
    if (d->Key == indexOrKey) return d;
  }
  return nullptr;
}

void CCalcLd::AddDivX(double x) {
  for (const auto& d : DivX) {
    if (std::fabs(d->X - x) < kPresenceTolerance) return;
  }
  DivX.Add(clsCalcLdDivX{x});
}

void CCalcLd::SplitQi(double x, colCalcLdQ& distribution) {
  double xL = 0;
  const long i = SegmentToCut(distribution, x, xL);
  if (i == 0) return;
  const auto s = distribution.Q(i);
  // The intensity at x on the straight line between QL and QR, kept unrounded.
  const double bL = x - xL;
  const double bR = xL + s->B - x;
  const double q = s->QL + checked::Div(s->QR - s->QL, s->B) * bL;
  const double QR = s->QR;
  s->B = bL;
  s->QR = q;
  distribution.Add(clsCalcLdQ::Make(bR, q, QR), i, false);
}

void CCalcLd::SplitQd(double x) {
  double xL = 0;
  const long i = SegmentToCut(Qd, x, xL);
  if (i == 0) return;
  const auto s = Qd.Q(i);
  const double bL = x - xL;
  const double bR = xL + s->B - x;
  const double QR = s->QR;
  s->B = bL;
  s->QR = 0;  // the cut lies at the zero: each part keeps one sign
  Qd.Add(clsCalcLdQ::Make(bR, 0, QR), i, false);
}

void CCalcLd::Calc() {
  Error = 0;
  Qd.Clear();
  DivX.Clear();
  try {
    const auto first = checked::Present(Qi.Qi(1));

    // Common length, and padding of the shorter inputs with a zero segment.
    double L = 0;
    for (const auto& d : Qi) {
      double W = 0;
      for (const auto& s : *d) W += s->B;
      if (W > L) L = W;
    }
    for (const auto& d : Qi) {
      double W = 0;
      for (const auto& s : *d) W += s->B;
      if (L - W > kPresenceTolerance) d->Add(clsCalcLdQ::Make(L - W, 0, 0));
    }

    // One merged list of the inner segment ends of all inputs (ends within 0.001 count as one),
    // sorted, so that every input is cut at the same abscissae.
    for (const auto& d : Qi) {
      double x = 0;
      for (long i = 1; i < d->Count(); ++i) {
        x += d->Q(i)->B;
        AddDivX(x);
      }
    }
    std::vector<double> cuts;
    for (const auto& c : DivX) cuts.push_back(c->X);
    std::sort(cuts.begin(), cuts.end());
    for (double x : cuts) {
      for (const auto& d : Qi) SplitQi(x, *d);
    }

    // Adding segment by segment needs the same segments in every input; a sum of part of the load
    // would pass as the whole of it.
    // Equal counts are not enough: segment j of every input must span the first input's stretch.
    // Two ends each within 0.001 of the same cut lie less than twice that apart.
    const long n = first->Count();
    for (const auto& d : Qi) {
      if (d->Count() != n) {
        Error = kErrObjectMissing;
        return;
      }
      double end = 0;
      double firstEnd = 0;
      for (long j = 1; j <= n; ++j) {
        end += d->Q(j)->B;
        firstEnd += first->Q(j)->B;
        if (std::fabs(end - firstEnd) >= 2 * kPresenceTolerance) {
          Error = kErrObjectMissing;
          return;
        }
      }
    }
    for (long j = 1; j <= n; ++j) {
      double QL = 0;
      double QR = 0;
      for (const auto& d : Qi) {
        QL += d->Q(j)->QL;
        QR += d->Q(j)->QR;
      }
      Qd.Add(clsCalcLdQ::Make(first->Q(j)->B, checked::Finite(QL), checked::Finite(QR)));
    }

    // Sign changes: where the straight line between QL and QR crosses zero,
    //   z = x − QL·B / (QR − QL)
    DivX.Clear();
    double x = 0;
    for (const auto& s : Qd) {
      const int sL = SignOf(s->QL);
      const int sR = SignOf(s->QR);
      if (sL != 0 && sR != 0 && sL != sR) {
        const double z = x - checked::Div(s->QL * s->B, s->QR - s->QL);
        AddDivX(basToolsStd::RoundHalfUp(z, 3));
      }
      x += s->B;
    }
    for (const auto& z : DivX) SplitQd(z->X);
  } catch (const RunTimeError& e) {
    Qd.Clear();
    Error = e.Number();
  }
}

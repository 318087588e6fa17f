// Superposition of named load distributions along one line (the base, or the toe slab): each a
// chain of linearly varying segments laid side by side from x = 0 to the right. CCalcLd pads them
// to a common length, cuts them all at the same abscissae, adds them segment by segment and splits
// the sum where its intensity changes sign. x and widths m, intensities kN/m2 with the caller's
// sign convention. Only the abscissa of a sign change is rounded (3 decimals).
#pragma once

#include <memory>
#include <string>

#include "core/collection.h"

// One segment of a distribution.
class clsCalcLdQ {
 public:
  double B = 0;   // width, m
  double QL = 0;  // intensity at the left end, kN/m2
  double QR = 0;  // intensity at the right end, kN/m2

  static clsCalcLdQ Make(double B, double QL, double QR);
};

// One named distribution, segments from left to right.
class colCalcLdQ : public Collection<clsCalcLdQ> {
 public:
  std::string Key;  // the distribution's name

  // The segment at a 1-based position, or an empty pointer outside 1..Count.
  ItemPtr Q(long index) const { return Item(index); }
};

// The input distributions, each registered under its unique Key, in the order added.
class ccolCalcLdQ {
 public:
  using ItemPtr = std::shared_ptr<colCalcLdQ>;

  void Clear() { items_.Clear(); }

  // A new, empty distribution named key, appended (index 0) or put before / after the one at
  // index. Throws RunTimeError kErrKeyExists when the key is already present, and
  // kErrSubscriptOutOfRange when index names no distribution; nothing is added then.
  ItemPtr Add(const std::string& key, long index = 0, bool before = false);

  bool Remove(long index) { return items_.Remove(index); }
  long Count() const { return items_.Count(); }

  // By position (empty pointer outside 1..Count).
  ItemPtr Qi(long index) const { return items_.Item(index); }
  // By key, compared exactly; a text that reads as a number is a position (a fraction rounds to
  // the nearest whole number, halves to the even one). Empty pointer when nothing matches.
  ItemPtr Qi(const std::string& indexOrKey) const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  Collection<colCalcLdQ> items_;
};

// One division abscissa, m.
class clsCalcLdDivX {
 public:
  double X = 0;
};
using colCalcLdDivX = Collection<clsCalcLdDivX>;

class CCalcLd {
 public:
  int Error = 0;   // run-time error number of the last Calc, 0 = success
  ccolCalcLdQ Qi;  // input: the distributions; Calc pads and cuts them in place
  colCalcLdQ Qd;   // result: the combined distribution, split at every sign change

  // Pads, cuts, adds and splits. Never throws; Error tells whether it completed. Fails with
  // kErrObjectMissing when there is no input, or when the inputs cannot be cut into the same
  // segments (ends of one input lying within 0.001 m of each other): a partial or misplaced sum is
  // never given.
  void Calc();

 private:
  colCalcLdDivX DivX;  // division abscissae, each at least 0.001 from the others

  void AddDivX(double x);
  void SplitQi(double x, colCalcLdQ& distribution);
  void SplitQd(double x);
};

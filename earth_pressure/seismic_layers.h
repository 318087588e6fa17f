// A column of soil layers prepared for a layered earth-pressure calculation: split at the water
// level and at further given elevations, with each layer's water depths and pressures, the unit
// weight in use (wet above the water, submerged below), its weight terms and its horizontal seismic
// coefficients at the top and bottom. Elevations m above the base, unit weights kN/m3, pressures
// and weights per area kN/m2. Rounded: the weights and water pressures (2 decimals) and the
// apparent seismic coefficients of Siki 1 and 2 (2 decimals); water depths and split thicknesses
// are not rounded.
#pragma once

#include "core/collection.h"

// One extra split elevation, m above the base.
class clsKhAddEL {
 public:
  double EL = 0;
};
using colKhAddEL = Collection<clsKhAddEL>;  // only appended to

// One layer of the column.
class clsKhJiban {
 public:
  long No = 0;        // layer number; both parts of a split layer keep it
  double EU = 0;      // top elevation, m
  double EL = 0;      // bottom elevation, m: EU − H when made
  double H = 0;       // thickness, m
  double Gs1 = 0;     // wet unit weight, used above the water
  double Gs2 = 0;     // saturated unit weight
  double Gs3 = 0;     // input: submerged unit weight (0 = none given); after Calc: the one in use
  double Gs1Hi = 0;   // Gs1·H, 2 decimals
  double Gs2Hi = 0;   // Gs2·H, 2 decimals
  double Gs22Hi = 0;  // (Gs2 − 10)·H, 2 decimals: a fixed 10 kN/m3 for water, not Gw
  double GHj = 0;     // Siki 1: total Gs2Hi of the submerged layers above this one
  double GHj2 = 0;    // Siki 1: total Gs22Hi of the same layers
  double Gs3Hi = 0;   // Gs3·H with the unit weight in use, 2 decimals
  double Gs3HU = 0;   // reserved, stays 0
  double Gs3HL = 0;   // reserved, stays 0
  double HwU = 0;     // water depth at the top, m: max(RWL − EU, 0)
  double HwL = 0;     // water depth at the bottom, m: max(RWL − EL, 0)
  double GwHU = 0;    // water pressure at the top: HwU·Gw, 2 decimals
  double GwHL = 0;    // water pressure at the bottom: HwL·Gw, 2 decimals
  double KhU = 0;     // horizontal seismic coefficient at the top
  double KhL = 0;     // horizontal seismic coefficient at the bottom

  static clsKhJiban Make(long No, double EU, double H, double Gs, double Gsat, double Gsd);
};
using colKhJiban = Collection<clsKhJiban>;

class CKh {
 public:
  int Error = 0;     // run-time error number of the last Calc, 0 = success
  double KH = 0.15;  // design horizontal seismic coefficient kH
  double Q = 0;      // surcharge on the ground surface, kN/m2 (Siki 1 only)
  double Gw = 10.1;  // unit weight of water for the water pressures, kN/m3
  long RWLKh = 1;    // 2: the layer whose top lies at the water level keeps kH at its top
  double RWL = 0;    // water level, m above the base
  colKhAddEL AddEL;  // further split elevations, in the order given
  colKhJiban Jiban;  // the layers from the top down, touching; split and completed by Calc
  double GtHi = 0;   // result, Siki 1: total Gs1Hi of the layers above the water level, kN/m2

  // Formula of the layer coefficients: 0 kH everywhere; 1 the ratio of total to effective vertical
  // stress at mid-layer below the water; 2 Gs2 / (Gs2 − 10) below the water. Any other value is
  // ignored and the previous one kept.
  long Siki() const { return siki_; }
  void Siki(long value) {
    if (value >= 0 && value <= 2) siki_ = value;
  }

  // Splits and completes Jiban in place. Never throws; Error tells whether it completed (for
  // example Siki 2 with Gs2 = 10 divides by zero).
  void Calc();

 private:
  long siki_ = 0;

  void ClearResults();
  void SplitLayerAt(double e);
};

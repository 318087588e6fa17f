// The lines of the tables that several template sections lay out alike and one writer prints for
// all of them: a body's blocks with its weight and centroid, the parts of a distributed load, and
// a case's loads. Each section names its table's lines in one of these; the writer prints the
// lines it is given and no others. A run of header lines is named by its first and last.
#pragma once

namespace template_lines {

// A body's block table (wall body, soil over the toe, stem) and what follows it. In the seismic
// table the rows and the totals carry the centroid heights and ΣW·y, the inertia force follows W
// and the centroid's height follows its lever arm; the normal table leaves those lines at 0.
struct WeightTableLines {
  bool Seismic = false;
  long HeadFirst = 0;  // repeated on every further page
  long HeadLast = 0;
  long RectangleRow = 0;
  long TriangleRow = 0;
  long RowSeparator = 0;
  long TotalsRule = 0;
  long TotalsRow = 0;  // the volume, ΣW, ΣW·x (and ΣW·y)
  long ClosingRule = 0;
  long Weight = 0;             // W = ΣW
  long InertiaForce = 0;       // He = W·kH
  long LeverArmNumerator = 0;  // x = ΣW·x / W, three lines
  long LeverArm = 0;
  long LeverArmDenominator = 0;
  long HeightNumerator = 0;  // y = ΣW·y / W, three lines
  long Height = 0;
  long HeightDenominator = 0;
};

// The parts of a distributed load (earth pressure, residual water, buoyancy, the toe slab's
// loads): a row line per part kind, then the total force and moment.
struct PressurePartsLines {
  long HeadFirst;  // repeated on every further page
  long HeadLast;
  long RectangleRow;
  long UpperTriangleRow;  // the peak at the upper (heel-side) end
  long LowerTriangleRow;
  long RowSeparator;
  long TotalsRule;
  long TotalsRow;
  long ClosingRule;
};

// A case's loads: a row per load, then ΣV, ΣH, ΣMx and ΣMy.
struct LoadTableLines {
  long HeadFirst;  // repeated on every further page
  long HeadLast;
  long Row;
  long RowSeparator;
  long TotalsRule;
  long TotalsRow;
  long ClosingRule;
};

}  // namespace template_lines

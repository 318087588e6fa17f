#include "print/figures/block_division.h"

#include <string>
#include <utility>

#include "core/design_rules.h"
#include "core/input_model.h"
#include "core/rounding.h"
#include "core/tolerance.h"
#include "design/wall_weight.h"
#include "print/dimension_lines.h"

namespace basResOutPrnZ {
namespace {

// Point numbers of the block drawing after the outline's 1–7.
constexpr long kUnderFrontTop = 8;  // (x4, H1): below the front top corner
constexpr long kUnderBackTop = 9;   // (x5, H1): below the back top corner

double R3(double x) { return basToolsStd::RoundHalfUp(x, 3); }

std::string WallBlockLabel(long n) {
  // Appended in place: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + std::string.
  std::string label = "(";
  label += std::to_string(n);
  label += ')';
  return label;
}

std::string SoilBlockLabel(long n) {
  return std::string("(") + static_cast<char>('a' + n - 1) + ")";
}

// The outline's points 1–7, then 8 and 9 at the footing's top below the top corners.
void AddWallBlockPoints(FigureBuffer& fig, const CInpKeijyo& k, double s) {
  AddWallPoints(fig, k, s);
  const double footY = fig.Point(kFrontFoot).Y;
  fig.AddPoint(fig.Point(kFrontTop).X, footY);
  fig.AddPoint(fig.Point(kBackTop).X, footY);
}

// The outline 1–2, …, 7–1, then the division: the line at the footing's top from the front
// face, and the verticals from the top corners down to it.
void AddWallBlockLines(FigureBuffer& fig, bool stemBold) {
  const long footing = stemBold ? kDivisionLineStyle : kOutlineLineStyle;
  for (long p = kToeBottom; p <= kHeelBottom; ++p) {
    const bool stemFace = p == kFrontFoot || p == kFrontTop || p == kBackTop;  // 3–4, 4–5, 5–6
    fig.AddLine(p, p % kHeelBottom + 1, stemFace ? kOutlineLineStyle : footing);
  }
  // The line at the footing's top: under a bold stem its foot bold, and the part beyond the back
  // face's foot dashed, drawn last; else dashed through from the front face.
  if (stemBold) {
    fig.AddLine(kFrontFoot, kBackFoot, kOutlineLineStyle);
  } else {
    fig.AddLine(kFrontFoot, kUnderBackTop, kDivisionLineStyle);
  }
  fig.AddLine(kFrontTop, kUnderFrontTop, kDivisionLineStyle);
  fig.AddLine(kBackTop, kUnderBackTop, kDivisionLineStyle);
  if (stemBold) fig.AddLine(kBackFoot, kUnderBackTop, kDivisionLineStyle);
}

// The heights on the left, the top widths above and B4 and B below.
void AddWallBlockChains(FigureState& f, double s, const CInpKeijyo& k, const BlockDivision& d) {
  const FigPoint toe = f.Fig.Point(kToeBottom);
  AddHeightChain(f, k, toe.X - f.Dim.gDimOffset - (d.SoilLaidOut ? f.Dim.gDimRowPitch : 0.0));
  if (d.SoilLaidOut) {
    const double ground = k.Hs * s;
    const double toeX = f.Fig.Point(kToeTop).X;
    const double faceX = f.Fig.Point(kFrontFoot).X;
    const long a = k.B1 > kPresenceTolerance ? f.Fig.AddPoint(toeX, ground) : 0;
    const long b = k.B1 > kPresenceTolerance ? f.Fig.AddPoint(faceX, ground) : 0;
    const long c = k.B2 > kPresenceTolerance ? f.Fig.AddPoint(faceX, ground) : 0;
    AddTopChain(f, k, a, b, c);
  } else {
    AddTopChain(f, k, d.B1From, kFrontFoot, kFrontFoot);
  }
  const double below = toe.Y - f.Dim.gDimOffsetBelow;
  if (k.B4 > kPresenceTolerance) {
    AddDimensionBelow(f, d.B4From, kUnderBackTop, below, 1, DimensionText(k.B4), kFullDimension);
  }
  AddDimensionBelow(f, kToeBottom, kHeelBottom, below, 1, DimensionText(BaseWidth(k)),
                    kFullDimension);
}

// The wall body's blocks as its weight table lists them; the footing only when it is weighed.
std::vector<BlockRow> WallBlockRows(const CInpKeijyo& k, bool footingBlock) {
  std::vector<BlockRow> rows;
  for (const WallBlock block : WallBlocks(k.B2, k.B3, k.B4, footingBlock ? k.H1 : 0)) {
    switch (block) {
      case WallBlock::FrontTriangle:
        rows.push_back({true, {kFrontFoot, kFrontTop, kUnderFrontTop}});
        break;
      case WallBlock::TopRectangle:
        rows.push_back({true, {kUnderFrontTop, kFrontTop, kBackTop, kUnderBackTop}});
        break;
      case WallBlock::BackTriangle:
        rows.push_back({true, {kUnderBackTop, kBackTop, kBackFoot}, true});
        break;
      case WallBlock::Footing:
        rows.push_back({true, {kToeBottom, kToeTop, kBackFoot, kHeelBottom}});
        break;
    }
  }
  return rows;
}

// The soil on the toe in layers h (top down, at least one), from the toe slab's top up to the
// front ground Hs, at scale s. Against the battered front face a layer is a wedge dx = R3(h·t)
// wide at its top, so the face meets the level with j layers below it C[j] (the sum of their dx)
// beyond the footing's front face. Below, "layer j" has j layers below it (h[m − 1 − j]), and
// "level j" is the toe slab's top for j = 0, the ground for j = m, else the top of layer j − 1.
class ToeSoil {
 public:
  ToeSoil(const std::vector<double>& h, double t, double s)
      : h_(h), m_(static_cast<long>(h.size())), s_(s) {
    for (long j = 0; j < m_; ++j) {
      dx_.push_back(R3(Layer(j) * t));
      C_.push_back(C_[j] + dx_[j]);
      depth_.push_back(depth_[j] + Layer(j));
    }
  }

  // Draws the soil and returns its blocks, per layer top down: the wedge, then the part over
  // the toe.
  std::vector<BlockRow> Draw(FigureState& f, const CInpKeijyo& k) {
    AddPoints(f.Fig, k.Hs * s_, f.Fig.Point(kToeBottom).X - f.Dim.gDimTextGap);
    AddLines(f.Fig);
    AddChains(f, k.B1);
    return BlockRows(k.B1);
  }

 private:
  // A level's points: left of the drawing (for the height chain), over the toe's tip, and
  // face[i] where the front face stands C[i] beyond the footing's front face. The ground has
  // every face[0 … m]; level j between two layers face[j − 1] and face[j], where the face leaves
  // the layer below and meets the one above.
  struct Level {
    long left = 0;
    long toe = 0;
    std::vector<long> face;
  };

  double Layer(long j) const { return h_[m_ - 1 - j]; }
  Level& Ground() { return levels_[m_]; }

  // The ground's points, then those of each level between two layers, top down.
  void AddPoints(FigureBuffer& fig, double groundY, double x1) {
    levels_.assign(m_ + 1, Level{0, 0, std::vector<long>(m_ + 1, 0)});
    levels_[0].left = levels_[0].toe = kToeTop;
    levels_[0].face[0] = kFrontFoot;
    const double toeX = fig.Point(kToeTop).X;
    const double faceX = fig.Point(kFrontFoot).X;
    Ground().left = fig.AddPoint(x1, groundY);
    Ground().toe = fig.AddPoint(toeX, groundY);
    for (long i = 0; i <= m_; ++i) Ground().face[i] = fig.AddPoint(faceX + C_[i] * s_, groundY);
    for (long j = m_ - 1; j > 0; --j) {
      const double y = fig.Point(kToeTop).Y + depth_[j] * s_;
      Level& l = levels_[j];
      l.left = fig.AddPoint(x1, y);
      l.toe = fig.AddPoint(toeX, y);
      l.face[j - 1] = fig.AddPoint(fig.Point(Ground().face[j - 1]).X, y);
      l.face[j] = fig.AddPoint(fig.Point(Ground().face[j]).X, y);
    }
  }

  // The ground bold, each level between two layers thin (the front water), the line over the
  // toe's tip and the front face's line through each layer, from the bottom up, dashed.
  void AddLines(FigureBuffer& fig) {
    fig.AddLine(Ground().left, Ground().face[m_], kOutlineLineStyle);
    for (long j = m_ - 1; j > 0; --j) {
      fig.AddLine(levels_[j].left, levels_[j].face[j], kThinLineStyle);
    }
    fig.AddLine(Ground().toe, kToeTop, kDivisionLineStyle);
    for (long j = 0; j < m_; ++j) {
      fig.AddLine(levels_[j + 1].face[j], levels_[j].face[j], kDivisionLineStyle);
    }
  }

  // Each layer's thickness on the left, top down; above the ground the top layer's width over
  // the toe, then each layer's wedge, top down, layer j on row j + 1.
  void AddChains(FigureState& f, double B1) {
    const double left = f.Fig.Point(kToeBottom).X - f.Dim.gDimOffset;
    for (long j = m_ - 1; j >= 0; --j) {
      AddDimensionLeft(f, levels_[j].left, levels_[j + 1].left, left, 1, DimensionText(Layer(j)),
                       kFullDimension);
    }
    const double above = f.Fig.Point(Ground().left).Y + f.Dim.gDimOffset;
    const double topWidth = B1 + C_[m_ - 1];
    if (topWidth > kPresenceTolerance) {
      AddDimensionAbove(f, Ground().toe, Ground().face[m_ - 1], above, m_, DimensionText(topWidth),
                        kFullDimension);
    }
    for (long j = m_ - 1; j >= 0; --j) {
      if (dx_[j] > kPresenceTolerance) {
        AddDimensionAbove(f, Ground().face[j], Ground().face[j + 1], above, j + 1,
                          DimensionText(dx_[j]), kFullDimension);
      }
    }
  }

  // Layer j's wedge between levels j and j + 1 on the front face, then its part over the toe,
  // B1 + C[j] wide; top down.
  std::vector<BlockRow> BlockRows(double B1) const {
    std::vector<BlockRow> rows;
    for (long j = m_ - 1; j >= 0; --j) {
      const Level& over = levels_[j + 1];
      const Level& under = levels_[j];
      rows.push_back(
          {dx_[j] > kPresenceTolerance, {under.face[j], over.face[j], over.face[j + 1]}});
      rows.push_back(
          {B1 + C_[j] > kPresenceTolerance, {under.toe, over.toe, over.face[j], under.face[j]}});
    }
    return rows;
  }

  const std::vector<double> h_;  // the layers' thicknesses, top down, m
  const long m_;
  const double s_;
  std::vector<double> dx_;          // layer j's wedge width at its top, m
  std::vector<double> C_{0.0};      // the front face at level j beyond the footing's face, m
  std::vector<double> depth_{0.0};  // level j above the toe slab's top, m
  std::vector<Level> levels_;
};

}  // namespace

std::vector<Block> DrawBlockDivision(FigureState& f, double s, const CInpKeijyo& k,
                                     const BlockDivision& d) {
  AddWallBlockPoints(f.Fig, k, s);
  AddWallBlockLines(f.Fig, d.StemBold);
  AddWallBlockChains(f, s, k, d);
  std::vector<Block> blocks = PresentBlocks(WallBlockRows(k, d.FootingBlock), WallBlockLabel);
  if (!d.SoilLayers.empty()) {
    const std::vector<BlockRow> soil = ToeSoil(d.SoilLayers, d.FrontBatter, s).Draw(f, k);
    for (Block& b : PresentBlocks(soil, SoilBlockLabel)) blocks.push_back(std::move(b));
  }
  return blocks;
}

}  // namespace basResOutPrnZ

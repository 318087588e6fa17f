// The settling of one drawing's texts (SettleTexts, text_placement.h): the dimensions' texts first
// (text_placement_dimensions.cpp), then the movable texts in their order, a value around its own
// place and a label inside its part (text_placement_settler.cpp), either beside the drawing with
// a leader where it finds no place there (text_placement_leaders.cpp). Each text, once settled,
// is one more that the next keep clear of (Obstacles). Lengths in mm on paper, y upward.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "print/figure_buffer.h"
#include "print/figure_state.h"
#include "print/figures/text_placement.h"
#include "print/figures/text_placement_clearance.h"
#include "print/figures/text_placement_clearance_map.h"
#include "print/figures/text_placement_obstacles.h"
#include "print/figures/text_placement_offsets.h"
#include "print/style_tables.h"

namespace basResOutPrnZ {
struct TextPlacementScratch;
}

namespace basResOutPrnZ::text_placement {

// How far a label that leaves its part, or a dimension's text its line, looks for a place beside
// the drawing, mm.
inline constexpr double kLabelReach = 40;

// The place of a text: its reference point and the box it covers there.
struct Place {
  FigPoint Ref;
  TextBox Box;
};

// The point a leader runs to, and the texts (by their place in the obstacles) whose clearance
// it lies in: a leader stops short of them.
struct LeaderTarget {
  FigPoint Centre;
  std::vector<std::size_t> Over;
};

// A place a text takes away from its own, the target (of those it was given) its leader runs to,
// and whether that leader is free (Settler::LeaderRank).
struct AwayPlace {
  Place At;
  std::size_t Target = 0;
  bool Free = false;
};

// A place a label looks at inside its part (Settler::WithinPart).
struct PartCandidate {
  double R;     // how far from the label's own place, mm
  long Order;   // in the grid over the part, row by row from the bottom
  double X, Y;  // offset of the box from its own place, mm
  bool operator>(const PartCandidate& o) const { return R != o.R ? R > o.R : Order > o.Order; }
};

// The clearance maps of the text being settled: one over each grid of the offsets around the
// place it looks from, and one over the grid a label looks over its part on; their lattices.
struct PlaceMaps {
  ClearanceMap Offsets[std::size(NearestOffsets::kGrids)];
  FigPoint OffsetsFrom;                                          // the place the offset maps are of
  std::vector<double> Steps[std::size(NearestOffsets::kGrids)];  // i·step, i from −last ring
  ClearanceMap Part;
  std::vector<double> PartX, PartY;
};

class Settler {
 public:
  // Settles the texts of f.Fig, whose lists room.Obstacles has taken (Obstacles::Start), in the
  // room of `room`.
  Settler(FigureState& f, const std::vector<MovableText>& movable, long leaderStyle,
          const std::optional<TextBox>& area, TextPlacementScratch& room);
  void Run();

 private:
  // A test of a place, by its box.
  using PlaceTest = std::function<bool(const TextBox&)>;
  // A test of a leader, by its start and its end.
  using LeaderTest = std::function<bool(const FigPoint&, const FigPoint&)>;

  // The text being settled and its places (text_placement_settler.cpp).
  void Measure(const FigText& t);
  // The box no line of the drawing may cross: the text at box b with its clearance (a line set
  // exactly that far off, in floating point a hair either way, keeps it).
  TextBox KeptClear(const TextBox& b) const { return Inset(b, kHair - clearance_); }
  // What of the text at box b a line or an arrow must not strike.
  TextBox Glyphs(const TextBox& b) const { return Inset(b, inset_); }
  Place PlaceAt(const FigPoint& ref) const;
  Place PlaceOfBox(const TextBox& b) const;
  bool ClearOfLines(const TextBox& b) const;
  bool InArea(const TextBox& b) const;
  // Inside the area, clear of texts and of lines; marks (of the clearance map, 0 for none) tell
  // what is known of the place already.
  bool Clear(const TextBox& b, unsigned char marks = 0) const;
  bool InsidePart(const TextBox& b, const std::vector<FigPoint>& part) const;
  Place SettleValue(const Place& own, const MovableText& m);
  Place SettleLabel(const Place& own, const MovableText& m);
  std::optional<Place> ClearAround(const Place& from, double reach) const;
  // The marks of the place offset d from `from` (the text being settled as measured), from the
  // map of d's grid, made as the looks reach it.
  unsigned char MarksAround(const Place& from, const Offset& d) const {
    ClearanceMap& map = maps_.Offsets[d.Grid];
    if (!map.Started() || maps_.OffsetsFrom.X != from.Ref.X || maps_.OffsetsFrom.Y != from.Ref.Y) {
      StartMapAround(from, d.Grid);
    }
    const int centre = NearestOffsets::kGrids[d.Grid].LastRing;
    return map.Marks(static_cast<std::size_t>(centre + d.I),
                     static_cast<std::size_t>(centre + d.J));
  }
  void StartMapAround(const Place& from, int grid) const;
  template <class Accept>
  std::optional<Place> WithinPart(const Place& own, const std::vector<FigPoint>& part,
                                  Accept accept) const;

  // Leaders (text_placement_leaders.cpp).
  enum class LeaderWay { kClear, kTouching, kAcrossTexts, kBlocked };
  // How good a leader is, best first: free (clear, through no other part as the caller's test
  // takes it); so, but a label's starting at a line or passing by the end of one; clear or
  // touching, but through another part; across texts; blocked.
  enum class LeaderRank { kFree, kTouching, kThroughAPart, kAcrossTexts, kBlocked };
  // The best leader from a place to one of its targets, and which; and the rank of the one to
  // the first target.
  struct LeaderChoice {
    LeaderRank Rank = LeaderRank::kBlocked;
    std::size_t Target = 0;
    LeaderRank First = LeaderRank::kBlocked;
  };
  Place Beside(const Place& own, const MovableText* label);
  AwayPlace Away(const Place& own, const std::vector<LeaderTarget>& targets, double reach,
                 const PlaceTest& clearOfTexts, const PlaceTest& fits, const PlaceTest& apart,
                 const LeaderTest& leaderFits, unsigned char trusted, bool fromLabel) const;
  LeaderChoice BestLeader(const TextBox& b, const std::vector<LeaderTarget>& targets,
                          bool acrossTextsAsked, const LeaderTest& leaderFits, bool fromLabel,
                          LeaderRank worst) const;
  std::optional<AwayPlace> OverExtensionLines(const Place& own,
                                              const std::vector<LeaderTarget>& targets,
                                              const LeaderTest& leaderFits);
  LeaderTarget TargetAt(const FigPoint& centre) const;
  std::vector<LeaderTarget> TargetsInPart(const std::vector<FigPoint>& part,
                                          const FigPoint& centre) const;
  FigPoint LeaderStart(const TextBox& b, const FigPoint& centre) const;
  FigPoint LeaderEnd(const FigPoint& start, const LeaderTarget& target) const;
  LeaderWay LeaderFrom(const TextBox& b, const LeaderTarget& target, bool acrossTextsAsked,
                       bool fromLabel) const;
  void AddLeader(const TextBox& b, const LeaderTarget& target);

  // Dimensions' texts (text_placement_dimensions.cpp).
  void SettleDimension(long k);
  double AcrossOf(const FigPoint& p) const { return alongX_ ? p.Y : p.X; }
  double Side(const Segment& s, const DimensionRecord& r) const;
  bool OwnOvershoot(const Segment& s, const TextBox& b, const DimensionRecord& r, long k) const;
  bool ClearBesideOwnOvershoot(const TextBox& b, const DimensionRecord& r, long k) const;
  void CutOwnOvershoot(const TextBox& b, const DimensionRecord& r, long k);
  template <class Accept>
  std::optional<Place> AlongLine(const Place& from, const DimensionRecord& r, bool centred,
                                 Accept accept) const;
  bool OverAnotherOfItsRow(const DimensionRecord& r, double from, double to) const;
  Place Mirrored(const Place& p, const DimensionRecord& r) const;
  bool BreaksAround(const TextBox& b, const DimensionRecord& r, long k);
  void BreakLine(long line, const TextBox& b, double shortestBefore = 0);
  bool HasRoom(long points, long lines) const;

  FigureBuffer& fig_;
  const TextStyleTable& styles_;
  const std::vector<DimensionRecord>& dimensions_;
  const double dimensionTextGap_;  // between a dimension line and its text, mm
  const std::vector<MovableText>& movable_;
  const long leaderStyle_;
  const std::optional<TextBox> area_;
  Obstacles& obstacles_;
  NearestOffsets& offsets_;
  std::vector<PartCandidate>& candidates_;  // a heap while a label looks over its part
  PlaceMaps& maps_;                         // of the text being settled
  double textHeight_ = 0;                   // of the text being settled
  TextBox fromRef_;                         // its box less its reference point
  GlyphMargin inset_;                       // how far inside its box its glyphs keep
  double clearance_ = 0;  // kept from the lines around its box, mm (LineClearanceMm)
  bool alongX_ = true;    // a dimension's text being settled: its line is level
};

}  // namespace basResOutPrnZ::text_placement

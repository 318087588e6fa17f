// The placement rule's entry and the box of a text; its parts: the offsets around a place
// (text_placement_offsets.h), the cell grid (text_placement_cells.h), the clearance tests
// (text_placement_clearance.h, text_placement_obstacles.h), the spreading of dimension rows
// (text_placement_rows.h) and the settler (text_placement_settler.h).
#include "print/figures/text_placement.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/run_time_error.h"
#include "print/figures/text_placement_rows.h"
#include "print/figures/text_placement_scratch.h"
#include "print/figures/text_placement_settler.h"

namespace basResOutPrnZ {

bool TextBox::Overlaps(const TextBox& o) const {
  return std::min(X1, o.X1) > std::max(X0, o.X0) && std::min(Y1, o.Y1) > std::max(Y0, o.Y0);
}

bool TextBox::CrossedBy(const FigPoint& a, const FigPoint& b) const {
  // The part of the line a + t·(b − a), 0 <= t <= 1, inside the box (Liang–Barsky); a part of
  // no length, or none, does not cross it.
  double t0 = 0;
  double t1 = 1;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - X0, X1 - a.X, a.Y - Y0, Y1 - a.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;  // parallel to this side and outside (or on) it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t1 - t0 > 1e-9;
}

TextBox BoxOf(const FigText& t, const TextStyleTable& styles) {
  const double w = TextWidthMm(styles, t.Style, t.Text);
  const double h = TextHeightMm(styles, t.Style);
  if (t.Anchor == kTextVertical) return {t.X - h, t.Y, t.X, t.Y + w};
  return {t.X, t.Y, t.X + w, t.Y + h};
}

void SettleTexts(FigureState& f, const std::vector<MovableText>& movable, long leaderStyle,
                 const std::optional<TextBox>& area, long barrierStyle) {
  using namespace text_placement;
  // The run's scratch, made at its first settling; a figure without a run settles in room of
  // its own.
  std::optional<TextPlacementScratch> own;
  if (f.Scratch && !f.Scratch->TextPlacement) {
    f.Scratch->TextPlacement = std::make_shared<TextPlacementScratch>();
  }
  TextPlacementScratch& room = f.Scratch ? *f.Scratch->TextPlacement : own.emplace();
  const SettlingInput given{f.Fig,   f.TextStyles, f.Dimensions, f.Dim.gDimTextGap,
                            movable, leaderStyle,  area,         barrierStyle};
  if (const FigureBuffer* settled = room.Settled.Find(given)) {
    f.Fig = *settled;
    return;
  }
  room.Settled.Given(given);
  std::vector<bool>& moves = room.Moves;
  moves.assign(f.Fig.Texts().size(), false);
  for (const MovableText& m : movable) {
    if (m.Text < 1 || m.Text > static_cast<long>(moves.size())) {
      throw RunTimeError(kErrSubscriptOutOfRange, "no such text in the figure");
    }
    moves[static_cast<std::size_t>(m.Text - 1)] = true;
  }
  SpreadFixedRows(f.Fig, f.TextStyles, moves, room.Rows);
  room.Obstacles.Start(f.Fig, f.TextStyles, moves, f.Dimensions, movable, barrierStyle, area);
  Settler(f, movable, leaderStyle, area, room).Run();
  room.Settled.Settled(f.Fig);
}

}  // namespace basResOutPrnZ

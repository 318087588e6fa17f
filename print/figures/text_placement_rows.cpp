#include "print/figures/text_placement_rows.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace basResOutPrnZ::text_placement {

namespace {

// Spreads the texts of one line (sorted by centre) that overlap: neighbours closer than
// kRowSpacing are joined into a cluster laid end to end about the mean of their centres, and
// clusters that then meet are joined in turn. Sets the new start of each text, in order.
void SpreadAlongLine(const std::vector<RowText>& texts, std::vector<double>& starts,
                     std::vector<RowCluster>& clusters) {
  clusters.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    clusters.push_back({i, 1, texts[i].centre(), texts[i].length, texts[i].start});
    while (clusters.size() > 1) {
      RowCluster& last = clusters.back();
      RowCluster& before = clusters[clusters.size() - 2];
      if (last.Start() >= before.End() + kRowSpacing) break;
      before.count += last.count;
      before.centreSum += last.centreSum;
      before.length += kRowSpacing + last.length;
      clusters.pop_back();
    }
  }
  starts.assign(texts.size(), 0);
  for (const RowCluster& c : clusters) {
    double at = c.Start();
    for (std::size_t i = c.first; i < c.first + c.count; ++i) {
      starts[i] = at;
      at += texts[i].length + kRowSpacing;
    }
  }
}

}  // namespace

void SpreadFixedRows(FigureBuffer& fig, const TextStyleTable& styles,
                     const std::vector<bool>& moves, RowRoom& room) {
  const std::vector<FigText>& texts = fig.Texts();
  const auto baseline = [](const FigText& t) { return t.Anchor == kTextVertical ? t.X : t.Y; };
  std::vector<long>& order = room.Order;
  std::vector<RowText>& line = room.Line;
  std::vector<double>& starts = room.Starts;
  order.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!moves[i] && !texts[i].Text.empty()) order.push_back(static_cast<long>(i) + 1);
  }
  const auto at = [&](long n) -> const FigText& { return texts[static_cast<std::size_t>(n - 1)]; };
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
    if (at(a).Anchor != at(b).Anchor) return at(a).Anchor < at(b).Anchor;
    return baseline(at(a)) < baseline(at(b));
  });
  for (std::size_t first = 0; first < order.size();) {
    const FigText& head = at(order[first]);
    std::size_t next = first + 1;
    while (next < order.size() && at(order[next]).Anchor == head.Anchor &&
           baseline(at(order[next])) - baseline(head) < 1e-6) {
      ++next;
    }
    // A vertical text extends along y, a horizontal one along x, by its width.
    const bool alongY = head.Anchor == kTextVertical;
    line.clear();
    for (std::size_t k = first; k < next; ++k) {
      const FigText& t = at(order[k]);
      line.push_back({order[k], alongY ? t.Y : t.X, TextWidthMm(styles, t.Style, t.Text)});
    }
    std::sort(line.begin(), line.end(),
              [](const RowText& a, const RowText& b) { return a.centre() < b.centre(); });
    SpreadAlongLine(line, starts, room.Clusters);
    for (std::size_t k = 0; k < line.size(); ++k) {
      const FigText& t = at(line[k].text);
      fig.MoveText(line[k].text, alongY ? t.X : starts[k], alongY ? starts[k] : t.Y);
    }
    first = next;
  }
}

}  // namespace basResOutPrnZ::text_placement

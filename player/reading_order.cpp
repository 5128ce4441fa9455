/*
 * Puts boxes into reading order by sorting them by top, cutting them into rows and sorting each
 * row by left edge, and measures the area a symbol covers.
 */
#include "player/reading_order.h"

#include <algorithm>
#include <numeric>

namespace player {

std::vector<std::size_t> readingOrder(const std::vector<stage::Rect>& boxes) {
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  if (boxes.empty()) return order;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].y < boxes[b].y; });
  double tolerance = boxes.front().h;
  for (const auto& box : boxes) tolerance = std::min(tolerance, box.h);
  tolerance /= 2;
  // Each top is compared with the one before it, not with the row's first: at tolerance 10, tops
  // 0, 8 and 16 share a row.
  for (auto row = order.begin(); row != order.end();) {
    auto end = std::next(row);
    while (end != order.end() && boxes[*end].y - boxes[*std::prev(end)].y <= tolerance) ++end;
    std::stable_sort(row, end, [&](std::size_t a, std::size_t b) { return boxes[a].x < boxes[b].x; });
    row = end;
  }
  return order;
}

stage::Rect extent(const stage::Symbol& symbol) {
  stage::Rect out;
  for (const auto& item : symbol.art) out = out.united(item.box);
  for (const auto& child : symbol.children) {
    stage::Rect box = extent(*child.symbol);
    // The child's box is in its own coordinates until its placement is added.
    box.x += child.x;
    box.y += child.y;
    out = out.united(box);
  }
  return out;
}

}  // namespace player

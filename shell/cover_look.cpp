/*
 * Reads pages of a title and short lines from package nodes and lays them out as text items at
 * fixed places. The readers fail on the node that breaks a rule; the drawing functions only return
 * items, which callers append to a symbol's art. screen leaves the frame range to its caller,
 * while page ties each item to the frames it shows on.
 */
#include "shell/cover_look.h"

#include <algorithm>

namespace shell::cover {

namespace {

namespace colour = art::colour;

// Short enough to fit the text column at the body size.
constexpr std::size_t kLongestLine = 60;
constexpr double kHeadingY = 24;
constexpr double kLinesY = 96;
constexpr double kLineHeight = 34;
constexpr double kPageHeadingY = 96;
constexpr double kPageLinesY = 148;

// The box is a copy and moves down 34 after each line, so a list starting at 96 continues at 130
// and 164.
art::Items lines(const std::vector<std::string>& text, stage::Rect first, double size, bool centred) {
  art::Items items;
  for (const auto& line : text) {
    items.push_back(art::text(first, line, size, colour::kInk, false, centred));
    first.y += kLineHeight;
  }
  return items;
}

}  // namespace

Page readPage(const format::Node& node) {
  node.allowOnly({"title", "lines"});
  Page page{node.need("title").text(), {}};
  // Lines are optional: without them the page is a heading alone.
  if (auto given = node.get("lines")) {
    for (const auto& line : given->list()) {
      page.lines.push_back(line.text());
      if (page.lines.back().size() > kLongestLine)
        line.fail("a line holds at most " + std::to_string(kLongestLine) + " characters, so that it fits the screen");
    }
  }
  return page;
}

std::vector<Page> readPages(const format::Node& node, std::pair<int, int> count) {
  const auto items = node.items();
  const int n = static_cast<int>(items.size());
  // Both bounds are inclusive, so {4, 4} demands exactly four pages.
  if (n < count.first || n > count.second)
    node.fail("expected " + std::to_string(count.first) + " to " + std::to_string(count.second) + " pages");
  std::vector<Page> pages;
  for (const auto& item : items) pages.push_back(readPage(item));
  return pages;
}

art::Items paper() {
  auto sheet = art::box({0, 0, art::kStageWidth, art::kStageHeight}, colour::kPaper);
  sheet.hit = false;
  return {sheet};
}

art::Items screen(const Page& page, bool centred) {
  const double x = centred ? 0 : kTextX;
  const double w = centred ? art::kStageWidth : kTextWidth;
  art::Items items{art::text({x, kHeadingY, w, 48}, page.title, centred ? 40 : 30, colour::kInk, true, centred)};
  art::append(items, lines(page.lines, {x, centred ? kLinesY + 60 : kLinesY, w, kLineHeight}, 19, centred));
  return items;
}

art::Items page(const Page& page, int from, int to, int step) {
  art::Items items = art::onFrames(
      {art::text({kTextX, kPageHeadingY, kTextWidth, 36}, page.title, 22, colour::kControl, true, false)}, from, to);
  stage::Rect at{kTextX, kPageLinesY, kTextWidth, kLineHeight};
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    // Counting from i + 1 makes the first line wait a step too. From frame 1 to 224 with a step of
    // 30, lines appear on 31, 61 and so on up to 211; the eighth would fall on 241 and is held to
    // 224, which keeps its range from ending before it starts. A step of 0 shows every line at
    // once.
    const int appears = std::min(to, from + step * static_cast<int>(i + 1));
    art::append(items, art::onFrames({art::text(at, page.lines[i], 18, colour::kInk, false, false)}, appears, to));
    at.y += kLineHeight;
  }
  return items;
}

}  // namespace shell::cover

#pragma once
// The cover's look: its information screens and the pages of its help deck
// and paged panels are each a heading and a few short lines of text, read
// from the package and drawn in one style.
#include <string>
#include <utility>
#include <vector>

#include "art/looks.h"
#include "format/node.h"

namespace shell::cover {

struct Page {
  std::string title;
  std::vector<std::string> lines;
};

// `{title: "...", lines: ["...", ...]}`; a line must fit the text column.
Page readPage(const format::Node& node);
// A list of `count.first` to `count.second` pages.
std::vector<Page> readPages(const format::Node& node, std::pair<int, int> count);

// The screen buttons' column on the left, and the text column beside it.
inline constexpr double kColumnX = 16;
inline constexpr stage::Rect kScreenButton{0, 0, 168, 48};
inline constexpr double kTextX = 208;
inline constexpr double kTextWidth = art::kStageWidth - kTextX - 16;

art::Items paper();
// A screen of the cover's own timeline: the heading at the top and its
// lines under it; `centred` for the opening frames, which have no column.
art::Items screen(const Page& page, bool centred);
// A page of a help slide or a panel, under the screen's heading; with
// `step`, line i appears `step` frames after line i - 1 (from frame `from`).
art::Items page(const Page& page, int from, int to, int step = 0);

}  // namespace shell::cover

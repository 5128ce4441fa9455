#pragma once
// How a text of the generated look stands in its box: the type size and the
// lines, broken at word breaks, with which it fits. The renderer draws texts
// as laid out here and the checker measures them the same way, so a caption
// that the checker passes is the caption the pupil reads.
//
// Widths are the advances of the typeface the renderer draws with (DejaVu
// Sans and DejaVu Sans Bold); kerning only ever draws a line a little
// narrower than their sum.
#include <string>
#include <string_view>
#include <vector>

#include "stage/art.h"

namespace art {

// Type is never set smaller than this to make a text fit.
inline constexpr double kSmallestType = 9;
// Centred text keeps this far from either side of its box.
inline constexpr double kTextInset = 3;

// The height of one line of type of `size`.
double lineHeight(double size);
// The width of one line of text at `size`, UTF-8.
double lineWidth(std::string_view line, double size, bool bold);

struct TextLayout {
  double size = 0;
  std::vector<std::string> lines;
  double width = 0;   // the widest line
  double height = 0;  // the lines' height together
  // False where even the smallest type leaves a word wider than the box or
  // the lines taller than it; the lines are then those of the smallest type.
  bool fits = true;
  // The lines as the renderer draws them, one under the other.
  std::string joined() const;
};

// The largest type, from the item's own size down to kSmallestType, at which
// its text broken at word breaks (and at its own line breaks) fits its box.
TextLayout layOutText(const stage::ArtItem& item);

// Where the laid-out lines stand in the item's box, in its coordinates:
// centred on the box's height, and on its width unless left-aligned.
stage::Rect textExtent(const stage::ArtItem& item, const TextLayout& layout);

}  // namespace art

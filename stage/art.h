#pragma once
// The generated look of a clip: plain shapes, text and optional pictures.
// Geometry is in the clip's own coordinates, in stage units.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stage {

enum class Shape { Rect, Ellipse, Text, Image, Polygon };

// Which look of a button an item belongs to; clips draw Always items only.
enum class ButtonLook { Always, Up, Over, Down };

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  Rect united(const Rect& o) const;
};

// The colour of text that names none: ink, as text stands on paper or on a
// light card far more often than on a control.
inline constexpr std::uint32_t kTextInk = 0x1f2a44;

// A text that a generated look drew as the caption of a button a pupil
// clicks, or of a card that such a button opens, which a deck may draw again
// with the number of the button's place on its slide ("Show 2" over "Answer
// 2"). The stage draws the item's text and reads none of this; a package's
// own text carries no caption.
struct Caption {
  std::string word;  // "Show", "Answer"
  int number = 0;    // the number it reads, 0 for the word alone
  int place = 0;     // a card's place among the cards of `word` that its button opens, from 1; 0: the only one
  // The button whose number it reads: the clip that draws it, or where
  // `button` names one, that child of the clip or else that sibling. A card
  // that no button opens reads none and stays as it is.
  std::string button;
  bool opened = true;  // false: a card that no button opens
};

struct ArtItem {
  Shape shape = Shape::Rect;
  Rect box;                        // Polygon: bounding box of the points
  std::uint32_t fill = 0xffffff;   // 0xRRGGBB
  std::uint32_t stroke = 0;        // 0xRRGGBB
  bool hasFill = true;
  bool hasStroke = false;
  double strokeWidth = 1;
  double radius = 0;               // rounded corners of a Rect
  std::string text;                // Text: the string; Image: the picture path
  double fontSize = 14;
  bool bold = false;
  bool center = true;              // Text alignment inside the box
  std::vector<double> points;      // Polygon: x0 y0 x1 y1 ...
  int from = 1;                    // frame span in which the item is drawn
  int to = 1 << 30;
  ButtonLook look = ButtonLook::Always;
  bool hit = true;                 // counts for pointer hits and bounds
  std::optional<Caption> caption;  // Text: where the generated look numbers it
};

}  // namespace stage

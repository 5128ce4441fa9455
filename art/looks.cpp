/*
 * Builds the lists of art items that make up the generated look: boxes, texts, buttons, arrows,
 * marks and faces. Each shape is computed from the rectangle it is given, with offsets as
 * fractions of its width and height, so it scales with the box. The functions share no state: they
 * return fresh items by value, and captioned and onFrames take a list by value and hand back the
 * altered copy. Items that belong on top come later in a list.
 */
#include "art/looks.h"

#include <cctype>

namespace art {

stage::ArtItem box(stage::Rect at, std::uint32_t fill, double radius) {
  stage::ArtItem item;
  item.shape = stage::Shape::Rect;
  item.box = at;
  item.fill = fill;
  item.radius = radius;
  return item;
}

stage::ArtItem outlinedBox(stage::Rect at, std::uint32_t fill, std::uint32_t stroke, double radius, double width) {
  stage::ArtItem item = box(at, fill, radius);
  item.hasStroke = true;
  item.stroke = stroke;
  item.strokeWidth = width;
  return item;
}

stage::ArtItem text(stage::Rect at, std::string words, double size, std::uint32_t colour, bool bold, bool center) {
  stage::ArtItem item;
  item.shape = stage::Shape::Text;
  item.box = at;
  item.text = std::move(words);
  item.fontSize = size;
  item.fill = colour;
  item.bold = bold;
  item.center = center;
  item.hit = false;
  return item;
}

// Without a number, a place above 0 is written as digits, so "Word" at place 2 reads "Word 2".
// With a number, the place becomes a letter instead, which keeps the two counts apart.
std::string captionText(const stage::Caption& caption) {
  if (caption.number == 0)
    return caption.place == 0 ? caption.word : caption.word + " " + std::to_string(caption.place);
  std::string out = caption.word + " " + std::to_string(caption.number);
  // Places count from 1, hence the minus one: number 2 at place 1 gives "2a", at place 3 "2c".
  // Place 0 adds no letter.
  if (caption.place > 0) out += static_cast<char>('a' + caption.place - 1);
  return out;
}

std::string readAs(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so bytes above 127 must pass
  // through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Items captioned(Items items, const stage::Caption& caption) {
  for (auto& item : items)
    if (item.shape == stage::Shape::Text) {
      item.caption = caption;
      item.text = captionText(caption);
    }
  return items;
}

Items buttonLooks(stage::Rect at, const std::string& label, std::uint32_t fill, double size) {
  // A quarter of the shorter side: a button of 80 by 30 gets corners of 7.5.
  const double radius = std::min(at.w, at.h) / 4;
  // The caller's fill colours the up look only; over and down come from the fixed palette.
  auto up = box(at, fill, radius);
  up.look = stage::ButtonLook::Up;
  auto over = box(at, colour::kControlHover, radius);
  over.look = stage::ButtonLook::Over;
  auto down = box(at, colour::kControlDown, radius);
  down.look = stage::ButtonLook::Down;
  Items items{up, over, down};
  // One text serves all three looks, as its own look is left at the default. An empty label leaves
  // just the three boxes.
  if (!label.empty()) items.push_back(text(at, label, size, colour::kWhite, true));
  return items;
}

Items arrow(stage::Rect at, Direction direction, std::uint32_t fill) {
  const double l = at.x, r = at.x + at.w, t = at.y, b = at.y + at.h, m = at.y + at.h / 2;
  const double shaft = at.w * 0.45;
  stage::ArtItem item;
  item.shape = stage::Shape::Polygon;
  item.box = at;
  item.fill = fill;
  if (direction == Direction::Right) {
    // Points are x and y in turn, seven corners in all. In a box 100 wide at x 0 the shaft ends at
    // 45 and the tip is at 100; the left arrow measures from the right edge, so its shaft ends at
    // 55.
    item.points = {l, t + at.h * 0.3, l + shaft, t + at.h * 0.3, l + shaft, t, r, m, l + shaft, b, l + shaft,
                   b - at.h * 0.3, l, b - at.h * 0.3};
  } else {
    item.points = {r, t + at.h * 0.3, r - shaft, t + at.h * 0.3, r - shaft, t, l, m, r - shaft, b, r - shaft,
                   b - at.h * 0.3, r, b - at.h * 0.3};
  }
  return {item};
}

Items tick(stage::Rect at, std::uint32_t c) {
  stage::ArtItem item;
  item.shape = stage::Shape::Polygon;
  item.box = at;
  item.fill = c;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  item.points = {x, y + h * 0.55, x + w * 0.15, y + h * 0.4, x + w * 0.4, y + h * 0.65, x + w * 0.85, y,
                 x + w, y + h * 0.15, x + w * 0.4, y + h};
  return {item};
}

Items cross(stage::Rect at, std::uint32_t c) {
  const double x = at.x, y = at.y, w = at.w, h = at.h, k = 0.18;
  stage::ArtItem a;
  a.shape = stage::Shape::Polygon;
  a.box = at;
  a.fill = c;
  a.points = {x, y + h * k, x + w * k, y, x + w, y + h * (1 - k), x + w * (1 - k), y + h};
  stage::ArtItem b = a;
  // The first bar mirrored left to right. In a 100 by 100 box it runs from (82, 0) and (100, 18)
  // to (18, 100) and (0, 82).
  b.points = {x + w * (1 - k), y, x + w, y + h * k, x + w * k, y + h, x, y + h * (1 - k)};
  return {a, b};
}

Items face(stage::Rect at, bool happy) {
  stage::ArtItem head;
  head.shape = stage::Shape::Ellipse;
  head.box = at;
  head.fill = happy ? 0xffd43b : 0x9ec5fe;
  head.hasStroke = true;
  head.stroke = colour::kInk;
  head.strokeWidth = 2;
  // Used for both width and height, so the eyes stay round in a box that isn't square.
  const double ew = at.w * 0.12;
  stage::ArtItem left = head;
  left.hasStroke = false;
  left.fill = colour::kInk;
  left.box = {at.x + at.w * 0.28, at.y + at.h * 0.3, ew, ew};
  stage::ArtItem right = left;
  right.box.x = at.x + at.w * 0.6;
  // A bar with its corners turned up for a smile, down for a frown.
  const double bar = at.y + at.h * (happy ? 0.62 : 0.64);
  // y grows downwards. With a height of 100, a smile has its bar at 62 and corners at 56; a frown
  // has them at 64 and 68. The corners are 10 high, so they overlap the bar either way.
  const double corners = happy ? bar - at.h * 0.06 : bar + at.h * 0.04;
  const stage::ArtItem mouth = box({at.x + at.w * 0.3, bar, at.w * 0.4, at.h * 0.08}, colour::kInk, at.h * 0.04);
  return {head, left, right, mouth, box({at.x + at.w * 0.26, corners, at.w * 0.08, at.h * 0.1}, colour::kInk),
          box({at.x + at.w * 0.66, corners, at.w * 0.08, at.h * 0.1}, colour::kInk)};
}

Items chosen(stage::Rect at, std::uint32_t c) {
  stage::ArtItem ring;
  ring.shape = stage::Shape::Ellipse;
  ring.box = at;
  ring.fill = colour::kCard;
  ring.hasStroke = true;
  ring.stroke = c;
  ring.strokeWidth = 3;
  stage::ArtItem dot = ring;
  dot.hasStroke = false;
  dot.fill = c;
  // Centred, since 0.28 + 0.44 + 0.28 makes the full side.
  dot.box = {at.x + at.w * 0.28, at.y + at.h * 0.28, at.w * 0.44, at.h * 0.44};
  return {ring, dot};
}

Items onFrames(Items items, int from, int to) {
  // Overwrites whatever frame range an item had before, so items with ranges of their own must be
  // joined on afterwards.
  for (auto& item : items) {
    item.from = from;
    item.to = to;
  }
  return items;
}

// The two lists must be different objects, as vector::insert doesn't accept a range from the
// vector it grows.
void append(Items& to, const Items& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace art

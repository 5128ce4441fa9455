/*
 * Builds the drawings and captions that reveal and sound clips show when a package brings no art.
 * The drawing functions work from the rectangle they are given and return fresh items, so callers
 * can combine them freely. Captions go from revealedCaption through numberedCaption to a card;
 * ensureTarget hands makeTargetClip to ensureChild, which places the finished clip on the slide.
 */
#include "kit/generated_looks.h"

namespace kit {

namespace colour = art::colour;

art::Items card(stage::Rect at, const std::string& caption, bool open) {
  // Corners follow the shorter side: an 80 by 40 card gets a radius of 5.
  const double radius = std::min(at.w, at.h) / 8;
  if (open)
    return {art::outlinedBox(at, colour::kRight, colour::kInk, radius),
            art::text(at, caption, 16, colour::kWhite, true)};
  return {art::outlinedBox(at, colour::kCard, colour::kLine, radius), art::text(at, caption, 16, colour::kInk)};
}

art::Items card(stage::Rect at, const stage::Caption& caption, bool open) {
  return art::captioned(card(at, std::string(), open), caption);
}

stage::Caption readingWith(const std::string& word, const std::string& button) {
  stage::Caption caption = captionOf(word);
  caption.button = button;
  return caption;
}

stage::Caption numberedCaption(const std::string& word, int index, int count) {
  stage::Caption caption = captionOf(word);
  // `index` counts from 0, so index 1 of 3 gives number 2; an only button gets 0 and reads without
  // a number.
  caption.number = count == 1 ? 0 : index + 1;
  return caption;
}

std::optional<stage::Caption> revealedCaption(const std::string& target, const std::vector<std::string>& row,
                                              const std::string& button, int index, int count) {
  const Role role = roleOf(target);
  // No caption here makes makeTargetClip fall back to the bare name.
  if (role.number.empty() && role.word == target) return std::nullopt;
  // Only numbered names with the same role word count as alike. With two of them and the target
  // second, `alike` ends at 2 and `place` at 1, so the caption's place is 2. A target alone of its
  // role gets no place.
  int alike = 0, place = 0;
  for (const auto& other : row) {
    const Role r = roleOf(other);
    if (r.word != role.word || r.number.empty()) continue;
    if (other == target) place = alike;
    ++alike;
  }
  stage::Caption caption = numberedCaption(role.word, index, count);
  caption.button = button;
  if (alike > 1) caption.place = place + 1;
  return caption;
}

art::Items speaker(stage::Rect at) {
  stage::ArtItem cone;
  cone.shape = stage::Shape::Polygon;
  cone.fill = colour::kInk;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  // Points are x, y pairs: a narrow back on the left that flares to full height at 65% of the
  // width, leaving the rest for the wave.
  cone.points = {x,           y + h * 0.35, x + w * 0.3, y + h * 0.35, x + w * 0.65, y, x + w * 0.65, y + h,
                 x + w * 0.3, y + h * 0.65, x,           y + h * 0.65};
  cone.box = {x, y, w * 0.65, h};
  cone.hit = false;
  auto wave = art::box({x + w * 0.8, y + h * 0.25, w * 0.12, h * 0.5}, colour::kInk, w * 0.06);
  wave.hit = false;
  return {cone, wave};
}

art::Items clock(stage::Rect at, bool hands) {
  stage::ArtItem face;
  face.shape = stage::Shape::Ellipse;
  face.box = at;
  face.fill = colour::kCard;
  face.hasStroke = true;
  face.stroke = colour::kInk;
  face.strokeWidth = 3;
  art::Items items{face};
  if (!hands) return items;
  const double cx = at.x + at.w / 2, cy = at.y + at.h / 2;
  stage::ArtItem hour;
  hour.shape = stage::Shape::Polygon;
  hour.fill = colour::kInk;
  hour.points = {cx - 2, cy, cx + 2, cy, cx + 2, at.y + at.h * 0.22, cx - 2, at.y + at.h * 0.22};
  hour.box = {cx - 2, at.y + at.h * 0.22, 4, cy - at.y - at.h * 0.22};
  // The copy keeps the hour hand's shape and fill, so both points and box must be replaced
  // together. The box is 0.3 of the width because the hand runs from the centre, 0.5, to 0.8.
  stage::ArtItem minute = hour;
  minute.points = {cx, cy - 2, at.x + at.w * 0.8, cy - 2, at.x + at.w * 0.8, cy + 2, cx, cy + 2};
  minute.box = {cx, cy - 2, at.w * 0.3, 4};
  items.push_back(hour);
  items.push_back(minute);
  return items;
}

std::shared_ptr<stage::Symbol> makeTargetClip(format::SymbolTable& table, const std::string& name,
                                              const std::optional<stage::Caption>& caption, stage::Rect at,
                                              int start) {
  auto rest = art::outlinedBox(at, colour::kPaper, colour::kLine, std::min(at.w, at.h) / 8, 1);
  const art::Items shown = caption ? card(at, *caption, true) : card(at, name, true);
  return makeRunClip(table, name + "_look", shown, {rest}, 6, start);
}

void ensureTarget(Clip& clip, const std::string& target, const std::optional<stage::Caption>& caption,
                  const stage::Rect& slot, int start, int from, int to) {
  ensureChild(
      clip, target,
      [&] {
        // The card is drawn from its own origin because ensureChild already moves the clip to the
        // slot; using the slot's x and y here would shift it twice.
        return makeTargetClip(clip.table(), target, caption, {0, 0, slot.w, slot.h}, start);
      },
      slot.x, slot.y, from, to);
}

}  // namespace kit

/*
 * Builds the symbols and the art a deck is drawn with, and turns package names into captions.
 * control, startButton and tab each declare a symbol under a fresh name in the symbol table, fill
 * it and return it. Caption text rests on sectionName, which splits a package name into unit,
 * lessons and letters: caption and sectionLetters call it, and tabCaption reaches it through
 * sectionLetters. A name it refuses is shown unchanged and yields no letters. deckArt lays down
 * the paper, then the start screen, then the caption, counter and narration lines of each slide on
 * that slide's own frames.
 */
#include "player/look.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

#include "player/tabs.h"
#include "player/templates.h"
#include "stage/actions.h"

namespace player::look {

namespace {

namespace colour = art::colour;
using stage::ArtItem;

constexpr stage::Rect kControlBox{0, 0, 56, 44};
// The control's timeline: frame 1 rests; its over run is frames 2 and 3,
// its out run frames 4 and 5, after which it wraps back to its rest.
constexpr int kOverFrame = 2;
constexpr int kOverEnd = 3;
constexpr int kOutFrame = 4;
constexpr int kControlFrames = 5;

art::Items sign(Sign which) {
  const stage::Rect mark{14, 10, 28, 24};
  if (which != Sign::Replay) return art::arrow(mark, which == Sign::Next ? art::Direction::Right : art::Direction::Left, colour::kWhite);
  ArtItem ring;
  ring.shape = stage::Shape::Ellipse;
  // Centred on the control: 15 + 13 is 28 and 9 + 13 is 22, half of kControlBox's 56 by 44. A
  // change of that box means moving the signs too.
  ring.box = {15, 9, 26, 26};
  ring.hasFill = false;
  ring.hasStroke = true;
  ring.stroke = colour::kWhite;
  ring.strokeWidth = 4;
  ring.hit = false;
  ArtItem head;
  head.shape = stage::Shape::Polygon;
  head.points = {34, 4, 44, 12, 32, 16};
  // The bounds of the three points, x 32 to 44 and y 4 to 16. Keep the two in step, since
  // measuring code such as extent reads the box and not the points.
  head.box = {32, 4, 12, 12};
  head.fill = colour::kWhite;
  head.hit = false;
  return {ring, head};
}

// An empty string is refused, which all_of alone would accept. The unsigned char matters because
// isdigit is undefined for negative values.
bool digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string joined(const std::vector<std::string>& parts, const std::string& with) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : with) + p;
  return out;
}

// "u_<unit>_less_<lessons>_se_<letters>", blanks within a part dropped
// (u_3_less_5_6_se_ h_i is requested so).
struct SectionName {
  std::string unit;
  std::vector<std::string> lessons, letters;
};

// Cuts the name at each underscore; the first part that reads "se" divides the lessons from the
// letters.
std::optional<SectionName> sectionName(const std::string& package) {
  std::vector<std::string> parts;
  std::istringstream in(package);
  for (std::string part; std::getline(in, part, '_');) {
    part.erase(std::remove(part.begin(), part.end(), ' '), part.end());
    parts.push_back(part);
  }
  const auto se = std::find(parts.begin(), parts.end(), "se");
  // The size test comes first because it keeps parts[0] to parts[2] in range. The shortest name
  // that passes is u_1_less_6_se_h, with exactly six parts. An "se" at index 3 leaves no lessons,
  // and one at the end leaves no letters.
  if (parts.size() < 6 || parts[0] != "u" || !digits(parts[1]) || parts[2] != "less" || se == parts.end() ||
      se == parts.begin() + 3 || se + 1 == parts.end())
    return std::nullopt;
  SectionName name{parts[1], {parts.begin() + 3, se}, {se + 1, parts.end()}};
  // Lessons must be numbers, but letters are taken as they come, so any word after "se" counts as
  // a letter.
  if (!std::all_of(name.lessons.begin(), name.lessons.end(), digits)) return std::nullopt;
  return name;
}

}  // namespace

std::shared_ptr<stage::Symbol> control(format::SymbolTable& table, Sign which, const std::string& overLabel,
                                       const std::string& outLabel) {
  auto symbol = table.declare(table.fresh("deck_control"));
  symbol->frameCount = kControlFrames;
  symbol->labels = {{overLabel, kOverFrame}, {outLabel, kOutFrame}};
  // This stop also ends the out run: from frame 4 the clip plays frame 5, wraps to frame 1 and
  // halts. Without it the clip would run on into the over look.
  symbol->scripts[1] = {stage::act::stop()};
  symbol->scripts[kOverEnd] = {stage::act::stop()};
  // The three boxes cover frames 1, 2 to 3 and 4 to 5, so no frame lacks a background or gets two.
  // Keep the ranges adjoining if a run changes length.
  art::append(symbol->art, art::onFrames({art::box(kControlBox, colour::kControl, 10)}, 1, 1));
  art::append(symbol->art, art::onFrames({art::box(kControlBox, colour::kControlHover, 10)}, kOverFrame, kOverEnd));
  art::append(symbol->art, art::onFrames({art::box(kControlBox, colour::kControlDown, 10)}, kOutFrame, kControlFrames));
  art::append(symbol->art, sign(which));
  return symbol;
}

std::shared_ptr<stage::Symbol> startButton(format::SymbolTable& table) {
  auto symbol = table.declare(table.fresh("deck_start"));
  symbol->kind = stage::SymbolKind::Button;
  symbol->art = art::buttonLooks({0, 0, 140, 44}, "Start", colour::kControl, 20);
  return symbol;
}

std::shared_ptr<stage::Symbol> tab(format::SymbolTable& table, const std::string& caption, bool active,
                                   double shift) {
  auto symbol = table.declare(table.fresh("deck_tab"));
  symbol->kind = stage::SymbolKind::Button;
  // The tabs stand 72 units apart. At this size "Section a" to "Section l"
  // fit on one line; a wider caption is set smaller or broken.
  const stage::Rect box{shift, 0, 70, 26};
  constexpr double kCaptionSize = 12;
  if (active) {
    symbol->art = art::buttonLooks(box, caption, colour::kAccent, kCaptionSize);
  } else {
    symbol->art = {art::box(box, colour::kInactive, box.h / 4),
                   art::text(box, caption, kCaptionSize, colour::kInactiveInk, true)};
  }
  return symbol;
}

namespace {
// tabCaption picks a word by role->additional, so the order matters; sectionOfCaption strips the
// same words, trailing space included.
constexpr std::string_view kSectionWords[] = {"Section ", "More "};  // activity, additional
}  // namespace

std::string tabCaption(const std::string& label, const std::string& package) {
  const auto role = labelRole(label);
  const auto letters = sectionLetters(package);
  // The pair counts from 0: with letters h and i, pair 1 gives "i" and pair 2 gives an empty
  // caption. A negative pair turns into a huge index and is refused as well.
  if (!role || static_cast<std::size_t>(role->pair) >= letters.size()) return "";
  return std::string(kSectionWords[role->additional]) + letters[static_cast<std::size_t>(role->pair)];
}

std::string sectionOfCaption(const std::string& caption) {
  for (const std::string_view words : kSectionWords)
    if (caption.rfind(words, 0) == 0) return caption.substr(words.size());
  return "";
}

std::string caption(const std::string& package) {
  const auto name = sectionName(package);
  if (!name) return package;
  // One lesson or letter takes the singular: u_3_less_5_se_a reads "Unit 3 - Lesson 5 - Section
  // a".
  return "Unit " + name->unit + " - " + (name->lessons.size() == 1 ? "Lesson " : "Lessons ") +
         joined(name->lessons, "-") + " - " + (name->letters.size() == 1 ? "Section " : "Sections ") +
         joined(name->letters, ", ");
}

std::vector<std::string> sectionLetters(const std::string& package) {
  const auto name = sectionName(package);
  return name ? name->letters : std::vector<std::string>{};
}

art::Items deckArt(const Deck& deck, int counted) {
  auto paper = art::box({0, 0, art::kStageWidth, art::kStageHeight}, colour::kPaper);
  paper.hit = false;
  const std::string title = caption(deck.package);
  art::Items items{paper};
  art::append(items, art::onFrames({art::text({0, 180, art::kStageWidth, 44}, title, 30, colour::kInk, true),
                                    art::text({0, 240, art::kStageWidth, 30}, "Press Start to begin", 18)},
                                   1, kStartScreenEnd));
  // With `counted` at 0 no slide gets a counter, though each still gets its title and narration
  // lines.
  for (const auto& slide : deck.slides) {
    art::Items page{art::text({12, 10, 300, 22}, title, 13, colour::kInk, false, false)};
    // By its place, as the pupil counts; the tail past the last slide with
    // content is not counted, so that no counter promises empty slides.
    if (slide.number <= counted)
      page.push_back(art::text({640, 10, 150, 22},
                               "Slide " + std::to_string(slide.number) + " of " + std::to_string(counted), 13,
                               colour::kInk, false, false));
    // What the narration says, in a band above the controls so that no
    // clip of the slide covers it.
    double y = 514 - 22.0 * static_cast<double>(slide.narrations.size() - (slide.narrations.empty() ? 0 : 1));
    // The last line stands at 514 however many there are: three start at 470, then 492 and 514.
    // The subtraction above skips the 1 when there are none, as the unsigned size would wrap
    // around.
    for (const auto& n : slide.narrations) {
      page.push_back(art::text({12, y, 776, 22}, "Narration: " + n.role, 13, colour::kInk, false, false));
      y += 22;
    }
    art::append(items, art::onFrames(page, slide.entry, slide.end));
  }
  return items;
}

}  // namespace player::look

#include "tools/caption_clashes.h"

#include "art/looks.h"
#include "player/reading_order.h"
#include "tools/layout.h"

namespace headless {

namespace {

// A caption shown now, with the button whose number it reads (none for a
// card that no button opens) and the board that holds that button: its
// holder, or the button itself where the deck holds it.
struct Shown {
  std::string text;
  std::string readAs;  // as the pupil reads it (art::readAs)
  const stage::Instance* button = nullptr;
  const stage::Instance* board = nullptr;
};

const stage::Instance* boardOf(const stage::Instance& button, const stage::Instance& deck) {
  return button.holder() == &deck ? &button : button.holder();
}

// The button whose number a caption that `clip` draws reads
// (stage::Caption::button); a deck's child reads with none of the deck's.
const stage::Instance* buttonOf(const stage::Instance& clip, const stage::Caption& caption,
                                const stage::Instance& deck) {
  if (caption.button.empty()) return &clip;
  if (const auto child = clip.child(caption.button)) return child.get();
  if (const auto* holder = clip.holder(); holder && holder != &deck)
    if (const auto sibling = holder->child(caption.button)) return sibling.get();
  return nullptr;
}

void collect(const stage::Instance& clip, const stage::Instance& deck, std::vector<Shown>& out) {
  if (!clip.visible()) return;
  for (const auto& item : clip.symbol().art) {
    if (!item.caption || item.caption->word.empty() || !clip.shows(item)) continue;
    if (!item.caption->opened) {
      out.push_back({item.text, art::readAs(item.text), nullptr, &clip});
      continue;
    }
    if (const auto* button = buttonOf(clip, *item.caption, deck))
      out.push_back({item.text, art::readAs(item.text), button, boardOf(*button, deck)});
  }
  for (const auto& child : clip.children()) collect(*child, deck, out);
}

// Where a caption's button stands on the stage, or the card that no button
// opens, to read them in order (player::readingOrder).
stage::Rect placeOf(const Shown& shown) {
  const stage::Instance& clip = shown.button ? *shown.button : *shown.board;
  stage::Rect box = player::extent(clip.symbol());
  box.x += clip.globalX();
  box.y += clip.globalY();
  return box;
}

}  // namespace

void CaptionClashes::read(const stage::Instance& deck, int slide) {
  std::vector<Shown> shown;
  for (const auto& child : deck.children())
    if (withinContent(*child, deck)) collect(*child, deck, shown);
  std::vector<stage::Rect> places;
  for (const auto& caption : shown) places.push_back(placeOf(caption));
  const auto order = player::readingOrder(places);
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const Shown& first = shown[order[j]];
      const Shown& later = shown[order[i]];
      // Two cards that no button opens are a board's own feedback, alike by
      // their kind; a button's caption beside any other is a clash.
      if (first.readAs != later.readAs || first.board == later.board || (!first.button && !later.button)) continue;
      found_.try_emplace({slide, later.readAs},
                         faultBetween(*later.board, *first.board,
                                      "slide " + std::to_string(slide) + ": " + later.board->path() + " reads " +
                                          quoted(later.text) + " as " + first.board->path() +
                                          " does: the boards of one slide must read apart"));
    }
}

std::vector<Fault> CaptionClashes::faults() const {
  std::vector<Fault> out;
  for (const auto& [key, fault] : found_) out.push_back(fault);
  return out;
}

}  // namespace headless

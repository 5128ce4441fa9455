#include "tools/caption_clashes.h"

#include <algorithm>
#include <optional>

#include "art/looks.h"
#include "tools/layout.h"

namespace headless {

namespace {

// A caption shown now, with the button whose number it reads (none for a
// card that no button opens) and the board that holds that button: its
// holder, or the button itself where the deck holds it.
struct Shown {
  std::string text;
  const stage::Instance* button = nullptr;
  const stage::Instance* board = nullptr;
};

const stage::Instance* boardOf(const stage::Instance& button, const stage::Instance& deck) {
  return button.holder() == &deck ? &button : button.holder();
}

// The button whose number a caption that `clip` draws reads (stage::Caption::button).
const stage::Instance* buttonOf(const stage::Instance& clip, const stage::Caption& caption) {
  if (caption.button.empty()) return &clip;
  if (const auto child = clip.child(caption.button)) return child.get();
  if (const auto* holder = clip.holder())
    if (const auto sibling = holder->child(caption.button)) return sibling.get();
  return nullptr;
}

void collect(const stage::Instance& clip, const stage::Instance& deck, std::vector<Shown>& out) {
  if (!clip.visible()) return;
  for (const auto& item : clip.symbol().art) {
    if (!item.caption || item.caption->word.empty() || !clip.shows(item)) continue;
    if (!item.caption->opened) {
      out.push_back({item.text, nullptr, &clip});
      continue;
    }
    if (const auto* button = buttonOf(clip, *item.caption)) out.push_back({item.text, button, boardOf(*button, deck)});
  }
  for (const auto& child : clip.children()) collect(*child, deck, out);
}

// Reading order of two buttons, or the clips that draw cards no button
// opens: rows from the top, each left to right.
bool readsBefore(const Shown& a, const Shown& b) {
  const auto* first = a.button ? a.button : a.board;
  const auto* second = b.button ? b.button : b.board;
  if (first->globalY() != second->globalY()) return first->globalY() < second->globalY();
  return first->globalX() < second->globalX();
}

}  // namespace

void CaptionClashes::read(const stage::Instance& deck, int slide) {
  std::vector<Shown> shown;
  for (const auto& child : deck.children())
    if (withinContent(*child, deck)) collect(*child, deck, shown);
  std::stable_sort(shown.begin(), shown.end(), readsBefore);
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const Shown& first = shown[j];
      const Shown& later = shown[i];
      // Two cards that no button opens are a board's own feedback, alike by
      // their kind; a button's caption beside any other is a clash.
      if (art::readAs(first.text) != art::readAs(later.text) || first.board == later.board ||
          (!first.button && !later.button))
        continue;
      found_.try_emplace({slide, art::readAs(later.text)},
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

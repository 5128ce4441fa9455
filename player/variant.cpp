/*
 * Builds the switch sets of the player variants and the slide rows for decks laid out by hand.
 * Each variant starts from the section defaults and changes only where it differs, so a new switch
 * takes its section value in all of them unless it is set here.
 */
#include "player/variant.h"

#include <stdexcept>

namespace player {

PlayerVariant PlayerVariant::glossary() {
  PlayerVariant v;
  v.stopsSoundsOnFrameOne = false;
  v.deckLook = false;
  return v;
}

PlayerVariant PlayerVariant::helpDeck() {
  PlayerVariant v;
  v.startButton = false;
  v.fullScreen = false;
  v.holdsFrameOne = false;
  v.nextShownOnFrameOne = true;
  v.stopsSoundsOnFrameOne = false;
  // The replay control itself stays on; only its hover goes.
  v.replayHover = false;
  v.tabs = false;
  v.deckLook = false;
  return v;
}

PlayerVariant PlayerVariant::pagedPanel() {
  PlayerVariant v;
  v.startScreen = false;
  v.startButton = false;
  v.fullScreen = false;
  v.stopsSoundsOnFrameOne = false;
  v.replay = false;
  v.replayHover = false;
  v.tabs = false;
  v.deckLook = false;
  v.nextLast = 5;
  v.previousLast = 6;
  return v;
}

std::vector<Slide> slideRow(const std::vector<int>& entries, int lastStop, const std::vector<std::string_view>& flags) {
  if (entries.size() != flags.size() || entries.empty()) throw std::logic_error("one control flag set per slide");
  std::vector<Slide> slides(entries.size());
  for (std::size_t i = 0; i < slides.size(); ++i) {
    Slide& s = slides[i];
    s.number = s.jamping = static_cast<int>(i) + 1;
    s.label = "s" + std::to_string(s.number);
    s.entry = entries[i];
    // Entries have to ascend, or a slide would end before it enters. Entries 1, 11, 21 with
    // lastStop 30 give the ends 10, 20 and 30.
    s.end = i + 1 < entries.size() ? entries[i + 1] - 1 : lastStop;
    s.stops = {s.end};
    // Only '+' turns a control on; at() throws when a flag set has fewer than three characters.
    s.replay = flags[i].at(0) == '+';
    s.previous = flags[i].at(1) == '+';
    s.next = flags[i].at(2) == '+';
  }
  return slides;
}

}  // namespace player

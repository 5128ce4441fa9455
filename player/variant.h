#pragma once
// The variants of the section player: timelines that run its controls with
// their hover runs, its next and previous rules and its slide scripts, and
// differ from a section deck in a few named points only. A variant's
// builder lays out its deck itself and hands it to buildSectionPlayer.
#include <string_view>
#include <vector>

#include "player/deck.h"
#include "player/section_player.h"

namespace player {

struct PlayerVariant {
  // Frames 1 to the deck's startScreenEnd before slide 1, with "start" on
  // deck.startFrame; without it frame 1 is slide 1's entry frame, which
  // wires the controls first.
  bool startScreen = true;
  bool startButton = true;
  bool fullScreen = true;     // frame 1 requests full screen
  bool holdsFrameOne = true;  // else the start screen plays on by itself
  bool nextShownOnFrameOne = false;
  bool stopsSoundsOnFrameOne = true;
  bool replay = true;       // a replay control at all
  bool replayHover = true;  // its hand cursor and hover runs
  bool tabs = true;
  bool deckLook = true;      // paper, captions, "Slide k of n"
  int nextLast = kNextLast;  // the rules' last whole numbers
  int previousLast = kPreviousLast;

  static PlayerVariant section() { return {}; }
  // Never stops a sound; draws its own start screen.
  static PlayerVariant glossary();
  // An opening stretch that plays by itself with next shown; no start
  // button, full screen, stop of sounds, tabs or hover on replay.
  static PlayerVariant helpDeck();
  // Pages from frame 1 with next and previous only, the rules cut to six.
  static PlayerVariant pagedPanel();
};

// Slides laid out by a variant's builder: slide k enters on entries[k - 1]
// and holds on the frame before the next entry, the last slide on
// `lastStop`; flags[k - 1] gives its replay, previous and next as "-++".
std::vector<Slide> slideRow(const std::vector<int>& entries, int lastStop, const std::vector<std::string_view>& flags);

void buildSectionPlayer(format::BuildContext& context, const Deck& deck, const PlayerVariant& variant);

}  // namespace player

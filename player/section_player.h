#pragma once
// SectionPlayer: turns a deck table into the section main timeline, with
// its instances, labels, handlers, frame scripts and look.
//
// Frame 1 runs its twenty steps (full screen; the handlers of start,
// replay, next and previous; stop; slide number 0; the three controls
// hidden; the deck's own tab hides; every sound stopped); frame 7 stops.
// An entry frame runs, in this order: the wiring step (slide 1, where it
// stands there), the tab steps before the slide number, the slide number,
// the tab steps after it, replay, previous, next, the hiding of `start`,
// the narrations at offset 0 and the stop of every sound. Any other frame
// of a slide runs: the wiring step, its stop, the stop of every sound, its
// narrations. The deck's main timeline holds on its last frame. The
// glossary deck, the cover's help deck and its paged panels run the same
// builder as variants (player/variant.h).
#include "format/build.h"
#include "player/deck.h"

namespace player {

inline constexpr const char* kSlideNumber = "slide_jamping";
// Next reaches "s45" at most from 44; previous from 46.
inline constexpr int kNextLast = 44;
inline constexpr int kPreviousLast = 46;

void buildSectionPlayer(format::BuildContext& context, const Deck& deck);

// The next and previous rules: exact comparisons of the slide number with
// each whole number in turn, up to `last`.
stage::Action nextRule(int last = kNextLast);
stage::Action previousRule(int last = kPreviousLast);

}  // namespace player

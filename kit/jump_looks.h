#pragma once
// The generated buttons of the toggles, jumps and replays, for clips whose
// package does not place them: pause and play signs, and labelled buttons
// that say where they lead; and the card of an animation whose package gives
// it no art.
#include <memory>
#include <string>

#include "art/looks.h"
#include "format/symbols.h"
#include "stage/symbol.h"

namespace kit {

enum class Sign { Pause, Play };

// A round button with two bars (pause) or a triangle (play, resume), kSignSize across.
inline constexpr double kSignSize = 40;
std::shared_ptr<stage::Symbol> makeSignButton(format::SymbolTable& table, Sign sign);

// What a generated jump button says, from the frame its jump lands on
// against the frames of that timeline the pupil saw with the button,
// [first, last]: inside them it replays what was just seen ("Again"); before
// them it goes back ("Back"); after them it goes on ("Go on"), or, where
// the pupil saw only the timeline's first frame, starts it ("Start").
std::string jumpCaption(int landing, int first, int last);

// An animation's card: a captioned panel that shows on every frame, with
// room below the caption for a play sign and at its foot for a replay.
inline constexpr stage::Rect kFilmCard{0, 0, 320, 200};
art::Items filmCard();

}  // namespace kit

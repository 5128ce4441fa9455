#pragma once
// Alike boards of one slide read by their place. A kit clip knows only its
// own buttons, so a clip with one reads its caption alone ("Show" revealing
// "Answer"), and a clip of several numbers its own ("Show 1", "Show 2").
// Where the buttons of several boards of one slide read one word, the pupil
// could not tell which answer belongs to which question, so the deck numbers
// them: only the captions that the generated look marks (stage::Caption),
// each button with the cards it opens, never a text the package writes nor
// what a pupil answers with.
#include "format/symbols.h"
#include "stage/symbol.h"

namespace player {

// Numbers the alike buttons on each slide of `deck` once every class of the
// package is as its builders left it. Buttons are alike when they, or the
// cards they open, read a word in common as a pupil reads it (art::readAs),
// directly or through another button (A and B read "Show", B and C
// "Answer"). Alike buttons of one board alone read as their board numbers
// them; those of several boards, or beside a card that no button of the
// look opens and that reads their word (a quiz's "Answer"), read 1 to n in
// the order a pupil reads them at rest: rows of buttons from the top, a
// button in a row when its top lies within half a button's height of the
// one above it in the row, each row left to right. At rest is what the
// slide shows once it has settled without a click, what code shows or
// starts as a frame is entered among it. A button that a pupil sees only
// once a click shows it (placed hidden) or starts a holder that rests on its
// frame 1 (format::kRestsOnFrameOne; a click elsewhere, or on a button that
// holder shows at rest) follows them, n + 1 on; one that nothing shows or
// starts is not numbered, nor is one the package draws, whose cards keep
// their captions.
//
// A class that stands in several places is copied for each place that is
// numbered; one that stands once changes itself. A board numbered
// differently on the slides it stands on stands once for each run of slides
// that number it alike: each run starts it, and all its holder holds, afresh.
void numberAlikeBoards(format::SymbolTable& table, stage::Symbol& deck);

}  // namespace player

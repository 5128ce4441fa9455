#pragma once
// Alike boards of one slide read by their place. A kit clip knows only its
// own buttons, so a clip with one reads the word alone ("Show" revealing
// "Answer"), and so does a board that the package draws with placeholder
// art ("Open" on a card reading "Card"). Where two or more boards stand on
// one slide and read the same captions, the pupil could not tell which
// answer belongs to which question: each board's captions that read a word
// alone take the board's number in reading order, rows from the top, each
// left to right ("Show 1", "Answer 1", "Show 2", "Answer 2"). A board alone
// on its slide keeps the word alone, and captions that are numbered already
// (a board of several buttons) stay as they are.
#include "format/symbols.h"
#include "stage/symbol.h"

namespace player {

// Numbers the alike boards on each slide of `deck` once every class of the
// package is complete. A class that stands in several places is copied for
// the place that is numbered; one that stands once changes itself.
void numberAlikeBoards(format::SymbolTable& table, stage::Symbol& deck);

}  // namespace player

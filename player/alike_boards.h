#pragma once
// Alike boards of one slide read by their place. A kit clip knows only its
// own buttons, so a clip with one reads the word alone ("Show" revealing
// "Answer"), and so does a board that the package draws with placeholder
// art ("Open" on a card reading "Card"); a clip of several numbers its own
// ("Show 1", "Show 2"). Where boards of one slide read a caption of the same
// word, the pupil could not tell which answer belongs to which question:
// such boards, and those alike with them through another word, are
// numbered in reading order, rows from the top, each left to right. Each
// takes a block of numbers as large as its own largest ("Show 1", "Show 2"
// of a board after a lone one read "Show 2", "Show 3"); its words alone
// take the block's first where another board reads the word too. A board
// counts what it can draw on any frame; one that rests until something
// starts it, what it shows at rest.
#include <string>
#include <vector>

#include "format/symbols.h"
#include "stage/symbol.h"

namespace player {

// Numbers the alike boards on each slide of `deck` once every class of the
// package is complete. A class that stands in several places is copied for
// each place that is numbered; one that stands once changes itself. A board
// numbered differently on the slides it stands on stands once for each run
// of slides that number it alike: each run starts it, and all its holder
// holds, afresh. The words of a quiz's options and of a drag board's items
// and targets are the pupil's answers, and stay.
void numberAlikeBoards(format::SymbolTable& table, stage::Symbol& deck);

// Two boards of one slide that read the same counted caption.
struct CaptionClash {
  int slide = 0;                // by position from 1
  std::string caption;          // the caption both read
  std::string board, other;     // their paths from the deck, names joined by "."; `board` the later in reading order
  // Where the package places `board`: its own placement where the file
  // writes it, else its nearest holder's; none where a builder placed all.
  stage::SourceSpot written;
};

// The boards of each slide of a built deck that read a counted caption
// ("Show", "Answer 2", "Word 2a") that a board before them in reading order
// reads too, on any frame; each against the first that reads it.
std::vector<CaptionClash> captionClashes(const stage::Symbol& deck);

}  // namespace player

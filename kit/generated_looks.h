#pragma once
// The generated looks of the reveal, click-and-play and sound clips: cards
// that open, answer clips that appear, clocks, and the speaker mark of a clip
// that talks. Shared by those kinds so that they read alike on a slide.
#include <optional>
#include <string>
#include <vector>

#include "kit/mechanics.h"

namespace kit {

// A caption that reads with the number of `button`: a card it opens, or a
// button that belongs with it (a card's close button).
stage::Caption readingWith(const std::string& word, const std::string& button);
// A card with a caption: white with a line, or filled when `open`. A caption
// of the generated look may read a number its place on a slide gives it.
art::Items card(stage::Rect at, const std::string& caption, bool open);
art::Items card(stage::Rect at, const stage::Caption& caption, bool open);
// The caption of the index-th (from 0) of `count` buttons that do the same:
// "Show 2". A clip's only such button reads the word alone: the clip does
// not know its slide, whose deck numbers alike boards by their place
// (player/alike_boards.h).
stage::Caption numberedCaption(const std::string& word, int index, int count);
// The caption of a target that `button`, the index-th of a clip's `count`
// showing buttons, reveals: the role of its name with that button's number,
// so that "Show 2" reveals "Answer 2" whatever the names' own numbers say,
// and the role alone under a clip's only button. Targets of one role in one
// row (`row`: the targets the button's row places) are told apart, "Word
// 2a", "Word 2b" ("Word 1", "Word 2" under an only button). A name that is
// neither a role nor numbered ("farm") is a word, and reads as it is: it
// has no caption.
std::optional<stage::Caption> revealedCaption(const std::string& target, const std::vector<std::string>& row,
                                              const std::string& button, int index, int count);
// A small loudspeaker, drawn where a clip speaks.
art::Items speaker(stage::Rect at);
// A clock face; with `hands`, its hands.
art::Items clock(stage::Rect at, bool hands);

// A target clip without code that rests on frame 1 (a faint outline) and,
// started from `start` (2 or 3), shows its card with `caption` (its name
// where it has none) and stops.
std::shared_ptr<stage::Symbol> makeTargetClip(format::SymbolTable& table, const std::string& name,
                                              const std::optional<stage::Caption>& caption, stage::Rect at,
                                              int start = 2);
// Places `target` on the clip over [from, to] as a generated target unless
// the package placed it; `slot` is in the clip's coordinates.
void ensureTarget(Clip& clip, const std::string& target, const std::optional<stage::Caption>& caption,
                  const stage::Rect& slot, int start = 2, int from = 1, int to = INT_MAX);

}  // namespace kit

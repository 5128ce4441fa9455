#pragma once
// The generated looks of the reveal, click-and-play and sound clips: cards
// that open, answer clips that appear, clocks, and the speaker mark of a clip
// that talks. Shared by those kinds so that they read alike on a slide.
#include <string>

#include "kit/mechanics.h"

namespace kit {

// A card with a caption: white with a line, or filled when `open`.
art::Items card(stage::Rect at, const std::string& caption, bool open);
// The caption of the index-th (from 0) of a clip's `count` buttons that do
// the same: "Show 2". A clip's only such button reads the word alone, since
// a slide may hold several one-button clips, each of which would be "1".
std::string numberedCaption(const std::string& word, int index, int count);
// A small loudspeaker, drawn where a clip speaks.
art::Items speaker(stage::Rect at);
// A clock face; with `hands`, its hands.
art::Items clock(stage::Rect at, bool hands);

// A target clip without code that rests on frame 1 (a faint outline) and,
// started from `start` (2 or 3), shows its labelled card and stops.
std::shared_ptr<stage::Symbol> makeTargetClip(format::SymbolTable& table, const std::string& name, stage::Rect at,
                                              int start = 2);
// Places `target` on the clip as a generated target unless the package
// placed it; `slot` is in the clip's coordinates.
void ensureTarget(Clip& clip, const std::string& target, const stage::Rect& slot, int start = 2, int from = 1,
                  int to = INT_MAX);

}  // namespace kit

#pragma once
// The layout check: what the stage shows now, read as a pupil reads it. It
// names each shown clip that takes clicks where no point of the pointer
// reaches it (covered by other clips, off the screen or without a look),
// each text of the generated look that does not fit its box or runs off the
// package's area, and, on a section deck, each content clip of a slide that
// covers the deck's own parts (its captions, the narration line, the tabs,
// the controls and the panels) or leaves the screen, and each text of a
// content clip that a clip drawn over it covers.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/stage.h"
#include "tools/fault.h"

namespace headless {

// One fault each, naming the clips by their paths, with the placement to
// change (tools/fault.h: of the clip alone, of the deck's clip against the
// screen and the deck, where two clips meet); `deck` is the main timeline
// of a section deck shown at the top of the stage, or null.
std::vector<Fault> layoutFaults(const stage::Stage& stage, const stage::Instance* deck);

// Whether two boxes share area; overlaps of less than a unit each way are
// edges that touch.
bool covers(const stage::Rect& a, const stage::Rect& b);
// A text as a fault line quotes it, on one line.
std::string quoted(const std::string& text);
// The first of the points a pupil's pointer tries over `area` (at most 4
// units apart, across and down) where `takes` holds.
std::optional<std::pair<double, double>> probe(const stage::Rect& area,
                                               const std::function<bool(double x, double y)>& takes);

// Whether `clip` stands within a content clip of the deck.
bool withinContent(const stage::Instance& clip, const stage::Instance& deck);

}  // namespace headless

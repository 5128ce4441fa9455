#pragma once
// What a slide of a deck carries for the pupil. One rule for the deck's look
// and for the checkers: a slide carries content when it speaks a narration
// of the deck's own, or when a clip stands on some of its frames that is not
// one of the deck's parts (controls, start, panels, which stand from frame 1
// on; the tabs, from slide 1 to the timeline's end).
#include <vector>

#include "stage/symbol.h"

namespace player {

bool isSlideContent(const stage::Placement& placement);
// Whether a content clip of the deck stands on some frames of the slide.
bool standsOn(const stage::Placement& placement, const stage::SlideFrames& slide);
bool carriesContent(const stage::Symbol& deck, const stage::SlideFrames& slide);
// The slides, by position from 1, that carry content, in order.
std::vector<int> contentSlides(const stage::Symbol& deck);
// The last slide, by position from 1, that carries content; 0 for none.
int lastContentSlide(const stage::Symbol& deck);

}  // namespace player

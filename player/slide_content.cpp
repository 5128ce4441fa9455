/*
 * Tells which slides of a deck carry content, through a narration or a placement that shares a
 * frame with them; the deck's children and slides must be filled in first.
 */
#include "player/slide_content.h"

#include <algorithm>
#include <climits>

namespace player {

// Content stands within the slides' frames, every part to the timeline's end
// or from its frame 1.
bool isSlideContent(const stage::Placement& placement) { return placement.from > 1 && placement.to < INT_MAX; }

bool standsOn(const stage::Placement& placement, const stage::SlideFrames& slide) {
  // Both ends count: a placement on frames 10 to 20 stands on a slide of frames 20 to 30.
  return isSlideContent(placement) && placement.from <= slide.end && placement.to >= slide.entry;
}

bool carriesContent(const stage::Symbol& deck, const stage::SlideFrames& slide) {
  return slide.narrated || std::any_of(deck.children.begin(), deck.children.end(),
                                       [&](const stage::Placement& p) { return standsOn(p, slide); });
}

std::vector<int> contentSlides(const stage::Symbol& deck) {
  std::vector<int> out;
  for (std::size_t i = 0; i < deck.slides.size(); ++i)
    if (carriesContent(deck, deck.slides[i])) out.push_back(static_cast<int>(i) + 1);
  return out;
}

int lastContentSlide(const stage::Symbol& deck) {
  // Searches from the end, so empty slides before the result are still within its count.
  for (auto k = static_cast<int>(deck.slides.size()); k > 0; --k)
    if (carriesContent(deck, deck.slides[static_cast<std::size_t>(k - 1)])) return k;
  return 0;
}

}  // namespace player

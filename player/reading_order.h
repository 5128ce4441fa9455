#pragma once
// The order in which a pupil reads the buttons of a slide, one rule for the
// numbering of alike boards and for the checker that reads what they show.
#include <vector>

#include "stage/symbol.h"

namespace player {

// The indices of `boxes` in reading order: rows from the top, a box in a row
// when its top lies within half a box's height of the one above it in the
// row (a row may step gently down), each row left to right.
std::vector<std::size_t> readingOrder(const std::vector<stage::Rect>& boxes);

// What a class and its children draw on any frame, in its own coordinates.
stage::Rect extent(const stage::Symbol& symbol);

}  // namespace player

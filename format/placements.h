#pragma once
// What a package places, checked once its builders have placed theirs (and
// before any later step copies a placed class for one of its placements).
#include "format/node.h"
#include "format/symbols.h"

namespace format {

// Whether two placements of one holder stand on a frame in common.
bool shareFrames(const stage::Placement& a, const stage::Placement& b);

// Refuses, for the classes that `symbols` (the file's map of classes) gives:
// two clips of one holder under one name on one frame, at the later
// placement, for the runtime finds a child by its name and the later one
// would answer to no path; and a class that is neither the main timeline nor
// placed by any class (its children, a deck's clips, a kit block's), at its
// key, for nothing would ever show it.
void checkPlacements(const Node& symbols, const SymbolTable& table);

}  // namespace format

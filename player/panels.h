#pragma once
// The section template panels a deck places on its main timeline: each
// name gives its panel family, its form and the other members of its
// group, so that the deck only lists the set it carries.
#include <string>
#include <vector>

#include "format/build.h"

namespace player {

// Places the panels, in the order given, over every frame of the deck.
void placePanels(format::BuildContext& context, const std::vector<std::string>& names);

}  // namespace player

#pragma once
// The section template panels a deck places on its main timeline: each
// name gives its panel family, its form and the other members of its
// group, so that the deck only lists the set it carries.
#include <string>
#include <vector>

#include "format/build.h"
#include "kit/panels.h"

namespace player {

// The class of the panel `name` in a deck whose panel set is `set`: its
// family, form and group, and its number among the members of its group in
// the set where it stands beside another.
kit::PanelClass panelKind(const std::string& name, const std::vector<std::string>& set);

// Places the panels, in the order given, over every frame of the deck.
void placePanels(format::BuildContext& context, const std::vector<std::string>& names);

}  // namespace player

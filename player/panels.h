#pragma once
// The section template panels a deck places on its main timeline: each
// name gives its panel family, its form and the other members of its
// group, so that the deck only lists the set it carries.
#include <string>
#include <vector>

#include "format/build.h"
#include "kit/panels.h"

namespace player {

struct PanelKind {
  kit::PanelFamily family = kit::PanelFamily::LearningOutcomes;
  kit::PanelForm form = kit::PanelForm::Plain;
  std::vector<std::string> group;  // the members that opening it closes
};
// The kind of the panel `name` in a deck whose panel set is `set`.
PanelKind panelKind(const std::string& name, const std::vector<std::string>& set);

// Places the panels, in the order given, over every frame of the deck.
void placePanels(format::BuildContext& context, const std::vector<std::string>& names);

}  // namespace player

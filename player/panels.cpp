#include "player/panels.h"

#include <algorithm>
#include <climits>

#include "player/look.h"

namespace player {

namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The groups a panel can belong to; fu3 and mm_8 name theirs even where
// they stand alone, and mm_6 joins its group only beside mm_7.
const std::vector<std::vector<std::string>> kGroups = {
    {"fu1", "fu2", "fu3"}, {"mm_6", "mm_7", "mm_8"}, {"ol_1", "ol_2"}, {"m_1", "m_2"}};

}  // namespace

kit::PanelClass panelKind(const std::string& name, const std::vector<std::string>& set) {
  kit::PanelClass kind;
  if (startsWith(name, "mm_") || startsWith(name, "m_")) kind.family = kit::PanelFamily::Mm06;
  else if (name == "sk" || startsWith(name, "ol_")) kind.family = kit::PanelFamily::Skiopioup;
  const bool grouped = name != "mm_6" || std::count(set.begin(), set.end(), "mm_7");
  for (const auto& group : kGroups) {
    if (!grouped || !std::count(group.begin(), group.end(), name)) continue;
    std::vector<std::string> present;
    for (const auto& member : group) {
      if (member != name) kind.group.push_back(member);
      if (std::count(set.begin(), set.end(), member)) present.push_back(member);
    }
    if (present.size() > 1)
      kind.member = static_cast<int>(std::find(present.begin(), present.end(), name) - present.begin()) + 1;
  }
  // mm_6 alone and the m_1/m_2 pair open and close by their labels.
  if ((name == "mm_6" && !grouped) || startsWith(name, "m_")) kind.form = kit::PanelForm::Labels;
  return kind;
}

void placePanels(format::BuildContext& context, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (context.symbol.placement(name)) continue;
    stage::Placement p;
    p.name = name;
    p.symbol = kit::makePanel(context.table, panelKind(name, names));
    p.from = 1;
    p.to = INT_MAX;
    p.x = look::panelSpot(i).x;
    p.y = look::panelSpot(i).y;
    context.symbol.children.push_back(std::move(p));
  }
}

}  // namespace player

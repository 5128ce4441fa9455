#include "player/tabs.h"

#include <algorithm>
#include <optional>
#include <set>

#include "stage/actions.h"

namespace player {

namespace act = stage::act;
using stage::Target;

std::string tabName(int tab) { return "button_" + std::to_string(tab); }

double tabColumn(int tab) { return tab % 2 == 1 ? 323.45 : 395.2; }

double tabLookShift(int tab) { return tab >= 5 ? 2 * (tabColumn(2) - tabColumn(1)) : 0; }

std::string variantLabel(TabVariant variant, int tab) {
  if (variant == TabVariant::NumberTabs) return tab == 1 ? "number" : "additional";
  const int pair = (tab - 1) / 2;
  const std::string kind = tab % 2 == 1 ? "activity" : "additional";
  return pair == 0 ? kind : kind + "_" + std::to_string(pair);
}

TabVariant variantOfPackage(const std::string& package) {
  const auto at = package.find("_se_");
  if (at == std::string::npos) return TabVariant::NumberTabs;
  return package.find('_', at + 4) == std::string::npos ? TabVariant::NumberTabs : TabVariant::ActivityTabs;
}

std::optional<LabelRole> labelRole(const std::string& label) {
  if (label == "number" || label == "activity") return LabelRole{0, false};
  if (label == "additional") return LabelRole{0, true};
  for (const auto& [stem, additional] : {std::pair{"activity_", false}, std::pair{"additional_", true}}) {
    const std::string prefix = stem;
    if (label.rfind(prefix, 0) == 0 && label.size() == prefix.size() + 1 && label.back() >= '1' &&
        label.back() <= '2')
      return LabelRole{label.back() - '0', additional};
  }
  return std::nullopt;
}

namespace {

bool showsTab(const Slide& slide, int tab) {
  for (const auto* steps : {&slide.tabsBefore, &slide.tabsAfter})
    for (const auto& step : *steps)
      if (const auto* show = std::get_if<TabShow>(&step); show && show->tab == tab && show->shown) return true;
  return false;
}

std::vector<int> partOf(const Deck& deck, const LabelRole& role) {
  std::vector<int> part;
  for (const auto& slide : deck.slides) {
    const bool in = deck.tabs.variant == TabVariant::NumberTabs || showsTab(slide, 2 * role.pair + 1) ||
                    showsTab(slide, 2 * role.pair + 2);
    if (in) part.push_back(slide.number);
  }
  return part;
}

}  // namespace

void placeTabLabels(Deck& deck, const format::Node& where) {
  for (const int tab : deck.tabs.wired) {
    const std::string& label = deck.tabs.labels.at(tab);
    if (deck.tabs.labelSlides.count(label)) continue;
    const auto role = labelRole(label);
    if (!role) where.fail("tab label \"" + label + "\" needs its slide under tabs.labels");
    const auto part = partOf(deck, *role);
    int slide = part.empty() ? 1 : part.front();
    if (role->additional) {
      const auto later = std::find_if(part.begin(), part.end(), [&](int k) {
        return k > part.front() && !deck.slide(k - 1).next;
      });
      if (later != part.end()) slide = *later;
    }
    deck.tabs.labelSlides[label] = slide;
  }
}

bool standsShown(const Deck& deck, int tab) {
  const auto has = [tab](const std::vector<int>& tabs) { return std::find(tabs.begin(), tabs.end(), tab) != tabs.end(); };
  if (has(deck.tabs.hidden)) return false;
  return has(deck.tabs.wired) || has(drivenTabs(deck)) || has(deck.tabs.frameOneHides);
}

std::vector<int> drivenTabs(const Deck& deck) {
  std::set<int> out;
  for (const auto& slide : deck.slides)
    for (const auto* steps : {&slide.tabsBefore, &slide.tabsAfter})
      for (const auto& step : *steps)
        if (const auto* show = std::get_if<TabShow>(&step)) out.insert(show->tab);
  return {out.begin(), out.end()};
}

std::vector<int> namedTabs(const Deck& deck) {
  std::set<int> out(deck.tabs.wired.begin(), deck.tabs.wired.end());
  out.insert(deck.tabs.frameOneHides.begin(), deck.tabs.frameOneHides.end());
  for (const auto& [tab, list] : deck.tabs.lists) out.insert(list.begin(), list.end());
  for (const auto& slide : deck.slides)
    for (const auto* steps : {&slide.tabsBefore, &slide.tabsAfter})
      for (const auto& step : *steps) out.insert(std::visit([](const auto& s) { return s.tab; }, step));
  return {out.begin(), out.end()};
}

stage::Action tabStep(const TabStep& step) {
  if (const auto* show = std::get_if<TabShow>(&step)) return act::setVisible(Target::child(tabName(show->tab)), show->shown);
  const auto& move = std::get<TabMove>(step);
  const std::optional<double> x = move.heightOnly ? std::nullopt : std::optional<double>(tabColumn(move.tab));
  return act::setPosition(Target::child(tabName(move.tab)), x, move.raise ? kRaisedY : kLoweredY);
}

stage::Script wiringStep(const Tabs& tabs) {
  stage::Script out{tabStep(TabMove{1, true, false})};
  for (const int tab : tabs.wired) out.push_back(act::listen(Target::child(tabName(tab)), stage::Event::Click, tabHandler(tab)));
  return out;
}

std::string tabHandler(int tab) { return tabName(tab) + "_click"; }

// The jump first: the target entry frame's script runs inside it, so the
// placements after it are the ones that stand. Then the list in its order:
// the tab itself raised, the others lowered.
stage::Script tabClick(const Tabs& tabs, int tab) {
  stage::Script out{act::gotoAndPlay(Target::self(), tabs.labels.at(tab))};
  for (const int listed : tabs.lists.at(tab)) out.push_back(tabStep(TabMove{listed, listed == tab, false}));
  return out;
}

}  // namespace player

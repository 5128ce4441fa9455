/*
 * Works out which slide each tab label of a deck stands on, and turns tab moves, wiring and clicks
 * into stage statements. A label is read into a pair and a role; the tabs that each slide's steps
 * show decide which slides form its part, and content and next decide which of these the label
 * gets. placeTabLabels stores the outcome in deck.tabs.labelSlides, which captionLabel reads, so
 * labels have to be placed before captions can follow the section a tab opens. Slide numbers are
 * used as positions from 1, so they have to match the order of deck.slides.
 */
#include "player/tabs.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include "player/slide_content.h"
#include "stage/actions.h"

namespace player {

namespace act = stage::act;
using stage::Target;

std::string tabName(int tab) { return "button_" + std::to_string(tab); }

double tabColumn(int tab) { return tab % 2 == 1 ? 323.45 : 395.2; }

double tabLookShift(int tab) { return tab >= 5 ? 2 * (tabColumn(2) - tabColumn(1)) : 0; }

std::string variantLabel(TabVariant variant, int tab) {
  if (variant == TabVariant::NumberTabs) return tab == 1 ? "number" : "additional";
  // Tabs 1 and 2 make pair 0, tabs 3 and 4 pair 1, tabs 5 and 6 pair 2. Tab 4 thus gives
  // "additional_1", while pair 0 goes without a number.
  const int pair = (tab - 1) / 2;
  const std::string kind = tab % 2 == 1 ? "activity" : "additional";
  return pair == 0 ? kind : kind + "_" + std::to_string(pair);
}

TabVariant variantOfPackage(const std::string& package) {
  const auto at = package.find("_se_");
  if (at == std::string::npos) return TabVariant::NumberTabs;
  // The search starts behind "_se_", at the first letter: "u_1_less_1_se_a" has no further
  // underscore, "u_1_less_2_3_se_c_d" has one and so means ActivityTabs.
  return package.find('_', at + 4) == std::string::npos ? TabVariant::NumberTabs : TabVariant::ActivityTabs;
}

std::optional<LabelRole> labelRole(const std::string& label) {
  if (label == "number" || label == "activity") return LabelRole{0, false};
  if (label == "additional") return LabelRole{0, true};
  for (const auto& [stem, additional] : {std::pair{"activity_", false}, std::pair{"additional_", true}}) {
    const std::string prefix = stem;
    // Exactly one digit, 1 or 2, may follow the stem, so "activity_0" and "activity_12" get no
    // role.
    if (label.rfind(prefix, 0) == 0 && label.size() == prefix.size() + 1 && label.back() >= '1' &&
        label.back() <= '2')
      return LabelRole{label.back() - '0', additional};
  }
  return std::nullopt;
}

namespace {

// One step that shows the tab is enough, even when another step of the slide hides it; moves are
// passed over.
bool showsTab(const Slide& slide, int tab) {
  for (const auto* steps : {&slide.tabsBefore, &slide.tabsAfter})
    for (const auto& step : *steps)
      if (const auto* show = std::get_if<TabShow>(&step); show && show->tab == tab && show->shown) return true;
  return false;
}

std::vector<int> partOf(const Deck& deck, const LabelRole& role) {
  std::vector<int> part;
  // A slide whose steps show no tab has no section, which equals no pair, so in ActivityTabs decks
  // it falls into no part.
  for (const auto& slide : deck.slides)
    if (deck.tabs.variant == TabVariant::NumberTabs || sectionOf(deck, slide) == role.pair) part.push_back(slide.number);
  return part;
}

// The slides that carry content, by the one rule of slide_content.h: the
// deck's narrations, its clips and the class's own children over slides.
std::set<int> slidesWithContent(const Deck& deck, const std::vector<stage::Placement>& ownChildren) {
  // contentSlides judges a symbol, so the deck's clips, the own children and the slide frames are
  // gathered into a temporary one. The positions it returns are later compared with slide numbers.
  stage::Symbol probe;
  probe.children = ownChildren;
  probe.children.insert(probe.children.end(), deck.clips.begin(), deck.clips.end());
  for (const auto& slide : deck.slides) probe.slides.push_back(slide.frames());
  const auto content = contentSlides(probe);
  return {content.begin(), content.end()};
}

// Slides joined by next form a run; a slide that hides next ends its run.
std::vector<int> runs(const Deck& deck) {
  std::vector<int> out;
  int run = 0;
  for (const auto& slide : deck.slides) {
    // The run is stored before it is counted up, so a slide that hides next still belongs to the
    // run it ends: next as +, -, +, + gives 0, 0, 1, 1.
    out.push_back(run);
    if (!slide.next) ++run;
  }
  return out;
}

// The slide the rule gives a label of `role`: the part's first slide with
// content; for an additional label, the part's first slide with content in
// a later run, which next from there never reaches, else that first one. A
// part without content keeps its first slide; a part that no slide shows
// stands on slide 1.
int ruleSlide(const Deck& deck, const std::set<int>& content, const LabelRole& role) {
  const auto part = partOf(deck, role);
  if (part.empty()) return 1;
  std::vector<int> filled;
  std::copy_if(part.begin(), part.end(), std::back_inserter(filled), [&](int k) { return content.count(k) > 0; });
  if (filled.empty()) return part.front();
  if (role.additional) {
    const auto run = runs(deck);
    const auto runOf = [&](int k) { return run[static_cast<std::size_t>(k - 1)]; };
    // Run numbers never fall along the slides, so a differing run is a later one. With content on
    // slides 2, 3 and 6 and next hidden on slide 4 alone, the additional label gets slide 6 and
    // the activity label slide 2.
    const auto later =
        std::find_if(filled.begin(), filled.end(), [&](int k) { return runOf(k) != runOf(filled.front()); });
    if (later != filled.end()) return *later;
  }
  return filled.front();
}

}  // namespace

std::optional<int> sectionShowing(const std::function<bool(int tab)>& shows) {
  // With tabs 2 and 3 shown, tab 3 is met in the first pass, so the answer is pair 1 and not pair
  // 0.
  for (const int kind : {1, 2})  // the activity tabs first, then the additional ones
    for (int pair = 0; 2 * pair < kMaxTab; ++pair)
      if (shows(2 * pair + kind)) return pair;
  return std::nullopt;
}

std::optional<int> sectionOf(const Deck& deck, const Slide& slide) {
  if (deck.tabs.variant == TabVariant::NumberTabs) return 0;
  return sectionShowing([&](int tab) { return showsTab(slide, tab); });
}

void placeTabLabels(Deck& deck, const std::vector<stage::Placement>& ownChildren, const format::Node& where) {
  const auto content = slidesWithContent(deck, ownChildren);
  for (const int tab : deck.tabs.wired) {
    const std::string& label = deck.tabs.labels.at(tab);
    // A label that already has a slide keeps it, whether the deck gave it or an earlier tab with
    // the same label did, and it then needs no role.
    if (deck.tabs.labelSlides.count(label)) continue;
    const auto role = labelRole(label);
    if (!role) where.fail("tab label \"" + label + "\" needs its slide under tabs.labels");
    deck.tabs.labelSlides[label] = ruleSlide(deck, content, *role);
  }
}

std::vector<int> tabsWithoutPart(const Deck& deck) {
  std::vector<int> out;
  for (const int tab : deck.tabs.wired) {
    const std::string& label = deck.tabs.labels.at(tab);
    const auto role = labelRole(label);
    // This asks labelsWritten and not labelSlides, because placeTabLabels also fills labelSlides
    // for the labels the deck left open.
    if (role && !deck.tabs.labelsWritten.count(label) && partOf(deck, *role).empty()) out.push_back(tab);
  }
  return out;
}

std::string captionLabel(const Deck& deck, int tab) {
  const std::string& label = deck.tabs.labels.at(tab);
  const auto role = labelRole(label);
  const auto at = deck.tabs.labelSlides.find(label);
  if (at == deck.tabs.labelSlides.end()) return label;
  const auto section = sectionOf(deck, deck.slide(at->second));
  if (!section || (role && role->pair == *section)) return label;
  // The pair is turned back into tab numbers, 2 * pair + 1 and 2 * pair + 2. If "activity_1"
  // stands on a slide of pair 2, the caption is "activity_2" when that label stands on the same
  // slide, else "additional_2".
  const std::string activity = variantLabel(deck.tabs.variant, 2 * *section + 1);
  const auto own = deck.tabs.labelSlides.find(activity);
  const bool opensItsStart = own != deck.tabs.labelSlides.end() && own->second == at->second;
  return opensItsStart ? activity : variantLabel(deck.tabs.variant, 2 * *section + 2);
}

bool standsShown(const Deck& deck, int tab) {
  const auto has = [tab](const std::vector<int>& tabs) { return std::find(tabs.begin(), tabs.end(), tab) != tabs.end(); };
  // Hiding wins over wiring and over any show step, so this test has to come first.
  if (has(deck.tabs.hidden) || has(deck.tabs.frameOneHides)) return false;
  return has(deck.tabs.wired) || has(drivenTabs(deck));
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
  // Only the members of a list count here; the tab that owns the list is not added for that alone.
  for (const auto& [tab, list] : deck.tabs.lists) out.insert(list.begin(), list.end());
  for (const auto& slide : deck.slides)
    for (const auto* steps : {&slide.tabsBefore, &slide.tabsAfter})
      for (const auto& step : *steps) out.insert(std::visit([](const auto& s) { return s.tab; }, step));
  return {out.begin(), out.end()};
}

stage::Action tabStep(const TabStep& step) {
  if (const auto* show = std::get_if<TabShow>(&step)) return act::setVisible(Target::child(tabName(show->tab)), show->shown);
  const auto& move = std::get<TabMove>(step);
  // A height-only move hands over no x, so only the height is given. A full move of tab 3 raised
  // gives 323.45 and 8.
  const std::optional<double> x = move.heightOnly ? std::nullopt : std::optional<double>(tabColumn(move.tab));
  return act::setPosition(Target::child(tabName(move.tab)), x, move.raise ? kRaisedY : kLoweredY);
}

stage::Script wiringStep(const Tabs& tabs) {
  // Tab 1 is raised whether or not it is among the wired tabs.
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
  // A wired tab needs a list as well as a label. With the list 1, 2, a click on tab 2 puts tab 1
  // at 4.2 and tab 2 at 8; a tab missing from its own list would not be raised.
  for (const int listed : tabs.lists.at(tab)) out.push_back(tabStep(TabMove{listed, listed == tab, false}));
  return out;
}

}  // namespace player

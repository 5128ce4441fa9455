#pragma once
// The tabs of a deck: their names, columns and heights, their labels and
// tab lists by variant, where each tab label stands, and the statements of
// the wiring step, the entry-frame tab step and a tab's click.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/deck.h"
#include "stage/symbol.h"

namespace player {

inline constexpr int kMaxTab = 6;
inline constexpr double kRaisedY = 8;
inline constexpr double kLoweredY = 4.2;

std::string tabName(int tab);  // "button_3"
double tabColumn(int tab);     // odd tabs 323.45, even tabs 395.2
// How far right of its column a tab's look stands. Tabs of one column stand
// on one another; the third pair's looks stand beside the first two pairs',
// so that a deck that leaves a third-pair tab shown beside another of its
// column (u_24_less_1_se_a_b_c's activity_2 beside activity_1) shows both.
double tabLookShift(int tab);
// The label a tab leads to in its variant ("number", "activity_1" ...).
std::string variantLabel(TabVariant variant, int tab);
// The variant a package name implies: one section letter, NumberTabs.
TabVariant variantOfPackage(const std::string& package);

// A label's pair of tabs (0 for the first) and whether it opens the pair's
// additional part; nothing for a label outside the variants.
struct LabelRole {
  int pair = 0;
  bool additional = false;
};
std::optional<LabelRole> labelRole(const std::string& label);

// The section that the tabs shown name, by its pair (0 for the first): the
// pair whose activity tab shows (the first in button order, where two do),
// else the pair whose additional tab shows; none where no tab shows.
std::optional<int> sectionShowing(const std::function<bool(int tab)>& shows);
// The section a slide belongs to: in NumberTabs decks the deck's one; in
// ActivityTabs decks the one that the tabs its tab step shows name.
std::optional<int> sectionOf(const Deck& deck, const Slide& slide);

// Where each label that a wired tab leads to stands, by the rule below,
// unless the deck placed it. A label's part is the slides of its pair's
// section (the whole deck in NumberTabs decks). "number" and the
// activity labels stand on the part's first slide with content; the
// additional labels on the part's first slide with content in a later run
// (one that next from there does not reach), else on its first. Content is
// told as the slides' own rule tells it (slide_content.h), from the deck
// and the class's own children. Throws format::Error at `where` for a label
// that the rule cannot place.
void placeTabLabels(Deck& deck, const std::vector<stage::Placement>& ownChildren, const format::Node& where);

// The wired tabs whose label stands on no slide of its own: the deck does
// not place it, and no slide belongs to its part (an ActivityTabs deck whose
// slides show no tab of that section), so the rule stands it on slide 1.
std::vector<int> tabsWithoutPart(const Deck& deck);

// The tabs that statements name, in button order.
std::vector<int> namedTabs(const Deck& deck);
// The tabs whose shownness entry frames set.
std::vector<int> drivenTabs(const Deck& deck);

// The label whose part a tab's caption names: its own, where it stands on a
// slide of its own section or of none; where the deck stands it on a slide
// of another section, or it is a label of the deck's own, the label of that
// section that the tab opens as: the activity label where that one stands
// on the same slide, else the additional one (more of that section).
std::string captionLabel(const Deck& deck, int tab);
// Whether a tab stands shown until a script sets its shownness. A tab that
// is never wired and that no script shows or hides (NumberTabs' unwired
// button_2, an idle tab) stays off the stage, for it does nothing; so does
// a tab the deck places hidden, and one that frame 1 hides: it stands as
// frame 1 leaves it.
bool standsShown(const Deck& deck, int tab);

stage::Action tabStep(const TabStep& step);
stage::Script wiringStep(const Tabs& tabs);
std::string tabHandler(int tab);  // "button_3_click"
stage::Script tabClick(const Tabs& tabs, int tab);

}  // namespace player

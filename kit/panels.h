#pragma once
// Panel toggles that decks, the course menu, the cover and the glossary place
// without naming them in code: a generated PanelToggle class per family.
#include <memory>
#include <string>
#include <vector>

#include "format/symbols.h"
#include "stage/art.h"
#include "stage/symbol.h"

namespace kit {

enum class PanelFamily {
  LearningOutcomes,  // open btn_5 / close btn_6 (fu, fu1..fu3, the menu's panel)
  Mm06,              // open btn_1 / close btn_3 (mm_6, mm_7, mm_8, m_1, m_2); holds loader_1
  Skiopioup,         // open btn_2 / close btn_4 (sk, ol_1, ol_2)
  CoverToggle,       // open button_3 / close button_1
};
enum class PanelForm { Plain, Labels };

// Where the open panel's card lies, from the panel's origin (the top left of
// its tab, which is 60 x 32). Above the tab for panels on a deck's bottom
// bar; below it, reaching left or right, for panels near the top.
inline constexpr stage::Rect kCardAbove{0, -248, 300, 240};
inline constexpr stage::Rect kCardBelowLeft{-240, 40, 300, 240};
inline constexpr stage::Rect kCardBelowRight{0, 40, 300, 240};

// A generated PanelToggle class: `group` names the other members on the
// holder that opening it closes (absent ones are skipped); `member` is its
// number among the members of its group that stand together, shown on its
// tab ("Aims 2"), or 0 for a panel that stands alone.
struct PanelClass {
  PanelFamily family = PanelFamily::LearningOutcomes;
  PanelForm form = PanelForm::Plain;
  std::vector<std::string> group = {};
  int member = 0;
  stage::Rect card = kCardAbove;
};
std::shared_ptr<stage::Symbol> makePanel(format::SymbolTable& table, const PanelClass& panel);

}  // namespace kit

#pragma once
// Panel toggles that decks, the course menu, the cover and the glossary place
// without naming them in code: a generated PanelToggle class per family.
#include <memory>
#include <string>
#include <vector>

#include "format/symbols.h"
#include "stage/symbol.h"

namespace kit {

enum class PanelFamily {
  LearningOutcomes,  // open btn_5 / close btn_6 (fu, fu1..fu3, the menu's panel)
  Mm06,              // open btn_1 / close btn_3 (mm_6, mm_7, mm_8, m_1, m_2)
  Skiopioup,         // open btn_2 / close btn_4 (sk, ol_1, ol_2)
  CoverToggle,       // open button_3 / close button_1
};
enum class PanelForm { Plain, Labels };

// A PanelToggle class; `group` names the other members on the holder that
// opening it closes (absent ones are skipped).
std::shared_ptr<stage::Symbol> makePanel(format::SymbolTable& table, PanelFamily family, PanelForm form,
                                         const std::vector<std::string>& group = {});

}  // namespace kit

#pragma once
// The generated look of a deck: the controls with their hover runs, the
// start button, the tabs, and the deck's own art (the start screen, and on
// every slide its caption and what its narration says).
#include <memory>
#include <string>
#include <vector>

#include "art/looks.h"
#include "format/symbols.h"
#include "player/deck.h"
#include "stage/symbol.h"

namespace player::look {

// Where the deck stands its instances (top left corners).
struct Spot {
  double x, y;
};
inline constexpr Spot kStart{330, 470};
inline constexpr Spot kReplay{580, 546};
inline constexpr Spot kPrevious{652, 546};
inline constexpr Spot kNext{724, 546};
inline Spot panelSpot(std::size_t index) { return {16 + 64.0 * static_cast<double>(index), 548}; }

// A clip that acts as a button and rests on frame 1; `overLabel` and
// `outLabel` start its short hover runs.
enum class Sign { Previous, Next, Replay };
std::shared_ptr<stage::Symbol> control(format::SymbolTable& table, Sign sign, const std::string& overLabel,
                                       const std::string& outLabel);
std::shared_ptr<stage::Symbol> startButton(format::SymbolTable& table);
// A tab showing `caption`, its look `shift` units right of the tab's own
// place. A tab that is not `active` (no click of it does anything) draws
// faded, with no over or pressed look of its own.
std::shared_ptr<stage::Symbol> tab(format::SymbolTable& table, const std::string& caption, bool active,
                                   double shift = 0);
// What a tab that leads to `label` reads in `package`: the part of the
// section it opens, by the section's letter ("Section g", "More g" for the
// additional part), where the label is one of a pair's and the package has
// a letter for that pair; else nothing, for the package has no such
// section.
std::string tabCaption(const std::string& label, const std::string& package);
// The section's letter that a tab's caption names ("h" for "Section h" and
// "More h"); "" for a caption of another kind (the glossary's own).
std::string sectionOfCaption(const std::string& caption);

// "Unit 1 - Lessons 6-7 - Sections h, i" from "u_1_less_6_7_se_h_i"; any
// other name stands as it is.
std::string caption(const std::string& package);
// The section letters of such a name ("h", "i"); none for any other name.
std::vector<std::string> sectionLetters(const std::string& package);

// The start screen, and on every slide its caption and what its narrations
// say; slides 1 to `counted` also show "Slide k of <counted>".
art::Items deckArt(const Deck& deck, int counted);

}  // namespace player::look

#pragma once
// The generated look of the drag boards, for the children a package does
// not place: item cards at the top, target boxes below them, and the marks
// that hits show inside the boxes.
//
// Targets stand in their own order (hit_1, hit_2, ... by number) and read
// their place, 1, 2, ...; items read a letter by their place, a, b, c, ...,
// in an order that keeps the key hidden, unless they carry a word of their
// own. A target box has a row under its caption for the mark of each item it
// takes (in two columns when many) and room for the cards of the items that
// stay on it; a snap target's place is where its item's card lands, below
// its caption. An item's first generated answer clip is its mark, naming
// the item; its further ones show nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/mechanics.h"

namespace kit::drag {

// One item as the look needs it.
struct LookItem {
  std::string name;
  std::string target;
  std::vector<std::string> answers;  // the answer clips a hit plays on
  std::optional<std::string> word;   // its own word; lettered by its place otherwise
  bool stays = false;                // it stays on its target, which holds its card
};

enum class TargetForm { Home, Snap };

// How far down the generated look reaches, in the board's coordinates.
struct BoardLook {
  double bottom = 0;  // under the targets
  // Where the k-th (from 0) generated button of the board stands: in a row
  // under the targets.
  std::pair<double, double> button(int k) const;
};

// Places the look of the children the package does not place: targets on
// every frame, then answer clips and items (and the board's own hint) from
// `freshFrom` on, so that items come out above the marks and marks above
// their targets.
BoardLook placeLook(Clip& clip, const std::vector<LookItem>& items, TargetForm form, int freshFrom,
                    const std::optional<std::string>& hint);

// An item's own word: its name without the board's prefix unless that is a
// letter or a number (`item_a`, `d_1`), which only says where it stands.
std::optional<std::string> ownWord(const std::string& name);

// The place of each item on the board (from 0, in reading order), given the
// place of its target (from 0): items that all carry their own word in the
// order the package gives; lettered items in an order that `seed` fixes
// (the board's name, so that boards of one size read apart). From three
// cards on, the letters never follow the boxes by one shift (a -> 2, b -> 3,
// c -> 4, d -> 1: one placed card gives the others away); then no card
// stands on the letter of its target's number where another order avoids
// it; then the letters do not follow the boxes backwards (a -> 4, b -> 3,
// c -> 2, d -> 1) where another order does as well. Three cards on three
// boxes cannot keep off both a shift and their numbers: one card stands on
// its own number.
std::vector<std::size_t> itemPlaces(const std::vector<std::size_t>& targetPlaces, bool worded, std::uint32_t seed);

}  // namespace kit::drag

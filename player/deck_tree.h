#pragma once
// The placements of a deck's tree, each by its path from the deck, and
// those that code names: what a checker or a builder reads of the tree as
// it stands once every class is complete.
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "format/symbols.h"
#include "stage/symbol.h"

namespace player {

// A placement in the deck's tree: the indices among its holders' children,
// from the deck's.
using TreePath = std::vector<std::size_t>;

TreePath holderOf(TreePath path);
// The placements from the deck's child down to the one at `path`.
std::vector<const stage::Placement*> chainTo(const stage::Symbol& deck, const TreePath& path);
// The class at `path`: the deck's own for the empty path.
const stage::Symbol& classAt(const stage::Symbol& deck, const TreePath& path);
std::optional<std::size_t> childNamed(const stage::Symbol& symbol, const std::string& name);

// The placements of the deck's tree that code of another clip names
// (format::SymbolTable::targetsNamed: a reveal that starts a picture, a
// statement that shows a clip), as far as the tree tells them: a name that
// a holder gives several of its clips names those that stand on the frames
// of the clip whose code it is.
class NamedByCode {
 public:
  using Verb = format::SymbolTable::TargetUse::Verb;
  // When code shows or starts a placement: as a frame is entered (the pupil
  // sees it without a click), only when the pupil clicks, or never.
  enum class When { WithoutClick, OnClick, Never };

  NamedByCode(const format::SymbolTable& table, const stage::Symbol& deck);
  // On `slide`: the deck's own scripts count there only on its frames.
  When when(const TreePath& path, Verb verb, const stage::SlideFrames& slide) const;

 private:
  std::vector<TreePath> resolve(const TreePath& owner, const stage::Target& target, bool isMain) const;

  struct Use {
    bool byDeck = false;  // code of the deck's own class
    format::SymbolTable::TargetUse use;
  };
  const stage::Symbol& deck_;
  std::map<std::pair<TreePath, Verb>, std::vector<Use>> named_;
};

}  // namespace player

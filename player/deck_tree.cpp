/*
 * Walks the tree of placements below a deck and answers when code shows or starts one of them. The
 * constructor of NamedByCode first lists the paths of every class, then resolves each named target
 * once per placement of its owner, and `when` looks the results up. Paths are child indices and
 * the deck is held by reference, so it must outlive the object and keep its children in order.
 */
#include "player/deck_tree.h"

#include "format/placements.h"

#include <algorithm>
#include <map>

namespace player {

// The path must not be empty, since the deck itself has no holder.
TreePath holderOf(TreePath path) {
  path.pop_back();
  return path;
}

std::vector<const stage::Placement*> chainTo(const stage::Symbol& deck, const TreePath& path) {
  std::vector<const stage::Placement*> out;
  const stage::Symbol* holder = &deck;
  for (const std::size_t k : path) {
    out.push_back(&holder->children[k]);
    holder = out.back()->symbol.get();
  }
  return out;
}

const stage::Symbol& classAt(const stage::Symbol& deck, const TreePath& path) {
  return path.empty() ? deck : *chainTo(deck, path).back()->symbol;
}

// With duplicate names the first child wins, unlike `resolve`, which keeps every match.
std::optional<std::size_t> childNamed(const stage::Symbol& symbol, const std::string& name) {
  for (std::size_t i = 0; i < symbol.children.size(); ++i)
    if (symbol.children[i].name == name) return i;
  return std::nullopt;
}

namespace {

// Every placement of the tree by the name of its class.
void index(const stage::Symbol& symbol, TreePath& path, std::map<std::string, std::vector<TreePath>>& out) {
  out[symbol.name].push_back(path);
  for (std::size_t i = 0; i < symbol.children.size(); ++i) {
    path.push_back(i);
    index(*symbol.children[i].symbol, path, out);
    // Siblings share one path, so the index is taken off before the next child.
    path.pop_back();
  }
}

}  // namespace

NamedByCode::NamedByCode(const format::SymbolTable& table, const stage::Symbol& deck) : deck_(deck) {
  std::map<std::string, std::vector<TreePath>> byClass;
  TreePath path;
  index(deck, path, byClass);
  const bool isMain = table.main().get() == &deck;
  for (const auto& named : table.targetsNamed()) {
    const auto owners = byClass.find(named.owner);
    if (owners == byClass.end()) continue;
    for (const TreePath& owner : owners->second)
      for (const TreePath& at : resolve(owner, named.target, isMain))
        if (at != owner) named_[{at, named.use.verb}].push_back({owner.empty(), named.use});  // not a clip's own code
  }
}

NamedByCode::When NamedByCode::when(const TreePath& path, Verb verb, const stage::SlideFrames& slide) const {
  const auto found = named_.find({path, verb});
  if (found == named_.end()) return When::Never;
  When out = When::Never;
  for (const auto& [byDeck, use] : found->second) {
    if (!use.onClick) {
      if (!byDeck || (use.frame >= slide.entry && use.frame <= slide.end)) return When::WithoutClick;
    } else {
      // A click does not end the search, as a later use may still act without one.
      out = When::OnClick;
    }
  }
  return out;
}

std::vector<TreePath> NamedByCode::resolve(const TreePath& owner, const stage::Target& target, bool isMain) const {
  TreePath base;
  switch (target.base) {
    case stage::Target::Base::Self:
      base = owner;
      break;
    case stage::Target::Base::Holder:
      if (owner.empty()) return {};
      base = holderOf(owner);
      break;
    case stage::Target::Base::Root:
      if (!isMain) return {};
      break;
  }
  // The clip under `base` that holds the owner, whose frames the first name
  // is read on.
  const stage::Placement* alongside = nullptr;
  // For owner {2, 0} and base {}, this is the deck's child 2; with Self the sizes are equal and it
  // stays null.
  if (owner.size() > base.size() && std::equal(base.begin(), base.end(), owner.begin()))
    alongside = &classAt(deck_, base).children[owner[base.size()]];
  std::vector<TreePath> at{base};
  for (const auto& name : target.path) {
    std::vector<TreePath> next;
    for (const TreePath& holder : at) {
      const auto& children = classAt(deck_, holder).children;
      for (std::size_t i = 0; i < children.size(); ++i) {
        // A name matching several children yields a path for each; one matching none empties the
        // result.
        if (children[i].name != name || (alongside && !format::shareFrames(children[i], *alongside))) continue;
        next.push_back(holder);
        next.back().push_back(i);
      }
    }
    at = std::move(next);
    // Deeper names are read on other timelines, so the frame test covers the first name alone.
    alongside = nullptr;
  }
  return at;
}

}  // namespace player

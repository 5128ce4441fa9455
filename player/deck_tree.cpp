#include "player/deck_tree.h"

#include <map>

namespace player {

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
      if (auto at = resolve(owner, named.target, isMain); at && *at != owner) named_.insert(*at);
  }
}

std::optional<TreePath> NamedByCode::resolve(const TreePath& owner, const stage::Target& target, bool isMain) const {
  TreePath at;
  switch (target.base) {
    case stage::Target::Base::Self:
      at = owner;
      break;
    case stage::Target::Base::Holder:
      if (owner.empty()) return std::nullopt;
      at = holderOf(owner);
      break;
    case stage::Target::Base::Root:
      if (!isMain) return std::nullopt;
      break;
  }
  for (const auto& name : target.path) {
    const auto child = childNamed(classAt(deck_, at), name);
    if (!child) return std::nullopt;
    at.push_back(*child);
  }
  return at;
}

}  // namespace player

/*
 * Holds the classes of a package by name while passes fill them through shared pointers. Notes and
 * named targets are kept by class name, links between classes by address. Queued checks run once
 * the classes are complete, and freezing then hands the same Symbols on as const.
 */
#include "format/symbols.h"

#include <algorithm>

namespace format {

std::shared_ptr<stage::Symbol> SymbolTable::declare(const std::string& name) {
  auto& slot = symbols_[name];
  if (!slot) {
    slot = std::make_shared<stage::Symbol>();
    slot->name = name;
  }
  return slot;
}

std::shared_ptr<stage::Symbol> SymbolTable::find(const std::string& name) const {
  const auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

std::string SymbolTable::fresh(const std::string& base) const {
  if (!declared(base)) return base;
  // With "door" and "door_2" taken, the base "door" gives "door_3".
  for (int i = 2;; ++i) {
    std::string name = base + "_" + std::to_string(i);
    if (!declared(name)) return name;
  }
}

std::shared_ptr<stage::Symbol> SymbolTable::declareCopy(stage::Symbol symbol, const std::string& base) {
  auto copy = declare(fresh(base));
  // Kept before the rename, because the notes and targets to copy are filed under the old name.
  const std::string source = symbol.name;
  symbol.name = copy->name;
  *copy = std::move(symbol);
  if (const auto notes = notes_.find(source); notes != notes_.end()) notes_[copy->name] = notes->second;
  // The count is taken first, so the loop passes over the entries it appends itself.
  const std::size_t named = targets_.size();
  for (std::size_t i = 0; i < named; ++i)
    if (targets_[i].owner == source) targets_.push_back({copy->name, targets_[i].target, targets_[i].use});
  return copy;
}

void SymbolTable::note(const stage::Symbol& symbol, const std::string& fact) { notes_[symbol.name].insert(fact); }

bool SymbolTable::noted(const stage::Symbol& symbol, const std::string& fact) const {
  const auto notes = notes_.find(symbol.name);
  return notes != notes_.end() && notes->second.count(fact) != 0;
}

std::vector<const stage::Symbol*> SymbolTable::holdersOf(const stage::Symbol& symbol) const {
  std::vector<const stage::Symbol*> out;
  // Compares addresses, so a copy of a class is a different one; a holder is listed once however
  // often it places the class.
  for (const auto& [name, holder] : symbols_)
    if (std::any_of(holder->children.begin(), holder->children.end(),
                    [&](const stage::Placement& p) { return p.symbol.get() == &symbol; }))
      out.push_back(holder.get());
  return out;
}

std::set<const stage::Symbol*> SymbolTable::placed() const {
  std::set<const stage::Symbol*> out;
  for (const auto& [name, holder] : symbols_)
    for (const auto& child : holder->children) out.insert(child.symbol.get());
  return out;
}

void SymbolTable::runChecks() {
  // A callback must not add to the list being walked, since a growing vector invalidates the loop;
  // a `later` one may still queue a `last` one.
  for (const auto& check : checks_) check();
  for (const auto& change : lasts_) change();
}

SymbolTable::~SymbolTable() {
  // After freezing, the package shares these Symbols, and clearing them would empty its classes.
  if (frozen_) return;
  for (auto& [name, symbol] : symbols_) symbol->children.clear();
}

std::optional<std::string> SymbolTable::classInsideItself() const {
  // Open marks a class on the path being followed, and meeting it again is a cycle. Done marks one
  // searched to the end: if A places B and C and both place D, the second visit to D is no cycle.
  enum class Mark { Unseen, Open, Done };
  std::map<const stage::Symbol*, Mark> marks;
  std::function<bool(const stage::Symbol&)> cycles = [&](const stage::Symbol& symbol) {
    Mark& mark = marks[&symbol];
    if (mark == Mark::Open) return true;
    if (mark == Mark::Done) return false;
    mark = Mark::Open;
    for (const auto& child : symbol.children)
      if (cycles(*child.symbol)) return true;
    marks[&symbol] = Mark::Done;
    return false;
  };
  for (const auto& [name, symbol] : symbols_)
    if (cycles(*symbol)) return name;
  return std::nullopt;
}

std::map<std::string, std::shared_ptr<const stage::Symbol>> SymbolTable::frozen() {
  // Set so that the destructor leaves the children in place.
  frozen_ = true;
  return {symbols_.begin(), symbols_.end()};
}

}  // namespace format

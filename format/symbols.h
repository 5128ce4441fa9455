#pragma once
// The classes of one package while it is being built, and the checks that can
// only run once every class is complete (names that must exist).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/node.h"
#include "stage/symbol.h"

namespace format {

class SymbolTable {
 public:
  SymbolTable() = default;
  SymbolTable(const SymbolTable&) = delete;
  SymbolTable& operator=(const SymbolTable&) = delete;
  // A table that was never frozen breaks the links between its classes, so
  // that a refused package with a class inside itself frees all it made.
  ~SymbolTable();
  // The class of that name, made empty on first use.
  std::shared_ptr<stage::Symbol> declare(const std::string& name);
  std::shared_ptr<stage::Symbol> find(const std::string& name) const;
  bool declared(const std::string& name) const { return symbols_.count(name) != 0; }
  // A name no class has yet, made from `base`.
  std::string fresh(const std::string& base) const;
  // `symbol` as a new class, under a fresh name made from `base`: a copy of
  // a class changed for one of its placements.
  std::shared_ptr<stage::Symbol> declareCopy(stage::Symbol symbol, const std::string& base);

  // The class that is the package's main timeline ("root" in code); null
  // until it is named, or when no class has that name.
  void setMain(std::string name) { main_ = std::move(name); }
  std::shared_ptr<stage::Symbol> main() const { return find(main_); }
  // The classes that place `symbol` among their children.
  std::vector<const stage::Symbol*> holdersOf(const stage::Symbol& symbol) const;

  // A check to run when every class is complete (it throws format::Error),
  // or a change that needs the classes complete, such as a copy of one.
  void later(std::function<void()> check) { checks_.push_back(std::move(check)); }
  void runChecks() const;

  // The name of a class that contains itself through its children, if any.
  std::optional<std::string> classInsideItself() const;

  std::map<std::string, std::shared_ptr<const stage::Symbol>> frozen();

 private:
  std::map<std::string, std::shared_ptr<stage::Symbol>> symbols_;
  std::vector<std::function<void()>> checks_;
  std::string main_;
  bool frozen_ = false;
};

}  // namespace format

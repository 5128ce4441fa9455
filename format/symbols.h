#pragma once
// The classes of one package while it is being built, and the checks that can
// only run once every class is complete (names that must exist).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "format/node.h"
#include "stage/symbol.h"

namespace format {

class SymbolTable {
 public:
  // The class of that name, made empty on first use.
  std::shared_ptr<stage::Symbol> declare(const std::string& name);
  std::shared_ptr<stage::Symbol> find(const std::string& name) const;
  bool declared(const std::string& name) const { return symbols_.count(name) != 0; }
  // A name no class has yet, made from `base`.
  std::string fresh(const std::string& base) const;

  // A check to run when every class is complete; it throws format::Error.
  void later(std::function<void()> check) { checks_.push_back(std::move(check)); }
  void runChecks() const;

  std::map<std::string, std::shared_ptr<const stage::Symbol>> frozen() const;

 private:
  std::map<std::string, std::shared_ptr<stage::Symbol>> symbols_;
  std::vector<std::function<void()>> checks_;
};

}  // namespace format

#pragma once
// Builders turn a block of a class in a package file (a deck table, a kit
// clip, a content slot...) into frames, children, scripts and handlers of
// that class. Each block key has one builder.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "format/node.h"
#include "format/symbols.h"
#include "stage/symbol.h"

namespace format {

struct BuildContext {
  const Node& block;          // the block's node, for reading and errors
  stage::Symbol& symbol;      // the class being built; its raw timeline is read
  SymbolTable& table;         // every class of the package; builders may add
  const std::string& package; // the package's name
  // The class's own entry, for errors at its keys (a label of its own that
  // the builder places as well); none for a class that a builder makes.
  const Node* classNode = nullptr;
};

using Builder = std::function<void(BuildContext&)>;

class Registry {
 public:
  void add(const std::string& key, Builder builder) { builders_[key] = std::move(builder); }
  const Builder* find(const std::string& key) const {
    const auto it = builders_.find(key);
    return it == builders_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Builder> builders_;
};

// Reads a whole package file's text into a built package. Throws Error.
// With `fileStem` (the file's name without its extension: the name the
// course opens it by), the package's `package` key must give that name.
stage::Package readPackage(const std::string& text, const std::string& fileName, const Registry& registry,
                           const std::optional<std::string>& fileStem = std::nullopt);

}  // namespace format

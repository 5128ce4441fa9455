#include "format/build.h"
#include "format/raw.h"

namespace format {

namespace {
// The one builder key of a class, if it has one.
std::optional<std::pair<std::string, Node>> blockOf(const Node& node, const Registry& registry) {
  std::optional<std::pair<std::string, Node>> found;
  for (const auto& [key, value] : node.entries()) {
    if (std::find(kRawKeys.begin(), kRawKeys.end(), key) != kRawKeys.end()) continue;
    if (!registry.find(key)) value.fail("unknown key");
    if (found) value.fail("a class has at most one builder block (it also has \"" + found->first + "\")");
    found.emplace(key, value);
  }
  return found;
}

// Once the frames are all known: a label names one of them.
void checkLabels(const Node& node, const stage::Symbol& symbol) {
  for (const auto& [label, frame] : symbol.labels) {
    if (frame <= symbol.frameCount) continue;
    const auto labels = node.get("labels");
    const Node where = labels && labels->has(label) ? labels->need(label) : node;
    where.fail("label \"" + label + "\" is on frame " + std::to_string(frame) + " of a class of " +
               std::to_string(symbol.frameCount) + " frames");
  }
}
}  // namespace

stage::Package readPackage(const std::string& text, const std::string& fileName, const Registry& registry) {
  const Node root = Node::parse(text, fileName);
  if (!root.isMap()) root.fail("a package file is a map with package, main and symbols");
  root.allowOnly({"package", "main", "symbols"});
  stage::Package package;
  package.name = root.need("package").name();
  const Node mainName = root.need("main");
  const auto classes = root.need("symbols").entries();

  SymbolTable table;
  for (const auto& [name, node] : classes) table.declare(name);
  for (const auto& [name, node] : classes) {
    if (!node.isMap()) node.fail("a class is a map of keys");
    readTimeline(node, *table.find(name), table);
  }
  for (const auto& [name, node] : classes) {
    if (auto block = blockOf(node, registry)) {
      BuildContext context{block->second, *table.find(name), table, package.name};
      (*registry.find(block->first))(context);
    }
  }
  for (const auto& [name, node] : classes) readCode(node, *table.find(name), table);
  for (const auto& [name, node] : classes) checkLabels(node, *table.find(name));
  table.runChecks();
  if (auto name = table.classInsideItself()) {
    for (const auto& [className, node] : classes)
      if (className == *name) node.fail("class \"" + className + "\" is placed inside itself");
    root.fail("class \"" + *name + "\" is placed inside itself");
  }

  if (!table.declared(mainName.name())) mainName.fail("no class named \"" + mainName.text() + "\"");
  package.symbols = table.frozen();
  package.main = package.symbols.at(mainName.name());
  return package;
}

}  // namespace format

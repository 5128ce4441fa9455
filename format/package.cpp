/*
 * Turns the text of one package file into a stage::Package, in passes over its map of classes.
 * Every class is declared before one is read, so that a child may name a class further down; then
 * timelines, builder blocks and code fill the same Symbols in the SymbolTable. What can be judged
 * only on complete classes waits for later passes and runChecks, and the table is frozen into the
 * package last.
 */
#include "format/build.h"
#include "format/placements.h"
#include "format/raw.h"

namespace format {

namespace {
// The one builder key of a class, if it has one.
std::optional<std::pair<std::string, Node>> blockOf(const Node& node, const Registry& registry) {
  std::optional<std::pair<std::string, Node>> found;
  for (const auto& [key, value] : node.entries()) {
    // Raw keys are passed over first, so a class with `frames`, `art` and one builder key gives
    // that one key.
    if (std::find(kRawKeys.begin(), kRawKeys.end(), key) != kRawKeys.end()) continue;
    if (!registry.find(key)) node.failKey(key, "unknown key");
    if (found) node.failKey(key, "a class has at most one builder block (it also has \"" + found->first + "\")");
    found.emplace(key, value);
  }
  return found;
}

// Once the frames are all known: a label names one of them.
void checkLabels(const Node& node, const stage::Symbol& symbol) {
  for (const auto& [label, frame] : symbol.labels) {
    if (frame <= symbol.frameCount) continue;
    const auto labels = node.get("labels");
    // A label that the file's `labels` map does not hold, such as one added by a builder, has no
    // spot of its own, so the class takes the error.
    const Node where = labels && labels->has(label) ? labels->need(label) : node;
    where.fail("label \"" + label + "\" is on frame " + std::to_string(frame) + " of a class of " +
               std::to_string(symbol.frameCount) + " frames");
  }
}
// A package carries the name of its file. Blanks of the file's name may be
// left out: the course requests two sections by names with a blank that the
// sections' own names do not have.
void checkName(const Node& key, const std::string& name, const std::string& stem) {
  // For the stem "unit one" both "unit one" and "unitone" pass; a name with a blank that the stem
  // lacks does not.
  std::string withoutBlanks = stem;
  std::erase(withoutBlanks, ' ');
  if (name != stem && name != withoutBlanks)
    key.fail("the package is named \"" + name + "\", but its file is \"" + stem + ".yaml\": a package carries the name "
             "of its file, by which the course opens it");
}

}  // namespace

stage::Package readPackage(const std::string& text, const std::string& fileName, const Registry& registry,
                           const std::optional<std::string>& fileStem) {
  const Node root = Node::parse(text, fileName);
  if (!root.isMap()) root.fail("a package file is a map with package, main and symbols");
  root.allowOnly({"package", "main", "symbols"});
  stage::Package package;
  const Node nameKey = root.need("package");
  package.name = nameKey.name();
  if (fileStem) checkName(nameKey, package.name, *fileStem);
  const Node mainName = root.need("main");
  const Node symbols = root.need("symbols");
  const auto classes = symbols.entries();

  SymbolTable table;
  table.setMain(mainName.name());
  for (const auto& [name, node] : classes) table.declare(name)->written = symbols.keySpot(name);
  // With this settled, the lookup of the main class in the frozen map at the end finds its entry.
  if (!table.declared(mainName.name())) mainName.fail("no class named \"" + mainName.text() + "\"");
  for (const auto& [name, node] : classes) {
    if (!node.isMap()) node.fail("a class is a map of keys");
    readTimeline(node, *table.find(name), table);
  }
  for (const auto& [name, node] : classes) {
    if (auto block = blockOf(node, registry)) {
      BuildContext context{block->second, *table.find(name), table, package.name, &node};
      (*registry.find(block->first))(context);
    }
  }
  checkPlacements(symbols, table);
  for (const auto& [name, node] : classes) readCode(node, *table.find(name), table);
  // Code comes before labels because a script may lengthen its class: with `frames: 5` and a
  // script on frame 12, a label on frame 10 stands.
  for (const auto& [name, node] : classes) checkLabels(node, *table.find(name));
  table.runChecks();
  // A class made by a builder or a copy has no entry in the file, so an error about it goes to the
  // root.
  if (auto name = table.classInsideItself()) {
    for (const auto& [className, node] : classes)
      if (className == *name) node.fail("class \"" + className + "\" is placed inside itself");
    root.fail("class \"" + *name + "\" is placed inside itself");
  }

  package.symbols = table.frozen();
  package.main = package.symbols.at(mainName.name());
  return package;
}

}  // namespace format

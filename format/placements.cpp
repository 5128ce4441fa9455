/*
 * Judges the placements of the classes a file gives, once builders have added theirs. Each class
 * is searched for clips that share a name and a frame, then looked up among the classes that some
 * holder places.
 */
#include "format/placements.h"

#include <algorithm>

namespace format {

namespace {

// Only placements a package file writes are told: a builder places no name
// that its class places already.
void checkNamesApart(const Node& classNode, const stage::Symbol& holder) {
  const auto& children = holder.children;
  for (auto later = children.begin(); later != children.end(); ++later) {
    if (!later->written.known()) continue;
    // The search stops short of `later`, so each pair is met once and the error falls on the one
    // further down the list.
    const auto earlier = std::find_if(children.begin(), later, [&](const stage::Placement& p) {
      return p.name == later->name && shareFrames(p, *later);
    });
    if (earlier == later) continue;
    // The larger `from` is the first frame in common: spans 1 to 10 and 5 to 20 meet on 5.
    const auto where = classNode.at(later->written);
    (where ? *where : classNode)
        .fail("another clip named \"" + later->name + "\" stands on frame " +
              std::to_string(std::max(earlier->from, later->from)) +
              (earlier->written.known() ? " (placed on line " + std::to_string(earlier->written.line) + ")" : "") +
              ": the runtime finds a child by its name, so one of the two would answer to no path; give this one a "
              "name of its own");
  }
}

}  // namespace

// Both ends count: 1 to 5 and 5 to 9 share frame 5, while 1 to 4 and 5 to 9 share none.
bool shareFrames(const stage::Placement& a, const stage::Placement& b) { return a.from <= b.to && b.from <= a.to; }

void checkPlacements(const Node& symbols, const SymbolTable& table) {
  const auto placed = table.placed();
  const auto main = table.main();
  for (const auto& [name, node] : symbols.entries()) {
    const auto symbol = table.find(name);
    checkNamesApart(node, *symbol);
    if (symbol != main && !placed.count(symbol.get()))
      symbols.failKey(name, "class \"" + name + "\" is shown nowhere: no class places it (under children, a deck's clips "
                            "or a kit block) and it is not the main class");
  }
}

}  // namespace format

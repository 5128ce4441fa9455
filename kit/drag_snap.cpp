// DragSnap: each item snaps onto its own target when dropped over it and
// goes back to where it was picked up otherwise; nothing else happens.
#include <algorithm>

#include "kit/drag_common.h"
#include "kit/kinds.h"
#include "stage/instance.h"
#include "stage/stage.h"

namespace kit {

namespace {

using stage::Context;
using stage::Instance;
using stage::Target;
namespace act = stage::act;

drag::TargetTable readTable(const format::Node& items) {
  drag::TargetTable table;
  for (const auto& [item, target] : items.entries()) table.emplace_back(item, readChildName(target));
  if (table.empty()) items.fail("a board has at least one item");
  return table;
}

void placeChildren(Clip& clip, const drag::TargetTable& table, int freshFrom) {
  auto& symbols = clip.table();
  // Targets in the order of their names' first use, under the items.
  std::vector<std::string> targets;
  for (const auto& entry : table)
    if (std::find(targets.begin(), targets.end(), entry.second) == targets.end()) targets.push_back(entry.second);
  std::sort(targets.begin(), targets.end());
  for (std::size_t k = 0; k < targets.size(); ++k) {
    const auto at = drag::targetSpot(static_cast<int>(k));
    ensureChild(clip, targets[k], [&] { return drag::makeTarget(symbols, drag::wordOf(targets[k]), at); }, at.x,
                at.y);
  }
  for (std::size_t k = 0; k < table.size(); ++k) {
    const auto at = drag::itemSpot(static_cast<int>(k));
    const std::string& item = table[k].first;
    ensureChild(clip, item, [&] { return drag::makeItem(symbols, drag::wordOf(item), at); }, at.x, at.y, freshFrom);
  }
}

// `moveit`: the pick-up place, the top of the board, the drag, the target.
stage::Script moveit(const drag::TargetTable& table) {
  return {[table](Context& c) {
    Instance* item = drag::pressedItem(c);
    if (!item) return;
    c.stage.setField(c.self, "origX", item->x());
    c.stage.setField(c.self, "origY", item->y());
    c.stage.bringToFront(*item);
    c.stage.startDrag(*item);
    drag::matchToTarget(c, *item, table, "dropPlace");
  }};
}

// `stopit`: onto the target's place on a hit, back to the pick-up place on a miss.
stage::Script stopit() {
  return {[](Context& c) {
    Instance* item = drag::releasedItem(c);
    if (!item) return;
    auto keep = item->shared_from_this();
    c.stage.stopDrag();
    Instance* target = drag::fieldClip(c.self, "dropPlace");
    if (drag::hits(c, *item, target)) {
      c.stage.setPosition(*item, target->x(), std::nullopt);
      c.stage.setPosition(*item, std::nullopt, target->y());
    } else {
      c.stage.setPosition(*item, c.self.number("origX"), std::nullopt);
      c.stage.setPosition(*item, std::nullopt, c.self.number("origY"));
    }
  }};
}

}  // namespace

void buildDragSnap(Clip& clip) {
  clip.params.allowOnly({"kind", "items", "setup", "hand_cursor", "reset"});
  const drag::TargetTable table = readTable(clip.params.need("items"));
  const Arming setup = drag::readSetup(clip.params);
  const bool handCursor = clip.params.optBoolean("hand_cursor", true);
  placeChildren(clip, table, drag::placeFreshResetLabel(clip, setup));
  const auto reset = drag::readReset(clip);
  auto& symbol = clip.symbol();
  addHandler(symbol, clip.params, "moveit", moveit(table));
  addHandler(symbol, clip.params, "stopit", stopit());
  stage::Script& script = drag::beginSetup(clip, setup, reset);
  for (const auto& [item, target] : table) {
    script.push_back(act::listen(Target::child(item), stage::Event::Press, "moveit"));
    script.push_back(act::listen(Target::child(item), stage::Event::Release, "stopit"));
  }
  if (handCursor)
    for (const auto& entry : table) script.push_back(act::setHandCursor(Target::child(entry.first), true));
  drag::noteMoves(clip, table, setup);
}

}  // namespace kit

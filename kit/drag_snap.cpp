// DragSnap: each item snaps onto its own target when dropped over it and
// goes back to where it was picked up otherwise; nothing else happens.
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

drag::BoardLook placeChildren(Clip& clip, const drag::TargetTable& table, int freshFrom) {
  std::vector<drag::LookItem> items;
  for (const auto& [item, target] : table) items.push_back({item, target, {}, drag::ownWord(item), false});
  return drag::placeLook(clip, items, drag::TargetForm::Snap, freshFrom, std::nullopt);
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
  const auto look = placeChildren(clip, table, drag::freshFrom(clip, setup));
  const auto reset = drag::readReset(clip, look);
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

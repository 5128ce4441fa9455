/*
 * Turns parts of a `kit` block into handlers, moves and stop actions on the clip's symbol.
 * Contradictory settings fail while the block is read, but labels are checked later.
 */
#include "kit/jump_parts.h"

#include <algorithm>

#include "format/raw.h"

namespace kit {

namespace act = stage::act;

ArmedListener addClickHandler(stage::Symbol& symbol, const std::string& button, stage::Script body) {
  std::string name = button + "_click";
  // Counts up from 2 until the name is free, so an earlier handler is not overwritten. The name
  // returned is the one stored, which the listener needs.
  for (int n = 2; symbol.handlers.count(name); ++n) name = button + "_click_" + std::to_string(n);
  symbol.handlers[name] = std::move(body);
  return {button, name, std::nullopt};
}

std::optional<Move> readOwnMove(Clip& clip, const format::Node& block) {
  const auto from = block.get("from");
  const auto holds = block.get("holds");
  if (from && holds) block.fail("a jump either plays from a label or holds it");
  if (!from && !holds) return std::nullopt;
  Move move{stage::Target::self(), format::readFrameRef(from ? *from : *holds), holds.has_value()};
  format::checkTargetLater(clip.table(), from ? *from : *holds, clip.symbol(), move.target, &move.frame);
  return move;
}

void addStops(Clip& clip, const format::Node& block, std::optional<int> armedStop) {
  const auto stops = block.get("stops");
  if (!stops) return;
  for (const auto& node : stops->list()) {
    const int frame = node.frame();
    // Without an arming stop the optional is empty and equals no frame, so nothing is refused.
    if (frame == armedStop) node.fail("frame " + std::to_string(frame) + " is the arming frame, which stops already");
    stage::Symbol& symbol = clip.symbol();
    // The timeline grows to reach the stop and never shrinks.
    symbol.frameCount = std::max(symbol.frameCount, frame);
    symbol.scripts[frame].push_back(act::stop());
  }
}

}  // namespace kit

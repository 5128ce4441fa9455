/*
 * Serves two separate times. While a board is built, one group reads the block's nodes and writes
 * labels, handlers and frame scripts into the clip's symbol. At play time the other group works
 * inside pointer handlers on the live `Context`: a press may store a target in a field of the
 * board, and a release reads it back. The setup is read first, since its frame decides which jumps
 * start the board again. `freshFrom` must run before `noteMoves`, because it may add the label
 * that `noteMoves` looks up.
 */
#include "kit/drag_common.h"

#include <algorithm>

#include "format/raw.h"
#include "stage/instance.h"
#include "stage/stage.h"

namespace kit::drag {

using stage::Context;
using stage::Instance;
using stage::Target;
namespace act = stage::act;

Instance* pressedItem(Context& c) { return c.target; }

// Must be asked before the drag is stopped, as it compares the target with what the stage is
// dragging at that moment.
Instance* releasedItem(Context& c) {
  return c.target && c.stage.dragged() == c.target ? c.target : nullptr;
}

// Stores a weak reference, so the field does not keep the target alive. A clip that does not
// resolve also leaves the field as it was.
void matchToTarget(Context& c, const Instance& item, const TargetTable& table, const std::string& field) {
  const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == item.name(); });
  if (entry == table.end()) return;
  Instance* target = Target::child(entry->second).resolve(c.self);
  if (!target) return;
  c.stage.setField(c.self, field, stage::ObjectRef{target->weak_from_this(), entry->second});
}

// Null covers four cases: the field is unset, it holds another kind of value, the clip is gone, or
// it exists but is no longer attached.
Instance* fieldClip(const Instance& board, const std::string& field) {
  const stage::Value* value = board.field(field);
  const auto* ref = value ? std::get_if<stage::ObjectRef>(value) : nullptr;
  if (!ref) return nullptr;
  Instance* clip = ref->instance.lock().get();
  return clip && clip->attached() ? clip : nullptr;
}

// A null target is a miss, so callers can pass on a failed lookup unchecked.
bool hits(Context& c, const Instance& item, const Instance* target) {
  return target && c.stage.overlaps(item, *target);
}

Arming readSetup(const format::Node& block) {
  const format::Node node = block.need("setup");
  Arming setup = readArming(node);
  // A setup frame stops first unless it says `stop: after` (after the reset button it arms).
  const auto stop = node.isMap() ? node.get("stop") : std::nullopt;
  // Only an `After` is changed here; other stops stay as `readArming` gave them. A plain `setup:
  // 5` is not a map, so it cannot keep `After`.
  if (setup.stop == ArmStop::After && !(stop && stop->text() == "after")) setup.stop = ArmStop::Before;
  return setup;
}

// ---- the reset button ------------------------------------------------------

namespace {
constexpr stage::Rect kResetLook{0, 0, 80, 36};
const stage::Caption kAgain = captionOf("again");

// Both frames stop, so a jump to a label shows that look and holds it. The box corners have a
// radius of 36 / 4 = 9.
std::shared_ptr<stage::Symbol> makeReplayClip(format::SymbolTable& table) {
  auto symbol = table.declare(table.fresh("replay_look"));
  symbol->frameCount = 2;
  symbol->labels = {{"re_out", 1}, {"re_over", 2}};
  symbol->scripts[1] = {act::stop()};
  symbol->scripts[2] = {act::stop()};
  const double radius = kResetLook.h / 4;
  art::append(symbol->art, art::onFrames({art::box(kResetLook, art::colour::kControl, radius)}, 1, 1));
  art::append(symbol->art, art::onFrames({art::box(kResetLook, art::colour::kControlHover, radius)}, 2, 2));
  art::append(symbol->art, art::captioned({art::text(kResetLook, "", 14, art::colour::kWhite, true)}, kAgain));
  return symbol;
}
}  // namespace

std::optional<Reset> readReset(Clip& clip, const BoardLook& board) {
  const auto node = clip.params.get("reset");
  if (!node) return std::nullopt;
  node->allowOnly({"button", "to", "armed", "hover", "hotspot"});
  Reset reset;
  reset.button = readChildName(node->need("button"));
  const format::Node to = node->need("to");
  reset.to = format::readFrameRef(to);
  if (auto armed = node->get("armed")) reset.armed = armed->frame();
  reset.hover = node->optBoolean("hover", false);
  reset.hotspot = node->optBoolean("hotspot", false);
  if (reset.hover && reset.hotspot) node->fail("a reset button is either the replay clip (hover) or a hotspot");

  auto& table = clip.table();
  const auto [x, y] = board.button(0);
  ensureChild(clip, reset.button, [&] {
    if (reset.hover) return makeReplayClip(table);
    return reset.hotspot ? makeHotspot(table, kAgain, kResetLook) : makeButton(table, kAgain, kResetLook);
  }, x, y);

  auto& symbol = clip.symbol();
  const Target self = Target::self();
  format::checkTargetLater(table, to, symbol, self, &reset.to);
  // `armReset` builds the same names from the button's name, so the suffixes must agree: a button
  // `again` has `again_click`, and with `hover` also `again_over` and `again_out`.
  addHandler(symbol, *node, reset.button + "_click", {act::gotoAndPlay(self, reset.to)});
  if (reset.hover) {
    const Target button = Target::child(reset.button);
    for (const char* look : {"over", "out"}) {
      const stage::FrameRef label = std::string("re_") + look;
      format::checkTargetLater(table, *node, symbol, button, &label);
      addHandler(symbol, *node, reset.button + "_" + look, {act::gotoAndPlay(button, label)});
    }
  }
  return reset;
}

namespace {
// Each button that sends the board to a label or frame of its own, with the
// frame it lands on (none for a label that is not there).
std::vector<std::pair<std::string, std::optional<int>>> buttonTargets(const Clip& clip) {
  std::vector<std::pair<std::string, std::optional<int>>> out;
  for (const char* key : {"reset", "extra"}) {
    const auto node = clip.params.get(key);
    if (!node) continue;
    out.emplace_back(readChildName(node->need("button")),
                     clip.symbol().frameOf(format::readFrameRef(node->need("to"))));
  }
  return out;
}

void makeResetLabel(Clip& clip, const Arming& setup) {
  const auto reset = clip.params.get("reset");
  const auto to = reset ? reset->get("to") : std::nullopt;
  if (!to) return;
  const stage::FrameRef label = format::readFrameRef(*to);
  const auto* name = std::get_if<std::string>(&label);
  if (!name || clip.symbol().frameOfLabel(*name)) return;
  if (setup.frame < 2)
    to->fail("the board has no label \"" + *name + "\": give it one, or set up after frame 1 so that it can be made");
  // With the setup on frame 5 the label goes on 4, and a board without an `extra` button then
  // starts afresh from 5.
  clip.symbol().labels.emplace_back(*name, setup.frame - 1);
}

stage::Script armReset(const Reset& reset) {
  const Target button = Target::child(reset.button);
  stage::Script script;
  if (reset.hover) {
    script.push_back(act::setHandCursor(button, true));
    script.push_back(act::listen(button, stage::Event::Over, reset.button + "_over"));
    script.push_back(act::listen(button, stage::Event::Out, reset.button + "_out"));
  }
  script.push_back(act::listen(button, stage::Event::Click, reset.button + "_click"));
  return script;
}
}  // namespace

int freshFrom(Clip& clip, const Arming& setup) {
  makeResetLabel(clip, setup);
  int from = 1;
  // Only targets before the setup frame count, so the result never passes that frame. With the
  // setup on 6, a reset to 2 and an extra to 4, it is 5.
  for (const auto& [button, at] : buttonTargets(clip))
    if (at && *at < setup.frame) from = std::max(from, *at + 1);
  return from;
}

void noteMoves(Clip& clip, const TargetTable& drops, const Arming& setup) {
  auto& board = clip.symbol().board;
  board.drops = drops;
  // The same test as in `freshFrom`; a label that is not found counts as a click.
  for (const auto& [button, at] : buttonTargets(clip))
    (at && *at < setup.frame ? board.restarts : board.clicks).push_back(button);
}

stage::Script& beginSetup(Clip& clip, const Arming& setup, const std::optional<Reset>& reset) {
  stage::Script& script = frameScript(clip.symbol(), setup.frame);
  const bool resetHere = reset && reset->armed.value_or(setup.frame) == setup.frame;
  appendArmed(script, setup.stop, resetHere ? armReset(*reset) : stage::Script{});
  // With a reset not armed on the setup frame, `armed` must hold another frame, so it can be
  // dereferenced.
  if (reset && !resetHere) appendArmed(frameScript(clip.symbol(), *reset->armed), ArmStop::None, armReset(*reset));
  return script;
}

}  // namespace kit::drag

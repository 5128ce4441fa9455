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

Instance* releasedItem(Context& c) {
  return c.target && c.stage.dragged() == c.target ? c.target : nullptr;
}

void matchToTarget(Context& c, const Instance& item, const TargetTable& table, const std::string& field) {
  const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == item.name(); });
  if (entry == table.end()) return;
  Instance* target = Target::child(entry->second).resolve(c.self);
  if (!target) return;
  c.stage.setField(c.self, field, stage::ObjectRef{target->weak_from_this(), entry->second});
}

Instance* fieldClip(const Instance& board, const std::string& field) {
  const stage::Value* value = board.field(field);
  const auto* ref = value ? std::get_if<stage::ObjectRef>(value) : nullptr;
  if (!ref) return nullptr;
  Instance* clip = ref->instance.lock().get();
  return clip && clip->attached() ? clip : nullptr;
}

bool hits(Context& c, const Instance& item, const Instance* target) {
  return target && c.stage.overlaps(item, *target);
}

Arming readSetup(const format::Node& block) {
  const format::Node node = block.need("setup");
  Arming setup = readArming(node);
  // A setup frame stops first unless it says `stop: after` (after the reset button it arms).
  const auto stop = node.isMap() ? node.get("stop") : std::nullopt;
  if (setup.stop == ArmStop::After && !(stop && stop->text() == "after")) setup.stop = ArmStop::Before;
  return setup;
}

// ---- the reset button ------------------------------------------------------

namespace {
// In the bottom bar between a deck's panels and its controls, for a board
// that stands at the deck's origin.
constexpr stage::Rect kResetLook{0, 0, 80, 36};
constexpr double kResetX = 410;
constexpr double kResetY = 548;

std::shared_ptr<stage::Symbol> makeReplayClip(format::SymbolTable& table) {
  auto symbol = table.declare(table.fresh("replay_look"));
  symbol->frameCount = 2;
  symbol->labels = {{"re_out", 1}, {"re_over", 2}};
  symbol->scripts[1] = {act::stop()};
  symbol->scripts[2] = {act::stop()};
  const double radius = kResetLook.h / 4;
  art::append(symbol->art, art::onFrames({art::box(kResetLook, art::colour::kControl, radius)}, 1, 1));
  art::append(symbol->art, art::onFrames({art::box(kResetLook, art::colour::kControlHover, radius)}, 2, 2));
  symbol->art.push_back(art::text(kResetLook, "again", 14, art::colour::kWhite, true));
  return symbol;
}
}  // namespace

std::optional<Reset> readReset(Clip& clip) {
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
  ensureChild(clip, reset.button, [&] {
    if (reset.hover) return makeReplayClip(table);
    return reset.hotspot ? makeHotspot(table, "again", kResetLook) : makeButton(table, "again", kResetLook);
  }, kResetX, kResetY);

  auto& symbol = clip.symbol();
  const Target self = Target::self();
  format::checkTargetLater(table, to, symbol, self, &reset.to);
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

int placeFreshResetLabel(Clip& clip, const Arming& setup) {
  const auto reset = clip.params.get("reset");
  const auto to = reset ? reset->get("to") : std::nullopt;
  const stage::FrameRef label = to ? format::readFrameRef(*to) : stage::FrameRef(1);
  const auto* name = std::get_if<std::string>(&label);
  if (!name || clip.symbol().frameOfLabel(*name)) return 1;
  if (setup.frame < 2)
    to->fail("the board has no label \"" + *name + "\": give it one, or set up after frame 1 so that it can be made");
  clip.symbol().labels.emplace_back(*name, setup.frame - 1);
  return setup.frame;
}

void noteMoves(Clip& clip, const TargetTable& drops, const Arming& setup) {
  auto& board = clip.symbol().board;
  board.drops = drops;
  for (const char* key : {"reset", "extra"}) {
    const auto node = clip.params.get(key);
    if (!node) continue;
    const stage::FrameRef to = format::readFrameRef(node->need("to"));
    const auto* frame = std::get_if<int>(&to);
    const auto at = frame ? std::optional<int>(*frame) : clip.symbol().frameOfLabel(std::get<std::string>(to));
    (at && *at < setup.frame ? board.restarts : board.clicks).push_back(readChildName(node->need("button")));
  }
}

namespace {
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

stage::Script& beginSetup(Clip& clip, const Arming& setup, const std::optional<Reset>& reset) {
  stage::Script& script = frameScript(clip.symbol(), setup.frame);
  const bool resetHere = reset && reset->armed.value_or(setup.frame) == setup.frame;
  appendArmed(script, setup.stop, resetHere ? armReset(*reset) : stage::Script{});
  if (reset && !resetHere) appendArmed(frameScript(clip.symbol(), *reset->armed), ArmStop::None, armReset(*reset));
  return script;
}

// ---- the generated look ------------------------------------------------------

stage::Rect itemSpot(int k) { return {20.0 + (k % 6) * 130, 30.0 + (k / 6) * 58, 120, 44}; }
stage::Rect targetSpot(int k) { return {20.0 + (k % 6) * 130, 200.0 + (k / 6) * 90, 120, 70}; }
stage::Rect answerSpot(int k) { return {20.0 + (k % 9) * 84, 390.0 + (k / 9) * 40, 80, 32}; }

std::shared_ptr<stage::Symbol> makeItem(format::SymbolTable& table, const std::string& word, stage::Rect size) {
  auto symbol = table.declare(table.fresh("item_look"));
  const stage::Rect at{0, 0, size.w, size.h};
  symbol->art = {art::outlinedBox(at, art::colour::kCard, art::colour::kControl, 8),
                 art::text(at, word, 16, art::colour::kInk, true)};
  return symbol;
}

std::shared_ptr<stage::Symbol> makeTarget(format::SymbolTable& table, const std::string& label, stage::Rect size) {
  auto symbol = table.declare(table.fresh("target_look"));
  const stage::Rect at{0, 0, size.w, size.h};
  symbol->art = {art::outlinedBox(at, 0xeef3fa, art::colour::kLine, 6),
                 art::text({4, at.h - 22, at.w - 8, 18}, label, 12, art::colour::kLine)};
  return symbol;
}

std::shared_ptr<stage::Symbol> makeAnswer(format::SymbolTable& table, const std::string& word, stage::Rect size) {
  const stage::Rect at{0, 0, size.w, size.h};
  art::Items shown = art::tick({4, 4, at.h - 8, at.h - 8});
  shown.push_back(art::text({at.h, 0, at.w - at.h, at.h}, word, 14, art::colour::kRight, true, false));
  for (auto& item : shown) item.hit = false;  // an answer takes no presses and covers nothing
  return makeRunClip(table, "answer_look", shown);
}

std::string wordOf(const std::string& name) {
  for (const char* prefix : {"item_", "hit_", "ans_", "mov_", "pic_", "d_"}) {
    const std::string p = prefix;
    if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) return name.substr(p.size());
  }
  return name;
}

}  // namespace kit::drag

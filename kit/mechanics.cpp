#include "kit/mechanics.h"

#include <algorithm>

#include "format/raw.h"
#include "stage/instance.h"
#include "stage/stage.h"

namespace kit {

using stage::Action;
using stage::Context;
using stage::Script;
namespace act = stage::act;

// ---- sound forms -----------------------------------------------------------

SoundForm readSoundForm(const format::Node& node) {
  static const std::pair<const char*, SoundForm> kForms[] = {
      {"none", SoundForm::None},
      {"click", SoundForm::Click},
      {"frame", SoundForm::Frame},
      {"flag-play", SoundForm::FlagPlay},
      {"flag-stopall", SoundForm::FlagStopAll},
      {"flag-toggle", SoundForm::FlagToggle},
      {"flag-toggle-stopall", SoundForm::FlagToggleStopAll}};
  const std::string name = node.text();
  for (const auto& [text, form] : kForms)
    if (name == text) return form;
  node.fail("expected none, click, frame, flag-play, flag-stopall, flag-toggle or flag-toggle-stopall");
}

bool isFlagForm(SoundForm form) {
  return form == SoundForm::FlagPlay || form == SoundForm::FlagStopAll || form == SoundForm::FlagToggle ||
         form == SoundForm::FlagToggleStopAll;
}

std::string playFlagField(const std::string& suffix) { return "fl_ToPlay" + suffix; }
std::string flagChannelField(const std::string& suffix) { return "fl_SC" + suffix; }
std::string flagSuffix(int n) { return n <= 1 ? "" : "_" + std::to_string(n); }

Action clickSound(const std::string& path) {
  return [path](Context& c) { c.stage.playSound(path); };
}

Script frameSound(const std::string& path, const std::string& suffix) {
  return {act::playSound(path, "myChannel_" + suffix, "amyExternalSound_" + suffix)};
}

Script flagListener(SoundForm form, const std::string& path, const std::string& suffix) {
  const bool stopsAll = form == SoundForm::FlagStopAll || form == SoundForm::FlagToggleStopAll;
  const bool toggles = form == SoundForm::FlagToggle || form == SoundForm::FlagToggleStopAll;
  const std::string flag = playFlagField(suffix);
  const std::string channel = flagChannelField(suffix);
  return {[=](Context& c) {
    if (c.self.flag(flag)) {
      if (stopsAll) c.stage.stopAllSounds();
      c.stage.setField(c.self, channel, c.stage.playSound(path));
    } else if (toggles) {
      c.stage.stopSound(c.self.channel(channel));
    }
    if (toggles) c.stage.setField(c.self, flag, !c.self.flag(flag));
  }};
}

// ---- arming -----------------------------------------------------------------

Arming readArming(const format::Node& node) {
  Arming arming;
  if (!node.isMap()) {
    arming.frame = node.frame();
    return arming;
  }
  node.allowOnly({"frame", "stop"});
  arming.frame = node.need("frame").frame();
  if (auto stop = node.get("stop")) {
    if (stop->isBoolean()) {
      arming.stop = stop->boolean() ? ArmStop::After : ArmStop::None;
    } else {
      const std::string at = stop->text();
      if (at == "before") arming.stop = ArmStop::Before;
      else if (at == "after") arming.stop = ArmStop::After;
      else stop->fail("expected true, false, before or after");
    }
  }
  return arming;
}

void arm(stage::Symbol& symbol, const Arming& arming, const std::vector<ArmedListener>& listeners) {
  symbol.frameCount = std::max(symbol.frameCount, arming.frame);
  Script& script = symbol.scripts[arming.frame];
  if (arming.stop == ArmStop::Before) script.push_back(act::stop());
  for (const auto& l : listeners) {
    script.push_back(act::listen(stage::Target::child(l.button), stage::Event::Click, l.handler));
    if (l.flagSuffix) script.push_back(act::setField(stage::Target::self(), playFlagField(*l.flagSuffix), true));
  }
  if (arming.stop == ArmStop::After) script.push_back(act::stop());
}

// ---- moves and hints ------------------------------------------------------

namespace {
stage::Target readKitTarget(const format::Node& node) {
  if (node.text() == "own") return stage::Target::self();
  return format::readTarget(node);
}
}  // namespace

Move readMove(const format::Node& node) {
  Move move;
  if (!node.isMap()) {
    move.target = readKitTarget(node);
    return move;
  }
  node.allowOnly({"to", "from", "holds"});
  move.target = readKitTarget(node.need("to"));
  if (auto from = node.get("from")) {
    move.frame = format::readFrameRef(*from);
  } else if (auto holds = node.get("holds")) {
    move.frame = format::readFrameRef(*holds);
    move.hold = true;
  }
  if (node.has("from") && node.has("holds")) node.fail("a move either plays from a frame or holds one");
  return move;
}

Action moveAction(const Move& move) {
  return move.hold ? act::gotoAndStop(move.target, move.frame) : act::gotoAndPlay(move.target, move.frame);
}

bool BlinkHint::hiddenBy(const std::string& button) const {
  return buttons.empty() || std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

BlinkHint readHint(const format::Node& node) {
  node.allowOnly({"at", "name", "buttons"});
  BlinkHint hint;
  const std::string at = node.optText("at", "own");
  const std::string name = node.optText("name", "blink");
  if (at == "own") hint.hint = stage::Target::child(name);
  else if (at == "parent") hint.hint = stage::Target::holder() / name;
  else if (at == "root") hint.hint = stage::Target::root() / name;
  else node.need("at").fail("expected own, parent or root");
  if (auto buttons = node.get("buttons")) hint.buttons = readNames(*buttons);
  return hint;
}

Script effectListener(const std::string& button, const Effect& effect) {
  Script body = effect.moves;
  if (effect.hideButton) body.push_back(act::setVisible(stage::Target::child(*effect.hideButton), false));
  if (effect.hint && effect.hint->hiddenBy(button)) body.push_back(act::setVisible(effect.hint->hint, false));
  if (effect.clickSound) body.push_back(clickSound(*effect.clickSound));
  return body;
}

// ---- children ---------------------------------------------------------------

std::shared_ptr<const stage::Symbol> ensureChild(Clip& clip, const std::string& name,
                                                 const std::function<std::shared_ptr<stage::Symbol>()>& make,
                                                 double x, double y, int from, int to) {
  if (const stage::Placement* placed = clip.symbol().placement(name)) return placed->symbol;
  stage::Placement p;
  p.name = name;
  p.symbol = make();
  p.from = from;
  p.to = to;
  p.x = x;
  p.y = y;
  clip.symbol().children.push_back(p);
  return p.symbol;
}

std::shared_ptr<stage::Symbol> makeButton(format::SymbolTable& table, const std::string& label, stage::Rect at) {
  auto symbol = table.declare(table.fresh("button_look"));
  symbol->kind = stage::SymbolKind::Button;
  symbol->art = art::buttonLooks(at, label, art::colour::kControl, 14);
  return symbol;
}

std::shared_ptr<stage::Symbol> makeHotspot(format::SymbolTable& table, const std::string& label, stage::Rect at) {
  auto symbol = table.declare(table.fresh("hotspot_look"));
  symbol->art = {art::outlinedBox(at, art::colour::kCard, art::colour::kControl, at.h / 4),
                 art::text(at, label, 14, art::colour::kControl, true)};
  return symbol;
}

std::shared_ptr<stage::Symbol> makeRunClip(format::SymbolTable& table, const std::string& name,
                                           const art::Items& shown, const art::Items& rest, int runFrames,
                                           int from) {
  auto symbol = table.declare(table.fresh(name));
  const int last = from + std::max(runFrames, 1) - 1;
  symbol->frameCount = last;
  symbol->scripts[1] = {act::stop()};
  symbol->scripts[last].push_back(act::stop());
  art::append(symbol->art, art::onFrames(rest, 1, 1));
  art::append(symbol->art, art::onFrames(shown, std::min(from, 2), last));
  return symbol;
}

std::shared_ptr<stage::Symbol> makeHint(format::SymbolTable& table, stage::Rect at) {
  auto symbol = table.declare(table.fresh("hint_look"));
  constexpr int kPeriod = 12;  // half a second on, half off at 24 frames a second
  symbol->frameCount = kPeriod;
  auto dot = art::box(at, art::colour::kAccent, at.h / 2);
  dot.hit = false;
  art::append(symbol->art, art::onFrames({dot}, 1, kPeriod / 2));
  return symbol;
}

std::vector<std::string> readNames(const format::Node& node) {
  std::vector<std::string> out;
  for (const auto& n : node.list()) out.push_back(n.name());
  return out;
}

}  // namespace kit

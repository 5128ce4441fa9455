/*
 * Turns the words of a kit block into scripts and symbol classes. The readers check a node and
 * give back small values such as an arming, a move or a hint; other functions build scripts from
 * these, and addHandler stores the listener bodies on the clip's symbol by name. The
 * add...Listener calls return records that arm then writes into a frame script as listen
 * statements, so they come before arm. The rest makes, places and labels children through the
 * symbol table. Bad input ends in a fail call on the node at fault, and several readers have no
 * value to return after it, so fail must not return.
 */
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
  // A new form needs its word here and also in the fail text below, which is written out by hand;
  // a flag form needs adding to isFlagForm and readFlagForm's text too.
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

// Two checks in turn: an unknown word already fails in readSoundForm with all seven forms listed,
// while a known one such as "click" fails here with just the four flag forms.
SoundForm readFlagForm(const format::Node& node) {
  const SoundForm form = readSoundForm(node);
  if (!isFlagForm(form)) node.fail("expected flag-play, flag-stopall, flag-toggle or flag-toggle-stopall");
  return form;
}

std::string playFlagField(const std::string& suffix) { return "fl_ToPlay" + suffix; }
std::string flagChannelField(const std::string& suffix) { return "fl_SC" + suffix; }
// Any n below 2 gives the empty suffix, so 0 would share the fields of listener 1; 2 gives "_2".
std::string flagSuffix(int n) { return n <= 1 ? "" : "_" + std::to_string(n); }

std::string readSoundPath(const format::Node& node, const std::string& folder) {
  std::string path = format::readPath(node);
  // rfind with position 0 matches at the start alone, so this is a prefix test. The size test
  // refuses the bare folder: "snd/" fails, "snd/a.mp3" passes.
  if (path.rfind(folder, 0) != 0 || path.size() == folder.size())
    node.fail("a sound file lies in \"" + folder + "\": \"" + path + "\"");
  return path;
}

Action clickSound(const std::string& path) {
  // The path is captured by value because the action runs on a later click, when the caller's
  // string may be gone.
  return [path](Context& c) { c.stage.playSound(path); };
}

Script frameSound(const std::string& path, const std::string& suffix) {
  return {act::playSound(path, "myChannel_" + suffix, "amyExternalSound_" + suffix)};
}

// With a toggle form and the flag true from arming, click 1 plays, keeps the channel and sets the
// flag false; click 2 stops that channel and sets it true again. The two forms that don't toggle
// leave the flag alone, so each click plays anew while it is true and does nothing while it is
// false.
Script flagListener(SoundForm form, const std::string& path, const std::string& suffix) {
  const bool stopsAll = form == SoundForm::FlagStopAll || form == SoundForm::FlagToggleStopAll;
  const bool toggles = form == SoundForm::FlagToggle || form == SoundForm::FlagToggleStopAll;
  const std::string flag = playFlagField(suffix);
  const std::string channel = flagChannelField(suffix);
  return {[=](Context& c) {
    if (c.self.flag(flag)) {
      // Has to come before playSound, or the new sound would be silenced with the others.
      if (stopsAll) c.stage.stopAllSounds();
      c.stage.setField(c.self, channel, c.stage.playSound(path));
    } else if (toggles) {
      c.stage.stopSound(c.self.channel(channel));
    }
    // The flip waits until the branch above has used the old value; flipped earlier, the first
    // click would stop instead of play.
    if (toggles) c.stage.setField(c.self, flag, !c.self.flag(flag));
  }};
}

// ---- arming -----------------------------------------------------------------

Arming readArming(const format::Node& node) {
  Arming arming;
  // The short form sets the frame alone, so the stop keeps its default, ArmStop::After. A map
  // without `stop` does the same.
  if (!node.isMap()) {
    arming.frame = node.frame();
    return arming;
  }
  node.allowOnly({"frame", "stop"});
  arming.frame = node.need("frame").frame();
  if (auto stop = node.get("stop")) {
    // Booleans are taken first: true means the same as "after", and false means no stop at all.
    // "before" can only be asked for by word.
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

// Adds to the end of whatever the frame's script already holds, so Before puts the stop ahead of
// these statements but not ahead of earlier ones.
void appendArmed(Script& script, ArmStop stop, const Script& statements) {
  if (stop == ArmStop::Before) script.push_back(act::stop());
  script.insert(script.end(), statements.begin(), statements.end());
  if (stop == ArmStop::After) script.push_back(act::stop());
}

void arm(Clip& clip, const Arming& arming, const std::vector<ArmedListener>& listeners) {
  stage::Symbol& symbol = clip.symbol();
  // Either stop counts, Before or After, since both leave the clip standing on frame 1. Arming on
  // a later frame or without a stop makes no note.
  if (arming.frame == 1 && arming.stop != ArmStop::None) clip.table().note(symbol, format::kRestsOnFrameOne);
  Script statements;
  // Listeners are added in the order of the vector, so a caller that lists a button's effect
  // before its sound gets them armed in that order.
  for (const auto& l : listeners) {
    statements.push_back(act::listen(stage::Target::child(l.button), stage::Event::Click, l.handler));
    if (l.flagSuffix) statements.push_back(act::setField(stage::Target::self(), playFlagField(*l.flagSuffix), true));
  }
  appendArmed(frameScript(symbol, arming.frame), arming.stop, statements);
}

stage::Script& frameScript(stage::Symbol& symbol, int frame) {
  // The count grows but never shrinks: a clip of 5 frames stays at 5 for frame 3 and becomes 8 for
  // frame 8.
  symbol.frameCount = std::max(symbol.frameCount, frame);
  return symbol.scripts[frame];
}

// ---- moves and hints ------------------------------------------------------

namespace {
stage::Target readKitTarget(const format::Node& node) {
  // `own` is a word of the kit blocks, so it is caught before the general target reader sees it.
  if (node.text() == "own") return stage::Target::self();
  return format::readTarget(node);
}
}  // namespace

// `start` holds unless the map names a frame with `from` or `holds`. `{to: ans_1}` therefore means
// the same as plain `ans_1`.
Move readMove(const format::Node& node, stage::FrameRef start) {
  Move move;
  move.frame = start;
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
  // The branches above take `from` and would pass over `holds` in silence, so a block with both is
  // refused here.
  if (node.has("from") && node.has("holds")) node.fail("a move either plays from a frame or holds one");
  return move;
}

std::optional<std::string> childOf(const stage::Target& target) {
  // Exactly one step down from the clip itself counts. The clip (no step), a deeper path, and
  // anything based on the parent or root give nullopt.
  if (target.base != stage::Target::Base::Self || target.path.size() != 1) return std::nullopt;
  return target.path.front();
}

Action moveAction(const Move& move) {
  return move.hold ? act::gotoAndStop(move.target, move.frame) : act::gotoAndPlay(move.target, move.frame);
}

bool BlinkHint::hiddenBy(const std::string& button) const {
  return buttons.empty() || std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

BlinkHint readHint(const format::Node& node) {
  BlinkHint hint;
  std::string at = "own";
  std::string name = "blink";
  if (node.isMap()) {
    node.allowOnly({"at", "name", "buttons"});
    at = node.optText("at", at);
    if (auto n = node.get("name")) name = readChildName(*n);
    if (auto buttons = node.get("buttons")) hint.buttons = readChildNames(*buttons);
  } else {
    at = node.text();
  }
  // Picks the node an error should point at: the `at` entry if there is one, else the bare word. A
  // map without `at` keeps "own" and so can't fail below.
  const format::Node& where = node.isMap() && node.has("at") ? node.need("at") : node;
  if (at == "own") hint.hint = stage::Target::child(name);
  else if (at == "parent") hint.hint = stage::Target::holder() / name;
  else if (at == "root") hint.hint = stage::Target::root() / name;
  else where.fail("expected own, parent or root");
  return hint;
}

std::optional<std::string> ownHint(const BlinkHint& hint) { return childOf(hint.hint); }

Script effectListener(const std::string& button, const Effect& effect) {
  Script body = effect.moves;
  // The hides are gathered apart from the moves so that hintFirst can swap them by reversing this
  // list alone. With one entry or none the reversal changes nothing. The hint is left out when its
  // button list doesn't include this button.
  Script hides;
  if (effect.hideButton) hides.push_back(act::setVisible(stage::Target::child(*effect.hideButton), false));
  if (effect.hint && effect.hint->hiddenBy(button)) hides.push_back(act::setVisible(effect.hint->hint, false));
  if (effect.hintFirst) std::reverse(hides.begin(), hides.end());
  body.insert(body.end(), hides.begin(), hides.end());
  body.insert(body.end(), effect.after.begin(), effect.after.end());
  if (effect.clickSound) body.push_back(clickSound(*effect.clickSound));
  return body;
}

ArmedListener addEffectListener(stage::Symbol& symbol, const format::Node& where, const std::string& button,
                                const Effect& effect) {
  const std::string name = button + "_click";
  addHandler(symbol, where, name, effectListener(button, effect));
  return {button, name, std::nullopt};
}

ArmedListener addFlagListener(stage::Symbol& symbol, const format::Node& where, const std::string& button,
                              SoundForm form, const std::string& path, const std::string& suffix) {
  // The ending differs from "_click", so one button can carry both an effect and a sound listener:
  // btn_1_click and btn_1_sound. Two sound listeners on the same button collide in addHandler.
  const std::string name = button + "_sound";
  addHandler(symbol, where, name, flagListener(form, path, suffix));
  return {button, name, suffix};
}

// ---- children ---------------------------------------------------------------

std::shared_ptr<const stage::Symbol> ensureChild(Clip& clip, const std::string& name,
                                                 const std::function<std::shared_ptr<stage::Symbol>()>& make,
                                                 double x, double y, int from, int to) {
  // A child already placed wins: its position and frame range stay as they are, the arguments for
  // them are ignored, and `make` isn't called, so no spare class is declared.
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

stage::Caption captionOf(const std::string& word) {
  stage::Caption caption;
  caption.word = word;
  return caption;
}

namespace {
// Both makeButton overloads start here, so the Button kind is set in one place; the look is left
// to them.
std::shared_ptr<stage::Symbol> makeButtonClass(format::SymbolTable& table) {
  auto symbol = table.declare(table.fresh("button_look"));
  symbol->kind = stage::SymbolKind::Button;
  return symbol;
}
}  // namespace

std::shared_ptr<stage::Symbol> makeButton(format::SymbolTable& table, const std::string& label, stage::Rect at) {
  auto symbol = makeButtonClass(table);
  symbol->art = art::buttonLooks(at, label, art::colour::kControl, 14);
  return symbol;
}

std::shared_ptr<stage::Symbol> makeButton(format::SymbolTable& table, const stage::Caption& caption, stage::Rect at) {
  auto symbol = makeButtonClass(table);
  labelButton(*symbol, caption, at);
  return symbol;
}

void labelButton(stage::Symbol& button, const stage::Caption& caption, stage::Rect at) {
  button.art = art::captioned(art::buttonLooks(at, art::captionText(caption), art::colour::kControl, 14), caption);
}

// With runFrames 6 the clip has 7 frames: the plain look on frame 1, the lit look on 2 to 7, and
// stops on 1 and 7. With 0 or less it gets the plain look and no scripts.
std::shared_ptr<stage::Symbol> makeHotspot(format::SymbolTable& table, const stage::Caption& caption, stage::Rect at,
                                           int runFrames) {
  auto symbol = table.declare(table.fresh("hotspot_look"));
  const std::string label = art::captionText(caption);
  // Filled as a button's up look: an outline beside filled buttons reads as disabled.
  const art::Items plain = art::captioned(
      {art::box(at, art::colour::kControl, at.h / 4), art::text(at, label, 14, art::colour::kWhite, true)}, caption);
  if (runFrames <= 0) {
    symbol->art = plain;
    return symbol;
  }
  const int last = 1 + runFrames;
  symbol->frameCount = last;
  symbol->scripts[1] = {act::stop()};
  symbol->scripts[last] = {act::stop()};
  const art::Items lit = art::captioned({art::outlinedBox(at, art::colour::kAccent, art::colour::kControl, at.h / 4),
                                         art::text(at, label, 14, art::colour::kInk, true)},
                                        caption);
  art::append(symbol->art, art::onFrames(plain, 1, 1));
  art::append(symbol->art, art::onFrames(lit, 2, last));
  return symbol;
}

void adaptPlacedChild(Clip& clip, const std::string& name, std::function<bool(stage::Symbol&)> adapt) {
  // The work is put off, so the lambda owns its copies of `name` and `adapt` but holds the symbol
  // and the table by reference; both must still exist when it runs. The Clip itself isn't
  // captured.
  clip.table().later([&holder = clip.symbol(), &table = clip.table(), name, adapt = std::move(adapt)] {
    for (auto& placed : holder.children) {
      if (placed.name != name) continue;
      // `adapt` works on a copy because other placements may share the class. If it returns false
      // the copy is dropped and the placement keeps its class; if true, a class "tick" on child
      // "m_1" is declared as "tick_m_1". The loop runs on, so further placements of that name are
      // adapted too.
      stage::Symbol copy = *placed.symbol;
      if (adapt(copy)) placed.symbol = table.declareCopy(std::move(copy), placed.symbol->name + "_" + name);
    }
  });
}

std::shared_ptr<stage::Symbol> makeRunClip(format::SymbolTable& table, const std::string& name,
                                           const art::Items& shown, const art::Items& rest, int runFrames,
                                           int from) {
  auto symbol = table.declare(table.fresh(name));
  // From frame 2 with 6 run frames the last is 2 + 6 - 1 = 7. A run of 0 or less counts as one
  // frame.
  const int last = from + std::max(runFrames, 1) - 1;
  symbol->frameCount = last;
  symbol->scripts[1] = {act::stop()};
  // Appended rather than assigned, since the last frame can also be frame 1 and already hold a
  // script.
  symbol->scripts[last].push_back(act::stop());
  art::append(symbol->art, art::onFrames(rest, 1, 1));
  // A later start leaves no blank frames: with `from` 5 and 6 run frames, `shown` covers 2 to 10
  // although play begins at 5. With `from` 1 it covers frame 1 as well, together with `rest`.
  art::append(symbol->art, art::onFrames(shown, std::min(from, 2), last));
  return symbol;
}

std::shared_ptr<stage::Symbol> makeHint(format::SymbolTable& table, stage::Rect at) {
  auto symbol = table.declare(table.fresh("hint_look"));
  constexpr int kPeriod = 12;  // half a second on, half off at 24 frames a second
  symbol->frameCount = kPeriod;
  auto dot = art::box(at, art::colour::kAccent, at.h / 2);
  dot.hit = false;
  // Frames 7 to 12 get no art, which is the dark half of the blink, and no script stops the clip,
  // so the cycle repeats.
  art::append(symbol->art, art::onFrames({dot}, 1, kPeriod / 2));
  return symbol;
}

stage::Rect Rows::row(int index) const {
  const int column = index / perColumn();
  const int line = index % perColumn();
  return {column * columnWidth(), top + line * kHeight, columnWidth() - 10, kHeight - 8};
}

// One gap is set aside for each box, the last included. In a row at 0 that is 390 wide, with x 150
// and 3 boxes, room is 240 and the width (240 - 24) / 3 = 72, so the boxes start at 150, 230 and
// 310. The max keeps a count of 0 from dividing by zero.
stage::Rect slot(const stage::Rect& row, double x, int index, int count, double maxWidth) {
  constexpr double kGap = 8;
  const double room = row.x + row.w - x;
  const double width = std::min(maxWidth, (room - kGap * count) / std::max(count, 1));
  return {x + index * (width + kGap), row.y, width, row.h};
}

Role roleOf(const std::string& name) {
  static const std::pair<const char*, const char*> kRoles[] = {
      {"ans", "Answer"}, {"ana", "Answer"}, {"pic", "Picture"}, {"text", "Text"}, {"bl", "Word"},
      {"q", "Question"}, {"m", "Mark"},     {"clock", "Clock"}, {"blink", "Hint"}};
  const auto cut = name.find_last_not_of("0123456789");
  // Splits after the last character that isn't a digit: "ans_02" gives "ans_" and "02". A name of
  // digits alone has an empty stem.
  std::string stem = name.substr(0, cut == std::string::npos ? 0 : cut + 1);
  std::string number = name.substr(stem.size());
  // Drops leading zeros but keeps the last digit, so "02" becomes "2" and "00" becomes "0". For an
  // empty number, size() - 1 wraps to the largest value and erase has nothing to remove.
  number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  Role role{stem, number};
  // The whole stem must match, not just its start: "q_1" reads as "Question", while "quiz_1" keeps
  // "quiz".
  for (const auto& [prefix, label] : kRoles)
    if (stem == prefix) role.word = label;
  return role;
}

std::string roleLabel(const std::string& name) {
  const Role role = roleOf(name);
  return role.number.empty() ? role.word : role.word + " " + role.number;
}

std::string readChildName(const format::Node& node) {
  const std::string name = node.name();
  // Parsing the name as a target refuses words that stand for other clips, such as parent or root,
  // as well as paths of several steps.
  const auto target = stage::Target::parse(name);
  if (!target || !childOf(*target)) node.fail("expected the name of a child of the clip: \"" + name + "\"");
  return name;
}

std::string readChildName(const format::Node& block, const std::string& key, const std::string& fallback) {
  const auto node = block.get(key);
  // The fallback is returned unchecked, so the caller must pass a valid child name.
  return node ? readChildName(*node) : fallback;
}

std::vector<std::string> readNames(const format::Node& node) {
  std::vector<std::string> out;
  for (const auto& n : node.list()) out.push_back(n.name());
  return out;
}

std::vector<std::string> readChildNames(const format::Node& node) {
  std::vector<std::string> out;
  for (const auto& n : node.list()) out.push_back(readChildName(n));
  return out;
}

std::vector<format::Node> entriesOr(const format::Node& block, const std::string& key) {
  if (auto list = block.get(key)) return list->items();
  return {block};
}

void allowKeys(const format::Node& node, const std::vector<std::string_view>& allowed) {
  // Failing on the value of the unknown key makes the error point at that entry, not at the whole
  // block.
  for (const auto& [key, value] : node.entries())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) value.fail("unknown key");
}

std::string readVariant(const format::Node& block, std::initializer_list<std::string_view> allowed,
                        std::string_view fallback) {
  if (!block.has("variant")) {
    // An empty fallback means the variant is required. A fallback that is given isn't checked
    // against `allowed`.
    if (fallback.empty()) block.fail("needs a variant");
    return std::string(fallback);
  }
  const format::Node node = block.need("variant");
  const std::string variant = node.text();
  if (std::find(allowed.begin(), allowed.end(), variant) != allowed.end()) return variant;
  std::string expected;
  for (const auto& a : allowed) expected += (expected.empty() ? "" : ", ") + std::string(a);
  node.fail("expected " + expected);
}

void addHandler(stage::Symbol& symbol, const format::Node& where, const std::string& name, stage::Script body) {
  // Tested before the assignment, which would otherwise replace the first body without a word and
  // leave both listeners running the second.
  if (symbol.handlers.count(name)) where.fail("a second handler \"" + name + "\" (is a button named twice?)");
  symbol.handlers[name] = std::move(body);
}

}  // namespace kit

// Reveal clips: RevealButton (buttons that start their targets), SelfReveal
// (one button that plays the clip itself on) and ExclusiveReveal (four clocks
// of which one shows at a time).
#include <algorithm>
#include <map>
#include <set>

#include "format/raw.h"
#include "kit/generated_looks.h"
#include "kit/kinds.h"

namespace kit {

namespace act = stage::act;
using stage::Target;
using Verb = format::SymbolTable::TargetUse::Verb;

namespace {

constexpr double kButtonWidth = 110;
constexpr double kHintRow = 32;  // the own hint sits above the rows
constexpr int kMaxRevealButtons = 15;

// ---- RevealButton -------------------------------------------------------------

// One button of a RevealButton as its entry reads: `{btn, to, from, sound,
// suffix, hotspot}`, or a reset button `{btn, reset: a1}`.
struct RevealEntry {
  RevealEntry(format::Node n, std::string b) : node(std::move(n)), button(std::move(b)) {}
  format::Node node;
  std::string button;
  std::vector<Move> targets;
  std::optional<std::string> sound;
  std::optional<std::string> suffix;
  std::optional<stage::FrameRef> reset;
  bool hotspot = false;
};

const std::vector<std::string_view> kEntryKeys = {"btn", "to", "from", "sound", "suffix", "hotspot", "reset"};

// The targets of one role that a button reveals read apart by letters,
// "Word 2a" to "Word 2z": no more than the alphabet holds.
void refuseUnlettered(const format::Node& to, const std::vector<Move>& targets) {
  constexpr int kLetters = 26;
  std::map<std::string, int> byRole;
  for (const auto& m : targets)
    if (const auto child = childOf(m.target); child && ++byRole[roleOf(*child).word] > kLetters)
      to.fail("a button reveals at most " + std::to_string(kLetters) + " targets of one role (\"" +
              roleOf(*child).word + "\"), which read apart by letters");
}

RevealEntry readEntry(const format::Node& node) {
  RevealEntry e(node, readChildName(node.need("btn")));
  stage::FrameRef start = 2;
  if (auto from = node.get("from")) start = format::readFrameRef(*from);
  if (auto to = node.get("to")) {
    for (const auto& t : to->list()) e.targets.push_back(readMove(t, start));
    refuseUnlettered(*to, e.targets);
  }
  if (auto sound = node.get("sound")) e.sound = readSoundPath(*sound);
  if (auto suffix = node.get("suffix")) e.suffix = suffix->text();
  e.hotspot = node.optBoolean("hotspot", false);
  if (auto reset = node.get("reset")) {
    if (node.has("to") || node.has("sound") || node.has("from"))
      reset->fail("a reset button only plays the clip from its label");
    e.reset = format::readFrameRef(*reset);
  }
  return e;
}

bool targetsItself(const RevealEntry& e) {
  return std::any_of(e.targets.begin(), e.targets.end(), [&](const Move& m) { return childOf(m.target) == e.button; });
}

// The frames the generated children stand on. A reset that starts the board
// again lands on a frame outside them, so the runtime drops them and the
// frames the clip plays on to place them afresh: buttons and hint back,
// targets on frame 1, as the pupil first saw the board.
struct Span {
  int from = 1;
  int to = INT_MAX;
};

// Narrows the children's span so that a reset starts the board again, and
// notes on the board's moves, for checkers, whether it does. A reset before
// the arming frame lets the children stand only after its frame. A reset to
// a label the package did not give gets that label on the frame after the
// arming frame, and the children stand only up to the arming frame: the
// reset passes a frame without them and wraps. A reset on or past the
// arming frame otherwise plays on and leaves the board as it stands.
void placeReset(Clip& clip, const RevealEntry& entry, const Arming& arming, Span& span) {
  stage::Symbol& symbol = clip.symbol();
  const auto* label = std::get_if<std::string>(&*entry.reset);
  const auto at = symbol.frameOf(*entry.reset);
  bool restarts = false;
  if (!at) {
    if (arming.stop == ArmStop::None)
      entry.node.need("reset").fail("the clip has no label \"" + *label +
                                    "\": give it one, or arm with a stop so that it can be made");
    symbol.labels.emplace_back(*label, arming.frame + 1);
    symbol.frameCount = std::max(symbol.frameCount, arming.frame + 1);
    span.to = std::min(span.to, arming.frame);
    restarts = true;
  } else if (*at < arming.frame) {
    span.from = std::max(span.from, *at + 1);
    restarts = true;
  }
  (restarts ? symbol.board.restarts : symbol.board.clicks).push_back(entry.button);
}

// The children a button starts directly, each with the frame it is started from.
std::vector<std::pair<std::string, int>> ownTargets(const RevealEntry& e) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& m : e.targets) {
    const int* start = std::get_if<int>(&m.frame);
    if (auto child = childOf(m.target); child && *child != e.button) out.emplace_back(*child, start ? *start : 2);
  }
  return out;
}

// A target the package places whose generated look reads its role as a
// card that no button opens, as an AnswerCue's "Answer", reads by its button
// instead ("Answer 2"), as a generated target would. The class may stand
// elsewhere too, so a copy of it changes.
void captionPlacedTarget(Clip& clip, const std::string& target, const std::optional<stage::Caption>& caption) {
  if (!caption) return;
  adaptPlacedChild(clip, target, [caption = *caption](stage::Symbol& look) {
    bool changed = false;
    for (auto& item : look.art)
      if (item.caption && !item.caption->opened && item.caption->word == caption.word) {
        item = art::captioned({item}, caption).front();
        changed = true;
      }
    return changed;
  });
}

void lookOfRevealButton(Clip& clip, const std::vector<RevealEntry>& entries, const std::optional<BlinkHint>& hint,
                        const Span& span) {
  std::set<std::string> placedByPackage;
  for (const auto& e : entries)
    for (const auto& t : ownTargets(e))
      if (clip.symbol().placement(t.first)) placedByPackage.insert(t.first);
  const auto hintName = hint ? ownHint(*hint) : std::nullopt;
  const Rows rows{static_cast<int>(entries.size()), hintName ? kHintRow : 0};
  if (hintName)
    ensureChild(
        clip, *hintName, [&] { return makeHint(clip.table()); }, 0, 4, span.from, span.to);
  const auto showing = static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [](const RevealEntry& e) { return !e.reset; }));
  int shown = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const RevealEntry& e = entries[i];
    const stage::Rect row = rows.row(static_cast<int>(i));
    const stage::Rect look{0, 0, kButtonWidth, row.h};
    const int number = e.reset ? 0 : shown++;
    const stage::Caption label = e.reset ? captionOf("Again") : numberedCaption("Show", number, showing);
    ensureChild(
        clip, e.button,
        [&] {
          return e.hotspot ? makeHotspot(clip.table(), label, look, targetsItself(e) ? 6 : 0)
                           : makeButton(clip.table(), label, look);
        },
        row.x, row.y, span.from, span.to);
    // A target that already stands (placed by the package, or by an earlier
    // row) keeps no slot free here, and its caption, but for the role alone
    // on a target the package placed.
    std::vector<std::pair<std::string, int>> targets;
    std::vector<std::string> names, placed;
    for (const auto& t : ownTargets(e)) {
      if (placedByPackage.count(t.first)) placed.push_back(t.first);
      if (!clip.symbol().placement(t.first)) {
        targets.push_back(t);
        names.push_back(t.first);
      }
    }
    for (const auto& target : placed)
      captionPlacedTarget(clip, target, revealedCaption(target, placed, e.button, number, showing));
    for (std::size_t k = 0; k < targets.size(); ++k)
      ensureTarget(clip, targets[k].first,
                   revealedCaption(targets[k].first, names, e.button, number, showing),
                   slot(row, row.x + kButtonWidth + 8, static_cast<int>(k), static_cast<int>(targets.size())),
                   targets[k].second, span.from, span.to);
  }
}

// Two flag listeners on one suffix, told at the suffix an author wrote: the
// later one's, or the earlier one's where the later takes it by its place.
[[noreturn]] void refuseSuffixTwice(const RevealEntry& earlier, const RevealEntry& later, const std::string& suffix) {
  if (later.suffix)
    later.node.need("suffix").fail(later.button + " takes the suffix \"" + suffix + "\", which " + earlier.button +
                                   " uses already");
  earlier.node.need("suffix").fail(earlier.button + " takes the suffix \"" + suffix + "\", which " + later.button +
                                   " has by its place in the flag order");
}

void checkHintButtons(const format::Node& block, const BlinkHint& hint, const std::vector<RevealEntry>& entries) {
  for (const auto& b : hint.buttons)
    if (std::none_of(entries.begin(), entries.end(), [&](const RevealEntry& e) { return e.button == b; }))
      block.need("hint").fail("\"" + b + "\" is not one of the clip's buttons");
}

// The flag listeners' order: as the buttons stand, or as `flag_order` says.
std::vector<const RevealEntry*> flagOrder(const format::Node& block, const std::vector<RevealEntry>& entries) {
  std::vector<const RevealEntry*> sounding;
  for (const auto& e : entries)
    if (e.sound) sounding.push_back(&e);
  const auto order = block.get("flag_order");
  if (!order) return sounding;
  std::vector<const RevealEntry*> out;
  for (const auto& name : readChildNames(*order)) {
    auto it = std::find_if(sounding.begin(), sounding.end(), [&](const RevealEntry* e) { return e->button == name; });
    if (it == sounding.end()) order->fail("\"" + name + "\" is not a sounding button of the clip");
    if (std::find(out.begin(), out.end(), *it) != out.end()) order->fail("\"" + name + "\" is named twice");
    out.push_back(*it);
  }
  if (out.size() != sounding.size()) order->fail("name every sounding button once");
  return out;
}

}  // namespace

void buildRevealButton(Clip& clip) {
  const format::Node& p = clip.params;
  std::vector<std::string_view> keys = {"kind", "variant",     "buttons",    "armed",       "form",
                                        "hint", "sound_first", "flag_order", "hides_button", "hint_first"};
  if (!p.has("buttons")) keys.insert(keys.end(), kEntryKeys.begin(), kEntryKeys.end());
  allowKeys(p, keys);
  const std::string variant = readVariant(p, {"spoken", "silent", "flagged"});
  SoundForm form = variant == "spoken" ? SoundForm::Click : SoundForm::None;
  if (variant == "flagged")
    form = readFlagForm(p.need("form"));
  else if (p.has("form"))
    p.need("form").fail("only the flagged variant names a form (spoken: click, silent: none)");
  const Arming arming = p.has("armed") ? readArming(p.need("armed")) : Arming{};
  const bool soundFirst = p.optBoolean("sound_first", false);
  if (soundFirst && p.has("flag_order")) p.need("flag_order").fail("sound_first already gives the flag order");
  const bool hidesButton = p.optBoolean("hides_button", false);
  std::optional<BlinkHint> hint;
  if (auto h = p.get("hint")) hint = readHint(*h);
  const bool hintFirst = p.optBoolean("hint_first", false);
  if (hintFirst && !(hidesButton && hint))
    p.need("hint_first").fail("hint_first orders a hint before a hidden button: it needs hint and hides_button");

  std::vector<RevealEntry> entries;
  for (const auto& node : entriesOr(p, "buttons")) entries.push_back(readEntry(node));
  const auto revealing = std::count_if(entries.begin(), entries.end(), [](const RevealEntry& e) { return !e.reset; });
  if (revealing < 1 || revealing > kMaxRevealButtons)
    (p.has("buttons") ? p.need("buttons") : p).fail("a RevealButton has 1 to 15 buttons besides a reset button");
  if (hint) checkHintButtons(p, *hint, entries);

  Span span;
  std::vector<ArmedListener> effects;
  for (const auto& e : entries) {
    if (e.sound && form == SoundForm::None) e.node.need("sound").fail("a silent RevealButton plays no sound");
    Effect effect;
    if (e.reset) {
      placeReset(clip, e, arming, span);
      effect.moves = {act::gotoAndPlay(Target::self(), *e.reset)};
      format::checkTargetLater(clip.table(), e.node, clip.symbol(), Target::self(), &*e.reset);
    } else {
      clip.symbol().board.clicks.push_back(e.button);
      for (const auto& m : e.targets) {
        effect.moves.push_back(moveAction(m));
        format::checkTargetLater(clip.table(), e.node, clip.symbol(), m.target, &m.frame);
      }
      if (hidesButton) effect.hideButton = e.button;
      if (hint) effect.hint = &*hint;
      effect.hintFirst = hintFirst;
      if (form == SoundForm::Click) effect.clickSound = e.sound;
    }
    effects.push_back(addEffectListener(clip.symbol(), e.node, e.button, effect));
  }

  std::vector<ArmedListener> flags(entries.size());
  std::vector<ArmedListener> flagsInOrder;
  if (isFlagForm(form)) {
    std::map<std::string, const RevealEntry*> bySuffix;
    int n = 0;
    for (const RevealEntry* e : flagOrder(p, entries)) {
      const std::string byPlace = flagSuffix(++n);
      const std::string suffix = e->suffix.value_or(byPlace);
      if (const auto [other, isNew] = bySuffix.emplace(suffix, e); !isNew) refuseSuffixTwice(*other->second, *e, suffix);
      flagsInOrder.push_back(addFlagListener(clip.symbol(), e->node, e->button, form, *e->sound, suffix));
      flags[static_cast<std::size_t>(e - entries.data())] = flagsInOrder.back();
    }
  }
  std::vector<ArmedListener> listeners;
  if (soundFirst) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!flags[i].handler.empty()) listeners.push_back(flags[i]);
      listeners.push_back(effects[i]);
    }
  } else {
    listeners = effects;
    listeners.insert(listeners.end(), flagsInOrder.begin(), flagsInOrder.end());
  }
  arm(clip, arming, listeners);
  lookOfRevealButton(clip, entries, hint, span);
}

// ---- SelfReveal ----------------------------------------------------------------

void buildSelfReveal(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "btn", "hotspot", "rest", "hint", "then", "armed"});
  const std::string button = readChildName(p.need("btn"));
  const format::Node restNode = p.need("rest");
  const int rest = restNode.frame();
  if (rest < 2) restNode.fail("the rest frame comes after frame 1");
  // Frame 1 arms and stops; `armed` only says whether the stop comes first.
  Arming arming{1, ArmStop::After};
  if (auto armed = p.get("armed")) {
    arming = readArming(*armed);
    if (arming.frame != 1 || arming.stop == ArmStop::None) armed->fail("a SelfReveal arms on frame 1 and stops there");
  }
  const bool hotspot = p.optBoolean("hotspot", false);
  std::optional<BlinkHint> hint;
  if (auto h = p.get("hint")) hint = readHint(*h);

  Effect effect;
  effect.moves = {act::gotoAndPlay(Target::self(), 2)};
  if (hint) effect.hint = &*hint;
  bool playsButton = false;
  if (auto then = p.get("then")) {
    for (const auto& node : then->list()) {
      const Move move = readMove(node);
      playsButton = playsButton || childOf(move.target) == button;
      effect.after.push_back(moveAction(move));
      format::checkTargetLater(clip.table(), node, clip.symbol(), move.target, &move.frame);
    }
  }
  arm(clip, arming, {addEffectListener(clip.symbol(), p, button, effect)});
  frameScript(clip.symbol(), rest).push_back(act::stop());

  constexpr stage::Rect kCard{0, 0, 200, 120};
  if (clip.symbol().art.empty()) {
    art::append(clip.symbol().art, art::onFrames(card(kCard, "?", false), 1, 1));
    art::append(clip.symbol().art, art::onFrames(card(kCard, readingWith("Picture", button), true), 2, 1 << 30));
  }
  const stage::Rect look{0, 0, kButtonWidth, 32};
  const stage::Caption show = captionOf("Show");
  ensureChild(
      clip, button,
      [&] {
        return hotspot ? makeHotspot(clip.table(), show, look, playsButton ? 6 : 0)
                       : makeButton(clip.table(), show, look);
      },
      0, kCard.h + 8);
  if (auto name = hint ? ownHint(*hint) : std::nullopt)
    ensureChild(
        clip, *name, [&] { return makeHint(clip.table()); }, kCard.w + 8, 0);
}

// ---- ExclusiveReveal -----------------------------------------------------------

namespace {
// A button reads the clip it shows, "Clock 2" for `clock_2`: a caption that
// the slide may number. A name that is a word, or whose number a caption
// does not read (0, or too long for a button), reads as its role label and
// stays.
std::optional<stage::Caption> shownCaption(const std::string& shows) {
  const Role role = roleOf(shows);
  if (role.word == shows || role.number == "0" || role.number.size() > 4) return std::nullopt;
  stage::Caption caption = captionOf(role.word);
  caption.number = role.number.empty() ? 0 : std::stoi(role.number);
  return caption;
}
}  // namespace

void buildExclusiveReveal(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "buttons", "restart"});
  const std::string restart = readChildName(p, "restart", "button_7");
  struct Entry {
    format::Node node;
    std::string button, shows;
    std::optional<std::string> sound;
  };
  std::vector<Entry> entries;
  for (const auto& node : p.need("buttons").items()) {
    node.allowOnly({"btn", "to", "sound"});
    Entry e{node, readChildName(node.need("btn")), readChildName(node.need("to")), std::nullopt};
    if (auto sound = node.get("sound")) e.sound = readSoundPath(*sound);
    entries.push_back(e);
  }
  if (entries.size() < 2) p.need("buttons").fail("an ExclusiveReveal shows one of two or more clips");

  std::vector<ArmedListener> listeners;
  for (const auto& e : entries) {
    // A click shows and starts the clock (alike boards read what it shows then).
    clip.table().noteTarget(clip.symbol(), Target::child(e.shows), {.verb = Verb::Shows});
    clip.table().noteTarget(clip.symbol(), Target::child(e.shows), {.verb = Verb::Starts});
    Effect effect;
    effect.moves = {act::gotoAndPlay(Target::child(e.shows), 2)};
    effect.after = {act::setVisible(Target::child(e.shows), true)};
    for (const auto& other : entries)
      if (other.shows != e.shows) effect.after.push_back(act::setVisible(Target::child(other.shows), false));
    effect.clickSound = e.sound;
    listeners.push_back(addEffectListener(clip.symbol(), e.node, e.button, effect));
  }
  Effect again;
  again.moves = {act::gotoAndPlay(Target::self(), 1)};
  listeners.push_back(addEffectListener(clip.symbol(), p, restart, again));
  // Frame 1 has no script: the clip plays into frame 2, which holds and arms.
  arm(clip, Arming{2, ArmStop::Before}, listeners);

  const Rows rows{static_cast<int>(entries.size()) + 1, 0};
  constexpr double kClock = 80;
  const double clocksX = kButtonWidth + 20;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    const stage::Rect row = rows.row(static_cast<int>(i));
    ensureChild(
        clip, e.button,
        [&] {
          const stage::Rect look{0, 0, kButtonWidth, row.h};
          const auto caption = shownCaption(e.shows);
          return caption ? makeButton(clip.table(), *caption, look)
                         : makeButton(clip.table(), roleLabel(e.shows), look);
        },
        row.x, row.y);
    ensureChild(
        clip, e.shows,
        [&] {
          return makeRunClip(clip.table(), e.shows + "_look", clock({0, 0, kClock, kClock}, true),
                             clock({0, 0, kClock, kClock}, false));
        },
        clocksX + static_cast<double>(i) * (kClock + 12), 0);
  }
  const stage::Rect last = rows.row(static_cast<int>(entries.size()));
  ensureChild(
      clip, restart,
      [&] {
        return makeButton(clip.table(), captionOf("Again"), {0, 0, kButtonWidth, last.h});
      },
      last.x, last.y);
}

}  // namespace kit

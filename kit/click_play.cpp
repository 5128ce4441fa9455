// Click-and-play clips: ClickSoundPlay (a card whose button moves its own
// timeline and is heard) and PopupCard (a card opened by its face and closed
// by its close button, moving the timeline that holds the cards).
#include <map>

#include "format/raw.h"
#include "kit/generated_looks.h"
#include "kit/kinds.h"

namespace kit {

namespace act = stage::act;
using stage::Target;

namespace {

constexpr stage::Rect kCard{0, 0, 200, 120};
constexpr double kButtonWidth = 110;

// ---- ClickSoundPlay ----------------------------------------------------------

enum class CardMove { Flip, PlayOn, Label };

// One button of a ClickSoundPlay as read from its entry. The node stays with it so that checks
// made after reading can still report at the entry.
struct CardEntry {
  CardEntry(format::Node n, std::string b) : node(std::move(n)), button(std::move(b)) {}
  format::Node node;
  std::string button;
  std::optional<std::string> sound;
  std::optional<std::string> suffix;
  Arming arming;
  Move move;
  CardMove kind = CardMove::Flip;
};

// The keys of one button. Without a `buttons` list they are allowed on the block itself, which
// then describes a single button.
const std::vector<std::string_view> kEntryKeys = {"btn", "sound", "suffix", "armed", "move"};

// `flip` (show and hold frame 2), `play-on` (play from frame 2), a label or
// frame to play from (`a1`), or `{from: L}` / `{holds: L}`.
void readCardMove(const format::Node& node, CardEntry& e) {
  e.move.target = Target::self();
  if (node.isMap()) {
    node.allowOnly({"from", "holds"});
    if (node.has("from") == node.has("holds")) node.fail("a move either plays from a frame or holds one");
    e.move.hold = node.has("holds");
    e.move.frame = format::readFrameRef(node.need(e.move.hold ? "holds" : "from"));
    e.kind = CardMove::Label;
    return;
  }
  const std::string word = node.text();
  // Both words aim at frame 2 and differ in `hold` alone; any other text replaces the frame below
  // and plays from there.
  e.move.frame = 2;
  e.move.hold = word == "flip";
  if (word == "flip")
    e.kind = CardMove::Flip;
  else if (word == "play-on")
    e.kind = CardMove::PlayOn;
  else
    e.kind = CardMove::Label, e.move.frame = format::readFrameRef(node);
}

std::string buttonLabel(const CardEntry& e) {
  switch (e.kind) {
    case CardMove::Flip:
      return "Turn";
    case CardMove::PlayOn:
      return "Open";
    case CardMove::Label:
      return e.move.hold ? "Show" : "Play";
  }
  return {};
}

// Draws the card only where the symbol has no art yet, but sees to the buttons and the hint either
// way. The first entry alone decides where the card opens: if its move goes to frame 5, frames 1
// to 4 show the closed card and 5 onwards the open one. Frame 1, or a label that isn't found,
// counts as frame 2, so the closed card keeps at least frame 1.
void lookOfCard(Clip& clip, const std::vector<CardEntry>& entries, const std::optional<BlinkHint>& hint) {
  if (clip.symbol().art.empty()) {
    const std::string& opener = entries.front().button;
    const int opens = std::max(2, clip.symbol().frameOf(entries.front().move.frame).value_or(2));
    art::append(clip.symbol().art, art::onFrames(card(kCard, readingWith("Card", opener), false), 1, opens - 1));
    art::Items open = card(kCard, readingWith("Word", opener), true);
    art::append(open, speaker({kCard.w - 34, 8, 26, 22}));
    art::append(clip.symbol().art, art::onFrames(open, opens, 1 << 30));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CardEntry& e = entries[i];
    ensureChild(
        clip, e.button,
        [&] {
          return makeButton(clip.table(), captionOf(buttonLabel(e)), {0, 0, kButtonWidth, 32});
        },
        static_cast<double>(i) * (kButtonWidth + 10), kCard.h + 8);
  }
  if (auto name = hint ? ownHint(*hint) : std::nullopt)
    ensureChild(
        clip, *name, [&] { return makeHint(clip.table()); }, kCard.w + 8, 0);
}

// ---- PopupCard ------------------------------------------------------------------

void lookOfPopup(Clip& clip, const std::string& face, const std::string& close, int open, int back) {
  constexpr double kFaceW = 120, kFaceH = 80;
  constexpr stage::Rect kOpen{0, 0, 320, 200};
  ensureChild(
      clip, face,
      [&] {
        return makeButton(clip.table(), captionOf("Open"), {0, 0, kFaceW, kFaceH});
      },
      0, 0, 1, 1);
  ensureChild(
      clip, close,
      [&] {
        return makeButton(clip.table(), readingWith("Close", face), {0, 0, 100, 32});
      },
      kOpen.w - 110, kOpen.h - 42, open, open);
  // Tested after the buttons are seen to, so a popup with art of its own still goes through both
  // calls.
  if (!clip.symbol().art.empty()) return;
  // Opening grows the card from its face to its full size in steps; closing
  // shrinks it back the same way.
  auto grow = [&](double t) {
    return stage::Rect{0, 0, kFaceW + (kOpen.w - kFaceW) * t, kFaceH + (kOpen.h - kFaceH) * t};
  };
  constexpr int kSteps = 4;
  // Step k of kSteps over the frames [first, last], drawn at size t(k).
  auto steps = [&](int first, int last, auto size) {
    // Wide, so that multiplying by the step number can't overflow an int.
    const long long frames = last - first + 1;
    for (int k = 0; k < kSteps; ++k) {
      // Each step ends just before the next begins, so rounding leaves no gap or overlap. Frames 2
      // to 24 split into 2-6, 7-12, 13-18 and 19-24.
      const int from = first + static_cast<int>(k * frames / kSteps);
      const int to = first + static_cast<int>((k + 1) * frames / kSteps) - 1;
      // With fewer than four frames some steps are empty; for frame 2 alone, only the last step is
      // drawn.
      if (from <= to) art::append(clip.symbol().art, art::onFrames(card(grow(size(k)), "", false), from, to));
    }
  };
  // Sizes 0.2 to 0.8 going up, and 0.8 to 0.2 when closing; the full size belongs to the open
  // frame alone.
  steps(2, open - 1, [](int k) { return (k + 1.0) / (kSteps + 1); });
  art::append(clip.symbol().art, art::onFrames(card(kOpen, readingWith("Card", face), false), open, open));
  steps(open + 1, back, [](int k) { return 1.0 - (k + 1.0) / (kSteps + 1); });
}

}  // namespace

// Reads every entry first, then groups the listeners by the frame that arms them, and last writes
// the rest frame and the look. The variant decides where the sound goes: into the click's effect,
// into a flag listener of its own, or into the rest frame's script.
void buildClickSoundPlay(Clip& clip) {
  const format::Node& p = clip.params;
  std::vector<std::string_view> keys = {"kind", "variant", "buttons", "armed",       "move",
                                        "rest", "form",    "hint",    "hides_button"};
  if (!p.has("buttons")) keys.insert(keys.end(), kEntryKeys.begin(), kEntryKeys.end());
  allowKeys(p, keys);
  const std::string variant = readVariant(p, {"spoken", "frame-spoken", "flagged"});
  SoundForm form = variant == "spoken" ? SoundForm::Click : SoundForm::Frame;
  if (variant == "flagged")
    form = readFlagForm(p.need("form"));
  else if (p.has("form"))
    p.need("form").fail("only the flagged variant names a form (spoken: click, frame-spoken: frame)");
  const Arming arming = p.has("armed") ? readArming(p.need("armed")) : Arming{};
  const bool hidesButton = p.optBoolean("hides_button", false);
  std::optional<BlinkHint> hint;
  if (auto h = p.get("hint")) hint = readHint(*h);
  const int rest = p.has("rest") ? p.need("rest").frame() : 2;

  std::vector<CardEntry> entries;
  for (const auto& node : entriesOr(p, "buttons")) {
    if (p.has("buttons")) allowKeys(node, kEntryKeys);
    // Good for this round only: the next emplace_back may move the entries.
    CardEntry& e = entries.emplace_back(node, readChildName(node.need("btn")));
    if (auto sound = node.get("sound")) e.sound = readSoundPath(*sound);
    if (auto suffix = node.get("suffix")) e.suffix = suffix->text();
    e.arming = node.has("armed") ? readArming(node.need("armed")) : arming;
    const auto move = node.get("move") ? node.get("move") : p.get("move");
    if (!move) node.fail("missing key \"move\" (flip, play-on or a label)");
    readCardMove(*move, e);
    // `rest` differs from 2 only when the key is there, so `need` finds it. A flip holds frame 2,
    // so a rest script elsewhere would not be where it stops.
    if (e.kind == CardMove::Flip && rest != 2) p.need("rest").fail("a flip rests on frame 2");
    format::checkTargetLater(clip.table(), *move, clip.symbol(), e.move.target, &e.move.frame);
  }
  const auto sounding =
      std::count_if(entries.begin(), entries.end(), [](const CardEntry& e) { return e.sound.has_value(); });
  if (sounding == 0) p.fail("a ClickSoundPlay is heard: give a button its sound");

  std::map<int, std::pair<Arming, std::vector<ArmedListener>>> byFrame;
  int flagListeners = 0;
  for (const auto& e : entries) {
    Effect effect;
    effect.moves = {moveAction(e.move)};
    if (hidesButton) effect.hideButton = e.button;
    if (hint) effect.hint = &*hint;
    if (form == SoundForm::Click) effect.clickSound = e.sound;
    // try_emplace keeps the arming of the first entry on this frame; later ones must agree with
    // its stop, as they share one call to arm.
    auto& [at, listeners] = byFrame.try_emplace(e.arming.frame, e.arming, std::vector<ArmedListener>{}).first->second;
    if (at.stop != e.arming.stop) e.node.fail("two buttons armed on one frame stop there alike");
    listeners.push_back(addEffectListener(clip.symbol(), e.node, e.button, effect));
    // A sounding button gets its sound listener after its move listener. The counter rises even
    // when the entry names its own suffix, since the argument of value_or is evaluated regardless:
    // if the first sounding button names one, the second still gets number 2.
    if (isFlagForm(form) && e.sound)
      listeners.push_back(addFlagListener(clip.symbol(), e.node, e.button, form, *e.sound,
                                          e.suffix.value_or(flagSuffix(++flagListeners))));
  }
  for (const auto& [frame, armed] : byFrame) arm(clip, armed.first, armed.second);

  stage::Script& atRest = frameScript(clip.symbol(), rest);
  if (form == SoundForm::Frame) {
    if (sounding != 1) p.fail("a frame-spoken card speaks one sound at its rest frame");
    const CardEntry& e =
        *std::find_if(entries.begin(), entries.end(), [](const CardEntry& c) { return c.sound.has_value(); });
    const stage::Script sound = frameSound(*e.sound, e.suffix.value_or("1"));
    if (e.kind == CardMove::Label) e.node.fail("a frame-spoken card flips or plays on");
    // A flip stops every sound before it speaks; a card played on stops first.
    if (e.kind == CardMove::Flip)
      atRest.push_back(act::stopAllSounds());
    else
      atRest.push_back(act::stop());
    // The flip's stop of every sound has to come before this, or it would cut off the sound just
    // started.
    atRest.insert(atRest.end(), sound.begin(), sound.end());
    if (e.kind == CardMove::Flip) atRest.push_back(act::stop());
  } else {
    // The sound comes with the click here, so the rest frame only holds.
    atRest.push_back(act::stop());
  }
  lookOfCard(clip, entries, hint);
}

// Lays the card out on one timeline: the face is armed on frame 1, the card grows from 2 up to
// `open`, and `open` + 1 to `back` close it. The opening click also moves the holder in the `card`
// variant, or carries the hint in `first`; in both, the script at `back` moves the holder again.
void buildPopupCard(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "holder_frame", "face", "close", "open", "back", "hint"});
  const bool first = readVariant(p, {"card", "first"}) == "first";
  const std::string face = readChildName(p, "face", "jan_1");
  const std::string close = readChildName(p, "close", "button_3");
  const int open = p.has("open") ? p.need("open").frame() : 25;
  const int back = p.has("back") ? p.need("back").frame() : first ? 54 : 53;
  // Leaves at least one frame to grow in and one to shrink in. The defaults grow on 2 to 24 and
  // close on 26 to 53, or to 54 for `first`.
  if (open < 3 || back <= open) p.fail("the card opens on frames 2 to its open frame and closes after it");

  Effect opening;
  opening.moves = {act::gotoAndPlay(Target::self(), 2)};
  std::optional<BlinkHint> hint;
  if (first) {
    if (p.has("holder_frame")) p.need("holder_frame").fail("the first card leaves its holder alone when it opens");
    hint = p.has("hint") ? readHint(p.need("hint")) : BlinkHint{Target::root() / "blink", {}};
    // The effect points at `hint`, which is declared outside this branch so that it still exists
    // when the listener is built.
    opening.hint = &*hint;
  } else {
    if (p.has("hint")) p.need("hint").fail("only the first card hides the slide's hint");
    opening.moves.push_back(act::gotoAndPlay(Target::holder(), p.need("holder_frame").frame()));
  }
  arm(clip, Arming{1, ArmStop::Before}, {addEffectListener(clip.symbol(), p, face, opening)});

  // The closing click jumps to `ex_1` by name. A label already there is kept, wherever it stands;
  // otherwise it goes on the frame after the open one.
  if (!clip.symbol().frameOfLabel("ex_1")) clip.symbol().labels.emplace_back("ex_1", open + 1);
  Effect closing;
  closing.moves = {act::gotoAndPlay(Target::self(), std::string("ex_1"))};
  closing.after = {act::stopAllSounds()};
  arm(clip, Arming{open, ArmStop::Before}, {addEffectListener(clip.symbol(), p, close, closing)});

  // The closing run sends the holder back and plays on, wrapping to frame 1.
  frameScript(clip.symbol(), back)
      .push_back(first ? act::gotoAndStop(Target::holder(), std::string("a1")) : act::gotoAndPlay(Target::holder(), 1));
  lookOfPopup(clip, face, close, open, back);
}

}  // namespace kit

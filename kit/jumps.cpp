// Jumps and replays: ParentJump (a click, or a frame of its own, sends its
// holder or its package's main timeline to a label), SelfJump (a click sends
// the clip to a label of its own), ReplayClip (an animation that arms a
// replay button at its end) and PlayReplayClip (an animation that waits for
// a play button and later arms a replay).
#include <algorithm>
#include <climits>

#include "format/raw.h"
#include "kit/jump_looks.h"
#include "kit/jump_parts.h"
#include "kit/kinds.h"

namespace kit {

namespace act = stage::act;
using stage::Target;

namespace {

constexpr stage::Rect kJumpButton{0, 0, 72, 32};
constexpr stage::Rect kReplayButton{0, 0, 88, 32};

// `to: parent` (the holder, the default) or `to: root` (the main timeline of
// the clip's own package).
Target readJumpTarget(const format::Node& block) {
  const std::string to = block.optText("to", "parent");
  if (to == "parent") return Target::holder();
  if (to == "root") return Target::root();
  block.need("to").fail("a jump goes to parent or root");
}

void placeButton(Clip& clip, const std::string& button, const std::string& label, stage::Rect at, int from,
                 double x = 0, double y = 0) {
  ensureChild(clip, button, [&] { return makeButton(clip.table(), captionOf(label), at); }, x, y, from, INT_MAX);
}

// The caption of a button that sends the clip's own timeline, armed on
// `armed`: the pupil has seen its frames 1 to `armed` when it works.
std::string ownJumpCaption(Clip& clip, const Move& move, int armed) {
  const auto landing = clip.symbol().frameOf(move.frame);
  return landing ? jumpCaption(*landing, 1, armed) : "Go";
}

// Where `timeline` places the clip `owner` among its children: the first
// such span, if any.
std::optional<std::pair<int, int>> shownOn(const stage::Symbol& timeline, const stage::Symbol& owner) {
  for (const auto& p : timeline.children)
    if (p.symbol.get() == &owner) return std::pair{p.from, p.to};
  return std::nullopt;
}

// A button that sends the holder or the root is captioned once every class
// is complete, when it is known where that timeline shows the clip ("Go"
// where it is not: a clip that a builder or a slot places).
void captionWhenComplete(Clip& clip, std::shared_ptr<stage::Symbol> look, const Target& target,
                         const stage::FrameRef& from) {
  format::SymbolTable& table = clip.table();
  const stage::Symbol& owner = clip.symbol();
  table.later([&table, &owner, look = std::move(look), target, from] {
    const auto timelines = target.base == Target::Base::Root ? std::vector<const stage::Symbol*>{table.main().get()}
                                                             : table.holdersOf(owner);
    std::string caption = "Go";
    for (const stage::Symbol* timeline : timelines) {
      const auto span = timeline ? shownOn(*timeline, owner) : std::nullopt;
      const auto landing = timeline ? timeline->frameOf(from) : std::nullopt;
      if (span && landing) {
        caption = jumpCaption(*landing, span->first, span->second);
        break;
      }
    }
    labelButton(*look, captionOf(caption), kJumpButton);
  });
}

// An animation that the package gives no art shows its card from frame 1 on,
// so that the slide is not empty while it plays, and its buttons go inside
// it; with art of its own, they stand at its origin.
bool drawFilmCard(Clip& clip) {
  if (!clip.symbol().art.empty()) return false;
  clip.symbol().art = filmCard();
  return true;
}

void placeReplay(Clip& clip, const std::string& replay, const Move& move, int armed, bool onCard) {
  const double x = onCard ? (kFilmCard.w - kReplayButton.w) / 2 : 0;
  const double y = onCard ? kFilmCard.h - kReplayButton.h - 16 : 0;
  placeButton(clip, replay, ownJumpCaption(clip, move, armed), kReplayButton, armed, x, y);
}

// A replay plays its own timeline on from `from` (frame 1 unless told).
Move replayMove(Clip& clip, const format::Node& block) {
  return readOwnMove(clip, block).value_or(Move{Target::self(), 1, false});
}

std::optional<int> stopFrame(const Arming& arming) {
  return arming.stop == ArmStop::None ? std::nullopt : std::optional<int>(arming.frame);
}

void buildButtonJump(Clip& clip, const Target& target, const stage::FrameRef& from) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "btn", "armed", "stops", "to", "from"});
  const std::string button = p.need("btn").name();
  const Arming arming = p.has("armed") ? readArming(p.need("armed")) : Arming{};
  arm(clip, arming, {addClickHandler(clip.symbol(), button, {act::gotoAndPlay(target, from)})});
  addStops(clip, p, stopFrame(arming));
  if (clip.symbol().placement(button)) return;
  auto look = makeButton(clip.table(), "", kJumpButton);
  ensureChild(clip, button, [&] { return look; }, 0, 0, arming.frame, INT_MAX);
  captionWhenComplete(clip, look, target, from);
}

// On its cue frame the clip stops (unless told not to) and then jumps.
void buildTimedJump(Clip& clip, const stage::Action& jump) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "at", "stop", "to", "from"});
  const int at = p.need("at").frame();
  stage::Symbol& symbol = clip.symbol();
  symbol.frameCount = std::max(symbol.frameCount, at);
  stage::Script& script = symbol.scripts[at];
  if (p.optBoolean("stop", true)) script.push_back(act::stop());
  script.push_back(jump);
}

}  // namespace

void buildParentJump(Clip& clip) {
  const format::Node& p = clip.params;
  const bool timed = readVariant(p, {"button", "timed"}) == "timed";
  const Target target = readJumpTarget(p);
  const stage::FrameRef from = format::readFrameRef(p.need("from"));
  format::checkTargetLater(clip.table(), p.need("from"), clip.symbol(), target, &from, {.onClick = !timed});
  if (timed) buildTimedJump(clip, act::gotoAndPlay(target, from));
  else buildButtonJump(clip, target, from);
}

void buildSelfJump(Clip& clip) {
  const format::Node& p = clip.params;
  const bool holds = readVariant(p, {"stop", "play"}) == "stop";
  std::vector<format::Node> entries;
  if (auto jumps = p.get("jumps")) {
    p.allowOnly({"kind", "variant", "jumps"});
    entries = jumps->items();
    if (entries.empty()) jumps->fail("a SelfJump has at least one button");
  } else {
    p.allowOnly({"kind", "variant", "btn", "armed", "from", "holds"});
    entries = {p};
  }
  stage::Symbol& symbol = clip.symbol();
  if (holds) {  // rests on frame 1 until something starts it
    symbol.scripts[1].push_back(act::stop());
    clip.table().note(symbol, format::kRestsOnFrameOne);
  }
  std::vector<std::string> buttons;
  for (const auto& entry : entries) {
    if (p.has("jumps")) entry.allowOnly({"btn", "armed", "from", "holds"});
    const format::Node btn = entry.need("btn");
    const std::string button = btn.name();
    if (std::count(buttons.begin(), buttons.end(), button)) btn.fail("\"" + button + "\" is named twice");
    buttons.push_back(button);
    const Arming arming = readArming(entry.need("armed"));
    const auto move = readOwnMove(clip, entry);
    if (!move || move->hold != holds)
      entry.fail(holds ? "a stop SelfJump shows and holds its label: holds: L"
                       : "a play SelfJump plays on from its label: from: L");
    arm(clip, arming, {addClickHandler(symbol, button, {moveAction(*move)})});
    // A held label opens a frame of the picture; a played one is a jump.
    const double x = static_cast<double>(buttons.size() - 1) * (kJumpButton.w + 8);
    placeButton(clip, button, holds ? "Show" : ownJumpCaption(clip, *move, arming.frame), kJumpButton,
                arming.frame, x);
  }
}

void buildReplayClip(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "replay", "armed", "from", "stops"});
  const std::string replay = p.need("replay").name();
  const Arming arming = readArming(p.need("armed"));
  const Move move = replayMove(clip, p);
  arm(clip, arming, {addClickHandler(clip.symbol(), replay, {moveAction(move)})});
  addStops(clip, p, stopFrame(arming));
  placeReplay(clip, replay, move, arming.frame, drawFilmCard(clip));
}

void buildPlayReplayClip(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "play", "stops_all", "replay", "armed", "from", "stops"});
  const std::string play = p.has("play") ? p.need("play").name() : "button_1";
  const std::string replay = p.need("replay").name();
  const Arming arming = readArming(p.need("armed"));
  if (arming.frame == 1) p.need("armed").fail("frame 1 arms the play button; the replay is armed later");
  stage::Symbol& symbol = clip.symbol();
  arm(clip, {1, ArmStop::Before}, {addClickHandler(symbol, play, {act::gotoAndPlay(Target::self(), 2)})});
  if (auto stopsAll = p.get("stops_all")) {
    const int frame = stopsAll->frame();
    symbol.frameCount = std::max(symbol.frameCount, frame);
    symbol.scripts[frame].push_back(act::stopAllSounds());
  }
  // The same button may replay too: it then carries both listeners, the
  // play listener first.
  const Move move = replayMove(clip, p);
  arm(clip, arming, {addClickHandler(symbol, replay, {moveAction(move)})});
  addStops(clip, p, stopFrame(arming));
  const bool oneButton = play == replay;
  const bool onCard = drawFilmCard(clip);
  const double signX = onCard ? (kFilmCard.w - kSignSize) / 2 : 0, signY = onCard ? (kFilmCard.h - kSignSize) / 2 : 0;
  ensureChild(clip, play, [&] { return makeSignButton(clip.table(), Sign::Play); }, signX, signY, 1,
              oneButton ? INT_MAX : 1);
  placeReplay(clip, replay, move, arming.frame, onCard);
}

}  // namespace kit

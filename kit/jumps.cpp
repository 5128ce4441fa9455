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
  ensureChild(clip, button, [&] { return makeButton(clip.table(), label, at); }, x, y, from, INT_MAX);
}

// An animation that the package gives no art shows its card from frame 1 on,
// so that the slide is not empty while it plays, and its buttons go inside
// it; with art of its own, they stand at its origin.
bool drawFilmCard(Clip& clip) {
  if (!clip.symbol().art.empty()) return false;
  clip.symbol().art = filmCard();
  return true;
}

void placeReplay(Clip& clip, const std::string& replay, int from, bool onCard) {
  const double x = onCard ? (kFilmCard.w - kReplayButton.w) / 2 : 0;
  const double y = onCard ? kFilmCard.h - kReplayButton.h - 16 : 0;
  placeButton(clip, replay, "Replay", kReplayButton, from, x, y);
}

// A replay plays its own timeline on from `from` (frame 1 unless told).
Move replayMove(Clip& clip, const format::Node& block) {
  return readOwnMove(clip, block).value_or(Move{Target::self(), 1, false});
}

std::optional<int> stopFrame(const Arming& arming) {
  return arming.stop == ArmStop::None ? std::nullopt : std::optional<int>(arming.frame);
}

void buildButtonJump(Clip& clip, const stage::Action& jump) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "btn", "armed", "stops", "to", "from"});
  const std::string button = p.need("btn").name();
  const Arming arming = p.has("armed") ? readArming(p.need("armed")) : Arming{};
  arm(clip.symbol(), arming, {addClickHandler(clip.symbol(), button, {jump})});
  addStops(clip, p, stopFrame(arming));
  placeButton(clip, button, "Go", kJumpButton, arming.frame);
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
  format::checkTargetLater(clip.table(), p.need("from"), clip.symbol(), target, &from);
  const stage::Action jump = act::gotoAndPlay(target, from);
  if (timed) buildTimedJump(clip, jump);
  else buildButtonJump(clip, jump);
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
  if (holds) symbol.scripts[1].push_back(act::stop());  // rests on frame 1 until something starts it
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
    arm(symbol, arming, {addClickHandler(symbol, button, {moveAction(*move)})});
    placeButton(clip, button, holds ? "Show" : "Go", kJumpButton, arming.frame,
                static_cast<double>(buttons.size() - 1) * (kJumpButton.w + 8));
  }
}

void buildReplayClip(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "replay", "armed", "from", "stops"});
  const std::string replay = p.need("replay").name();
  const Arming arming = readArming(p.need("armed"));
  const Move move = replayMove(clip, p);
  arm(clip.symbol(), arming, {addClickHandler(clip.symbol(), replay, {moveAction(move)})});
  addStops(clip, p, stopFrame(arming));
  placeReplay(clip, replay, arming.frame, drawFilmCard(clip));
}

void buildPlayReplayClip(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "play", "stops_all", "replay", "armed", "from", "stops"});
  const std::string play = p.has("play") ? p.need("play").name() : "button_1";
  const std::string replay = p.need("replay").name();
  const Arming arming = readArming(p.need("armed"));
  if (arming.frame == 1) p.need("armed").fail("frame 1 arms the play button; the replay is armed later");
  stage::Symbol& symbol = clip.symbol();
  arm(symbol, {1, ArmStop::Before}, {addClickHandler(symbol, play, {act::gotoAndPlay(Target::self(), 2)})});
  if (auto stopsAll = p.get("stops_all")) {
    const int frame = stopsAll->frame();
    symbol.frameCount = std::max(symbol.frameCount, frame);
    symbol.scripts[frame].push_back(act::stopAllSounds());
  }
  // The same button may replay too: it then carries both listeners, the
  // play listener first.
  const Move move = replayMove(clip, p);
  arm(symbol, arming, {addClickHandler(symbol, replay, {moveAction(move)})});
  addStops(clip, p, stopFrame(arming));
  const bool oneButton = play == replay;
  const bool onCard = drawFilmCard(clip);
  const double signX = onCard ? (kFilmCard.w - kSignSize) / 2 : 0, signY = onCard ? (kFilmCard.h - kSignSize) / 2 : 0;
  ensureChild(clip, play, [&] { return makeSignButton(clip.table(), Sign::Play); }, signX, signY, 1,
              oneButton ? INT_MAX : 1);
  placeReplay(clip, replay, arming.frame, onCard);
}

}  // namespace kit

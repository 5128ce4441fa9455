// Clips whose whole business is sound: AnswerCue and NarrationCue (speak at
// their cue frame), SoundButton (buttons that only sound), AudioToggle (play
// and stop one dictation) and AudioFolderCue (a cue from the unit 10 folder).
#include <set>

#include "kit/generated_looks.h"
#include "kit/kinds.h"

namespace kit {

namespace act = stage::act;
using stage::Target;

namespace {

constexpr stage::Rect kStrip{0, 0, 220, 36};
constexpr double kButtonWidth = 110;
constexpr int kMaxSoundButtons = 16;
const char* const kAudioFolder = "l_25&26p1_audio/";

// A clip that speaks at its cue frame: its caption on a card that lights up,
// with the speaker, from the cue on. An answer rests on frame 1 as a faint
// outline until it is started.
void lookOfCue(Clip& clip, const stage::Caption& caption, int cue, bool rests) {
  if (!clip.symbol().art.empty()) return;
  art::Items& look = clip.symbol().art;
  const int from = rests ? 2 : 1;
  if (rests)
    art::append(look, art::onFrames({art::outlinedBox(kStrip, art::colour::kPaper, art::colour::kLine, 4, 1)}, 1, 1));
  if (from <= cue - 1)
    art::append(look, art::onFrames(card(kStrip, caption, false), from, cue - 1));
  art::Items lit = card(kStrip, caption, true);
  art::append(lit, speaker({kStrip.w - 30, 7, 24, 22}));
  art::append(look, art::onFrames(lit, cue, 1 << 30));
}

// A strip that no button opens (an answer, until a reveal's button starts
// it; a narration, which tells what speaks): a slide numbers none.
stage::Caption unopened(const std::string& word) {
  stage::Caption caption = captionOf(word);
  caption.opened = false;
  return caption;
}

// `cue` of an end-cue clip: a frame after frame 1 (`minimum` and on).
int readCue(const format::Node& block, int minimum) {
  const format::Node node = block.need("cue");
  const int cue = node.frame();
  if (cue < minimum) node.fail("the cue frame comes after frame " + std::to_string(minimum - 1));
  return cue;
}

// The cue frame's sound by SoundForm `frame`, into the pair with `suffix`.
stage::Script cueSound(const format::Node& block, const std::string& fallbackSuffix) {
  return frameSound(readSoundPath(block.need("sound")), block.optText("suffix", fallbackSuffix));
}

}  // namespace

void buildAnswerCue(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "cue", "sound", "suffix"});
  const bool frame2 = readVariant(p, {"end-cue", "frame-2"}) == "frame-2";
  if (frame2 && p.has("cue")) p.need("cue").fail("a frame-2 answer speaks on frame 2");
  const int cue = frame2 ? 2 : readCue(p, 3);
  frameScript(clip.symbol(), 1).push_back(act::stop());
  stage::Script& atCue = frameScript(clip.symbol(), cue);
  atCue.push_back(act::stop());
  const stage::Script sound = cueSound(p, "1");
  atCue.insert(atCue.end(), sound.begin(), sound.end());
  lookOfCue(clip, unopened("Answer"), cue, true);
}

void buildNarrationCue(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "cue", "sound", "suffix"});
  const bool stopAllFirst = readVariant(p, {"end-cue", "stopAll-first"}) == "stopAll-first";
  // No script before the cue (the stop of every sound aside): the clip plays
  // as soon as it is shown.
  const int cue = readCue(p, stopAllFirst ? 3 : 2);
  const stage::Script sound = cueSound(p, "1");
  stage::Script& atCue = frameScript(clip.symbol(), cue);
  if (stopAllFirst) {
    frameScript(clip.symbol(), cue - 1).push_back(act::stopAllSounds());
    atCue.insert(atCue.end(), sound.begin(), sound.end());
    atCue.push_back(act::stop());
  } else {
    atCue.push_back(act::stop());
    atCue.insert(atCue.end(), sound.begin(), sound.end());
  }
  lookOfCue(clip, unopened("Narration"), cue, false);
}

void buildSoundButton(Clip& clip) {
  const format::Node& p = clip.params;
  std::vector<std::string_view> keys = {"kind", "variant", "buttons", "armed"};
  if (!p.has("buttons")) keys.insert(keys.end(), {"btn", "sound", "suffix"});
  allowKeys(p, keys);
  const SoundForm form =
      readVariant(p, {"flag-play", "flag-stopall"}) == "flag-play" ? SoundForm::FlagPlay : SoundForm::FlagStopAll;
  const Arming arming = p.has("armed") ? readArming(p.need("armed")) : Arming{};
  const auto entries = entriesOr(p, "buttons");
  if (entries.size() > kMaxSoundButtons) p.need("buttons").fail("a SoundButton has 1 to 16 buttons");
  std::vector<ArmedListener> listeners;
  std::set<std::string> suffixes;
  for (const auto& node : entries) {
    if (p.has("buttons")) node.allowOnly({"btn", "sound", "suffix"});
    const std::string suffix = node.optText("suffix", flagSuffix(static_cast<int>(listeners.size()) + 1));
    if (!suffixes.insert(suffix).second) node.fail("another button already uses the suffix \"" + suffix + "\"");
    listeners.push_back(addFlagListener(clip.symbol(), node, readChildName(node.need("btn")), form,
                                        readSoundPath(node.need("sound")), suffix));
  }
  arm(clip, arming, listeners);

  const Rows rows{static_cast<int>(listeners.size()), 0};
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    const stage::Rect row = rows.row(static_cast<int>(i));
    ensureChild(
        clip, listeners[i].button,
        [&] {
          return makeButton(clip.table(), numberedCaption("Listen", static_cast<int>(i), rows.count),
                            {0, 0, kButtonWidth, row.h});
        },
        row.x, row.y);
  }
}

void buildAudioToggle(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "play", "stop", "sound", "suffix"});
  const std::string play = readChildName(p, "play", "button_1");
  const std::string stop = readChildName(p, "stop", "button_2");

  Effect toPlay;
  toPlay.moves = {act::gotoAndPlay(Target::self(), 2)};
  arm(clip, Arming{1, ArmStop::Before}, {addEffectListener(clip.symbol(), p, play, toPlay)});

  Effect toStop;
  toStop.moves = {act::gotoAndPlay(Target::self(), 1)};
  toStop.after = {act::stopAllSounds()};
  // Frame 2 holds, speaks, and only then arms its stop button.
  stage::Script& speaking = frameScript(clip.symbol(), 2);
  speaking.push_back(act::stop());
  const stage::Script sound = cueSound(p, "26");
  speaking.insert(speaking.end(), sound.begin(), sound.end());
  arm(clip, Arming{2, ArmStop::None}, {addEffectListener(clip.symbol(), p, stop, toStop)});

  lookOfCue(clip, readingWith("Dictation", play), 2, false);
  ensureChild(
      clip, play,
      [&] {
        return makeButton(clip.table(), captionOf("Play"), {0, 0, kButtonWidth, 32});
      },
      0, kStrip.h + 8, 1, 1);
  ensureChild(
      clip, stop,
      [&] {
        return makeButton(clip.table(), readingWith("Stop", play), {0, 0, kButtonWidth, 32});
      },
      0, kStrip.h + 8, 2, 2);
}

void buildAudioFolderCue(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "cue", "sound"});
  const int cue = readCue(p, 2);
  stage::Script& atCue = frameScript(clip.symbol(), cue);
  atCue.push_back(act::playSound(readSoundPath(p.need("sound"), kAudioFolder), {}, "sound"));
  atCue.push_back(act::stop());
  lookOfCue(clip, unopened("Narration"), cue, false);
}

}  // namespace kit

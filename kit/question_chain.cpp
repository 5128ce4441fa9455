// QuestionChain: a question clip that asks one question per frame and the
// chain answers on it, each of which speaks its answer and then moves the
// question clip on to the next question.
#include <algorithm>
#include <cmath>
#include <functional>

#include "format/raw.h"
#include "kit/kinds.h"

namespace kit {

namespace {

using stage::Script;
using stage::Target;
namespace act = stage::act;

// Question k's sound fields carry the suffix k + 8 (question 2 in
// amyExternalSound_10, question 10 in amyExternalSound_18).
constexpr int kQuestionSuffixOffset = 8;
// Ten answers also fill exactly the two rows of five that placeAnswers lays out. The error text
// there repeats this number, so change both together.
constexpr std::size_t kMostQuestions = 10;
constexpr stage::Rect kButtonLook{0, 0, 200, 44};
constexpr stage::Rect kAnswerLook{0, 0, 148, 60};

std::string questionButton(std::size_t k) { return "button_" + std::to_string(k); }
std::string chainLabel(std::size_t k) { return "p" + std::to_string(k); }

// A label that the art already has stays on its own frame, even if that is not `frame`; jumps to
// it then follow the art.
void addLabelUnlessPresent(stage::Symbol& symbol, const std::string& label, int frame) {
  if (!symbol.frameOfLabel(label)) symbol.labels.emplace_back(label, frame);
}

// The chain answers by instance name, placed with their classes where the
// package does not place them.
std::vector<std::string> placeAnswers(Clip& clip) {
  // The order of the entries is the order of the questions: the first answer belongs to question
  // 1.
  const format::Node node = clip.params.need("answers");
  std::vector<std::string> names;
  for (const auto& [name, cls] : node.entries()) {
    const std::string className = cls.name();
    if (!clip.table().declared(className)) cls.fail("no class named \"" + className + "\"");
    // Counts the answers before this one, from 0, to give its cell in rows of five. The seventh
    // has k = 6, so it stands at x 20 + 1 * 156 = 176 and y 420 + 1 * 70 = 490.
    const auto k = static_cast<double>(names.size());
    ensureChild(clip, name, [&] { return clip.table().find(className); }, 20 + std::fmod(k, 5.0) * 156,
                420 + std::floor(k / 5) * 70);
    names.push_back(name);
  }
  if (names.size() < 2 || names.size() > kMostQuestions) node.fail("a chain has 2 to 10 answers");
  return names;
}

// Question k's button stands on question frame k only, so that each frame
// offers the one button that it arms.
void placeButton(Clip& clip, const std::string& name, const std::function<std::shared_ptr<stage::Symbol>()>& make,
                 int frame) {
  // A placement counts only if it has the name and covers `frame`. A button_1 on frames 2 to 3
  // does not stop a new one from being placed on frame 1.
  auto& children = clip.symbol().children;
  if (std::any_of(children.begin(), children.end(),
                  [&](const stage::Placement& p) { return p.name == name && p.from <= frame && frame <= p.to; }))
    return;
  stage::Placement p;
  p.name = name;
  p.symbol = make();
  p.from = p.to = frame;
  p.x = 20;
  p.y = 360;
  children.push_back(p);
}

// With n answers the clip needs n question frames and a closing frame. Three answers give
// questions on frames 1 to 3, the restart button on frame 4, and a `questions` list of two sounds,
// since question 1 has none in the block.
void buildQuestions(Clip& clip) {
  const format::Node& block = clip.params;
  block.allowOnly({"kind", "variant", "answers", "questions", "restart"});
  const auto answers = placeAnswers(clip);
  const format::Node questionsNode = block.need("questions");
  const auto questions = questionsNode.items();
  if (questions.size() + 1 != answers.size()) questionsNode.fail("give the sounds of questions 2 to the last");

  auto& symbol = clip.symbol();
  const int closing = static_cast<int>(answers.size()) + 1;
  // A clip that is already longer keeps its length.
  symbol.frameCount = std::max(symbol.frameCount, closing);
  for (std::size_t k = 1; k <= answers.size(); ++k) {
    const int frame = static_cast<int>(k);
    const std::string button = questionButton(k);
    placeButton(
        clip, button, [&] { return makeButton(clip.table(), "question " + std::to_string(k), kButtonLook); }, frame);
    // Label p1 stands on frame 2, where question 2 is asked, and the last label on the closing
    // frame. An answer whose `to` is its own question's label therefore leads to what comes next.
    addLabelUnlessPresent(symbol, chainLabel(k), frame + 1);
    Effect effect;
    // Frame 2 skips the stop that buildAnswer puts on the answer's frame 1, where the answer
    // waits.
    effect.moves.push_back(act::gotoAndPlay(Target::child(answers[k - 1]), 2));
    const ArmedListener listener = addEffectListener(symbol, questionsNode, button, effect);
    // The list starts at question 2, hence k - 2: question 2 reads item 0 with suffix 10. Dropping
    // the k > 1 test would make the index wrap below zero.
    if (k > 1) {
      const std::string suffix = std::to_string(frame + kQuestionSuffixOffset);
      const auto sound = frameSound(readSoundPath(questions[k - 2]), suffix);
      Script& script = frameScript(symbol, frame);
      script.insert(script.end(), sound.begin(), sound.end());
    }
    arm(clip, {frame, ArmStop::After}, {listener});
    symbol.board.clicks.push_back(button);
    symbol.board.options.push_back({button, {answers[k - 1]}});
  }

  const format::Node restart = block.need("restart");
  restart.allowOnly({"button", "to"});
  const std::string button = readChildName(restart.need("button"));
  const format::Node to = restart.need("to");
  const stage::FrameRef label = format::readFrameRef(to);
  // Only a label can be missing and need adding; a frame number is used as given. A new label goes
  // on frame 1, so that restarting leads to the first question.
  if (const auto* text = std::get_if<std::string>(&label)) addLabelUnlessPresent(symbol, *text, 1);
  format::checkTargetLater(clip.table(), to, symbol, Target::self(), &label);
  placeButton(
      clip, button, [&] { return makeButton(clip.table(), captionOf("again"), kButtonLook); }, closing);
  // The listener armed below finds this handler by its name, so both must build the same
  // "_restart" string.
  addHandler(symbol, restart, button + "_restart", {act::gotoAndPlay(Target::self(), label)});
  arm(clip, {closing, ArmStop::After}, {{button, button + "_restart", std::nullopt}});
}

// The answer's timeline runs in order: rest on frame 1, silence on `stops_all`, speech one frame
// later, then the holder's jump on `moves_on`. With stops_all 2 it speaks on frame 3, so moves_on
// may be 3 or more.
void buildAnswer(Clip& clip) {
  const format::Node& block = clip.params;
  block.allowOnly({"kind", "variant", "stops_all", "sound", "moves_on", "to", "word"});
  const int stopsAll = block.need("stops_all").frame();
  const int speaks = stopsAll + 1;
  const format::Node movesOn = block.need("moves_on");
  const int leaves = movesOn.frame();
  if (leaves < speaks) movesOn.fail("the answer moves the chain on after it has spoken");
  const std::string path = readSoundPath(block.need("sound"));
  const stage::FrameRef to = format::readFrameRef(block.need("to"));

  auto& symbol = clip.symbol();
  frameScript(symbol, 1).push_back(act::stop());
  frameScript(symbol, stopsAll).push_back(act::stopAllSounds());
  const auto sound = frameSound(path, "1");
  Script& cue = frameScript(symbol, speaks);
  cue.insert(cue.end(), sound.begin(), sound.end());
  // When `moves_on` is the speaking frame, both share one script, and adding the jump last starts
  // the sound before the chain moves.
  frameScript(symbol, leaves).push_back(act::gotoAndPlay(Target::holder(), to));
  if (symbol.art.empty()) {
    // Drawn from frame 2 on, so that a waiting answer on frame 1 does not show itself before its
    // question is clicked.
    art::append(symbol.art, art::onFrames({art::outlinedBox(kAnswerLook, art::colour::kCard, art::colour::kRight, 8),
                                           art::text(kAnswerLook, block.optText("word", "answer"), 16,
                                                     art::colour::kRight, true)},
                                          2, symbol.frameCount));
  }
}

}  // namespace

void buildQuestionChain(Clip& clip) {
  if (readVariant(clip.params, {"questions", "answer"}) == "questions") buildQuestions(clip);
  else buildAnswer(clip);
}

}  // namespace kit

// ChoiceQuiz and the standalone FeedbackFaces: options armed together, each
// starting its own feedback clip; the right one also speaks its answer.
#include <algorithm>

#include "format/raw.h"
#include "kit/kinds.h"
#include "kit/quiz_parts.h"

namespace kit {

namespace {

using stage::Target;
namespace act = stage::act;

enum class Faces { None, Own, Parent };

Faces readFaces(const format::Node& block) {
  const auto node = block.get("faces");
  if (!node) return Faces::None;
  const std::string at = node->text();
  if (at == "own") return Faces::Own;
  if (at == "parent") return Faces::Parent;
  node->fail("expected own or parent");
}

// The right option of the faces-parent form first plays its own clip from
// "a2", then the holder's face, then hides itself.
void addFacesParentSteps(Clip& clip, Effect& effect, const std::string& button) {
  const stage::FrameRef label = std::string("a2");
  format::checkTargetLater(clip.table(), clip.params.need("faces"), clip.symbol(), Target::self(), &label);
  effect.moves.push_back(act::gotoAndPlay(Target::self(), label));
  effect.hideButton = button;
}

// The frame a move starts its clip from, by the clip's own labels where the
// quiz places it; else as the move writes it.
stage::FrameRef startFrame(const stage::Symbol& quiz, const Move& move) {
  const auto child = childOf(move.target);
  const stage::Placement* placed = child ? quiz.placement(*child) : nullptr;
  const auto frame = placed ? placed->symbol->frameOf(move.frame) : std::nullopt;
  return frame ? stage::FrameRef{*frame} : move.frame;
}

// A wrong option that starts the right one's mark (the same clip from the
// same frame) gives both one verdict: the right answer would read "Try
// again", or a wrong one as right. Told at the wrong option's entry, once
// every class is complete and the marks' frames are known.
void refuseRightMarkShared(Clip& clip, const std::vector<quiz::Option>& options, const std::vector<Move>& moves,
                           const std::string& right) {
  const auto r = quiz::indexOf(options, right);
  if (r == options.size()) return;
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (k == r || moves[k].target.text() != moves[r].target.text()) continue;
    clip.table().later([&quiz = clip.symbol(), wrong = options[k], move = moves[k], rightMove = moves[r], right] {
      if (startFrame(quiz, move) != startFrame(quiz, rightMove)) return;
      const std::string mark = childOf(rightMove.target).value_or(rightMove.target.text());
      wrong.value.fail(wrong.button + " is a wrong option, yet it starts " + mark + " as the right option " + right +
                       " does: the right answer and a wrong one would show one verdict (give it a mark of its own)");
    });
  }
}

void addOptions(Clip& clip, Faces faces, const quiz::Sound& sound, std::size_t least, std::size_t most) {
  const format::Node& block = clip.params;
  const auto options = quiz::readOptions(block, least, most);
  const std::string right = quiz::readRight(block, options);
  std::optional<BlinkHint> hint;
  if (auto node = block.get("hint")) {
    hint = readHint(*node);
    quiz::placeHint(clip, *hint);
  }
  std::vector<Move> moves;
  for (const auto& option : options) moves.push_back(quiz::checkedMove(clip, option.value));
  refuseRightMarkShared(clip, options, moves, right);
  const auto sharedBy = [&](const Move& move) {
    return std::count_if(moves.begin(), moves.end(), [&](const Move& m) { return m.target.text() == move.target.text(); });
  };
  std::vector<ArmedListener> listeners;
  for (std::size_t k = 0; k < options.size(); ++k) {
    const std::string& button = options[k].button;
    const bool isRight = button == right;
    const Move& move = moves[k];
    const bool shared = sharedBy(move) > 1;
    quiz::placeOption(clip, button, k);
    if (faces == Faces::Own) quiz::placeFace(clip, move, isRight, options.size());
    else quiz::placeMark(clip, move, k, options.size(), isRight, shared);
    quiz::keepRestUnseen(clip, move);

    Effect effect;
    if (isRight && faces == Faces::Parent) addFacesParentSteps(clip, effect, button);
    effect.moves.push_back(moveAction(move));
    if (hint) effect.hint = &*hint;
    if (isRight && sound.form == SoundForm::Click) effect.clickSound = sound.path;
    listeners.push_back(addEffectListener(clip.symbol(), options[k].value, button, effect));
    clip.symbol().board.clicks.push_back(button);
    clip.symbol().board.options.push_back({button, {move.target.text()}});
    if (faces != Faces::None || shared) quiz::noteVerdict(clip.symbol().board, move.target.text());
  }
  if (isFlagForm(sound.form))
    listeners.push_back(
        addFlagListener(clip.symbol(), block.need("sound"), right, sound.form, sound.path, flagSuffix(1)));
  arm(clip, block.has("armed") ? readArming(block.need("armed")) : Arming{}, listeners);
}

// The asked quiz's intro button, which plays the question in.
void addIntro(Clip& clip, const std::vector<std::string>& options) {
  const format::Node node = clip.params.need("intro");
  node.allowOnly({"button", "armed", "to"});
  const std::string button = readChildName(node.need("button"));
  if (std::find(options.begin(), options.end(), button) != options.end())
    node.need("button").fail("the intro button is not one of the options");
  quiz::placeControl(clip, button, "Listen", true);
  Effect effect;
  effect.moves.push_back(quiz::ownJump(clip, node.need("to")));
  arm(clip, readArming(node.need("armed")), {addEffectListener(clip.symbol(), node, button, effect)});
  clip.symbol().board.clicks.push_back(button);
}

std::vector<std::string> optionButtons(const format::Node& block) {
  std::vector<std::string> out;
  for (const auto& [button, value] : block.need("options").entries()) out.push_back(button);
  return out;
}

}  // namespace

void buildChoiceQuiz(Clip& clip) {
  const format::Node& block = clip.params;
  block.allowOnly(
      {"kind", "variant", "options", "right", "armed", "sound", "faces", "rests", "hint", "intro", "words"});
  const std::string variant = readVariant(block, {"plain", "asked", "flagged"});
  quiz::Sound sound;
  if (variant == "plain") sound = quiz::readSound(block, SoundForm::Click, false);
  else if (variant == "asked") sound = quiz::readSound(block, SoundForm::Click, true);
  else sound = quiz::readSound(block, SoundForm::FlagStopAll, true);
  if (variant == "asked") addIntro(clip, optionButtons(block));
  else if (auto intro = block.get("intro")) intro->fail("only an asked quiz has an intro button");
  addOptions(clip, readFaces(block), sound, 3, 4);
  quiz::addRests(clip);
}

void buildFeedbackFaces(Clip& clip) {
  clip.params.allowOnly({"kind", "options", "right", "armed", "rests", "words"});
  addOptions(clip, Faces::Own, quiz::Sound{}, 2, 3);
  quiz::addRests(clip);
}

}  // namespace kit

// BranchQuiz: two options that send the quiz's own timeline to a segment
// each; the right answer's segment arms a next button that plays on to the
// answer sentence and speaks it.
#include <algorithm>
#include <climits>

#include "format/raw.h"
#include "kit/kinds.h"
#include "kit/quiz_parts.h"

namespace kit {

namespace {

using stage::Target;

constexpr std::size_t kOptions = 2;

struct Form {
  bool facesOwn = false;
  bool hasNext = false;
  quiz::Sound sound;
  std::optional<std::string> right;
};

Form readForm(const format::Node& block) {
  Form form;
  form.hasNext = block.has("next");
  const std::string variant = readVariant(block, {"labels", "frames", "flagged"});
  if (variant == "labels") {
    if (!form.hasNext && block.has("sound")) block.need("sound").fail("without a next button the quiz speaks nothing");
    form.sound = quiz::readSound(block, SoundForm::Click, form.hasNext);
  } else if (variant == "frames") {
    if (form.hasNext) block.need("next").fail("the frames form has no next button");
    form.sound = quiz::readSound(block, SoundForm::Click, true);
  } else {
    if (!form.hasNext) block.fail("a flagged branch quiz speaks from its next button (next: {...})");
    form.sound = quiz::readSound(block, SoundForm::FlagStopAll, true);
  }
  if (auto faces = block.get("faces"))
    if (faces->text() != "own") faces->fail("a branch quiz has its faces on itself (own)");
  form.facesOwn = block.has("faces");
  return form;
}

// What one option does: a wrong option of the faces form plays its face and
// leaves the quiz where it is; every other option jumps the quiz (the right
// one of the faces form then plays `happy`).
// A wrong option that plays the right one's face (`happy`) would show the
// pupil's mistake as right.
Effect optionEffect(Clip& clip, const quiz::Option& option, const Form& form) {
  const bool isRight = form.right && *form.right == option.button;
  const Move happy{Target::child("happy")};
  Effect effect;
  if (form.facesOwn && !isRight) {
    const Move face = quiz::checkedMove(clip, option.value);
    if (face.target.text() == happy.target.text() && face.frame == happy.frame)
      option.value.fail(option.button + " is a wrong option, yet it plays happy, the right option " + *form.right +
                        "'s face: a wrong answer would read as right (a wrong option names sad)");
    quiz::placeFace(clip, face, false, kOptions);
    effect.moves.push_back(moveAction(face));
    return effect;
  }
  effect.moves.push_back(quiz::ownJump(clip, option.value));
  if (form.facesOwn) {
    quiz::placeFace(clip, happy, true, kOptions);
    effect.moves.push_back(moveAction(happy));
  }
  if (isRight && !form.hasNext && form.sound.form == SoundForm::Click) effect.clickSound = form.sound.path;
  return effect;
}

// Both options on one arming frame (frame 1 with a stop unless told), or
// each on its own (`armed: [A, B]`, in option order: the first frame lets the
// quiz play on, the second stops it).
void armOptions(Clip& clip, const std::vector<ArmedListener>& listeners) {
  const auto node = clip.params.get("armed");
  if (!node || !node->isSequence()) return arm(clip, node ? readArming(*node) : Arming{}, listeners);
  const auto items = node->items();
  if (items.size() != listeners.size()) node->fail("give one arming for all options, or one per option");
  for (std::size_t k = 0; k < items.size(); ++k) arm(clip, readArming(items[k]), {listeners[k]});
}

void addNext(Clip& clip, const Form& form, const std::vector<quiz::Option>& options) {
  const auto node = clip.params.get("next");
  if (!node) return;
  node->allowOnly({"button", "armed", "to"});
  const std::string button = readChildName(node->need("button"));
  if (std::any_of(options.begin(), options.end(), [&](const quiz::Option& o) { return o.button == button; }))
    node->need("button").fail("the next button is not one of the options");
  const Arming armed = readArming(node->need("armed"));
  quiz::placeControl(clip, button, "Listen", false, armed.frame);
  Effect effect;
  effect.moves.push_back(quiz::ownJump(clip, node->need("to")));
  if (form.sound.form == SoundForm::Click) effect.clickSound = form.sound.path;
  std::vector<ArmedListener> listeners{addEffectListener(clip.symbol(), *node, button, effect)};
  if (isFlagForm(form.sound.form))
    listeners.push_back(addFlagListener(clip.symbol(), *node, button, form.sound.form, form.sound.path, flagSuffix(1)));
  arm(clip, armed, listeners);
  clip.symbol().board.clicks.push_back(button);
}

// Where the options send the quiz, by frame; nothing where a label is not
// (yet) there: its check refuses the package.
std::vector<std::optional<int>> segmentStarts(Clip& clip, const std::vector<quiz::Option>& options) {
  std::vector<std::optional<int>> starts;
  for (const auto& option : options) starts.push_back(clip.symbol().frameOf(format::readFrameRef(option.value)));
  return starts;
}

// A wrong option that sends the quiz where the right one does shares its
// segment: the segment would mark both options, and arm the next button for
// a wrong answer.
void refuseRightSegmentShared(const std::vector<quiz::Option>& options, const std::vector<std::optional<int>>& starts,
                              const std::string& right) {
  const auto r = quiz::indexOf(options, right);
  if (r == options.size()) return;
  for (std::size_t k = 0; k < options.size(); ++k)
    if (k != r && *starts[k] == *starts[r])
      options[k].value.fail(options[k].button + " is a wrong option, yet it sends the quiz to frame " +
                            std::to_string(*starts[r]) + " as the right option " + right +
                            " does: the segment there would mark both answers");
}

// Each option's segment runs from the frame it sends the quiz to up to the
// next option's, or to the quiz's end, and shows beside that option whether
// it was the right one. With a next button, the right one is the option
// whose segment reaches the next button's arming frame.
void placeSegmentMarks(Clip& clip, const std::vector<quiz::Option>& options, const Form& form) {
  const auto starts = segmentStarts(clip, options);
  if (std::any_of(starts.begin(), starts.end(), [](const auto& s) { return !s; })) return;
  const auto end = [&](std::size_t k) {
    int to = INT_MAX;
    for (const auto& s : starts)
      if (*s > *starts[k]) to = std::min(to, *s - 1);
    return to;
  };
  std::optional<std::string> right = form.right;
  if (right) refuseRightSegmentShared(options, starts, *right);
  if (const auto next = clip.params.get("next"); next && !right) {
    const int armed = readArming(next->need("armed")).frame;
    for (std::size_t k = 0; k < options.size(); ++k) {
      if (*starts[k] > armed || armed > end(k)) continue;
      if (right)
        options[k].value.fail(options[k].button + " sends the quiz to frame " + std::to_string(*starts[k]) + " as " +
                              *right + " does, whose segment arms the next button: the segment would mark both "
                              "answers as the right one");
      right = options[k].button;
    }
  }
  for (std::size_t k = 0; k < options.size(); ++k) {
    const auto verdict = !right                          ? quiz::Verdict::Taken
                         : *right == options[k].button ? quiz::Verdict::Right
                                                       : quiz::Verdict::Wrong;
    quiz::placeSegmentMark(clip, options[k].button, k, verdict, *starts[k], end(k));
  }
}

}  // namespace

void buildBranchQuiz(Clip& clip) {
  const format::Node& block = clip.params;
  block.allowOnly({"kind", "variant", "options", "right", "armed", "rests", "next", "sound", "faces",
                   "words"});
  Form form = readForm(block);
  const auto options = quiz::readOptions(block, kOptions, kOptions);
  if (block.has("right") || form.facesOwn || (!form.hasNext && form.sound.form != SoundForm::None))
    form.right = quiz::readRight(block, options);
  std::vector<ArmedListener> listeners;
  for (std::size_t k = 0; k < options.size(); ++k) {
    const std::string& button = options[k].button;
    quiz::placeOption(clip, button, k);
    const Effect effect = optionEffect(clip, options[k], form);
    listeners.push_back(addEffectListener(clip.symbol(), options[k].value, button, effect));
    clip.symbol().board.clicks.push_back(button);
    const std::string mark = !form.facesOwn         ? quiz::segmentMark(button)
                             : form.right == button ? "happy"
                                                    : readMove(options[k].value).target.text();
    clip.symbol().board.options.push_back({button, {mark}});
    if (form.facesOwn) quiz::noteVerdict(clip.symbol().board, mark);
  }
  if (!form.facesOwn) placeSegmentMarks(clip, options, form);
  armOptions(clip, listeners);
  addNext(clip, form, options);
  quiz::addRests(clip);
}

}  // namespace kit

/*
 * Holds what option quizzes share: reading their options, moves and sounds from the package's
 * block, and placing a generated look for the parts a quiz needs. The readers refuse bad input at
 * the node that holds it. The placing functions work from one layout, a column of option rows with
 * marks to the right and verdicts underneath, and an option's index in the list from readOptions
 * is its row. Moves whose target is not a child of the clip get no generated look.
 */
#include "kit/quiz_parts.h"

#include <algorithm>

#include "format/raw.h"

namespace kit::quiz {

using stage::Target;
namespace act = stage::act;

// Both bounds are inclusive, so a quiz that passes 2 and 2 takes exactly two options. The entries'
// order is kept, because callers use the position as the row.
std::vector<Option> readOptions(const format::Node& block, std::size_t least, std::size_t most) {
  const format::Node node = block.need("options");
  std::vector<Option> options;
  for (const auto& [button, value] : node.entries()) options.push_back({button, value});
  if (options.size() < least || options.size() > most)
    node.fail("expected " + std::to_string(least) + " to " + std::to_string(most) + " options");
  return options;
}

std::string readRight(const format::Node& block, const std::vector<Option>& options) {
  const format::Node node = block.need("right");
  const std::string right = readChildName(node);
  if (std::none_of(options.begin(), options.end(), [&](const Option& o) { return o.button == right; }))
    node.fail("the right option must be one of the options");
  return right;
}

// Gives options.size() when no option has that button, so compare the result with the size before
// using it as an index.
std::size_t indexOf(const std::vector<Option>& options, const std::string& button) {
  const auto at = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.button == button; });
  return static_cast<std::size_t>(at - options.begin());
}

// The target's check is left to the table, so that a move may name something that is not in place
// yet; the move comes back before that check has decided.
Move checkedMove(Clip& clip, const format::Node& node) {
  Move move = readMove(node);
  format::checkTargetLater(clip.table(), node, clip.symbol(), move.target, &move.frame);
  return move;
}

stage::Action ownJump(Clip& clip, const format::Node& node) {
  const stage::FrameRef frame = format::readFrameRef(node);
  format::checkTargetLater(clip.table(), node, clip.symbol(), Target::self(), &frame);
  return act::gotoAndPlay(Target::self(), frame);
}

// `form` comes back only together with a path. When an optional sound is absent the result is a
// default Sound, whatever form was asked for.
Sound readSound(const format::Node& block, SoundForm form, bool required) {
  const auto node = required ? std::optional<format::Node>(block.need("sound")) : block.get("sound");
  if (!node) return {};
  return {form, readSoundPath(*node)};
}

void addRests(Clip& clip) {
  const auto rests = clip.params.get("rests");
  if (!rests) return;
  // Each stop goes after what the frame's script already holds at the time of the call.
  for (const auto& node : rests->list()) frameScript(clip.symbol(), node.frame()).push_back(act::stop());
}

// ---- the generated look --------------------------------------------------------

namespace {
constexpr double kLeft = 20;
constexpr double kTop = 70;
// An option is 42 high, which leaves 10 between rows: they start at 70, 122, 174 and 226.
constexpr double kStep = 52;
constexpr stage::Rect kOptionLook{0, 0, 180, 42};
constexpr stage::Rect kMarkLook{0, 0, 36, 36};
constexpr stage::Rect kFaceLook{0, 0, 64, 64};
// Sets only where placeControl puts a lower button; readOptions takes its limits from the caller.
constexpr std::size_t kMostOptions = 4;

// A verdict that several options share keeps this far under the last
// option, so that it reads as beside none of them.
constexpr double kVerdictGap = 24;
constexpr double kFacesApart = 16;
constexpr stage::Rect kSharedCaption{kMarkLook.w + 8, 0, 140, kMarkLook.h};
constexpr stage::Rect kFaceCaption{kFaceLook.w + 8, 0, 100, kFaceLook.h};
// What a verdict says: the choice judged, no option pointed at.
constexpr const char* kRightVerdict = "Right!";
constexpr const char* kWrongVerdict = "Try again";

double rowY(std::size_t k) { return kTop + static_cast<double>(k) * kStep; }
double markX() { return kLeft + kOptionLook.w + 12; }
double markY(std::size_t k) { return rowY(k) + (kOptionLook.h - kMarkLook.h) / 2; }
// `count` must be at least 1, as count - 1 is unsigned and would wrap. Two options give 122 + 42 +
// 24 = 188.
double verdictY(std::size_t count) { return rowY(count - 1) + kOptionLook.h + kVerdictGap; }
}  // namespace

// Several wrong options may play the same face, and its name is then listed once, in the place
// where it was first noted.
void noteVerdict(stage::BoardMoves& board, const std::string& mark) {
  if (std::find(board.verdicts.begin(), board.verdicts.end(), mark) == board.verdicts.end())
    board.verdicts.push_back(mark);
}

void placeOption(Clip& clip, const std::string& button, std::size_t k) {
  // Letters stand in where `words` is missing or too short: with the single word "cat", the second
  // option is still captioned "b".
  std::string label(1, static_cast<char>('a' + k));
  if (auto words = clip.params.get("words")) {
    const auto names = readNames(*words);
    if (k < names.size()) label = names[k];
  }
  ensureChild(clip, button, [&] { return makeButton(clip.table(), label, kOptionLook); }, kLeft, rowY(k));
}

void placeControl(Clip& clip, const std::string& button, const std::string& label, bool above, int from) {
  // The lower place is the row after a fourth option, y 278, even when the quiz has fewer, so it
  // does not move with the number of options.
  const double y = above ? kTop - kStep : rowY(kMostOptions);
  ensureChild(clip, button, [&] { return makeButton(clip.table(), captionOf(label), kOptionLook); }, kLeft, y, from);
}

void placeMark(Clip& clip, const Move& move, std::size_t k, std::size_t count, bool right, bool shared) {
  const auto name = childOf(move.target);
  if (!name) return;
  const art::Items mark = right ? art::tick(kMarkLook) : art::cross(kMarkLook);
  // A shared mark belongs to no single row, so `k` is ignored and the mark moves under the options
  // with a caption to explain it.
  if (shared) {  // only wrong options share a mark
    art::Items look = mark;
    look.push_back(art::text(kSharedCaption, kWrongVerdict, 16, art::colour::kWrong, true, false));
    ensureChild(clip, *name, [&] { return makeRunClip(clip.table(), *name, look); }, kLeft, verdictY(count));
    return;
  }
  ensureChild(clip, *name, [&] { return makeRunClip(clip.table(), *name, mark); }, markX(), markY(k));
}

void placeFace(Clip& clip, const Move& move, bool happy, std::size_t count) {
  const auto name = childOf(move.target);
  if (!name) return;
  art::Items look = art::face(kFaceLook, happy);
  look.push_back(art::text(kFaceCaption, happy ? kRightVerdict : kWrongVerdict, 18,
                           happy ? art::colour::kRight : art::colour::kWrong, true, false));
  // The faces have separate places, so they do not overlap if both show: happy at x 20, the other
  // at 20 + 72 + 100 + 16 = 208.
  const double x = kLeft + (happy ? 0 : kFaceCaption.x + kFaceCaption.w + kFacesApart);
  ensureChild(clip, *name, [&] { return makeRunClip(clip.table(), *name, look); }, x, verdictY(count));
}

// Makes a placed mark draw nothing on frame 1, where it rests, by starting its art and children on
// frame 2 at the earliest. Art on frames 1 to 5 becomes 2 to 5, art on frame 1 alone is removed,
// and art on 3 to 6 is untouched.
void keepRestUnseen(Clip& clip, const Move& move) {
  const auto name = childOf(move.target);
  if (!name || !clip.symbol().placement(*name)) return;
  adaptPlacedChild(clip, *name, [](stage::Symbol& mark) {
    const bool drawsAtRest =
        std::any_of(mark.art.begin(), mark.art.end(), [](const stage::ArtItem& i) { return i.from <= 1; }) ||
        std::any_of(mark.children.begin(), mark.children.end(), [](const stage::Placement& p) { return p.from <= 1; });
    // Returns before any edit, so a mark that is already unseen at rest stays as it is.
    if (!drawsAtRest) return false;
    std::erase_if(mark.art, [](const stage::ArtItem& i) { return i.to < 2; });
    for (auto& item : mark.art) item.from = std::max(item.from, 2);
    std::erase_if(mark.children, [](const stage::Placement& p) { return p.to < 2; });
    for (auto& child : mark.children) child.from = std::max(child.from, 2);
    return true;
  });
}

// buildBranchQuiz lists this same name on the board, so the mark must be placed under it.
std::string segmentMark(const std::string& button) { return button + "_mark"; }

// The mark's symbol has no timing of its own: it shows just while the quiz is on frames `from` to
// `to`. With segments starting at 5 and 12, the first mark stands on 5 to 11, and the last segment
// passes INT_MAX as its end.
void placeSegmentMark(Clip& clip, const std::string& button, std::size_t k, Verdict verdict, int from, int to) {
  const art::Items look = verdict == Verdict::Right   ? art::tick(kMarkLook)
                          : verdict == Verdict::Wrong ? art::cross(kMarkLook)
                                                      : art::chosen(kMarkLook);
  const std::string name = segmentMark(button);
  ensureChild(clip, name, [&] {
    auto symbol = clip.table().declare(clip.table().fresh(name));
    symbol->art = look;
    return symbol;
  }, markX(), markY(k), from, to);
}

void placeHint(Clip& clip, const BlinkHint& hint) {
  const auto name = ownHint(hint);
  if (!name) return;
  // At y 27 the hint stands to the right of a control placed above the options, which starts at y
  // 18.
  ensureChild(clip, *name, [&] { return makeHint(clip.table()); }, markX(), kTop - kStep + 9);
}

}  // namespace kit::quiz

#include "kit/quiz_parts.h"

#include <algorithm>

#include "format/raw.h"

namespace kit::quiz {

using stage::Target;
namespace act = stage::act;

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

Sound readSound(const format::Node& block, SoundForm form, bool required) {
  const auto node = required ? std::optional<format::Node>(block.need("sound")) : block.get("sound");
  if (!node) return {};
  return {form, readSoundPath(*node)};
}

void addRests(Clip& clip) {
  const auto rests = clip.params.get("rests");
  if (!rests) return;
  for (const auto& node : rests->list()) frameScript(clip.symbol(), node.frame()).push_back(act::stop());
}

// ---- the generated look --------------------------------------------------------

namespace {
constexpr double kLeft = 20;
constexpr double kTop = 70;
constexpr double kStep = 52;
constexpr stage::Rect kOptionLook{0, 0, 180, 42};
constexpr stage::Rect kMarkLook{0, 0, 36, 36};
constexpr stage::Rect kFaceLook{0, 0, 64, 64};
constexpr std::size_t kMostOptions = 4;

double rowY(std::size_t k) { return kTop + static_cast<double>(k) * kStep; }
}  // namespace

void placeOption(Clip& clip, const std::string& button, std::size_t k) {
  std::string label(1, static_cast<char>('a' + k));
  if (auto words = clip.params.get("words")) {
    const auto names = readNames(*words);
    if (k < names.size()) label = names[k];
  }
  ensureChild(clip, button, [&] { return makeButton(clip.table(), label, kOptionLook); }, kLeft, rowY(k));
}

void placeControl(Clip& clip, const std::string& button, const std::string& label, bool above, int from) {
  const double y = above ? kTop - kStep : rowY(kMostOptions);
  ensureChild(clip, button, [&] { return makeButton(clip.table(), label, kOptionLook); }, kLeft, y, from);
}

void placeMark(Clip& clip, const Move& move, std::size_t k, bool right) {
  const auto name = childOf(move.target);
  if (!name) return;
  ensureChild(clip, *name, [&] {
    return makeRunClip(clip.table(), *name, right ? art::tick(kMarkLook) : art::cross(kMarkLook));
  }, kLeft + kOptionLook.w + 12, rowY(k) + (kOptionLook.h - kMarkLook.h) / 2);
}

void placeFace(Clip& clip, const Move& move, bool happy) {
  const auto name = childOf(move.target);
  if (!name) return;
  const double x = kLeft + kOptionLook.w + 70 + (happy ? 0 : kFaceLook.w + 16);
  ensureChild(clip, *name, [&] { return makeRunClip(clip.table(), *name, art::face(kFaceLook, happy)); }, x, kTop);
}

void placeHint(Clip& clip, const BlinkHint& hint) {
  const auto name = ownHint(hint);
  if (!name) return;
  ensureChild(clip, *name, [&] { return makeHint(clip.table()); }, kLeft + kOptionLook.w + 12, kTop - kStep + 9);
}

}  // namespace kit::quiz

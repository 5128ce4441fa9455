// PauseToggle: a pause button on frame 1 and a resume button on frame 2.
// Pause sends the toggle to frame 2 and stops each member where it stands;
// resume sends it to frame 1 and plays each member on, in the same order. A
// member that carries a sound on its timeline (`snd`, `sound`) pauses and
// resumes that sound with it.
#include <algorithm>

#include "kit/jump_looks.h"
#include "kit/jump_parts.h"
#include "kit/kinds.h"

namespace kit {

namespace act = stage::act;
using stage::Target;

namespace {

bool isSoundClip(const Target& member) {
  return member.path.size() == 1 && (member.path[0] == "snd" || member.path[0] == "sound");
}
bool isHolder(const Target& member) { return member.path.empty(); }

// `parent` (the holder) or `parent.NAME` (a child of the holder).
Target readMember(const format::Node& node) {
  const auto target = Target::parse(node.name());
  if (!target || target->base != Target::Base::Holder || target->path.size() > 1)
    node.fail("a member is the holder (parent) or one of its children (parent.NAME)");
  return *target;
}

std::vector<Target> defaultMembers(const std::string& variant, const format::Node& block) {
  if (variant == "timeline") return {Target::holder()};
  if (variant == "sound") return {Target::holder() / "snd"};
  if (variant == "timeline+sound") return {Target::holder(), Target::holder() / "snd"};
  block.fail("a child toggle names its member: members: [parent.NAME]");
}

// The member list of each variant: timeline+sound begins with the holder and
// holds its sound clip; the others have one member of their own sort.
void checkMembers(const std::string& variant, const std::vector<Target>& members, const format::Node& where) {
  const auto count = [&](bool (*sort)(const Target&)) { return std::count_if(members.begin(), members.end(), sort); };
  const bool one = members.size() == 1;
  if (variant == "timeline+sound" && !(isHolder(members.front()) && count(isSoundClip) == 1))
    where.fail("timeline+sound members are the holder first, then its snd (or sound) and named children");
  if (variant == "timeline" && !(one && isHolder(members.front())))
    where.fail("a timeline toggle has one member: parent");
  if (variant == "sound" && !(one && isSoundClip(members.front())))
    where.fail("a sound toggle has one member: parent.snd or parent.sound");
  if (variant == "child" && !(one && !isHolder(members.front()) && !isSoundClip(members.front())))
    where.fail("a child toggle has one member: a named child of the holder other than its sound clip");
}

std::vector<Target> readMembers(const format::Node& block, const std::string& variant) {
  const auto node = block.get("members");
  if (!node) return defaultMembers(variant, block);
  std::vector<Target> members;
  for (const auto& m : node->list()) {
    const Target member = readMember(m);
    if (std::any_of(members.begin(), members.end(), [&](const Target& t) { return t.text() == member.text(); }))
      m.fail("\"" + m.text() + "\" is named twice");
    members.push_back(member);
  }
  if (members.empty()) node->fail("a toggle has at least one member");
  checkMembers(variant, members, *node);
  return members;
}

}  // namespace

void buildPauseToggle(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "pause", "resume", "members"});
  const std::string variant = readVariant(p, {"timeline+sound", "timeline", "sound", "child"}, "timeline+sound");
  const std::string pause = p.has("pause") ? p.need("pause").name() : "button_15";
  const std::string resume = p.has("resume") ? p.need("resume").name() : "button_16";
  if (pause == resume) p.fail("the pause and resume buttons are two instances with two names");
  const std::vector<Target> members = readMembers(p, variant);

  stage::Script onPause{act::gotoAndPlay(Target::self(), 2)};
  stage::Script onResume{act::gotoAndPlay(Target::self(), 1)};
  for (const auto& member : members) {
    onPause.push_back(act::stop(member));
    onResume.push_back(act::play(member));
  }
  stage::Symbol& symbol = clip.symbol();
  arm(clip, {1, ArmStop::After}, {addClickHandler(symbol, pause, std::move(onPause))});
  arm(clip, {2, ArmStop::After}, {addClickHandler(symbol, resume, std::move(onResume))});
  ensureChild(clip, pause, [&] { return makeSignButton(clip.table(), Sign::Pause); }, 0, 0, 1, 1);
  ensureChild(clip, resume, [&] { return makeSignButton(clip.table(), Sign::Play); }, 0, 0, 2, 2);
}

}  // namespace kit

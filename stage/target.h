#pragma once
// How code names a clip, always relative to the clip whose code runs: itself,
// a named child, its holder, a named child of its holder, the main timeline of
// its own package, and that timeline's named children (and so on down).
#include <optional>
#include <string>
#include <vector>

namespace stage {

class Instance;

// "a.b.c" -> {"a", "b", "c"}; empty parts are kept (and refused by callers).
std::vector<std::string> splitNames(const std::string& dotted);

struct Target {
  enum class Base { Self, Holder, Root } base = Base::Self;
  std::vector<std::string> path;  // child names below the base

  static Target self() { return {}; }
  static Target child(std::string name) { return {Base::Self, {std::move(name)}}; }
  static Target holder() { return {Base::Holder, {}}; }
  static Target root() { return {Base::Root, {}}; }
  Target operator/(std::string name) const {
    Target t = *this;
    t.path.push_back(std::move(name));
    return t;
  }

  // "self", "parent", "root", "btn", "parent.blink", "root.button_1", "a.b".
  static std::optional<Target> parse(const std::string& text);
  std::string text() const;
  // The instance named, or null when any step is not there.
  Instance* resolve(Instance& self) const;
};

}  // namespace stage

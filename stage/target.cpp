/*
 * Parses dotted clip names into a base and a path of child names, writes them back as text, and
 * walks them from a given clip to an instance.
 */
#include "stage/target.h"

#include "stage/instance.h"

namespace stage {

std::vector<std::string> splitNames(const std::string& dotted) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : dotted) {
    if (c == '.') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // No dot follows the last part. Empty text thus gives one empty part, so parse can read
  // parts[0].
  parts.push_back(part);
  return parts;
}

std::optional<Target> Target::parse(const std::string& text) {
  Target t;
  const std::vector<std::string> parts = splitNames(text);
  for (const auto& p : parts)
    if (p.empty()) return std::nullopt;
  std::size_t first = 0;
  if (parts[0] == "self") {
    first = 1;
  } else if (parts[0] == "parent") {
    t.base = Base::Holder;
    first = 1;
  } else if (parts[0] == "root") {
    t.base = Base::Root;
    first = 1;
  }
  for (std::size_t i = first; i < parts.size(); ++i) {
    // Base words count only in first place: "parent.blink" is Holder with path {blink}, but
    // "blink.parent" is refused.
    if (parts[i] == "self" || parts[i] == "parent" || parts[i] == "root") return std::nullopt;
    t.path.push_back(parts[i]);
  }
  return t;
}

std::string Target::text() const {
  // The base is always written, so "btn" comes back as "self.btn", which parses to the same
  // target.
  std::string out = base == Base::Self ? "self" : base == Base::Holder ? "parent" : "root";
  for (const auto& p : path) out += "." + p;
  return out;
}

Instance* Target::resolve(Instance& self) const {
  Instance* at = &self;
  if (base == Base::Holder) {
    // Keeps a name from climbing out of its own package into the clip that holds it.
    at = self.isPackageRoot() ? nullptr : self.holder();
  } else if (base == Base::Root) {
    at = self.packageRoot();
  }
  for (const auto& name : path) {
    if (!at) return nullptr;
    at = at->child(name).get();
  }
  return at;
}

}  // namespace stage

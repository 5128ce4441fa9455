#pragma once
// Small helpers of the kit tests: a package around one kit clip, and the
// sound lines of a trace.
#include <string>
#include <vector>

#include "harness.h"
#include "packages/packages.h"

namespace kit_support {

using Lines = std::vector<std::string>;

// A package `k` whose main timeline holds the clip `c` of class C; `clip` is
// C's body (the kit block and any raw keys), indented by four spaces, and
// `more` adds further classes (indented by two).
inline std::string package(const std::string& clip, const std::string& more = "") {
  return "package: k\nmain: main\nsymbols:\n  main:\n    children: [{name: c, symbol: C}]\n  C:\n" + clip + more;
}

// One clip whose only key is this kit block.
inline std::string kitClip(const std::string& block) { return package("    kit: " + block + "\n"); }

inline testing_harness::Fixture run(const std::string& yaml) {
  return testing_harness::Fixture(yaml, packages::registry());
}

// The sound output's lines of a trace, without their tick.
inline Lines soundsOf(const Lines& trace) {
  Lines out;
  for (const auto& line : trace) {
    const auto verb = line.substr(line.find(' ') + 1);
    if (verb.rfind("sound", 0) == 0) out.push_back(verb);
  }
  return out;
}

// The reason a package is refused, or "" when it reads.
inline std::string refusal(const std::string& yaml) {
  try {
    format::readPackage(yaml, "kit.yaml", packages::registry());
  } catch (const format::Error& e) {
    return e.what();
  }
  return {};
}

}  // namespace kit_support

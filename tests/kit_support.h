#pragma once
// Small helpers of the kit tests: a package around one kit clip, the
// registries such a package is read with, readers of a trace and of a
// clip's generated look, and the checks of the blocks a package's reading
// refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "shipped.h"
#include "kit/builders.h"
#include "packages/packages.h"
#include "stage/instance.h"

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

// Every package the course ships, as the build puts it in the application
// folder, in the order of their files' names.
inline std::vector<std::shared_ptr<const stage::Package>> shippedPackages() {
  std::vector<std::shared_ptr<const stage::Package>> out;
  for (const auto& file : shipped::packageFiles()) {
    auto read = packages::readFile(file);
    EXPECT_TRUE(read.package) << read.error;
    if (read.package) out.push_back(read.package);
  }
  return out;
}

// The interaction kit's builders alone, for packages that use no other kind.
inline const format::Registry& kitRegistry() {
  static const format::Registry registry = [] {
    format::Registry r;
    kit::registerBuilders(r);
    return r;
  }();
  return registry;
}

// The extent of a clip's look on the stage: all its art, on any frame.
inline stage::Rect drawn(const stage::Instance& clip) {
  stage::Rect out;
  for (const auto& item : clip.symbol().art)
    out = out.united({item.box.x + clip.globalX(), item.box.y + clip.globalY(), item.box.w, item.box.h});
  return out;
}

// True when the clip's look carries this caption, on any frame.
inline bool reads(const stage::Instance& clip, const std::string& caption) {
  const auto& art = clip.symbol().art;
  return std::any_of(art.begin(), art.end(), [&](const stage::ArtItem& i) { return i.text == caption; });
}

// True when the trace holds this whole line.
inline bool has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of `lines` that contain `part`, in order.
inline Lines with(const Lines& lines, const std::string& part) {
  Lines out;
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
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

// A kit block and a part of the reason it is refused with.
struct Refused {
  std::string block;
  const char* reason;
};

// Each block, as the only key of a clip, is refused with its reason, and
// the diagnostic names the file it stands in.
inline void expectRefused(const std::vector<Refused>& cases) {
  for (const auto& c : cases) {
    const std::string reason = refusal(kitClip(c.block));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.block << "\n -> " << reason;
    EXPECT_EQ(reason.rfind("kit.yaml:", 0), 0u) << reason;
  }
}

// A package that reading with `registry` refuses: the diagnostic names its
// file, the `line` and, where one is given, the field, and its reason holds
// `reason`.
inline void expectRefusedAt(const std::string& yaml, const format::Registry& registry, int line,
                            const std::string& reason, const std::string& field = "") {
  try {
    format::readPackage(yaml, "refused.yaml", registry);
    ADD_FAILURE() << "accepted:\n" << yaml;
  } catch (const format::Error& e) {
    EXPECT_EQ(e.file(), "refused.yaml");
    EXPECT_EQ(e.line(), line) << e.what();
    if (!field.empty()) {
      EXPECT_EQ(e.field(), field) << e.what();
    }
    EXPECT_NE(e.reason().find(reason), std::string::npos) << e.what();
  }
}

}  // namespace kit_support

// Package files: what is accepted, and that every error names file, line and field.
#include <gtest/gtest.h>

#include "format/build.h"

namespace {

struct BadCase {
  const char* name;
  const char* yaml;
  int line;
  const char* field;
  const char* reason;
};

std::string wrap(const std::string& main) {
  return "package: demo\nmain: main\nsymbols:\n  main:\n" + main;
}

class BadPackage : public testing::TestWithParam<BadCase> {};

TEST_P(BadPackage, IsRefusedWithFileLineAndField) {
  const BadCase& c = GetParam();
  try {
    format::readPackage(c.yaml, "bad.yaml", format::Registry());
    FAIL() << "accepted";
  } catch (const format::Error& e) {
    EXPECT_EQ(e.file(), "bad.yaml");
    EXPECT_EQ(e.line(), c.line) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
  }
}

const std::string kUnknownKey = wrap("    frame: 3\n");
const std::string kWrongType = wrap("    frames: many\n");
const std::string kZeroFrame = wrap("    frames: 0\n");
const std::string kDanglingSymbol = wrap("    children:\n      - {name: a, symbol: Nope}\n");
const std::string kDanglingChild = wrap("    scripts:\n      1: [{hide: ghost}]\n");
const std::string kDanglingLabel = wrap("    scripts:\n      1: [{goto_and_play: nowhere}]\n");
const std::string kDanglingHandler = wrap("    scripts:\n      1: [{listen: click, handler: nope}]\n");
const std::string kAbsolute = wrap("    scripts:\n      1: [{play_sound: /etc/passwd}]\n");
const std::string kEscape = wrap("    scripts:\n      1: [{play_sound: snd/../../secret.mp3}]\n");
const std::string kBadEvent = wrap("    scripts:\n      1: [{listen: wobble, handler: h}]\n    handlers: {h: []}\n");
const std::string kBadTarget = wrap("    scripts:\n      1: [{hide: a..b}]\n");
const std::string kUnknownVerb = wrap("    scripts:\n      1: [jump]\n");
const std::string kNoMain = "package: demo\nmain: elsewhere\nsymbols:\n  main: {}\n";
const std::string kBadYaml = "package: demo\nmain: [unclosed\n";
const std::string kInsideItself = wrap("    children: [{name: a, symbol: Box}]\n  Box:\n    children: [{name: b, symbol: main}]\n");
const std::string kTwice = wrap("    frames: 2\n    frames: 3\n");
const std::string kLabelPastEnd = wrap("    frames: 2\n    labels: {far: 5}\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPackage,
    testing::Values(BadCase{"unknown_key", kUnknownKey.c_str(), 5, "symbols.main.frame", "unknown key"},
                    BadCase{"wrong_type", kWrongType.c_str(), 5, "symbols.main.frames", "expected a number"},
                    BadCase{"zero_frame", kZeroFrame.c_str(), 5, "symbols.main.frames", "frames count from 1"},
                    BadCase{"dangling_symbol", kDanglingSymbol.c_str(), 6, "symbols.main.children[0].symbol",
                            "no class named"},
                    BadCase{"dangling_child", kDanglingChild.c_str(), 6, "symbols.main.scripts.1[0].hide",
                            "no child named \"ghost\""},
                    BadCase{"dangling_label", kDanglingLabel.c_str(), 6, "symbols.main.scripts.1[0]",
                            "no label \"nowhere\""},
                    BadCase{"dangling_handler", kDanglingHandler.c_str(), 6, "symbols.main.scripts.1[0].handler",
                            "no handler named"},
                    BadCase{"absolute_path", kAbsolute.c_str(), 6, "symbols.main.scripts.1[0].play_sound",
                            "absolute path"},
                    BadCase{"escaping_path", kEscape.c_str(), 6, "symbols.main.scripts.1[0].play_sound",
                            "leaves the application folder"},
                    BadCase{"bad_event", kBadEvent.c_str(), 6, "symbols.main.scripts.1[0].listen", "expected click"},
                    BadCase{"bad_target", kBadTarget.c_str(), 6, "symbols.main.scripts.1[0].hide", "not a clip name"},
                    BadCase{"unknown_statement", kUnknownVerb.c_str(), 6, "symbols.main.scripts.1[0]",
                            "unknown statement"},
                    BadCase{"no_main", kNoMain.c_str(), 2, "main", "no class named"},
                    BadCase{"bad_yaml", kBadYaml.c_str(), 3, "", "end of sequence flow not found"},
                    BadCase{"inside_itself", kInsideItself.c_str(), 7, "symbols.Box", "placed inside itself"},
                    BadCase{"label_past_the_end", kLabelPastEnd.c_str(), 6, "symbols.main.labels.far",
                            "label \"far\" is on frame 5 of a class of 2 frames"},
                    BadCase{"duplicate_key", kTwice.c_str(), 6, "symbols.main", "key \"frames\" appears twice"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GoodPackage, ReadsFramesLabelsChildrenArtAndSound) {
  const auto package = format::readPackage(R"(
package: demo   # comments are allowed
main: main
symbols:
  main:
    frames: 4
    labels: {start: 1, s1: 3, also: 3}
    children:
      - {name: btn, symbol: Btn, frames: [2, 3], x: 1.5, y: 2}
      - {name: snd, symbol: Song, visible: false}
    art: [{text: "Unit 1", box: [0, 0, 100, 20], size: 18, color: "#102030"}, {text: "ink", box: [0, 20, 100, 20]},
          {rect: [0, 40, 10, 10]}]
  Btn:
    kind: button
    art: [{rect: [0, 0, 10, 10], radius: 3, look: over}]
  Song:
    sound: {path: "snd/Tom's song & more.mp3", frame: 1}
)",
                                           "good.yaml", format::Registry());
  const auto& main = *package.main;
  EXPECT_EQ(main.frameCount, 4);
  EXPECT_EQ(main.frameOfLabel("also"), 3);
  ASSERT_EQ(main.children.size(), 2u);
  EXPECT_EQ(main.children[0].from, 2);
  EXPECT_EQ(main.children[0].to, 3);
  EXPECT_EQ(main.children[0].symbol->kind, stage::SymbolKind::Button);
  EXPECT_FALSE(main.children[1].visible);
  EXPECT_EQ(main.children[1].symbol->sound->path, "snd/Tom's song & more.mp3");
  EXPECT_EQ(main.art[0].fill, 0x102030u);
  EXPECT_EQ(main.art[1].fill, 0x1f2a44u) << "text without a colour is ink";
  EXPECT_EQ(main.art[2].fill, 0xffffffu) << "a shape without a fill is white";
}

}  // namespace

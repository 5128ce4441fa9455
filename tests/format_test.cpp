// Package files: what is accepted, and that every error names file, line and field.
#include <gtest/gtest.h>

#include "format/build.h"
#include "packages/packages.h"

namespace {

// Feeds small package texts to the reader and checks either the values it returns or the error it
// throws. Three tables of cases cover mistakes in single fields, mistakes in a whole deck that
// involve other classes, and broken YAML; each has a parameterized test that compares the place
// exactly and the reason in part. The texts are built by helpers that put a faulty piece into a
// sound frame, so the expected lines depend on how many lines those helpers write. Plain tests
// between them hold the accepted counterparts, which show that a rule refuses no more than it
// should.
struct BadCase {
  const char* name;
  const char* yaml;
  // Counted from 1 in the yaml text.
  int line;
  // The path of keys down to the fault. List entries count from 1 in brackets, so "scripts.1[1]"
  // is the first statement on frame 1.
  const char* field;
  // A part of the message is enough; it is searched for, not compared whole.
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
    // Leaves the test when the reader throws nothing; without it an accepted package would pass
    // unnoticed.
    FAIL() << "accepted";
  } catch (const format::Error& e) {
    EXPECT_EQ(e.file(), "bad.yaml");
    EXPECT_EQ(e.line(), c.line) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
  }
}

// One letter short of the known key "frames": a misspelled key is refused rather than passed over.
const std::string kUnknownKey = wrap("    frame: 3\n");
const std::string kWrongType = wrap("    frames: many\n");
const std::string kZeroFrame = wrap("    frames: 0\n");
const std::string kDanglingSymbol = wrap("    children:\n      - {name: a, symbol: Nope}\n");
const std::string kDanglingChild = wrap("    scripts:\n      1: [{hide: ghost}]\n");
const std::string kDanglingLabel = wrap("    scripts:\n      1: [{goto_and_play: nowhere}]\n");
const std::string kDanglingHandler = wrap("    scripts:\n      1: [{listen: click, handler: nope}]\n");
const std::string kAbsolute = wrap("    scripts:\n      1: [{play_sound: /etc/passwd}]\n");
// The first ".." only cancels "snd"; the second climbs above the folder. A path is judged by where
// it leads, not by its beginning.
const std::string kEscape = wrap("    scripts:\n      1: [{play_sound: snd/../../secret.mp3}]\n");
// The handler h is declared, so the event's name is the only thing wrong.
const std::string kBadEvent = wrap("    scripts:\n      1: [{listen: wobble, handler: h}]\n    handlers: {h: []}\n");
// Two dots in a row leave an empty name between them.
const std::string kBadTarget = wrap("    scripts:\n      1: [{hide: a..b}]\n");
const std::string kUnknownVerb = wrap("    scripts:\n      1: [jump]\n");
const std::string kNoMain = "package: demo\nmain: elsewhere\nsymbols:\n  main: {}\n";
const std::string kBadYaml = "package: demo\nmain: [unclosed\n";
const std::string kInsideItself = wrap("    children: [{name: a, symbol: Box}]\n  Box:\n    children: [{name: b, symbol: main}]\n");
// The repeated key is the fault, so the error names the class that holds it and the line of the
// second "frames".
const std::string kTwice = wrap("    frames: 2\n    frames: 3\n");
// Frame 5 is beyond the class's 2 frames; the number alone would be a valid frame.
const std::string kLabelPastEnd = wrap("    frames: 2\n    labels: {far: 5}\n");
// Both ends of a range count, so 1 to 3 and 3 to 4 meet on frame 3. The second placing is the one
// reported, and its message names the line of the first.
const std::string kOneNameOnOneFrame = wrap(
    "    children:\n      - {name: a, symbol: Box, frames: [1, 3]}\n      - {name: a, symbol: Box, frames: [3, 4]}\n"
    "  Box: {}\n");
// A question copied over another: Spare places Box, but nothing places Spare.
const std::string kPlacedNowhere = wrap("    children: [{name: a, symbol: Box}]\n  Box: {}\n  Spare:\n"
                                        "    children: [{name: b, symbol: Box}]\n");

// A case keeps bare pointers into the texts, so these have to outlive the tests; they are named
// constants of the namespace for that reason and not temporaries in the table. The last argument
// turns each case's name into the test's name, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPackage,
    testing::Values(BadCase{"unknown_key", kUnknownKey.c_str(), 5, "symbols.main.frame", "unknown key"},
                    BadCase{"wrong_type", kWrongType.c_str(), 5, "symbols.main.frames", "expected a number"},
                    BadCase{"zero_frame", kZeroFrame.c_str(), 5, "symbols.main.frames", "frames count from 1"},
                    BadCase{"dangling_symbol", kDanglingSymbol.c_str(), 6, "symbols.main.children[1].symbol",
                            "no class named"},
                    BadCase{"dangling_child", kDanglingChild.c_str(), 6, "symbols.main.scripts.1[1].hide",
                            "no child named \"ghost\""},
                    BadCase{"dangling_label", kDanglingLabel.c_str(), 6, "symbols.main.scripts.1[1]",
                            "no label \"nowhere\""},
                    BadCase{"dangling_handler", kDanglingHandler.c_str(), 6, "symbols.main.scripts.1[1].handler",
                            "no handler named"},
                    BadCase{"absolute_path", kAbsolute.c_str(), 6, "symbols.main.scripts.1[1].play_sound",
                            "absolute path"},
                    BadCase{"escaping_path", kEscape.c_str(), 6, "symbols.main.scripts.1[1].play_sound",
                            "leaves the application folder"},
                    BadCase{"bad_event", kBadEvent.c_str(), 6, "symbols.main.scripts.1[1].listen", "expected click"},
                    BadCase{"bad_target", kBadTarget.c_str(), 6, "symbols.main.scripts.1[1].hide", "not a clip name"},
                    BadCase{"unknown_statement", kUnknownVerb.c_str(), 6, "symbols.main.scripts.1[1]",
                            "unknown statement"},
                    BadCase{"no_main", kNoMain.c_str(), 2, "main", "no class named"},
                    BadCase{"bad_yaml", kBadYaml.c_str(), 3, "", "end of sequence flow not found"},
                    BadCase{"inside_itself", kInsideItself.c_str(), 7, "symbols.Box", "placed inside itself"},
                    BadCase{"label_past_the_end", kLabelPastEnd.c_str(), 6, "symbols.main.labels.far",
                            "label \"far\" is on frame 5 of a class of 2 frames"},
                    BadCase{"duplicate_key", kTwice.c_str(), 6, "symbols.main", "key \"frames\" appears twice"},
                    BadCase{"one_name_on_one_frame", kOneNameOnOneFrame.c_str(), 7, "symbols.main.children[2]",
                            "another clip named \"a\" stands on frame 3 (placed on line 6)"},
                    BadCase{"placed_nowhere", kPlacedNowhere.c_str(), 7, "symbols.Spare",
                            "class \"Spare\" is shown nowhere"}),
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
  // Two labels share frame 3, and each is found by its own name.
  EXPECT_EQ(main.frameOfLabel("also"), 3);
  ASSERT_EQ(main.children.size(), 2u);
  EXPECT_EQ(main.children[0].from, 2);
  EXPECT_EQ(main.children[0].to, 3);
  // Btn is written after main, which places it, so a class may be used before it is defined.
  EXPECT_EQ(main.children[0].symbol->kind, stage::SymbolKind::Button);
  EXPECT_FALSE(main.children[1].visible);
  // The apostrophe, the ampersand and the blanks come through unchanged.
  EXPECT_EQ(main.children[1].symbol->sound->path, "snd/Tom's song & more.mp3");
  // The six digits after "#" are read as one hexadecimal number.
  EXPECT_EQ(main.art[0].fill, 0x102030u);
  EXPECT_EQ(main.art[1].fill, 0x1f2a44u) << "text without a colour is ink";
  EXPECT_EQ(main.art[2].fill, 0xffffffu) << "a shape without a fill is white";
}

// One name may stand on frames apart (the runtime finds the one that stands),
// and a class placed only by a builder's block is shown.
TEST(GoodPackage, PlacesOneNameOnFramesApartAndAClassThatABlockPlaces) {
  // Frames 1 to 2 and frame 3 touch without sharing a frame, unlike the refused pair 1 to 3 and 3
  // to 4. A single number stands for a range of one frame.
  EXPECT_NO_THROW(format::readPackage(
      wrap("    children:\n      - {name: a, symbol: Box, frames: [1, 2]}\n      - {name: a, symbol: Box, frames: 3}\n"
           "  Box: {}\n"),
      "good.yaml", format::Registry()));
  // No children list places Answer, only the answers of Chain's kit do. It must count as placed,
  // or it would be refused like Spare above.
  EXPECT_NO_THROW(format::readPackage(
      wrap("    children: [{name: q, symbol: Chain}]\n  Chain:\n"
           "    kit: {kind: QuestionChain, variant: questions, answers: {a: Answer, b: Answer}, questions: [snd/q2.mp3], "
           "restart: {button: button_3, to: a1}}\n  Answer: {}\n"),
      "good.yaml", packages::registry()));
}

// ---- what a content author gets wrong ------------------------------------------

// A deck of two slides whose main timeline holds the clip `jump` of class
// Jump; `say` is slide 2's narration, `jump` Jump's body (indented by
// four), `more` further classes.
std::string section(const std::string& say, const std::string& jump, const std::string& more = "") {
  return "package: u_0_less_1_se_z\nmain: main\nsymbols:\n  main:\n    deck:\n      template: B2\n"
         "      entries: [8, 18]\n      last_stop: 27\n      replay: s1\n      panels: []\n      tabs: {wired: [1]}\n"
         "      clips: [{name: jump, symbol: Jump, slide: 1, x: 100, y: 100}]\n      slides:\n"
         "        - {rpn: \"--+\", say: {at: 1, role: \"the instruction\"}}\n"
         "        - {rpn: \"-+-\", say: " + say + "}\n"
         "  Jump:\n" + jump + more;
}

// A valid narration and a valid jump body, so that a case can spoil one part and leave the rest
// sound.
const std::string kSay = "{at: 1, role: \"the second instruction\"}";
const std::string kJump = "    kit: {kind: ParentJump, variant: button, btn: go, from: s2}\n";

struct Mistake {
  const char* name;
  // Held as a string, not a pointer, because section() returns a temporary that is gone once the
  // table is built.
  std::string yaml;
  const char* at;  // file:line:column
  const char* field;
  const char* reason;
};

class Mistaken : public testing::TestWithParam<Mistake> {};

// Unlike the first table, this one checks the column too, and reads with the packages' registry,
// which the deck, kit and slot blocks here are given.
TEST_P(Mistaken, IsRefusedWithFileLineColumnAndField) {
  const Mistake& c = GetParam();
  try {
    format::readPackage(c.yaml, "u_0_less_1_se_z.yaml", packages::registry());
    FAIL() << "accepted:\n" << c.yaml;
  } catch (const format::Error& e) {
    // Asks whether the message begins with the place. The ": " added to it makes the column count
    // whole: an expected 15:5 would not pass for 15:52.
    EXPECT_EQ(std::string(e.what()).rfind(std::string(c.at) + ": ", 0), 0u) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
  }
}

// Begins with four blanks, so its first line still belongs to Jump and gives it children; Go and
// Other follow as classes. Go is thus placed in both Jump and Other, and neither has the label.
const std::string kJumpTwice =
    "    children: [{name: go, symbol: Go}, {name: other, symbol: Other}]\n  Go:\n    scripts: {1: [{goto_and_play: nowhere, on: parent}]}\n"
    "  Other:\n    children: [{name: go, symbol: Go}]\n";

// The column points at the faulty value where one field is wrong, such as the path at 15:52 or the
// "ghost" target at 18:26. Where a jump's target is wrong the whole statement is meant, so it
// points at the opening brace at 18:19. Frame 99 fails against the main timeline's 27 frames,
// which is the deck's last_stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mistaken,
    testing::Values(
        Mistake{"absolute_say_file", section("{at: 1, role: r, file: \"/etc/passwd\"}", kJump),
                "u_0_less_1_se_z.yaml:15:52", "symbols.main.deck.slides[2].say.file", "absolute path: \"/etc/passwd\""},
        Mistake{"escaping_say_file", section("{at: 1, role: r, file: ../../secret}", kJump), "u_0_less_1_se_z.yaml:15:52",
                "symbols.main.deck.slides[2].say.file", "leaves the application folder"},
        Mistake{"absolute_slot_package", section(kSay, "    slot: {package: /etc/passwd}\n"),
                "u_0_less_1_se_z.yaml:17:21", "symbols.Jump.slot.package", "absolute path"},
        Mistake{"root_label", section(kSay, kJump + "    scripts: {2: [{goto_and_play: nowhere, on: root}]}\n"),
                "u_0_less_1_se_z.yaml:18:19", "symbols.Jump.scripts.2[1]", "\"root\" (class \"main\") has no label \"nowhere\""},
        Mistake{"root_frame", section(kSay, kJump + "    scripts: {2: [{goto_and_stop: 99, on: root}]}\n"),
                "u_0_less_1_se_z.yaml:18:19", "symbols.Jump.scripts.2[1]", "\"root\" (class \"main\") has only 27 frames"},
        Mistake{"root_child", section(kSay, kJump + "    scripts: {2: [{hide: root.ghost}]}\n"),
                "u_0_less_1_se_z.yaml:18:26", "symbols.Jump.scripts.2[1].hide", "\"root\" (class \"main\") has no child named \"ghost\""},
        Mistake{"holder_label", section(kSay, kJump + "    scripts: {2: [{goto_and_play: nowhere, on: parent}]}\n"),
                "u_0_less_1_se_z.yaml:18:19", "symbols.Jump.scripts.2[1]", "\"parent\" (class \"main\") has no label \"nowhere\""},
        Mistake{"label_no_holder_has", section(kSay, kJump, kJumpTwice), "u_0_less_1_se_z.yaml:20:19", "symbols.Go.scripts.1[1]",
                "has no label \"nowhere\", nor has any other class that places \"Go\""},
        Mistake{"kit_jump_label", section(kSay, "    kit: {kind: ParentJump, variant: button, btn: go, from: s9}\n"),
                "u_0_less_1_se_z.yaml:17:61", "symbols.Jump.kit.from", "\"parent\" (class \"main\") has no label \"s9\""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Mistaken, AJumpStandsWhereOneOfItsHoldersHasTheLabel) {
  // Go is placed in Jump, which lacks "there", and in Other, which has it:
  // it is read (a jump from the first misses while running; the walk tells).
  const std::string twice =
      "    children: [{name: go, symbol: Go}, {name: other, symbol: Other}]\n  Go:\n    scripts: {1: [{goto_and_play: there, on: parent}]}\n"
      "  Other:\n    frames: 2\n    labels: {there: 2}\n    children: [{name: go, symbol: Go}]\n";
  // Differs from the refused kJumpTwice in that Other now has the label: one holder that has it is
  // enough.
  EXPECT_NO_THROW(format::readPackage(section(kSay, kJump, twice), "u_0_less_1_se_z.yaml", packages::registry()));
  // The accepted counterpart of the "root_label" case: the deck's own label s2 is found on the
  // main timeline.
  EXPECT_NO_THROW(format::readPackage(section(kSay, kJump + "    scripts: {2: [{goto_and_play: s2, on: root}]}\n"),
                                      "u_0_less_1_se_z.yaml", packages::registry()));
}

TEST(PackageName, IsTheNameOfItsFile) {
  const std::string yaml = section(kSay, kJump);
  try {
    // The fourth argument is the name the package must bear. Calls without it skip this check, as
    // where "demo" is read from good.yaml.
    format::readPackage(yaml, "Content/u_0_less_1_se_y.yaml", packages::registry(), "u_0_less_1_se_y");
    FAIL() << "accepted";
  } catch (const format::Error& e) {
    EXPECT_EQ(e.field(), "package");
    // Column 10 is where the value begins, after the nine characters of "package: ".
    EXPECT_EQ(std::string(e.what()).rfind("Content/u_0_less_1_se_y.yaml:1:10: ", 0), 0u) << e.what();
    EXPECT_NE(e.reason().find("the package is named \"u_0_less_1_se_z\", but its file is \"u_0_less_1_se_y.yaml\""),
              std::string::npos)
        << e.what();
  }
  // The course requests two sections by names with a blank that the
  // sections' own names leave out.
  EXPECT_NO_THROW(format::readPackage(yaml, "a.yaml", packages::registry(), "u_0_less_1_se_z"));
  // The name asked for has a blank before the z; it is left out of the comparison, so the names
  // agree.
  EXPECT_NO_THROW(format::readPackage(yaml, "a.yaml", packages::registry(), "u_0_less_1_se_ z"));
}

// An empty file has no line to point at: the report names the file.
TEST(PackageName, AnEmptyFileIsToldByItsName) {
  try {
    format::readPackage("", "Content/u_0_less_1_se_y.yaml", packages::registry());
    FAIL() << "accepted";
  } catch (const format::Error& e) {
    // Compared whole, so the file's name has to be followed by the message at once, with no line
    // or column between.
    EXPECT_EQ(std::string(e.what()), "Content/u_0_less_1_se_y.yaml: a package file is a map with package, main and symbols");
  }
}

// ---- YAML syntax errors ----------------------------------------------------------

struct SyntaxCase {
  const char* name;
  const char* yaml;
  // Where the parser gave up, which is often later than the line that holds the mistake; the hint
  // leads back to that one.
  int line;            // the parser's
  const char* reason;  // the parser's message
  const char* hint;    // where the open construct began; null: no hint
};

class SyntaxError : public testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxError, SaysItIsOneWithTheParsersLineAndWhereTheConstructOpened) {
  const SyntaxCase& c = GetParam();
  try {
    format::readPackage(c.yaml, "bad.yaml", format::Registry());
    FAIL() << "accepted";
  } catch (const format::Error& e) {
    EXPECT_EQ(e.line(), c.line) << e.what();
    // The message must begin with this, so it is told as a syntax error before any hint follows.
    EXPECT_EQ(e.reason().rfind(std::string("YAML syntax error: ") + c.reason, 0), 0u) << e.what();
    if (c.hint) {
      EXPECT_NE(e.reason().find(c.hint), std::string::npos) << e.what();
    } else {
      // Where nothing was left open, the error must not claim that something was.
      EXPECT_EQ(e.reason().find("opened"), std::string::npos) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyntaxError,
    testing::Values(
        SyntaxCase{"map_left_open", "package: a\nmain: main\nsymbols:\n  main:\n    children:\n"
                   "      - {name: a, symbol: B\n      - {name: b, symbol: B}\n  B: {}\n",
                   7, "end of map flow not found", "the \"{\" opened on line 6, column 9, is still open there"},
        SyntaxCase{"list_left_open_at_the_end", "package: a\nmain: [unclosed\n", 3, "end of sequence flow not found",
                   "the \"[\" opened on line 2, column 7, is still open there"},
        SyntaxCase{"quote_left_open", "package: a\nmain: main\nsymbols:\n  main:\n"
                   "    art: [{text: \"Unit 1, box: [0, 0, 10, 10]}]\n  B: {frames: 1}\n",
                   7, "end of map flow not found", "the quoted text opened on line 5, column 18, is still open there"},
        SyntaxCase{"quote_with_an_apostrophe_inside", "package: a\nmain: main\nsymbols:\n  main:\n"
                   "    art: [{text: 'it''s, box: [0, 0, 10, 10]}]\n  B: {}\n",
                   7, "end of map flow not found", "the quoted text opened on line 5, column 18, is still open there"},
        SyntaxCase{"quote_left_open_up_to_a_later_quote", "package: a\nmain: main\nsymbols:\n  main:\n"
                   "    children: [{name: a, symbol: \"B}]\n  B:\n"
                   "    art: [{rect: [0, 0, 24, 24], fill: \"#f39c12\", frames: [1, 6]}]\n  C: {}\n",
                   8, "end of map flow not found", "the quoted text opened on line 5, column 34, runs on to line 7"},
        SyntaxCase{"plain_text_with_quotes_and_brackets", "package: a\nmain: main # it's [a \"note\"\nsymbols:\n"
                   "  main: {frames: 2}}\n",
                   4, "illegal flow end", nullptr},
        SyntaxCase{"bad_indent", "package: a\nmain: main\n  symbols: {}\n", 3, "illegal map value", nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

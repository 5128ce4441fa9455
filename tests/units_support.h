// What the tests of the units' section packages share, so that a unit's
// test file states only what is particular to its unit: its decks, once, as
// a table that both the slide run and the walk read, the rules of its walk,
// and the cases its sections make particular.
//
//   using namespace units;
//   using namespace units::rows;
//   const std::vector<FrameDeck>& decks() {
//     static const std::vector<FrameDeck> all = {
//         {"u_9_less_1_2_se_a", kBr6At19, 68, {}, {"reading"}, {},
//          {{"--+", "", {1}, 2}, quiet("-++"), quiet("-+-"), says("--+", "", "2", "u_9_less_1_2_se_a s1"),
//           quiet("-+-"), tail("-+-")}}};
//     return all;
//   }
//   const std::filesystem::path& appFolder() { return unitFolder("unit09_app", decks()); }
//   using Section = SectionIn<appFolder>;
//   TEST(Unit9Decks, EverySlideRunsAsItsTableRowSays) {
//     expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
//   }
//   TEST(Unit9Walk, EveryPackageWalksCleanAndUsesEveryClip) {
//     expectEveryWalk(appFolder(), decks(), {.settle = 60});
//   }
//
// Then come the package's own cases, on `Section` and the readers below.
// What stands here, in this order:
//   - `Section`, a package opened as its course menu slot requests it and
//     run headless, and `SectionIn`, the same from a unit's folder;
//   - small readers of its trace, the sounds' names, checks of boards and
//     clips that several units meet, and the course's slots of a unit;
//   - the application folder whose sounds are audible by their exact names,
//     and which of a slide's sounds its table compares (`Heard`);
//   - the tab clicks (namespace `tabs`), a kit ChoiceQuiz, the verdicts a
//     quiz's options share, and an answer starter;
//   - the slide templates' entry frames (`kA16`, `kB19` ...) and the
//     re-spaced decks that several units share (`kBr6At19` ...);
//   - the slide tables: `Deck` rows are checked by the entry frame and one
//     later stop, and a `Deck` names its request apart from its main
//     timeline (a request may carry a space the timeline's name does not);
//     `FrameDeck` rows frame by frame (each stop of every sound, each
//     narration's frame), with the common rows (namespace `rows`); a unit
//     that needs more of a deck (a settle of its own) derives from either;
//   - the walk over every slide and clip of a package;
//   - a NumberTabs deck's one tab, and a board of reveal buttons;
//   - what every unit's test file does: its folder, every deck against its
//     table, every deck walked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/catalogue.h"
#include "stage/instance.h"
#include "stage/target.h"
#include "tools/headless.h"
#include "tools/walk.h"

namespace units {

using Lines = std::vector<std::string>;

inline const char* const kProbe = "snd/probe.mp3";

// One package as its slot requests it from an application folder; `@` in a
// script line stands for the path of the package's main timeline.
class Section {
 public:
  Section(const std::filesystem::path& app, const std::string& request, std::string root)
      : session_(app, trace_), root_(std::move(root)) {
    opened_ = session_.openRequest("Content/" + request);
    trace_.str("");
  }

  bool opened() const { return opened_; }
  const std::string& rootName() const { return root_; }

  Lines operator()(const std::string& script) {
    std::string text = script;
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + root_.size()))
      text.replace(at, 1, root_);
    std::istringstream in(text);
    EXPECT_TRUE(session_.run(in)) << trace_.str();
    return take();
  }
  // The trace since the last call.
  Lines take() {
    Lines out;
    std::istringstream in(trace_.str());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    trace_.str("");
    return out;
  }

  stage::Stage& stage() { return session_.stage(); }
  stage::Instance& root() { return clip(""); }
  stage::Instance& clip(const std::string& child) {
    const std::string path = child.empty() ? root_ : root_ + "." + child;
    stage::Instance* c = stage().find(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  std::string path(const std::string& child) const { return root_ + "." + child; }
  // A jump of the deck as a tab label or a jumping clip makes it.
  Lines jump(const std::string& label) {
    stage().gotoFrame(root(), label, true);
    return take();
  }
  // The deck started (slide 1 wires its tabs), then slide `k` entered by a
  // jump to its label and `ticks` ticks run on it.
  void startAt(int k, int ticks = 3) {
    (*this)("click @.start\ntick 3");
    jump("s" + std::to_string(k));
    (*this)("tick " + std::to_string(ticks));
  }
  Lines audible() { return session_.sound().audible(); }
  bool hears(const std::string& path) {
    const auto now = audible();
    return std::any_of(now.begin(), now.end(), [&](const std::string& s) { return s.rfind(path + " ", 0) == 0; });
  }
  // True when this sound alone is audible.
  bool hearsOnly(const std::string& path) { return audible().size() == 1 && hears(path); }
  // True when a click handler listens on the child.
  bool wired(const std::string& child) { return !clip(child).listeners(stage::Event::Click).empty(); }
  // True when the child stands and a click handler listens on it: a button
  // generated from its arming frame on takes no click before.
  bool takesClick(const std::string& child) {
    const stage::Instance* c = stage().find(path(child));
    return c && !c->listeners(stage::Event::Click).empty();
  }
  // True when the child stands and is shown.
  bool shows(const std::string& child) {
    const stage::Instance* c = stage().find(path(child));
    return c && c->visible();
  }
  // How many copies of this sound are audible.
  std::size_t copies(const std::string& path) {
    const auto now = audible();
    return static_cast<std::size_t>(
        std::count_if(now.begin(), now.end(), [&](const std::string& s) { return s.rfind(path + " ", 0) == 0; }));
  }
  void probe() { stage().playSound(kProbe); }
  // Where the child stands, x and y.
  std::pair<double, double> at(const std::string& child) { return {clip(child).x(), clip(child).y()}; }
  double slide() { return root().number("slide_jamping", -1); }
  // "+" or "-" for replay, previous and next.
  std::string rpn() {
    std::string out;
    for (const char* c : {"reloadBtn", "pre_btn", "nxt_btn"}) out += clip(c).visible() ? '+' : '-';
    return out;
  }
  double tabY(int k) { return clip("button_" + std::to_string(k)).y(); }
  Lines click(const std::string& child) { return (*this)("click " + path(child)); }
  // Drags a child from its centre by the pointer until its centre stands on
  // the centre of `onto` (or stays where it is when `onto` is empty).
  Lines drag(const std::string& item, const std::string& onto) {
    const auto from = stage().bounds(clip(item));
    const auto to = onto.empty() ? from : stage().bounds(clip(onto));
    std::ostringstream script;
    script << "move " << from.x + from.w / 2 << " " << from.y + from.h / 2 << "\ndown\nmove " << to.x + to.w / 2 << " "
           << to.y + to.h / 2 << "\nup";
    return (*this)(script.str());
  }

 private:
  std::ostringstream trace_;
  headless::Session session_;
  std::string root_;
  bool opened_ = false;
};

// A package opened from the application folder that `app` returns: by its
// request and root, or by its name as both.
template <const std::filesystem::path& (*app)()>
class SectionIn : public Section {
 public:
  SectionIn(const std::string& request, std::string root) : Section(app(), request, std::move(root)) {}
  explicit SectionIn(const std::string& name) : SectionIn(name, name) {}
};

inline auto containing(const std::string& part) {
  return [&part](const std::string& line) { return line.find(part) != std::string::npos; };
}
inline bool has(const Lines& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), containing(part));
}
inline std::size_t count(const Lines& lines, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), containing(part)));
}
// True when the parts stand in the trace in this order.
inline bool inOrder(const Lines& lines, const std::vector<std::string>& parts) {
  auto from = lines.begin();
  for (const auto& part : parts) {
    from = std::find_if(from, lines.end(), containing(part));
    if (from == lines.end()) return false;
    ++from;
  }
  return true;
}
inline bool hasLine(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}
// True when these whole lines stand in the trace in this order.
inline bool inOrderExactly(const Lines& lines, const std::vector<std::string>& wanted) {
  auto from = lines.begin();
  for (const auto& line : wanted) {
    from = std::find(from, lines.end(), line);
    if (from == lines.end()) return false;
    ++from;
  }
  return true;
}
// The `count` lines, without their ticks, that follow a clip's entering
// `frame` in a trace: the first statements of that frame's script.
inline Lines afterEntering(const Lines& trace, const std::string& clip, int frame, std::size_t count) {
  const auto untimed = [](const std::string& line) {
    return std::isdigit(static_cast<unsigned char>(line[0])) ? line.substr(line.find(' ') + 1) : line;
  };
  const std::string entered = "enter " + clip + " " + std::to_string(frame);
  auto at = std::find_if(trace.begin(), trace.end(), [&](const std::string& l) { return untimed(l) == entered; });
  Lines out;
  if (at != trace.end())
    for (++at; at != trace.end() && out.size() < count; ++at) out.push_back(untimed(*at));
  return out;
}
// The sounds a trace started, as "sound PATH".
inline Lines started(const Lines& lines) {
  Lines out;
  for (const auto& l : lines)
    if (const auto at = l.find(" sound snd/"); at != std::string::npos) out.push_back(l.substr(at + 1, l.rfind(' ') - at - 1));
  return out;
}
inline std::string snd(const std::string& file) { return "snd/" + file + ".mp3"; }
// The sound a clip of a package speaks, as the units' packages name it:
// "snd/<package> <clip> <role>.mp3".
inline std::string clipSound(const std::string& package, const std::string& clip, const std::string& role) {
  return snd(package + " " + clip + " " + role);
}

// Clicks a board's buttons in order: each plays its answer clip from frame 2,
// then speaks its own sentence, "<package> <board> <button> <role>".
inline void expectEachButtonSpeaks(Section& s, const std::string& board,
                                   const std::vector<std::pair<std::string, std::string>>& answers,
                                   const std::string& role) {
  for (const auto& [button, answer] : answers)
    EXPECT_TRUE(inOrder(s("click @." + board + "." + button),
                        {"goto-play " + s.path(board + "." + answer) + " 2",
                         "sound " + clipSound(s.rootName(), board + " " + button, role)}))
        << button;
}

// Each clip, entered with its slide ("s<k>"), begins the script of `frame`
// with these statements, in this order; `@` in them stands for the clip's
// path.
inline void expectEachClipBegins(Section& s, const std::vector<std::pair<const char*, int>>& clips, int frame,
                                 const Lines& statements) {
  for (const auto& [name, slide] : clips) {
    SCOPED_TRACE(name);
    const std::string clip = s.path(name);
    Lines expected;
    for (std::string line : statements) {
      for (auto at = line.find('@'); at != std::string::npos; at = line.find('@', at + clip.size()))
        line.replace(at, 1, clip);
      expected.push_back(line);
    }
    EXPECT_EQ(afterEntering(s.jump("s" + std::to_string(slide)), clip, frame, expected.size()), expected);
  }
}

// The slots the course offers a unit's packages, in course order, each as
// "<package> <position>".
inline Lines slotsOf(int unit) {
  Lines out;
  for (const auto& row : shell::catalogue())
    if (row.unit == unit) out.push_back(row.package + " " + std::to_string(row.position));
  return out;
}

// ---- the application folder ---------------------------------------------------

// The build's Content beside a folder (under `name`) that holds, as empty
// files, the probe, the `sounds` (file names without "snd/" and ".mp3") and
// every sound the `packages` name (under snd/ or the audio folder of lessons
// 25 and 26): a sound requested under any other name stays silent, so what
// is heard tells that each name is used byte for byte.
inline std::filesystem::path appFolderWithSounds(const std::string& name, const std::vector<std::string>& packages,
                                                 const std::vector<std::string>& sounds) {
  namespace fs = std::filesystem;
  const fs::path app(ORVESSA_APP_FOLDER);
  const fs::path dir = app.parent_path() / name;
  std::error_code ignored;  // another test process may have made it already
  fs::create_directories(dir / "snd", ignored);
  fs::create_directory_symlink(app / "Content", dir / "Content", ignored);
  std::vector<std::string> files = {kProbe};
  for (const auto& sound : sounds) files.push_back(snd(sound));
  // A name ends where its quote, brace or comma does; ".mp3.mp3" is a name too.
  const std::regex named(R"((snd|l_25&26p1_audio)/[^"}\n]*?\.mp3(\.mp3)?(?=["},\n]))");
  for (const auto& package : packages) {
    std::ifstream file(app / "Content" / (package + ".yaml"));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) files.push_back(m->str());
  }
  for (const auto& file : files) {
    fs::create_directories((dir / file).parent_path(), ignored);
    std::ofstream(dir / file).flush();
  }
  return dir;
}

// ---- what a slide is heard to say ------------------------------------------------

// Which of the sounds a slide starts its table compares with its narrations:
// every one but the probe, or, where the slide's clips speak too, only the
// deck's narrations (the sounds named "<package> s<k>..." and those the row
// names; a clip's "<package> step_2 ..." is none of them).
enum class Heard { EverySound, NarrationsOnly };

inline Lines narrationsHeard(Lines heard, const std::string& package, const Lines& expected, Heard which) {
  const std::string probe = std::string("sound ") + kProbe;
  const std::string narrations = "sound snd/" + package + " s";
  const auto narration = [&](const std::string& line) {
    return line.rfind(narrations, 0) == 0 && line.size() > narrations.size() &&
           std::isdigit(static_cast<unsigned char>(line[narrations.size()]));
  };
  const auto dropped = [&](const std::string& line) {
    if (line == probe) return true;
    return which == Heard::NarrationsOnly && !narration(line) &&
           std::find(expected.begin(), expected.end(), line) == expected.end();
  };
  heard.erase(std::remove_if(heard.begin(), heard.end(), dropped), heard.end());
  return heard;
}

// ---- the tabs -------------------------------------------------------------------

// In a namespace of their own, so that argument-dependent lookup does not
// bring them beside a test file's own helpers of the same names.
namespace tabs {

// The line a tab placement leaves in the trace.
inline const char* const kRaised = "8";
inline const char* const kLowered = "4.2";
inline std::string moved(Section& s, int tab, const char* y) {
  return "move " + s.path("button_" + std::to_string(tab)) + (tab % 2 ? " 323.45 " : " 395.2 ") + y;
}
// A tab click's own placements: the tab raised, then the `lowered` in order.
inline std::vector<std::string> placements(Section& s, int tab, const std::vector<int>& lowered) {
  std::vector<std::string> out = {moved(s, tab, kRaised)};
  for (const int k : lowered) out.push_back(moved(s, k, kLowered));
  return out;
}
// A tab click's trace: the jump to its label, the entry frame there (its stop
// of every sound the only one, where `entryStops`), then the click's own
// placements in order.
inline void expectTabClick(Section& s, const Lines& trace, const std::string& label, const std::vector<std::string>& moves,
                           bool entryStops = true) {
  std::vector<std::string> order = {"goto-play " + s.rootName() + " \"" + label + "\""};
  if (entryStops) order.push_back("sound-stop-all");
  order.insert(order.end(), moves.begin(), moves.end());
  EXPECT_TRUE(inOrder(trace, order)) << label << "\n" << ::testing::PrintToString(trace);
  EXPECT_LE(count(trace, "sound-stop-all"), 1u) << "the click itself stops no sound";
}
// The placements a tab click makes itself, without their ticks: the moves
// that end its trace, after the entry frame that its jump ran.
inline Lines ownPlacements(const Lines& trace) {
  Lines out;
  for (auto line = trace.rbegin(); line != trace.rend(); ++line) {
    const auto verb = line->find(' ');
    if (verb == std::string::npos || line->compare(verb + 1, 5, "move ") != 0) break;
    out.insert(out.begin(), line->substr(verb + 1));
  }
  return out;
}
// A tab clicked on a slide that shows it: the jump to its label, which opens
// slide `opens` (whose entry frame stops every sound, unless `entryStops`
// says otherwise), and exactly the click's own placements: the tab raised,
// then the `lowered` in order; every other tab stays where it stood.
struct TabCase {
  int tab;
  int shownOn;
  const char* label;
  int opens;
  std::vector<int> lowered;
  bool entryStops = true;
};
inline void expectTabCase(Section& s, const TabCase& c) {
  SCOPED_TRACE(c.label);
  s.jump("s" + std::to_string(c.shownOn));
  s("tick 3");
  const std::vector<std::string> moves = placements(s, c.tab, c.lowered);
  const Lines trace = s("click @.button_" + std::to_string(c.tab));
  expectTabClick(s, trace, c.label, moves, c.entryStops);
  EXPECT_EQ(ownPlacements(trace), moves);
  EXPECT_EQ(s.slide(), c.opens);
}

// Whether a clip has a look for the pointer over it or pressing it.
inline bool hasPointerLooks(const stage::Instance& clip) {
  const auto& art = clip.symbol().art;
  return std::any_of(art.begin(), art.end(), [](const stage::ArtItem& item) { return item.look != stage::ButtonLook::Always; });
}

// A tab that is not wired, and a slide that shows it, or kOffStage where no
// script shows it.
inline constexpr int kOffStage = 0;
struct Idle {
  int tab;
  int slide;
};

// From the start screen, which shows no tab: each case in order. A tab that
// is not wired does nothing: where a slide shows it, it draws faded, with no
// over or pressed look; where no script shows it, it stays off the stage.
inline void expectTabs(Section& s, const std::vector<TabCase>& cases, const std::vector<Idle>& idle = {}) {
  const auto button = [](int tab) { return "button_" + std::to_string(tab); };
  for (const auto& c : cases) EXPECT_FALSE(s.shows(button(c.tab))) << button(c.tab) << " on the start screen";
  for (const auto& i : idle) EXPECT_FALSE(s.shows(button(i.tab))) << button(i.tab) << " on the start screen";
  s("click @.start");
  for (const auto& c : cases) {
    expectTabCase(s, c);
    EXPECT_TRUE(hasPointerLooks(s.clip(button(c.tab)))) << button(c.tab);
  }
  for (const auto& [tab, slide] : idle) {
    s.jump("s" + std::to_string(slide == kOffStage ? 1 : slide));
    EXPECT_EQ(s.clip(button(tab)).visible(), slide != kOffStage) << button(tab) << " on slide " << slide;
    EXPECT_FALSE(hasPointerLooks(s.clip(button(tab)))) << button(tab);
    EXPECT_FALSE(s.wired(button(tab)));
    EXPECT_EQ(s("click @." + button(tab)), Lines{}) << button(tab);
  }
}

// The same for one deck of a table, opened from `folder` as its slot
// requests it.
struct DeckTabs {
  const char* deck;
  std::vector<TabCase> cases;
  std::vector<Idle> idle = {};
};
inline void expectTabs(const std::filesystem::path& folder, const DeckTabs& deck) {
  SCOPED_TRACE(deck.deck);
  Section s(folder, deck.deck, deck.deck);
  ASSERT_TRUE(s.opened());
  expectTabs(s, deck.cases, deck.idle);
}

}  // namespace tabs

// ---- kit clips ------------------------------------------------------------------

// The captions a clip's own look reads, on any frame, each once, in order.
inline Lines captions(const stage::Instance& clip) {
  Lines out;
  for (const auto& item : clip.symbol().art)
    if (item.shape == stage::Shape::Text && std::find(out.begin(), out.end(), item.text) == out.end())
      out.push_back(item.text);
  return out;
}

// A ChoiceQuiz of options `btn_1`.. on a slide: each option starts its own
// mark (`ans_1`..) from frame 2 and stops nothing; the right one alone
// speaks its answer, a second copy over the first when clicked again.
inline void expectChoiceQuiz(Section& s, const std::string& quiz, int options, int right, const std::string& answer) {
  SCOPED_TRACE(quiz);
  const auto mark = [&](int k) { return quiz + ".ans_" + std::to_string(k); };
  for (int k = 1; k <= options; ++k) {
    const Lines trace = s("click @." + quiz + ".btn_" + std::to_string(k) + "\ntick");
    EXPECT_TRUE(has(trace, "goto-play " + s.path(mark(k)) + " 2")) << "option " << k;
    EXPECT_FALSE(has(trace, "sound-stop-all")) << "option " << k;
    EXPECT_EQ(started(trace), k == right ? Lines{"sound " + answer} : Lines{}) << "option " << k;
  }
  s("click @." + quiz + ".btn_" + std::to_string(right) + "\ntick");
  EXPECT_EQ(s.copies(answer), 2u) << "a second copy over the first";
  EXPECT_EQ(s.clip(mark(right)).frame(), 3) << "the mark starts again from frame 2";
}

// A quiz's verdicts that several options share (its faces, a shared mark),
// once the pupil has clicked a wrong option and then the right one: each
// holds its last frame and stands under the column of options, at least 20
// units below the last, where it belongs to none of them.
inline void expectVerdictsUnderTheOptions(Section& s, const std::string& quiz, const std::string& wrong,
                                          const std::string& right) {
  SCOPED_TRACE(quiz);
  const stage::BoardMoves board = s.clip(quiz).symbol().board;
  ASSERT_FALSE(board.verdicts.empty());
  double last = 0;
  for (const auto& option : board.options) {
    const stage::Rect row = s.stage().bounds(s.clip(quiz + "." + option.button));
    last = std::max(last, row.y + row.h);
  }
  s("click @." + quiz + "." + wrong + "\ntick 10\nclick @." + quiz + "." + right + "\ntick 10");
  for (const auto& verdict : board.verdicts) {
    const stage::Instance* clip = stage::Target::parse(verdict)->resolve(s.clip(quiz));
    ASSERT_NE(clip, nullptr) << verdict;
    EXPECT_EQ(clip->frame(), clip->symbol().frameCount) << verdict << " holds its last frame";
    EXPECT_GE(s.stage().bounds(*clip).y, last + 20) << verdict;
  }
}

// An answer starter on its slide: the answer clip rests on frame 1 until a
// click on the starter's btn_1 plays it from frame 2; on the answer's frame
// `speaks` its narration fields of the pair `n` name `sound`, and a second
// click speaks a second copy over the first.
inline void expectAnswerStarter(Section& s, const std::string& starter, const std::string& answer, int speaks,
                                const std::string& n, const std::string& sound) {
  const std::string clip = starter + "." + answer;
  const std::string untilSpoken = "tick " + std::to_string(speaks - 2);
  EXPECT_EQ(s.clip(clip).frame(), 1) << "the answer rests until its button starts it";
  EXPECT_TRUE(has(s("click @." + starter + ".btn_1"), "goto-play " + s.path(clip) + " 2"));
  const Lines spoken = s(untilSpoken);
  EXPECT_TRUE(has(spoken, "field " + s.path(clip) + " amyExternalSound_" + n + " <sound " + sound + ">"));
  EXPECT_EQ(s.clip(clip).frame(), speaks);
  s("click @." + starter + ".btn_1\n" + untilSpoken);
  EXPECT_EQ(s.copies(sound), 2u);
}

// ---- the slide templates ------------------------------------------------------

// The first `n` entry frames of a template: A8 is the first 8 of A16.
inline std::vector<int> firstOf(const std::vector<int>& entries, std::size_t n) {
  return {entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(n)};
}

// The entry frames of the slide templates, by the names the packages give
// them.
inline const std::vector<int> kA16 = {8, 16, 25, 33, 42, 51, 61, 70, 81, 90, 98, 106, 116, 127, 138, 146};
inline const std::vector<int> kA16b = {8, 16, 25, 33, 42, 51, 61, 70, 79, 88, 96, 104, 114, 125, 136, 144};
inline const std::vector<int> kA16c = {8, 16, 25, 33, 42, 51, 61, 70, 79, 88, 96, 104, 114, 125, 134, 142};
inline const std::vector<int> kA20 = {8,  16,  25,  33,  42,  51,  61,  70,  81,  90,
                                      98, 106, 116, 127, 138, 146, 156, 165, 174, 183};
inline const std::vector<int> kA8 = firstOf(kA16, 8);
inline const std::vector<int> kA9 = firstOf(kA16, 9);
inline const std::vector<int> kA10 = firstOf(kA16, 10);
inline const std::vector<int> kA16b9 = firstOf(kA16b, 9);
inline const std::vector<int> kB19 = {8,  18,  28,  38,  48,  58,  68,  78,  88, 98,
                                      107, 116, 124, 132, 140, 149, 158, 166, 175};
inline const std::vector<int> kB6 = firstOf(kB19, 6);
inline const std::vector<int> kB7 = firstOf(kB19, 7);
inline const std::vector<int> kB8 = firstOf(kB19, 8);

// The re-spaced decks that several units share: a package names them
// "Ar<n>" or "Br<n>" and gives their entries, so that one name stands for
// several spacings; here a Br deck is named by its slide count and the frame
// its slide 2 enters on.
inline const std::vector<int> kAr10 = {8, 16, 25, 33, 42, 51, 61, 70, 79, 89};
inline const std::vector<int> kBr8At17 = {8, 17, 27, 37, 47, 57, 67, 77};
inline const std::vector<int> kBr6At17 = firstOf(kBr8At17, 6);
inline const std::vector<int> kBr7At17 = firstOf(kBr8At17, 7);
inline const std::vector<int> kBr8At18 = {8, 18, 28, 38, 48, 58, 68, 79};
inline const std::vector<int> kBr8At19 = {8, 19, 29, 39, 49, 59, 69, 78};
inline const std::vector<int> kBr6At19 = firstOf(kBr8At19, 6);
inline const std::vector<int> kBr7At19 = firstOf(kBr8At19, 7);

// ---- slide tables -------------------------------------------------------------

// One row of a slide table: replay, previous, next; the tabs that the entry
// frame leaves shown among those the deck drives; the stops of every sound
// ("e" on the entry frame, "N" N frames after it, "eN" on both, "" none); the
// narration's file ("" none, "*" for "<package> s<k>", "_" for
// "<package>_s<k>", else the file's name); its fields' suffix (the slide
// number where null or ""), its offset, and the frame the slide stops on
// where it is not the one before the next entry.
struct Row {
  const char* rpn;
  const char* tabs;
  const char* stops;
  const char* say;
  const char* n = nullptr;
  int at = 1;
  int stop = 0;
};

// A deck as its slot requests it (`request`) and as its main timeline is
// named (`name`), with its entry frames and its last slide's stop frame.
struct Deck {
  const char* request;
  const char* name;
  std::vector<int> entries;
  int lastStop;
  std::vector<int> driven;         // the tabs whose visibility the entry frames set
  std::vector<const char*> clips;  // the content clips the slides hold
  std::vector<Row> rows;
};

inline std::string narrationFile(const Deck& deck, int k, const std::string& say) {
  if (say == "*") return std::string(deck.name) + " s" + std::to_string(k);
  if (say == "_") return std::string(deck.name) + "_s" + std::to_string(k);
  return say;
}

// The sounds a deck's table names, the narrations of its slides.
inline std::vector<std::string> narrations(const Deck& deck) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < deck.rows.size(); ++i)
    if (*deck.rows[i].say) out.push_back(narrationFile(deck, static_cast<int>(i) + 1, deck.rows[i].say));
  return out;
}

// The package a deck's folder holds it by.
inline std::string packageOf(const Deck& deck) { return deck.request; }

// The tabs among `driven` that stand shown, as "1 3 4".
inline std::string shownTabs(Section& s, const std::vector<int>& driven) {
  std::string out;
  for (const int k : driven)
    if (s.clip("button_" + std::to_string(k)).visible()) out += (out.empty() ? "" : " ") + std::to_string(k);
  return out;
}

// Each slide entered by a jump to its label: its number, controls and tabs,
// where every sound is stopped (a probe sound playing before tells), its
// narration with its fields (the slide's only narration fields), what is
// heard (as `which` filters it), and the frame it stops on.
inline void expectSlideTable(const std::filesystem::path& folder, const Deck& deck, Heard which = Heard::EverySound) {
  Section s(folder, deck.request, deck.name);
  ASSERT_TRUE(s.opened()) << deck.request;
  ASSERT_EQ(deck.rows.size(), deck.entries.size()) << deck.name;
  s("click @.start\ntick 3");
  for (std::size_t i = 0; i < deck.rows.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const Row& row = deck.rows[i];
    SCOPED_TRACE(std::string(deck.name) + " slide " + std::to_string(k));
    const int beforeNext = i + 1 < deck.entries.size() ? deck.entries[i + 1] - 1 : deck.lastStop;
    const int stopFrame = row.stop ? row.stop : beforeNext;
    s.probe();
    const auto narrationTick = s.stage().tickCount() + row.at;
    Lines trace = s.jump("s" + std::to_string(k));
    auto keep = [&](const Lines& lines) { trace.insert(trace.end(), lines.begin(), lines.end()); };
    EXPECT_EQ(s.root().frame(), deck.entries[i]);
    EXPECT_EQ(s.slide(), k);
    EXPECT_EQ(s.rpn(), row.rpn);
    EXPECT_EQ(shownTabs(s, deck.driven), row.tabs);
    const std::string stops = row.stops;
    const bool onEntry = !stops.empty() && stops[0] == 'e';
    EXPECT_EQ(!s.hears(kProbe), onEntry) << "the entry frame's stop of every sound";
    if (const std::string later = onEntry ? stops.substr(1) : stops; !later.empty()) {
      s.probe();
      if (const int before = std::stoi(later) - 1; before > 0) keep(s("tick " + std::to_string(before)));
      EXPECT_TRUE(s.hears(kProbe));
      keep(s("tick"));
      EXPECT_FALSE(s.hears(kProbe)) << "the later stop of every sound, +" << later;
    }
    keep(s("tick " + std::to_string(stopFrame - s.root().frame() + 2)));
    if (stops.empty()) {
      EXPECT_TRUE(s.hears(kProbe)) << "no frame of the slide stops a sound";
    }
    EXPECT_EQ(s.root().frame(), stopFrame);
    EXPECT_FALSE(s.root().playing());
    const std::string say = row.say;
    Lines expected;
    EXPECT_EQ(count(trace, " field " + s.rootName() + " amyExternalSound_"), say.empty() ? 0u : 1u);
    if (!say.empty()) {
      const std::string file = snd(narrationFile(deck, k, say));
      const std::string at = std::to_string(narrationTick) + " field " + s.rootName() + " ";
      const std::string n = row.n && *row.n ? row.n : std::to_string(k);
      EXPECT_TRUE(has(trace, at + "amyExternalSound_" + n + " <sound " + file + ">")) << "+" << row.at;
      EXPECT_TRUE(has(trace, at + "myChannel_" + n + " ch"));
      expected.push_back("sound " + file);
    }
    EXPECT_EQ(narrationsHeard(started(trace), deck.name, expected, which), expected);
  }
}

// ---- slide tables frame by frame ------------------------------------------------

// The frames, counted from a slide's entry, on which its narrations start:
// one offset (-1: none), or several in order ({1, 11}; {} none).
struct Says {
  Says(int at = -1) {
    if (at >= 0) offsets.push_back(at);
  }
  Says(std::initializer_list<int> at) : offsets(at) {}
  std::vector<int> offsets;
};

// One row of a slide table run frame by frame: replay, previous, next; the
// tabs that the entry frame leaves shown among those the deck drives; the
// frames, counted from the entry, whose script stops every sound; where its
// narrations start; the first one's field suffix ("": the slide number) and
// file ("": "<package> s<k>"); a second one is "<package> s<k>-2", a third
// "<package> s<k>-3"; the label on its entry frame ("": "s<k>") and the
// slide number that frame sets (0: k).
struct FrameRow {
  const char* rpn;
  const char* tabs;
  std::set<int> stops;
  Says says;
  const char* n = "";
  const char* file = "";
  const char* label = "";
  int number = 0;
};

struct FrameDeck {
  const char* name;
  std::vector<int> entries;
  int hold;                         // where the last slide holds
  std::vector<int> driven;          // the tabs whose visibility the entry frames set
  std::vector<const char*> clips;   // the content clips the slides hold, each used in the walk
  std::vector<const char*> placed;  // instances on slides that no code touches: shown, never used
  std::vector<FrameRow> rows;
};

inline const std::set<int> kEntry = {0};
inline const std::set<int> kNone = {};

inline std::string slideLabel(const FrameRow& row, int k) { return *row.label ? row.label : "s" + std::to_string(k); }
inline int slideNumber(const FrameRow& row, int k) { return row.number ? row.number : k; }

// The common rows, in a namespace of their own (a unit's own makers of the
// same names stay clear of them): a slide that speaks one frame after its
// entry, one that only stops every sound on entry, one that stops nothing.
namespace rows {
inline FrameRow says(const char* rpn, const char* tabs = "", const char* n = "", const char* file = "") {
  return {rpn, tabs, kEntry, 1, n, file};
}
inline FrameRow quiet(const char* rpn, const char* tabs = "") { return {rpn, tabs, kEntry, -1}; }
inline FrameRow tail(const char* rpn, const char* tabs = "") { return {rpn, tabs, kNone, -1}; }
}  // namespace rows

// The narration of slide `k` of a package by the player's default name.
inline std::string narration(const std::string& package, int k) { return snd(package + " s" + std::to_string(k)); }
// The file of a row's narration `which` (0 the first), without "snd/" and ".mp3".
inline std::string narrationName(const FrameDeck& deck, const FrameRow& row, int k, std::size_t which = 0) {
  if (which == 0 && *row.file) return row.file;
  return std::string(deck.name) + " s" + std::to_string(k) + (which ? "-" + std::to_string(which + 1) : "");
}
inline std::string narration(const FrameDeck& deck, const FrameRow& row, int k, std::size_t which = 0) {
  return snd(narrationName(deck, row, k, which));
}

// The sounds a deck's table names: every default narration of its slides
// and every narration its rows name.
inline std::vector<std::string> narrations(const FrameDeck& deck) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < deck.rows.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    out.push_back(std::string(deck.name) + " s" + std::to_string(k));
    for (std::size_t w = 0; w < deck.rows[i].says.offsets.size(); ++w)
      out.push_back(narrationName(deck, deck.rows[i], k, w));
  }
  return out;
}
inline std::string packageOf(const FrameDeck& deck) { return deck.name; }

// Each slide entered by a jump to its label: its number, controls and tabs;
// frame by frame up to its hold, where every sound is stopped (a probe sound
// playing before tells) and where its first narration starts, with its
// fields; then that its narrations, and no other sound (as `which` filters
// them), were heard in order.
inline void expectFrameTable(const std::filesystem::path& folder, const FrameDeck& deck,
                             Heard which = Heard::EverySound) {
  Section s(folder, deck.name, deck.name);
  ASSERT_TRUE(s.opened()) << deck.name;
  ASSERT_EQ(deck.rows.size(), deck.entries.size()) << deck.name;
  s("click @.start\ntick 3");
  for (std::size_t i = 0; i < deck.rows.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const FrameRow& row = deck.rows[i];
    const std::vector<int>& says = row.says.offsets;
    SCOPED_TRACE(std::string(deck.name) + " slide " + std::to_string(k));
    const int entry = deck.entries[i];
    const int hold = i + 1 < deck.entries.size() ? deck.entries[i + 1] - 1 : deck.hold;
    s.probe();
    Lines heard;
    for (int at = 0; entry + at <= hold; ++at) {
      const auto tick = s.stage().tickCount();
      const Lines trace = at == 0 ? s.jump(slideLabel(row, k)) : s("tick");
      const Lines now = started(trace);
      heard.insert(heard.end(), now.begin(), now.end());
      ASSERT_EQ(s.root().frame(), entry + at);
      EXPECT_EQ(!s.hears(kProbe), row.stops.count(at) == 1) << "a stop of every sound at +" << at;
      if (!s.hears(kProbe)) s.probe();
      if (!says.empty() && at == says.front()) {
        const std::string n = *row.n ? row.n : std::to_string(k);
        const std::string field = std::to_string(tick + (at ? 1 : 0)) + " field " + s.rootName() + " ";
        EXPECT_TRUE(has(trace, field + "amyExternalSound_" + n + " <sound " + narration(deck, row, k) + ">"));
        EXPECT_TRUE(has(trace, field + "myChannel_" + n + " ch"));
      }
      if (at == 0) {
        EXPECT_EQ(s.slide(), slideNumber(row, k));
        EXPECT_EQ(s.rpn(), row.rpn);
        EXPECT_EQ(shownTabs(s, deck.driven), row.tabs);
      }
    }
    s("tick 3");
    EXPECT_EQ(s.root().frame(), hold);
    EXPECT_FALSE(s.root().playing());
    Lines expected;
    for (std::size_t w = 0; w < says.size(); ++w) expected.push_back("sound " + narration(deck, row, k, w));
    EXPECT_EQ(narrationsHeard(heard, deck.name, expected, which), expected);
  }
}

// ---- the walk over a unit's packages -------------------------------------------

// The deck's own parts on its main timeline: the start button, the
// controls, the tabs and the section template panels (the paired ones too).
inline bool isDeckPart(const std::string& name) {
  static const char* const parts[] = {"start",    "reloadBtn", "pre_btn",  "nxt_btn",  "button_1", "button_2",
                                      "button_3", "button_4",  "button_5", "button_6", "fu",       "fu1",
                                      "fu2",      "fu3",       "mm_6",     "mm_7",     "mm_8",     "ol_1",
                                      "ol_2",     "m_1",       "m_2",      "sk"};
  return std::find(std::begin(parts), std::end(parts), name) != std::end(parts);
}

// The script lines that use each shown clip that listens: a click, or a
// press and release where it is dragged.
inline void usable(const stage::Instance& clip, std::vector<std::string>& out) {
  if (!clip.visible()) return;
  if (!clip.listeners(stage::Event::Click).empty()) out.push_back("click " + clip.path());
  if (!clip.listeners(stage::Event::Press).empty()) out.push_back("press " + clip.path() + "\nrelease " + clip.path());
  for (const auto& child : clip.children()) usable(*child, out);
}

inline std::string placement(const stage::Rect& box) {
  std::ostringstream out;
  out << box.x << ", " << box.y << " size " << box.w << " x " << box.h;
  return out.str();
}

// What a clip on a slide may not cover: the deck's texts on this frame (the
// caption, the slide count, what the narration says) and every control, tab,
// panel and the start button that stands shown.
inline std::vector<stage::Rect> keptClear(Section& s) {
  std::vector<stage::Rect> out;
  const auto& root = s.root();
  for (const auto& item : root.symbol().art)
    if (item.shape == stage::Shape::Text && root.frame() >= item.from && root.frame() <= item.to) out.push_back(item.box);
  for (const auto& child : root.children())
    if (isDeckPart(child->name()) && child->visible()) out.push_back(s.stage().bounds(*child));
  return out;
}

// The ways in which a clip counts as used in a walk.
enum Use : unsigned {
  kClickInside = 1,  // a click on a part of it
  kClickItself = 2,  // a click on the clip that listens itself
  kPress = 4,        // a press on a part of it, to drag it
  kOwnSound = 8,     // its own sound: a narration field, or the sound field of a cue
  kAnyUse = kClickInside | kClickItself | kPress | kOwnSound,
};

struct WalkRules {
  int settle;              // ticks after which the latest clip of a slide is armed
  bool apart = false;      // the clips of a slide may not cover one another
  unsigned uses = kAnyUse;
};

// A package walks clean (every label, every click), holds its slides' labels
// on their entry frames ("s1" to "sN" and no "sN+1", unless `labels` gives
// them), and each clip and placed instance stands on a
// slide within the stage, clear of the controls and texts. Each of the
// `clips` answers when it is used: a click or a press on it, or its own
// sound (as `rules` narrow it); the `placed` instances, which no code
// touches, take no click.
inline void expectCleanWalk(Section& s, const std::filesystem::path& app, const std::string& request,
                            const std::vector<int>& entries, std::vector<std::string> clips, const WalkRules& rules,
                            const std::vector<std::string>& placed = {}, const std::vector<std::string>& labels = {}) {
  const auto walk = headless::walkPackage(app, "Content/" + request);
  EXPECT_EQ(walk.problems, Lines{});
  EXPECT_GT(walk.labels, static_cast<int>(entries.size()));
  const auto& symbol = s.root().symbol();
  const auto labelOf = [&](std::size_t i) { return labels.empty() ? "s" + std::to_string(i + 1) : labels.at(i); };
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(symbol.frameOfLabel(labelOf(i)), entries[i]) << labelOf(i);
  if (labels.empty()) {
    EXPECT_FALSE(symbol.frameOfLabel("s" + std::to_string(entries.size() + 1)));
  }

  std::vector<std::string> shown;
  Lines trace;
  auto keep = [&](const Lines& lines) { trace.insert(trace.end(), lines.begin(), lines.end()); };
  const std::string settled = "tick " + std::to_string(rules.settle);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string label = labelOf(i);
    keep(s.jump(label));
    keep(s(settled));
    std::vector<std::string> uses;
    std::vector<std::pair<std::string, stage::Rect>> boxes;
    for (const auto& child : s.root().children()) {
      if (isDeckPart(child->name()) || !child->visible()) continue;
      shown.push_back(child->name());
      if (std::count(placed.begin(), placed.end(), child->name())) {
        EXPECT_TRUE(child->listeners(stage::Event::Click).empty()) << child->name() << " is placed, not wired";
      }
      const auto box = s.stage().bounds(*child);
      if (rules.apart) {
        for (const auto& [other, otherBox] : boxes)
          EXPECT_FALSE(box.overlaps(otherBox)) << child->name() << " covers " << other << " on " << label;
      }
      boxes.emplace_back(child->name(), box);
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 800 && box.y + box.h <= 600)
          << child->name() << " at " << placement(box);
      for (const auto& clear : keptClear(s))
        EXPECT_FALSE(box.overlaps(clear)) << child->name() << " on " << label << " covers " << placement(clear);
      usable(*child, uses);
    }
    for (const auto& use : uses) {
      keep(s(use + "\ntick 50"));
      keep(s.jump(label));
      keep(s(settled));
    }
  }
  EXPECT_FALSE(has(trace, " miss ")) << "a jump to a frame that is not there";
  EXPECT_FALSE(has(trace, "! ")) << "a fault of the package's code";
  for (const auto& clip : clips) {
    const std::string path = s.path(clip);
    const bool used = ((rules.uses & kClickInside) && has(trace, " click " + path + ".")) ||
                      ((rules.uses & kClickItself) && has(trace, " click " + path + " ")) ||
                      ((rules.uses & kPress) && has(trace, " press " + path + ".")) ||
                      ((rules.uses & kOwnSound) && (has(trace, " field " + path + " amyExternalSound_") ||
                                                    has(trace, " field " + path + " sound <sound ")));
    EXPECT_TRUE(used) << clip << " is never used";
  }
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  clips.insert(clips.end(), placed.begin(), placed.end());
  std::sort(clips.begin(), clips.end());
  EXPECT_EQ(shown, clips) << "the clips and placed instances the slides show";
}
// The same walk over the package opened from `folder` as its slot requests it.
inline void expectCleanWalk(const std::filesystem::path& folder, const std::string& request, const std::string& name,
                            const std::vector<int>& entries, std::vector<std::string> clips, const WalkRules& rules,
                            const std::vector<std::string>& placed = {}, const std::vector<std::string>& labels = {}) {
  SCOPED_TRACE(name);
  Section s(folder, request, name);
  ASSERT_TRUE(s.opened());
  expectCleanWalk(s, ORVESSA_APP_FOLDER, request, entries, std::move(clips), rules, placed, labels);
}

// The walk over a deck of a slide table, opened from `folder`.
inline void expectWalk(const std::filesystem::path& folder, const Deck& deck, const WalkRules& rules) {
  expectCleanWalk(folder, deck.request, deck.name, deck.entries, {deck.clips.begin(), deck.clips.end()}, rules);
}
inline void expectWalk(const std::filesystem::path& folder, const FrameDeck& deck, const WalkRules& rules) {
  std::vector<std::string> labels;
  if (std::any_of(deck.rows.begin(), deck.rows.end(), [](const FrameRow& row) { return *row.label; }))
    for (std::size_t i = 0; i < deck.rows.size(); ++i) labels.push_back(slideLabel(deck.rows[i], static_cast<int>(i) + 1));
  expectCleanWalk(folder, deck.name, deck.name, deck.entries, {deck.clips.begin(), deck.clips.end()}, rules,
                  {deck.placed.begin(), deck.placed.end()}, labels);
}

// ---- the one tab of a NumberTabs deck --------------------------------------------

// A NumberTabs deck whose only wired tab is button_1: the frame that places
// it raised and wires it (before slide 1's narration, whose fields carry the
// suffix `n`, starts on frame 9), and the slide that "number" opens.
struct NumberTab {
  const char* deck;
  int wiring;
  int opens;
  const char* n;
};

// Freshly opened, the start screen shows no tab; button_1 does nothing until
// its wiring frame has run; then a click plays the deck from "number", raises
// it and lowers button_2, which is never wired; slide 1 shows no start
// button; passing the wiring frame again adds no second handler.
inline void expectNumberTab(const std::filesystem::path& folder, const NumberTab& t) {
  SCOPED_TRACE(t.deck);
  Section s(folder, t.deck, t.deck);
  EXPECT_FALSE(s.shows("button_1")) << "the start screen shows no tab";
  const Lines wiring = s("click @.start\ntick");
  const std::string narrationField = "field " + s.rootName() + " amyExternalSound_" + t.n + " <sound ";
  EXPECT_TRUE(inOrder(wiring, {"enter " + s.rootName() + " " + std::to_string(t.wiring),
                               tabs::moved(s, 1, tabs::kRaised), "listen " + s.path("button_1") + " click",
                               narrationField + narration(t.deck, 1)}));
  EXPECT_FALSE(s.shows("start")) << "the start button stands on the start screen only";
  EXPECT_FALSE(s.wired("button_2"));
  s("tick 3");
  tabs::expectTabClick(s, s("click @.button_1"), "number",
                       {tabs::moved(s, 1, tabs::kRaised), tabs::moved(s, 2, tabs::kLowered)});
  EXPECT_EQ(s.slide(), t.opens);
  s.jump("s1");
  s("tick 3");
  EXPECT_EQ(s.clip("button_1").listeners(stage::Event::Click).size(), 1u) << "one handler, however often wired";
}

// ---- a board of reveal buttons --------------------------------------------------

// A reveal board on its slide: each button with the answer clip it starts
// and the file it speaks ("" for none), whether a click hides the button,
// whether the first click hides the board's `blink`, and its arming frame.
struct RevealBoard {
  const char* deck;
  int slide;
  const char* clip;
  std::vector<std::array<std::string, 3>> buttons;
  bool hidesButton = false;
  bool hint = false;
  int armed = 1;
};

// The board's deck opened from `folder` and its slide entered: before its
// arming frame no button answers; then each button in turn starts its answer
// from frame 2, hides itself where the board does so, hides the hint on the
// first click and speaks over every sound still playing, the slide's
// narration included. A button still shown answers again: its answer from
// frame 2 and a second copy of its sound.
inline void expectRevealBoard(const std::filesystem::path& folder, const RevealBoard& b) {
  SCOPED_TRACE(b.clip);
  Section s(folder, b.deck, b.deck);
  s("click @.start\ntick 3");
  s.jump("s" + std::to_string(b.slide));
  const std::string clip = s.path(b.clip);
  const auto button = [&](std::size_t k) { return std::string(b.clip) + "." + b.buttons[k][0]; };
  if (b.armed > 1) {
    EXPECT_FALSE(has(s("click @." + button(0)), "goto-play")) << "before its arming frame";
  }
  s("tick " + std::to_string(b.armed + 2));
  const bool narrated = s.hears(narration(b.deck, b.slide));
  Lines spoken;
  for (std::size_t k = 0; k < b.buttons.size(); ++k) {
    const auto& [name, answer, file] = b.buttons[k];
    const Lines click = s("click @." + button(k));
    std::vector<std::string> order = {"goto-play " + clip + "." + answer + " 2"};
    if (b.hidesButton) order.push_back("hide " + clip + "." + name);
    if (b.hint && k == 0) order.push_back("hide " + clip + ".blink");
    if (!file.empty()) {
      order.push_back("sound " + snd(file));
      spoken.push_back(snd(file));
    }
    EXPECT_TRUE(inOrder(click, order)) << name << "\n" << ::testing::PrintToString(click);
    EXPECT_EQ(started(click).size(), file.empty() ? 0u : 1u) << name;
    EXPECT_EQ(s.clip(button(k)).visible(), !b.hidesButton) << name;
  }
  for (const auto& file : spoken) EXPECT_TRUE(s.hears(file)) << file << ", over the others";
  if (narrated) {
    EXPECT_TRUE(s.hears(narration(b.deck, b.slide))) << "the narration goes on";
  }
  if (b.hidesButton) return;
  const auto& [name, answer, file] = b.buttons.front();
  s("tick 4");
  EXPECT_TRUE(has(s("click @." + button(0)), "goto-play " + clip + "." + answer + " 2")) << name << " again";
  if (!file.empty()) {
    EXPECT_EQ(s.copies(snd(file)), 2u) << "a second copy of " << file;
  }
}

// ---- a unit's test file --------------------------------------------------------

// The application folder of a unit's decks (see appFolderWithSounds), made
// once in a test process under `name`: it holds every sound their tables and
// package files name, and those of the `shown` packages that their slides
// show.
template <typename DeckT>
const std::filesystem::path& unitFolder(const std::string& name, const std::vector<DeckT>& decks,
                                        const std::vector<std::string>& shown = {}) {
  static std::map<std::string, std::filesystem::path> made;
  if (const auto at = made.find(name); at != made.end()) return at->second;
  std::vector<std::string> packages = shown, sounds;
  for (const auto& deck : decks) {
    packages.push_back(packageOf(deck));
    for (const auto& sound : narrations(deck)) sounds.push_back(sound);
  }
  return made.emplace(name, appFolderWithSounds(name, packages, sounds)).first->second;
}

// Every deck of a unit against its slide table.
template <typename DeckT>
void expectEveryTable(const std::filesystem::path& folder, const std::vector<DeckT>& decks,
                      Heard which = Heard::EverySound) {
  for (const auto& deck : decks) {
    if constexpr (std::is_base_of_v<FrameDeck, DeckT>)
      expectFrameTable(folder, deck, which);
    else
      expectSlideTable(folder, deck, which);
  }
}

// Every deck of a unit walked, by the same rules or by the rules
// `rulesOf(deck)` gives each.
template <typename DeckT>
void expectEveryWalk(const std::filesystem::path& folder, const std::vector<DeckT>& decks, const WalkRules& rules) {
  for (const auto& deck : decks) expectWalk(folder, deck, rules);
}
template <typename DeckT, std::invocable<const DeckT&> RulesOf>
void expectEveryWalk(const std::filesystem::path& folder, const std::vector<DeckT>& decks, RulesOf rulesOf) {
  for (const auto& deck : decks) expectWalk(folder, deck, rulesOf(deck));
}

}  // namespace units

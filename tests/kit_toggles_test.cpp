// Panel toggles and groups, the generated template panels, pause toggles,
// and how a stop of every sound meets a sound carried on a timeline.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "harness.h"
#include "kit/panels.h"
#include "kit_support.h"
#include "packages/packages.h"

using testing_harness::Fixture;
using Lines = std::vector<std::string>;

namespace {

// "fu1=2 fu2=1 ..." for the named clips under `at` that are on the stage.
std::string framesOf(stage::Stage& stage, const std::string& at, const std::vector<std::string>& names) {
  // Names without a clip on the stage are left out, so an expected string such as "fu3=2 mm_8=2
  // sk=2" also states that the other names asked for are absent. The order comes from `names`, not
  // from the stage or from the order of the clicks.
  std::string out;
  for (const auto& name : names)
    if (const stage::Instance* clip = stage.find(at + "." + name))
      out += (out.empty() ? "" : " ") + name + "=" + std::to_string(clip->frame());
  return out;
}

// A click on each path in turn ("fu1.open" clicks fu1's open button).
std::string clicks(const std::string& at, const std::vector<std::string>& steps,
                   const std::map<std::string, std::pair<std::string, std::string>>& buttons) {
  // For `at` "deck" and the step "fu1.open" this adds "click deck.fu1.btn_5" and a line break;
  // "fu1.close" gives btn_6 instead.
  std::string script;
  for (const auto& step : steps) {
    const auto dot = step.find('.');
    // The lookup goes by the panel's instance name and throws for a name the table lacks, so a
    // mistyped step fails its test. Any word other than "open" after the dot picks the close
    // button.
    const auto& [open, close] = buttons.at(step.substr(0, dot));
    script += "click " + at + "." + step.substr(0, dot) + "." + (step.substr(dot + 1) == "open" ? open : close) + "\n";
  }
  return script;
}

// ---- panel groups ---------------------------------------------------------

// The grouped template set, written as packages write their own panels. fu1
// names the absent fu3 before fu2, so skipping it must not end the closing.
const char* kGroupedSet = R"(
package: deck
main: main
symbols:
  main:
    frames: 1
    children:
      - {name: fu1, symbol: Fu1}
      - {name: fu2, symbol: Fu2}
      - {name: mm_6, symbol: Mm6}
      - {name: mm_7, symbol: Mm7}
      - {name: sk, symbol: Sk}
  Fu1: {kit: {kind: PanelToggle, family: learning-outcomes, group: [fu3, fu2]}}
  Fu2: {kit: {kind: PanelToggle, family: learning-outcomes, group: [fu1, fu3]}}
  Mm6: {kit: {kind: PanelToggle, family: mm_06, group: [mm_7, mm_8]}}
  Mm7: {kit: {kind: PanelToggle, family: mm_06, group: [mm_6, mm_8]}}
  Sk: {kit: {kind: PanelToggle, family: skiopioup}}
)";

// Keyed by instance name, with the open button first and the close button second. The pairs have
// to agree with the family each test gives a panel of that name: fu1 is of learning-outcomes,
// which opens by btn_5 and closes by btn_6.
const std::map<std::string, std::pair<std::string, std::string>> kButtons = {
    {"fu", {"btn_5", "btn_6"}},   {"fu1", {"btn_5", "btn_6"}}, {"fu2", {"btn_5", "btn_6"}}, {"fu3", {"btn_5", "btn_6"}},
    {"mm_6", {"btn_1", "btn_3"}}, {"mm_7", {"btn_1", "btn_3"}}, {"mm_8", {"btn_1", "btn_3"}},
    {"sk", {"btn_2", "btn_4"}}};
// This order is the order of the clips in every expected string built from it. It also lists fu3
// and mm_8, which the grouped set names in its groups but does not place, so their missing entries
// are checked too.
const std::vector<std::string> kPanels = {"fu1", "fu2", "fu3", "mm_6", "mm_7", "mm_8", "sk"};

// The steps run as one script and only the frames at its end are compared; frame 1 is a closed
// panel and frame 2 an open one.
struct GroupCase {
  const char* name;
  std::vector<std::string> steps;
  const char* frames;
};

class PanelGroup : public testing::TestWithParam<GroupCase> {};

TEST_P(PanelGroup, OpeningClosesTheOtherMembersPresentAndNothingElse) {
  // Each case reads the set afresh, so every panel starts closed and no case depends on another.
  Fixture run(kGroupedSet, packages::registry());
  run(clicks("deck", GetParam().steps, kButtons));
  EXPECT_EQ(framesOf(run.stage(), "deck", kPanels), GetParam().frames);
}

// Traced for open_the_other_closes_it: mm_6, sk and fu1 go to frame 2 one after another, then
// opening fu2 sends fu1 back to frame 1 because fu2's group names it. mm_6 and sk stand in no
// group of fu2 and stay on 2. In absent_member_skipped_next_still_closed, fu1 has to pass over fu3
// before it reaches the open fu2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelGroup,
    testing::Values(
        GroupCase{"open_one", {"fu1.open"}, "fu1=2 fu2=1 mm_6=1 mm_7=1 sk=1"},
        GroupCase{"open_the_other_closes_it", {"mm_6.open", "sk.open", "fu1.open", "fu2.open"},
                  "fu1=1 fu2=2 mm_6=2 mm_7=1 sk=2"},
        GroupCase{"absent_member_skipped_next_still_closed", {"fu2.open", "fu1.open"}, "fu1=2 fu2=1 mm_6=1 mm_7=1 sk=1"},
        GroupCase{"closing_touches_no_other_panel", {"fu1.open", "mm_6.open", "sk.open", "fu1.close"},
                  "fu1=1 fu2=1 mm_6=2 mm_7=1 sk=2"},
        GroupCase{"closed_by_its_group_it_opens_again", {"fu1.open", "fu2.open", "fu1.open"},
                  "fu1=2 fu2=1 mm_6=1 mm_7=1 sk=1"},
        GroupCase{"groups_never_cross_families", {"mm_6.open", "mm_7.open", "fu1.open"},
                  "fu1=2 fu2=1 mm_6=1 mm_7=2 sk=1"},
        GroupCase{"opening_beside_closed_members_changes_nothing", {"sk.open", "fu2.open", "fu2.close", "fu2.open"},
                  "fu1=1 fu2=2 mm_6=1 mm_7=1 sk=2"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the generated template panels -------------------------------------------

struct PlacedPanel {
  // The instance name, which is also what the groups of other panels and the click paths refer to.
  std::string name;
  kit::PanelFamily family;
  kit::PanelForm form;
  std::vector<std::string> group;
  // The number shown on the tab: 1 makes a learning-outcomes panel read "Aims 1", while 0 leaves
  // the caption without a number.
  int member = 0;
};

// A deck whose panels are the generated classes, placed as a deck places
// them along its bottom bar.
class GeneratedDeck {
 public:
  // The main class is declared first and filled through its pointer while makePanel is handed the
  // same table. The table is frozen only after the last child has been added, so the package holds
  // the finished main class along with the panels.
  explicit GeneratedDeck(const std::vector<PlacedPanel>& panels) : session_({}, trace_) {
    format::SymbolTable table;
    auto main = table.declare("main");
    for (std::size_t i = 0; i < panels.size(); ++i) {
      const auto& p = panels[i];
      // Panels stand 64 apart from x 16 at y 548, so the first three are at 16, 80 and 144. The
      // size limits for closed panels further down rest on this spacing.
      main->children.push_back({p.name, kit::makePanel(table, {p.family, p.form, p.group, p.member}), 1, 1,
                                16 + 64.0 * static_cast<double>(i), 548, true, {}});
    }
    // The main class is looked up in the frozen symbols, not taken from the pointer used for
    // building, so the package refers to its own entry.
    stage::Package package;
    package.name = "deck";
    package.symbols = table.frozen();
    package.main = package.symbols.at("main");
    session_.openPackage(std::make_shared<const stage::Package>(std::move(package)));
  }
  // Runs a script on the same deck as the calls before it, so panels keep the frames they were
  // left on. The trace text is emptied first: the lines returned belong to this script alone,
  // without those of opening the package or of earlier calls.
  Lines operator()(const std::string& script) {
    trace_.str("");
    std::istringstream in(script);
    EXPECT_TRUE(session_.run(in)) << trace_.str();
    return testing_harness::lines(trace_.str());
  }
  stage::Stage& stage() { return session_.stage(); }

 private:
  // Declared before the session because members are constructed in this order and destroyed in
  // reverse: the session is given this stream in the constructor and writes to it, so the stream
  // has to exist first and go last.
  std::ostringstream trace_;
  headless::Session session_;
};

using kit::PanelFamily;
using kit::PanelForm;

// With every other member of their groups missing, opening each of the three has nothing to close,
// and all three stay open together.
TEST(TemplatePanels, TheSingleMembersOfTheirGroupsOpenAndCloseNothing) {
  // The one deck with fu3, mm_8 and sk: their groups name members it lacks.
  GeneratedDeck deck({{"fu3", PanelFamily::LearningOutcomes, PanelForm::Plain, {"fu1", "fu2"}},
                      {"mm_8", PanelFamily::Mm06, PanelForm::Plain, {"mm_6", "mm_7"}},
                      {"sk", PanelFamily::Skiopioup, PanelForm::Plain, {}}});
  deck(clicks("deck", {"sk.open", "fu3.open", "mm_8.open"}, kButtons));
  // sk was clicked first but comes last here, since the string follows kPanels.
  EXPECT_EQ(framesOf(deck.stage(), "deck", kPanels), "fu3=2 mm_8=2 sk=2");
  deck(clicks("deck", {"fu3.close"}, kButtons));
  EXPECT_EQ(framesOf(deck.stage(), "deck", kPanels), "fu3=1 mm_8=2 sk=2");
}

// One panel family in one form, with the button names it should answer to and the jumps it should
// make.
struct FamilyCase {
  const char* name;
  PanelFamily family;
  PanelForm form;
  const char* open;
  const char* close;
  // The text after the clip's path in the goto-play line: a bare frame number for the plain form,
  // a label in quotes for the labels form.
  const char* openTo;   // as the trace writes the jump
  const char* closeTo;
  // Whether the closed panel holds a child loader_1; in the cases below both forms of Mm06 do and
  // the other families do not.
  bool loader;
};

class TemplatePanel : public testing::TestWithParam<FamilyCase> {};

// Opens, closes and opens one panel again, checking the trace of the jumps as well as the frames.
// The trace is needed to tell the two forms apart, because a jump to "la3" and a jump to 2 both
// end on frame 2.
TEST_P(TemplatePanel, OpensAndClosesByItsFamilysButtonsAndForm) {
  const FamilyCase& c = GetParam();
  GeneratedDeck deck({{"p", c.family, c.form, {}}});
  EXPECT_EQ(deck.stage().find("deck.p.loader_1") != nullptr, c.loader);
  EXPECT_EQ(deck.stage().find(std::string("deck.p.") + c.close), nullptr);  // a frame-2 instance
  const std::string open = std::string("deck.p.") + c.open;
  const std::string close = std::string("deck.p.") + c.close;
  // The click itself is the first line of the trace, which puts the jump at index 1. The lines
  // start with tick 0 because the script never ticks. The closing stop shows that the panel rests
  // on its open frame rather than playing on.
  const Lines opened = deck("click " + open);
  EXPECT_EQ(opened.at(1), std::string("0 goto-play deck.p ") + c.openTo);
  EXPECT_EQ(opened.back(), "0 stop deck.p");
  EXPECT_EQ(deck.stage().find("deck.p")->frame(), 2);
  const Lines closed = deck("click " + close);
  EXPECT_EQ(closed.at(1), std::string("0 goto-play deck.p ") + c.closeTo);
  EXPECT_EQ(deck.stage().find("deck.p")->frame(), 1);
  // Armed again on frame 1: the panel opens once more.
  deck("click " + open);
  EXPECT_EQ(deck.stage().find("deck.p")->frame(), 2);
}

// The two Mm06 rows share their buttons and differ in form only, so they expect "la3" and "la1" in
// one and 2 and 1 in the other. The cover toggle opens by the higher-numbered button, button_3,
// and closes by button_1.
INSTANTIATE_TEST_SUITE_P(
    Families, TemplatePanel,
    testing::Values(
        FamilyCase{"fu", PanelFamily::LearningOutcomes, PanelForm::Plain, "btn_5", "btn_6", "2", "1", false},
        FamilyCase{"mm_6_labels", PanelFamily::Mm06, PanelForm::Labels, "btn_1", "btn_3", "\"la3\"", "\"la1\"", true},
        FamilyCase{"mm_7_grouped_plain", PanelFamily::Mm06, PanelForm::Plain, "btn_1", "btn_3", "2", "1", true},
        FamilyCase{"sk", PanelFamily::Skiopioup, PanelForm::Plain, "btn_2", "btn_4", "2", "1", false},
        FamilyCase{"cover_toggle", PanelFamily::CoverToggle, PanelForm::Plain, "button_3", "button_1", "2", "1",
                   false}),
    [](const auto& p) { return std::string(p.param.name); });

// The caption on a panel's tab: the text of its open button's look.
std::string tabCaption(const stage::Instance& panel) {
  // These are the open buttons of the learning-outcomes, mm_06 and skiopioup families. The first
  // text found in one of them is the caption; a clip with none of these buttons, such as a cover
  // toggle with its button_3, gives an empty string.
  for (const char* open : {"btn_5", "btn_1", "btn_2"})
    if (const auto button = panel.child(open))
      for (const auto& item : button->symbol().art)
        if (item.shape == stage::Shape::Text) return item.text;
  return "";
}

// Checks both sources of a caption: the member number handed to makePanel, and the `tab` key of a
// package's own block. Membership of a group alone adds no number, which is why m_2, grouped but
// without a `tab`, reads plain "Words".
TEST(TemplatePanels, TheTabsOfAGroupCarryTheirMembersNumbers) {
  GeneratedDeck deck({{"fu1", PanelFamily::LearningOutcomes, PanelForm::Plain, {"fu2"}, 1},
                      {"fu2", PanelFamily::LearningOutcomes, PanelForm::Plain, {"fu1"}, 2},
                      {"mm_6", PanelFamily::Mm06, PanelForm::Labels, {}, 0}});
  EXPECT_EQ(tabCaption(*deck.stage().find("deck.fu1")), "Aims 1");
  EXPECT_EQ(tabCaption(*deck.stage().find("deck.fu2")), "Aims 2");
  EXPECT_EQ(tabCaption(*deck.stage().find("deck.mm_6")), "Words");
  // A package's own panels name their tab.
  Fixture run(R"(
package: deck
main: main
symbols:
  main:
    frames: 1
    children: [{name: m_1, symbol: M1}, {name: m_2, symbol: M2}]
  M1: {kit: {kind: PanelToggle, variant: labels, family: mm_06, group: [m_2], tab: "Words 1"}}
  M2: {kit: {kind: PanelToggle, variant: labels, family: mm_06, group: [m_1]}}
)",
              packages::registry());
  EXPECT_EQ(tabCaption(run.clip("deck.m_1")), "Words 1");
  EXPECT_EQ(tabCaption(run.clip("deck.m_2")), "Words");
}

// No two panels of a shipped package read alike, so that the pupil tells
// the members of a group apart.
TEST(TemplatePanels, EveryPanelOfAShippedPackageReadsItsOwnCaption) {
  // The instance names that count as panels in a shipped deck. A panel placed under a name outside
  // this set is passed over by the loop below.
  const std::set<std::string> panels = {"fu",  "fu1", "fu2", "fu3", "mm_6", "mm_7",
                                        "mm_8", "m_1", "m_2", "sk",  "ol_1", "ol_2"};
  // Gathered over all packages, while panelOf below starts empty for each one: two packages may
  // both have a tab "Aims", but two panels of one package may not.
  std::set<std::string> captions;
  const std::filesystem::path content = std::filesystem::path(ORVESSA_APP_FOLDER) / "Content";
  for (const auto& entry : std::filesystem::directory_iterator(content)) {
    if (entry.path().extension() != ".yaml") continue;
    const std::string package = entry.path().stem().string();
    std::ostringstream trace;
    headless::Session session(ORVESSA_APP_FOLDER, trace);
    // A package that does not open ends the whole test here, since the loop below needs its stage.
    ASSERT_TRUE(session.openRequest("Content/" + package)) << package;
    std::map<std::string, std::string> panelOf;
    // Only the direct children of the top clip on the stage just after opening are looked at,
    // before any tick or click.
    for (const auto& child : session.stage().top()->children()) {
      const std::string caption = tabCaption(*child);
      if (!panels.count(child->name()) || caption.empty()) continue;  // the rhyme's m_1 is an animation
      // emplace keeps the earlier entry when the caption is already taken, so `at` then points at
      // the panel that had it first and the message can name both.
      const auto [at, fresh] = panelOf.emplace(caption, child->name());
      EXPECT_TRUE(fresh) << package << ": " << child->name() << " and " << at->second << " read \"" << caption << "\"";
      captions.insert(caption);
    }
  }
  // The full set is compared so that the loop cannot pass by finding nothing: a caption that
  // vanishes from every package fails here, and so does a new one not listed.
  EXPECT_EQ(captions, (std::set<std::string>{"Aims", "Aims 1", "Aims 2", "Words", "Words 1", "Words 2", "Skills",
                                             "Skills 1", "Skills 2"}));
}

// None of the three panels has a group, so all of them can be open at once when the open bounds
// are measured.
TEST(TemplatePanels, StaySmallWhenClosedAndOpenAboveTheDeckControls) {
  GeneratedDeck deck({{"fu", PanelFamily::LearningOutcomes, PanelForm::Plain, {}},
                      {"mm_6", PanelFamily::Mm06, PanelForm::Labels, {}},
                      {"sk", PanelFamily::Skiopioup, PanelForm::Plain, {}}});
  auto& stage = deck.stage();
  for (const char* name : {"fu", "mm_6", "sk"}) {
    // With a width of at most 60 and a spacing of 64, neighbouring closed tabs keep a gap of at
    // least 4 if each is drawn from its own position.
    const stage::Rect closed = stage.bounds(*stage.find(std::string("deck.") + name));
    EXPECT_LE(closed.w, 60) << name;  // the deck spaces its panels 64 apart
    EXPECT_LE(closed.h, 40) << name;
  }
  deck(clicks("deck", {"fu.open", "mm_6.open", "sk.open"}, kButtons));
  for (const char* name : {"fu", "mm_6", "sk"}) {
    // The limits work together: a height of at least 200 that ends at 546 or above means the
    // panel's top is at y 346 or higher, although the panel itself is placed at y 548.
    const stage::Rect open = stage.bounds(*stage.find(std::string("deck.") + name));
    EXPECT_GE(open.y, 0) << name;
    EXPECT_LE(open.x + open.w, 800) << name;
    EXPECT_LE(open.y + open.h, 546) << name;  // clear of the deck's controls on the bar
    EXPECT_GE(open.h, 200) << name;
  }
}

// ---- pause toggles ------------------------------------------------------------

// A holder with a narration clip carrying its sound, an animation that stops
// by itself on its frame 3, and a toggle; `quiet` stops every sound.
std::string pausePackage(const std::string& toggle) {
  // `toggle` is set in as the value of the kit key and must be a complete mapping with its own
  // braces; the brace added after it closes the Toggle class. The holder stops on frame 4, and
  // frame 5 sets `passed`, which shows in a trace that the holder ran past its stop. Song has 8
  // frames and starts its sound on frame 1, so a playing clip starts it again every 8 ticks.
  return R"(
package: p
main: main
symbols:
  main:
    frames: 1
    children:
      - {name: holder, symbol: Holder}
      - {name: quiet, symbol: Quiet}
    scripts:
      1: [{listen: click, handler: quiet_click, on: quiet}]
    handlers:
      quiet_click: [stop_all_sounds]
  Quiet: {kind: button, art: [{rect: [0, 0, 10, 10]}]}
  Holder:
    frames: 6
    children:
      - {name: snd, symbol: Song}
      - {name: c_1, symbol: Anim}
      - {name: toggle, symbol: Toggle}
    scripts:
      4: [stop]
      5: [{set: {passed: true}}]
  Song:
    frames: 8
    sound: {path: snd/song.mp3, frame: 1}
  Anim:
    frames: 3
    scripts:
      3: [stop]
  Toggle: {kit: )" + toggle + "}\n";
}

TEST(PauseToggle, PausesItsMembersInOrderAfterTurningAndResumesThemInTheSameOrder) {
  Fixture run(pausePackage("{kind: PauseToggle, variant: timeline+sound, pause: button_15, resume: button_16, "
                           "members: [parent, parent.snd, parent.c_1]}"),
              packages::registry());
  // The tick adds no line, as no clip enters a frame with a script. The toggle finishes its own
  // turn first, with the buttons swapped, the new one listening and its stop done, and only then
  // stops the members in the order listed. Stopping snd is what pauses channel 1, so the pause
  // follows directly on that stop.
  EXPECT_EQ(run("tick\nclick p.holder.toggle.button_15"),
            (Lines{"1 click p.holder.toggle.button_15 p.holder.toggle:button_15_click",
                   "1 goto-play p.holder.toggle 2", "1 drop p.holder.toggle.button_15", "1 new p.holder.toggle.button_16",
                   "1 enter p.holder.toggle 2",
                   "1 listen p.holder.toggle.button_16 click p.holder.toggle:button_16_click",
                   "1 stop p.holder.toggle", "1 stop p.holder", "1 stop p.holder.snd", "  pause ch1",
                   "1 stop p.holder.c_1"}));
  // The same channel resumes; a sound started anew would show a channel of its own.
  EXPECT_EQ(run("click p.holder.toggle.button_16"),
            (Lines{"1 click p.holder.toggle.button_16 p.holder.toggle:button_16_click",
                   "1 goto-play p.holder.toggle 1", "1 drop p.holder.toggle.button_16", "1 new p.holder.toggle.button_15",
                   "1 enter p.holder.toggle 1",
                   "1 listen p.holder.toggle.button_15 click p.holder.toggle:button_15_click",
                   "1 stop p.holder.toggle", "1 play p.holder", "1 play p.holder.snd", "  resume ch1",
                   "1 play p.holder.c_1"}));
}

// The toggle block under test, its two buttons and the members that the pause should stop; those
// not listed must keep playing.
struct VariantCase {
  const char* name;
  const char* toggle;
  const char* pause;
  const char* resume;
  std::vector<std::string> stopped;  // of holder, snd, c_1
};

class PauseVariant : public testing::TestWithParam<VariantCase> {};

TEST_P(PauseVariant, StopsExactlyItsMembersAndTheirSoundAndResumesThem) {
  const VariantCase& c = GetParam();
  Fixture run(pausePackage(c.toggle), packages::registry());
  // Exactly one tick: on frame 2 all three clips still play, so a stopped one was stopped by the
  // toggle. A second tick would bring c_1 to its own stop on frame 3 and blur the result.
  run(std::string("tick\nclick p.holder.toggle.") + c.pause);
  const bool soundPaused = std::count(c.stopped.begin(), c.stopped.end(), "snd") != 0;
  for (const char* member : {"holder", "snd", "c_1"}) {
    const bool stopped = std::count(c.stopped.begin(), c.stopped.end(), member) != 0;
    const std::string path = std::string(member) == "holder" ? "p.holder" : std::string("p.holder.") + member;
    EXPECT_EQ(run.clip(path).playing(), !stopped) << member;
  }
  // A paused sound is not counted as audible, so the list is empty just when snd is among the
  // stopped members.
  EXPECT_EQ(run.session().sound().audible(), soundPaused ? Lines{} : Lines{"snd/song.mp3 ch1"});
  EXPECT_EQ(run.clip("p.holder.toggle").frame(), 2);

  run(std::string("click p.holder.toggle.") + c.resume);
  // Checked for all three, so the resume must neither leave a member stopped nor halt one that the
  // pause had not touched.
  for (const char* path : {"p.holder", "p.holder.snd", "p.holder.c_1"}) EXPECT_TRUE(run.clip(path).playing()) << path;
  EXPECT_EQ(run.session().sound().audible(), Lines{"snd/song.mp3 ch1"});  // the same playback, resumed
  EXPECT_EQ(run.clip("p.holder.toggle").frame(), 1);
}

// The absent member is parent.text1, which Holder does not have; snd and c_1 after it must stop
// all the same. The reversed_buttons case names neither variant nor members and so shows the
// defaults: the holder and its snd stop, and c_1 runs on.
INSTANTIATE_TEST_SUITE_P(
    Variants, PauseVariant,
    testing::Values(
        VariantCase{"timeline_and_sound", "{kind: PauseToggle, members: [parent, parent.snd, parent.c_1]}",
                    "button_15", "button_16", {"holder", "snd", "c_1"}},
        VariantCase{"absent_member_skipped_the_rest_still_stop",
                    "{kind: PauseToggle, members: [parent, parent.text1, parent.snd, parent.c_1]}", "button_15",
                    "button_16", {"holder", "snd", "c_1"}},
        VariantCase{"timeline", "{kind: PauseToggle, variant: timeline}", "button_15", "button_16", {"holder"}},
        VariantCase{"sound_only_the_holder_runs_on", "{kind: PauseToggle, variant: sound, pause: button_1, resume: button_2}",
                    "button_1", "button_2", {"snd"}},
        VariantCase{"child", "{kind: PauseToggle, variant: child, members: [parent.c_1]}", "button_15", "button_16",
                    {"c_1"}},
        VariantCase{"reversed_buttons", "{kind: PauseToggle, pause: button_2, resume: button_1}", "button_2",
                    "button_1", {"holder", "snd"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PauseToggle, ResumePlaysTheHolderPastItsStopAndAMemberThatHadStoppedByItself) {
  Fixture run(pausePackage("{kind: PauseToggle, members: [parent, parent.snd, parent.c_1]}"), packages::registry());
  run("tick 3");  // the holder rests on its stop frame 4, c_1 on its own stop frame 3
  EXPECT_FALSE(run.clip("p.holder").playing());
  EXPECT_FALSE(run.clip("p.holder.c_1").playing());
  // The resume plays each member listed, whether the pause stopped it or it was already at rest,
  // so both clips leave their stop frames.
  run("click p.holder.toggle.button_15\nclick p.holder.toggle.button_16");
  EXPECT_TRUE(run.clip("p.holder.c_1").playing());
  EXPECT_EQ(run("tick"), (Lines{"4 enter p.holder 5", "4 field p.holder passed true"}));
  EXPECT_EQ(run.clip("p.holder.c_1").frame(), 1);  // it ran on from its last frame and wrapped
}

// The song took channel 1 when the package opened, so the narration gets channel 2. The default
// pause stops the holder and snd, which silences channel 1; the narration belongs to no stopped
// clip and is the only sound left.
TEST(PauseToggle, APauseLeavesSoundsThatCodeStartedPlaying) {
  Fixture run(pausePackage("{kind: PauseToggle}"), packages::registry());
  run.stage().playSound("snd/narration.mp3");
  run("click p.holder.toggle.button_15");
  EXPECT_EQ(run.session().sound().audible(), Lines{"snd/narration.mp3 ch2"});
}

// A stop of every sound silences a sound carried on a timeline like any
// other; the clip runs on, and the sound is heard again only when the clip
// enters the sound's start frame again. No resume revives it.
struct StopAllCase {
  const char* name;
  const char* script;
  // What is heard right after the script, before any further tick.
  Lines audibleAfter;
};

class StopAllAndTimelineSound : public testing::TestWithParam<StopAllCase> {};

// The sound variant leaves the holder running, and each script ends with snd playing, which the
// later ticks need. Clicks move no time on, so snd is still on frame 3 afterwards; six ticks then
// take it through 4, 5, 6, 7 and 8 to frame 1. Channel 2 is expected even where channel 1 was
// still playing, so the new playback takes the place of the old one.
TEST_P(StopAllAndTimelineSound, SilencesItUntilItsClipStartsItAgain) {
  Fixture run(pausePackage("{kind: PauseToggle, variant: sound}"), packages::registry());
  run("tick 2");  // snd on its frame 3
  run(GetParam().script);
  EXPECT_EQ(run.session().sound().audible(), GetParam().audibleAfter);
  EXPECT_EQ(run.clip("p.holder.snd").frame(), 3);
  run("tick 6");  // frame 1 again: a new playback
  EXPECT_EQ(run.session().sound().audible(), Lines{"snd/song.mp3 ch2"});
}

// The second and third cases differ in whether the stop of every sound falls inside or before the
// pause; in both, the resume finds nothing left to bring back. The last leaves out that stop, to
// show that the silence comes from it and not from the toggle.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopAllAndTimelineSound,
    testing::Values(StopAllCase{"while_it_plays", "click p.quiet", {}},
                    StopAllCase{"while_it_is_paused_then_resumed",
                                "click p.holder.toggle.button_15\nclick p.quiet\nclick p.holder.toggle.button_16", {}},
                    StopAllCase{"then_paused_and_resumed",
                                "click p.quiet\nclick p.holder.toggle.button_15\nclick p.holder.toggle.button_16", {}},
                    StopAllCase{"pause_and_resume_alone_keep_it", 
                                "click p.holder.toggle.button_15\nclick p.holder.toggle.button_16",
                                {"snd/song.mp3 ch1"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PauseToggle, AResumedMainTimelinePlaysIntoTheNextSlidesEntryFrame) {
  Fixture run(R"(
package: deck
main: main
symbols:
  main:
    frames: 5
    labels: {s1: 2, s2: 4}
    children:
      - {name: toggle, symbol: Toggle, frames: [2, 3]}
    scripts:
      2: [{set: {slide_jamping: 1}}]
      3: [stop]
      4: [{set: {slide_jamping: 2}}, stop]
  Toggle: {kit: {kind: PauseToggle, variant: timeline}}
)",
              packages::registry());
  // Two ticks bring the deck to frame 3, where it has already stopped, so the pause finds a
  // resting timeline. The resume must nevertheless set it playing.
  run("tick 2\nclick deck.toggle.button_15");
  EXPECT_EQ(run.clip("deck").frame(), 3);  // nothing but the toggle changed
  // The next tick enters frame 4, whose script sets the field and then stops, so the stop is the
  // last line and the deck rests there.
  EXPECT_EQ(run("click deck.toggle.button_16\ntick").back(), "3 stop deck");
  EXPECT_EQ(run.clip("deck").frame(), 4);
  EXPECT_EQ(run.clip("deck").number("slide_jamping"), 2);
  // The toggle is placed on frames 2 to 3 only, so entering frame 4 takes it off the stage.
  EXPECT_EQ(run.stage().find("deck.toggle"), nullptr);
}

// ---- refused blocks -------------------------------------------------------------

struct BadBlock {
  const char* name;
  const char* kit;
  // The full path of the field, compared whole, while `reason` need only be a part of the message.
  const char* field;
  const char* reason;
  // Last and with a default, so that cases which need no label can leave it out.
  const char* labels = "{}";
};

class RefusedToggle : public testing::TestWithParam<BadBlock> {};

TEST_P(RefusedToggle, NamesTheLineTheFieldAndTheReason) {
  const BadBlock& c = GetParam();
  const std::string yaml = std::string("package: p\nmain: main\nsymbols:\n  main:\n    labels: ") + c.labels +
                           "\n    kit: " + c.kit + "\n";
  kit_support::expectRefusedAt(yaml, packages::registry(), 6, c.reason, c.field);
}

// Positions in a list count from 1: the second mm_7 of [mm_7, mm_7] is reported at group[2], and
// the repeated parent.snd of three members at members[3]. A fault of the list as a whole, such as
// the holder not coming first, names the list without a position. The case with la3 on frame 1
// needs its own labels, since an open label has to stand on frame 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedToggle,
    testing::Values(
        BadBlock{"panel_without_buttons", "{kind: PanelToggle}", "symbols.main.kit", "needs its open button"},
        BadBlock{"panel_unknown_family", "{kind: PanelToggle, family: sk}", "symbols.main.kit.family",
                 "expected learning-outcomes"},
        BadBlock{"panel_one_button", "{kind: PanelToggle, open: b, close: b}", "symbols.main.kit", "two names"},
        BadBlock{"panel_member_twice", "{kind: PanelToggle, family: mm_06, group: [mm_7, mm_7]}",
                 "symbols.main.kit.group[2]", "named twice"},
        BadBlock{"panel_member_path", "{kind: PanelToggle, family: mm_06, group: [parent.mm_7]}",
                 "symbols.main.kit.group[1]", "beside this one"},
        BadBlock{"panel_open_label_elsewhere", "{kind: PanelToggle, variant: labels, family: mm_06}",
                 "symbols.main.kit", "\"la3\" of a panel stands on frame 2", "{la3: 1}"},
        BadBlock{"panel_unknown_variant", "{kind: PanelToggle, variant: sliding, family: mm_06}",
                 "symbols.main.kit.variant", "expected plain, labels"},
        BadBlock{"pause_one_button", "{kind: PauseToggle, pause: button_1, resume: button_1}", "symbols.main.kit",
                 "two names"},
        BadBlock{"pause_holder_not_first", "{kind: PauseToggle, members: [parent.snd, parent]}",
                 "symbols.main.kit.members", "the holder first"},
        BadBlock{"pause_without_its_sound", "{kind: PauseToggle, members: [parent, parent.c_1]}",
                 "symbols.main.kit.members", "snd (or sound)"},
        BadBlock{"pause_sound_holder", "{kind: PauseToggle, variant: sound, members: [parent]}",
                 "symbols.main.kit.members", "parent.snd or parent.sound"},
        BadBlock{"pause_child_unnamed", "{kind: PauseToggle, variant: child}", "symbols.main.kit",
                 "names its member"},
        BadBlock{"pause_member_elsewhere", "{kind: PauseToggle, members: [root.snd]}",
                 "symbols.main.kit.members[1]", "the holder (parent) or one of its children"},
        BadBlock{"pause_member_twice", "{kind: PauseToggle, members: [parent, parent.snd, parent.snd]}",
                 "symbols.main.kit.members[3]", "named twice"},
        BadBlock{"pause_unknown_key", "{kind: PauseToggle, button: button_15}", "symbols.main.kit.button",
                 "unknown key"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

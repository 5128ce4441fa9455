// The section packages of unit 13, opened as the course menu requests them
// from the build's application folder and run headless: each deck against
// its slide table, a walk over all of them, and each package through the
// cases its section makes particular.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using tabs::kLowered;
using tabs::kRaised;
using tabs::moved;

// ---- the slide tables ---------------------------------------------------------

// A deck with the ticks after which the latest clip of a slide is armed or
// has spoken (the hours-in-a-day cue speaks on its frame 409).
struct Deck : FrameDeck {
  // Being declared after the base, it is the last initializer of a deck, outside the inner braces.
  // Only u_13_less_2_3_se_d_e writes one, 410, a tick more than the frame 409 named above; the
  // other decks take 50.
  int settle = 50;
};
using Row = FrameRow;

// `n` rows alike, and runs of rows one after the other.
std::vector<Row> times(std::size_t n, const Row& row) { return std::vector<Row>(n, row); }
// Appends the runs in the order given, so a row's position is its slide number. A run of the wrong
// length shifts every slide behind it, and the label "s14" would then be held against another
// slide's row.
std::vector<Row> joined(std::initializer_list<std::vector<Row>> runs) {
  std::vector<Row> out;
  for (const auto& run : runs) out.insert(out.end(), run.begin(), run.end());
  return out;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The rows of a deck must add up to its slides: u_13_less_6_7_se_i_j has 9 + 2 + 1 + 6 + 2 = 20,
// and its case below jumps to "s20". In a row's first string the second sign goes with pre_btn and
// the third with nxt_btn: row 6 of u_13_less_4_5_se_h is "--+", and its case finds pre_btn hidden
// there.
const std::vector<Deck>& decks() {
  static const std::vector<Deck> all = {
      {{"u_13_less_1_se_a", kBr6At19, 68, {}, {"story"}, {},
        {says("--+"), quiet("-++"), quiet("-++"), quiet("-+-"), {"--+", "", {0, 8}, -1}, {"-+-", "", {8}, -1}}}},
      {{"u_13_less_2_3_se_b_c", kA16, 153, {1, 3, 4}, {"stap_1_23"}, {},
        joined({{says("--+", "1"), says("-++", "3"), says("-+-", "3"), quiet("-++", "1"), {"-++", "1", {1}, -1},
                 quiet("-++", "1"), quiet("-++", "3"), tail("-++", "1"), tail("-+-", "3"), tail("-++", "3 4"),
                 tail("-+-", "3 4")},
                times(4, tail("-++", "3 4")), {tail("-+-", "3 4")}})}},
      {{"u_13_less_2_3_se_d_e", kA16, 153, {1, 2, 3, 4, 5},
        {"Symbol5copy2_61", "Symbol5copy4_68", "Symbol5copy5_76", "Symbol6q_23", "step_2_34", "step_3_47", "last_56"},
        {},
        joined({{says("--+", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-+-", "1 2"),
                 says("--+", "1 2", "", "u_13_less_2_3_se_d_e s1"), quiet("-++", "1 2"), quiet("-++", "1 2"),
                 quiet("-++", "1 2"), says("-++", "3 5"), {"-+-", "3 5", {1}, -1}},
                times(2, tail("---", "3 4 5")), times(3, tail("-++", "3 4 5")), {tail("-+-", "3 4 5")}})},
       410},
      {{"u_13_less_4_5_se_f_g", kA20, 191, {1, 2, 3, 4, 5}, {"ani_1_149"}, {},
        joined({{says("--+", "1 2"), says("--+", "1 2"), says("-++", "1 2"), says("-+-", "1 2"), says("--+", "1 2")},
                times(4, says("-++", "1 2")),
                {says("-++", "3 5"), quiet("-++", "3 5"), {"-+-", "3 5", {1}, 2}},
                times(6, tail("-++", "3 4 5")), times(2, tail("-+-", "3 4 5"))})}},
      {{"u_13_less_4_5_se_h",
        {8, 19, 29, 39, 49, 59, 69, 80, 89, 98, 107, 116, 125, 134, 143, 152, 161, 169, 176}, 183, {}, {}, {},
        {says("--+"), says("-++"), says("-++"), says("-++"), quiet("-+-"), says("--+"), says("-++"), says("-++"),
         says("-++"), says("-++"), says("-++"), quiet("-++"), says("-++"), says("-++"), says("-++"), quiet("-++"),
         says("-++"), says("-++"), says("-+-")}}},
      {{"u_13_less_6_7_se_i_j", kA20, 191, {1, 2, 3, 4},
        {"ans_1_54", "Symddbol6_62", "Symdddbol7_70", "ans_k1_47", "ans_k2_45", "ans_k3_43", "ans_k4_39"}, {},
        joined({{says("--+", "1 2"), quiet("-++", "1 2"), says("-+-", "1 2"), says("--+", "1 2"), quiet("--+", "1 2"),
                 {"-++", "1 2", {0, 9}, -1}, {"-++", "3 4", kNone, 0}, says("-+-", "3 4"), says("---", "3 4")},
                times(2, tail("-++", "3 4")), {tail("-+-", "3 4")}, times(6, tail("-++", "3 4")),
                times(2, tail("-+-", "3 4"))})}},
      {{"u_13_less_6_7_se_k_l", kA16, 153, {1, 2, 3, 4, 5}, {"text_lastcopy_22", "add_27", "text_lastcopy3_48"},
        {"main"},
        joined({{quiet("---", "1 2"), says("--+", "1 2"), says("--+", "1 2"), says("-++", "3 5"), quiet("-+-", "3 5"),
                 {"-+-", "3 4 5", {0, 9}, -1}, tail("-+-", "3 4 5"), quiet("-+-", "3 4 5"), quiet("---", "3 4 5")},
                times(6, tail("-++", "3 4 5")), {tail("-+-", "3 4 5")}})}},
  };
  return all;
}

// A function rather than a variable, because SectionIn takes it as a template argument. It also
// puts off the use of the deck tables until the folder is first asked for, so nothing depends on
// the order of static initialization.
const std::filesystem::path& appFolder() { return unitFolder("unit13_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// The clips' own sounds are left out: the story's narration clip starts its
// sound while its slide runs.
TEST(Unit13Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// The settle time is read from each deck, since one value does not fit all: 50 ticks are plenty
// for cues on frames 21 to 45, but would leave the hours-in-a-day clip far short of its frame 409.
TEST(Unit13Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), [](const Deck& deck) { return WalkRules{.settle = deck.settle}; });
}

// ---- helpers of the package cases -------------------------------------------------

// Each tab click on a slide that shows it: its label, and every tab of its
// `list` at its column, raised for the click's own tab, else lowered.
void expectTabClicks(const std::string& package, const std::vector<std::tuple<int, const char*, const char*>>& clicks,
                     const std::vector<int>& list) {
  // One section serves all the clicks, so the heights left by one click are the start of the next.
  // With the clicks 3, 1, 4 the second has to bring down tab 3, which the first one raised.
  Section s(package);
  s("click @.start\ntick 3");
  for (const auto& [tab, slide, label] : clicks) {
    SCOPED_TRACE(std::string(package) + " button_" + std::to_string(tab));
    s.jump(slide);
    s("tick 12");
    // The clicked tab comes first, then the others in the order of `list`: for tab 1 of {1, 3, 4}
    // that is raise 1, lower 3, lower 4.
    std::vector<std::string> moves = {moved(s, tab, kRaised)};
    for (const int other : list)
      if (other != tab) moves.push_back(moved(s, other, kLowered));
    // The click is run in a call of its own, apart from the jump and the ticks, so the trace holds
    // only what the click caused.
    const Lines trace = s("click @.button_" + std::to_string(tab));
    tabs::expectTabClick(s, trace, label, moves, false);
    // The trace tells which moves were made, the heights what they add up to. A later move that
    // undid an earlier one would show up only here.
    for (const int other : list) EXPECT_EQ(s.tabY(other), other == tab ? 8 : 4.2) << other;
    EXPECT_FALSE(has(trace, "move " + s.path("button_5"))) << "no code moves button_5";
  }
}

// ---- the cues of the unit -------------------------------------------------------

TEST(Unit13Cues, EachCueSpeaksOnceAtItsCueFrameEachTimeItsSlideShowsIt) {
  // `cue` is the frame of the clip on which it speaks and also comes to rest. `role` is the last
  // part of the sound's name, which clipSound puts together from package, clip and role.
  struct Case {
    const char* package;
    const char* slide;
    const char* clip;
    int cue;
    const char* role;
  };
  const Case cases[] = {
      {"u_13_less_2_3_se_d_e", "s2", "Symbol5copy2_61", 35, "seconds in a minute"},
      {"u_13_less_2_3_se_d_e", "s3", "Symbol5copy4_68", 35, "minutes in an hour"},
      {"u_13_less_2_3_se_d_e", "s4", "Symbol5copy5_76", 409, "hours in a day"},
      {"u_13_less_4_5_se_f_g", "s11", "ani_1_149", 45, "time of day"},
      {"u_13_less_6_7_se_k_l", "s1", "text_lastcopy_22", 29, "textbook activity"},
      {"u_13_less_6_7_se_k_l", "s5", "text_lastcopy3_48", 21, "textbook activity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    Section s(c.package);
    const std::string sound = "sound " + clipSound(c.package, c.clip, c.role);
    // Shown twice, each time entered from the start screen.
    for (int showing = 0; showing < 2; ++showing) {
      // Going through the start screen makes the slide leave and enter again. The second round
      // then proves that a clip which came to rest on its cue frame is armed afresh by the next
      // showing.
      s.jump("start");
      s.jump(c.slide);
      // The clip is already on frame 1 when the slide is entered, so it needs cue - 1 ticks to
      // reach the cue. For cue 35, 33 ticks bring it to frame 34 in silence, and the single tick
      // after them must bring both frame 35 and the sound.
      EXPECT_EQ(count(started(s("tick " + std::to_string(c.cue - 2))), sound), 0u) << "silent before its cue frame";
      EXPECT_EQ(count(started(s("tick")), sound), 1u);
      EXPECT_EQ(s.clip(c.clip).frame(), c.cue);
      EXPECT_FALSE(s.clip(c.clip).playing());
      // Only sounds started during these 40 ticks are counted, so the first copy may still be
      // audible without upsetting the check.
      EXPECT_EQ(count(started(s("tick 40")), sound), 0u) << "once per showing";
    }
  }
}

// ---- u_13_less_1_se_a -------------------------------------------------------------

TEST(Unit13LessonOne, NumberOpensTheInstructionAndTheStoryAgainAndButtonTwoStaysOffTheStage) {
  Section s("u_13_less_1_se_a");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.wired("button_2"));
  EXPECT_FALSE(s.shows("button_2")) << "it does nothing, and no code shows it";
  // Three clicks lead from slide 1 to slide 4, where the table row "-+-" takes the next button
  // away. From here on only a tab leads further.
  for (int k = 2; k <= 4; ++k) s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 4);
  EXPECT_FALSE(s.clip("nxt_btn").visible()) << "the first run ends on slide 4";
  tabs::expectTabClick(s, s("click @.button_1\ntick"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 1) << "slides 5 and 6 carry nothing";
  // Lowering a tab writes its column as well as its height, so the hidden button gets its x too.
  // Position and visibility are separate, and the next check holds them apart.
  EXPECT_EQ(s.clip("button_2").x(), 395.2);
  EXPECT_FALSE(s.shows("button_2")) << "lowered, not shown";
  s("tick 12\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 2) << "the story";
  // No click leads from the first run to slide 5, so the case jumps there to try the step from 5
  // to 6.
  s.jump("s5");
  s("tick 12\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 6);
}

TEST(Unit13LessonOne, PauseHoldsTheStoryItsSoundAndItsAnimationAndResumeRunsThemAllOn) {
  Section s("u_13_less_1_se_a");
  const std::string narration = "snd/u_13_less_1_se_a Story narration.mp3";
  // The 45 ticks are chosen to fall between two ends: story.c_1 has already run out, while the
  // narration is still heard. The two assertions guard this, because without a member at rest the
  // resume check further down would prove nothing.
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 45");
  ASSERT_TRUE(s.hears(narration));
  ASSERT_FALSE(s.clip("story.c_1").playing()) << "the animation has ended by itself";
  const int at = s.clip("story").frame();
  // The members' own lines, in order, on the tick of the click.
  const auto members = [&](const std::string& verb) {
    // Trace lines begin with the tick on which they happened. The count is read anew at each call,
    // so the lines expected for the resume carry a number five higher than those for the pause.
    const std::string now = std::to_string(s.stage().tickCount()) + " " + verb + " ";
    return std::vector<std::string>{now + s.path("story"), now + s.path("story.snd"), now + s.path("story.c_1")};
  };
  EXPECT_TRUE(inOrderExactly(s.click("story.pause.button_15"), members("stop")));
  s("tick 5");
  // Five ticks pass without moving the story. The single tick after the resume must then give `at`
  // + 1, which shows that it goes on from the frame where it was held and neither restarts nor
  // catches up.
  EXPECT_EQ(s.clip("story").frame(), at);
  EXPECT_FALSE(s.hears(narration));
  EXPECT_TRUE(inOrderExactly(s.click("story.pause.button_16"), members("play")));
  EXPECT_TRUE(s.hears(narration));
  s("tick");
  EXPECT_EQ(s.clip("story").frame(), at + 1);
  EXPECT_TRUE(s.clip("story.c_1").playing()) << "a member that had stopped by itself runs again";
  s("tick 200");
  EXPECT_TRUE(s.hears(narration)) << "the story outlasts the holder's run";
}

// ---- u_13_less_2_3_se_b_c ---------------------------------------------------------

TEST(Unit13LessonsTwoThreeBC, EachTabRaisesItselfAndLowersTheOtherTwo) {
  // The helper opens its own section, so the raised and lowered tabs it leaves behind do not reach
  // the section opened below.
  expectTabClicks("u_13_less_2_3_se_b_c", {{3, "s2", "activity_1"}, {1, "s4", "activity"}, {4, "s10", "additional_1"}},
                  {1, 3, 4});
  Section s("u_13_less_2_3_se_b_c");
  // Slide 1 shows only button_1 and slide 2 only button_3, so the next button has to come before
  // the tab click. That click lowers button_1, and the jumps below click nothing, so its height
  // must stay at 4.2.
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.button_3\ntick 3");
  // These are the slides after slide 1 whose table row shows button_1. Slide 7 is left out because
  // it shows button_3 instead.
  for (const char* slide : {"s4", "s5", "s6", "s8"}) {
    s.jump(slide);
    EXPECT_TRUE(s.clip("button_1").visible()) << slide;
    EXPECT_EQ(s.tabY(1), 4.2) << slide << ": lowered until slide 1 or its own click raises it";
  }
  s.jump("s4");
  s("tick 12\nclick @.pre_btn");
  EXPECT_EQ(s.slide(), 3) << "previous on slide 4 leads back to slide 3, which hides next";
  EXPECT_FALSE(s.clip("nxt_btn").visible());
}

TEST(Unit13LessonsTwoThreeBC, EachItemRevealsItsAnswerHidesTheHintAndSpeaksOnEveryClick) {
  const std::string package = "u_13_less_2_3_se_b_c";
  Section s(package);
  s("click @.start\ntick 3");
  s.jump("s3");
  s("tick 3");
  const std::string board = "stap_1_23.";
  // The flag says whether the item shows a hand cursor. The two movie clips do not, yet they
  // answer clicks just as the buttons do.
  for (const auto& [item, n, hand] : std::vector<std::tuple<std::string, std::string, bool>>{
           {"button_1", "1", true}, {"movieClip_2", "2", false}, {"movieClip_3", "3", false}, {"button_4", "4", true}}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(s.clip(board + item).handCursor(), hand);
    const std::string sound = "sound " + clipSound(package, "stap_1_23", "answer " + n);
    // The slide is not entered again between the items, so the hint is hidden from the first item
    // on. The hide line is still expected for the other three, as every item issues it whatever
    // the hint's state.
    const Lines first = s.click(board + item);
    EXPECT_TRUE(inOrder(first, {"play " + s.path(board + "ans_" + n), "hide " + s.path(board + "blink"), sound}));
    EXPECT_FALSE(s.clip(board + "blink").visible());
    // The two ticks move the answer on from the frame where the click put it, while its sound is
    // still running. The second click can then be seen to start both over.
    s("tick 2");
    EXPECT_EQ(count(s.click(board + item), sound), 1u);
    EXPECT_EQ(s.clip(board + "ans_" + n).frame(), 2) << "played from frame 2 again";
    EXPECT_EQ(count(s.audible(), clipSound(package, "stap_1_23", "answer " + n)), 2u) << "two copies over each other";
  }
}

// ---- u_13_less_2_3_se_d_e ---------------------------------------------------------

TEST(Unit13LessonsTwoThreeDE, AStepClipsOwnButtonPlaysItAgainAndEveryBoardClickStartsACopy) {
  const std::string package = "u_13_less_2_3_se_d_e";
  Section s(package);
  s("click @.start\ntick 3");
  // Without this visit, a hidden button_5 on slides 6 to 8 could simply mean that it had never
  // been shown.
  s.jump("s9");  // shows the deck's tab button_5
  for (const auto& [slide, clip, role] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"s6", "Symbol6q_23", "a minute"}, {"s7", "step_2_34", "an hour"}, {"s8", "step_3_47", "a day"}}) {
    SCOPED_TRACE(clip);
    s.jump(slide);
    s("tick 12");
    const std::string sound = clipSound(package, clip, role);
    EXPECT_TRUE(inOrder(s.click(clip + ".button_5"), {"play " + s.path(clip), "sound " + sound}));
    // The click leaves the clip on frame 2, so ten ticks reach frame 12. The other five show that
    // it stays there.
    s("tick 15");
    EXPECT_EQ(s.clip(clip).frame(), 12) << "it rests on its frame 12";
    EXPECT_EQ(count(s.click(clip + ".button_5"), "sound " + sound), 1u);
    EXPECT_EQ(s.clip(clip).frame(), 2);
    EXPECT_EQ(count(s.audible(), sound), 2u);
    EXPECT_FALSE(s.clip("button_5").visible()) << "the deck's own button_5 is another instance";
  }
  s.jump("s10");
  s("tick 44");
  ASSERT_TRUE(s.wired("last_56.button_15"));
  // Two rounds over three buttons make six copies. The count takes in every sound, so the copies
  // started on slides 6 to 8 must have ended by now as well.
  for (int twice = 0; twice < 2; ++twice)
    for (const char* button : {"button_15", "button_16", "button_17"}) s.click(std::string("last_56.") + button);
  EXPECT_EQ(s.audible().size(), 6u) << "every click starts another copy over the others";
  s.jump("s11");
  EXPECT_EQ(s.audible().size(), 6u) << "the tail's entry frames stop no sound";
}

TEST(Unit13LessonsTwoThreeDE, TheTailKeepsButton5AsTheLastEntryLeftIt) {
  // Each case opens a fresh section, since the button's state is carried from slide to slide.
  // Slides 11, 14 and 16 stand for the three runs of tail rows: 11 to 12, 13 to 15, and 16.
  for (const auto& [before, shown] : std::vector<std::pair<std::string, bool>>{{"s8", false}, {"s9", true}, {"s10", true}}) {
    Section s("u_13_less_2_3_se_d_e");
    s("click @.start\ntick 3");
    s.jump(before);
    for (const char* slide : {"s11", "s14", "s16"}) {
      s.jump(slide);
      EXPECT_EQ(s.clip("button_5").visible(), shown) << "after " << before << " on " << slide;
    }
  }
}

// ---- u_13_less_4_5_se_f_g ---------------------------------------------------------

TEST(Unit13LessonsFourFiveFG, NoSlideShowsStartWhateverCameBeforeAndTheTabsLeaveButton5Alone) {
  Section s("u_13_less_4_5_se_f_g");
  s("click @.start\ntick 3");
  for (int k = 1; k <= 20; ++k) {
    s.jump("s" + std::to_string(k));
    EXPECT_FALSE(s.shows("start")) << "slide " << k;
  }
  s.jump("s3");
  s("tick 12\nclick @.pre_btn");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_FALSE(s.clip("pre_btn").visible()) << "no control leads from slide 2 back to slide 1";
  // Tab 4 is in the list but is never clicked, so it is expected lowered each time. The slides are
  // ones whose rows show the clicked tab: 2 and 6 show tabs 1 and 2, and 11 shows tab 3.
  expectTabClicks("u_13_less_4_5_se_f_g", {{1, "s2", "activity"}, {2, "s6", "additional"}, {3, "s11", "activity_1"}},
                  {1, 2, 3, 4});
}

// ---- u_13_less_4_5_se_h -----------------------------------------------------------

TEST(Unit13LessonsFourFiveH, AdditionalOpensTheSecondRunWhichNeverLeadsBackIntoTheFirst) {
  Section s("u_13_less_4_5_se_h");
  s("click @.start\ntick 3");
  for (int k = 2; k <= 5; ++k) s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 5);
  EXPECT_FALSE(s.clip("nxt_btn").visible());
  tabs::expectTabClick(s, s("click @.button_2\ntick"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 6);
  EXPECT_FALSE(s.clip("pre_btn").visible());
  // Thirteen clicks lead from slide 6 to slide 19.
  for (int k = 7; k <= 19; ++k) s("tick 12\nclick @.nxt_btn");
  EXPECT_EQ(s.slide(), 19);
  // Slide 19 begins at frame 176 and the deck ends at 183, so seven ticks would do. The rest show
  // that the root stops on its last frame and does not run round to the start.
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 183);
  EXPECT_FALSE(s.root().playing());
  EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
  tabs::expectTabClick(s, s("click @.button_1\ntick"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 1);
}

// ---- u_13_less_6_7_se_i_j ---------------------------------------------------------

TEST(Unit13LessonsSixSevenIJ, SlideSevenEnteredBackFromEightStopsNoSoundAndSlideNineOnlyATabLeaves) {
  const std::string package = "u_13_less_6_7_se_i_j";
  Section s(package);
  s("click @.start\ntick 3");
  s.jump("s8");
  // Two ticks keep slide 8's narration running when previous is clicked. The assertion makes sure
  // of it, or the overlap on slide 7 could not be seen.
  s("tick 2");
  ASSERT_TRUE(s.hears(narration(package, 8)));
  s("click @.pre_btn");
  EXPECT_EQ(s.slide(), 7);
  EXPECT_TRUE(s.hears(narration(package, 8))) << "slide 8's narration goes on";
  EXPECT_TRUE(s.hears(narration(package, 7))) << "under slide 7's own";
  s.jump("s20");
  s("tick 40");
  EXPECT_EQ(s.root().frame(), 191);
  // Eleven clicks lead from slide 20 to slide 9, where previous disappears. The limit of 12 only
  // keeps the loop from running forever should the button never hide.
  for (int steps = 0; s.clip("pre_btn").visible() && steps < 12; ++steps) s("click @.pre_btn\ntick 12");
  EXPECT_EQ(s.slide(), 9) << "previous walks back from slide 20 to slide 9";
  EXPECT_EQ(s.rpn(), "---");
  tabs::expectTabClick(s, s("click @.button_3\ntick"), "activity_1",
                       {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 4, kLowered)}, false);
}

TEST(Unit13LessonsSixSevenIJ, SlidesFourAndFiveRaiseButton2ByItsHeightAloneAndSlideSixInItsColumn) {
  Section s("u_13_less_6_7_se_i_j");
  s("click @.start\ntick 3");
  for (const auto& [slide, x] : std::vector<std::pair<const char*, double>>{{"s4", 500}, {"s5", 500}, {"s6", 395.2}}) {
    // An x of 500 is not the tab's column, so it shows what an entry writes. Slides 4 and 5 leave
    // 500 and change only the height from 4.2 to 8, while slide 6 also sets x to 395.2. It is put
    // back before each jump so that no slide inherits the result of the one before.
    s.stage().setPosition(s.clip("button_2"), 500, 4.2);
    s.jump(slide);
    EXPECT_EQ(s.clip("button_2").x(), x) << slide;
    EXPECT_EQ(s.tabY(2), 8) << slide;
    EXPECT_EQ(s.tabY(1), 8) << slide << ": slide 1 raised it, and no entry lowers it";
  }
}

TEST(Unit13LessonsSixSevenIJ, ASecondClickPlaysTheClockAgainAndSpeaksOverTheFirst) {
  const std::string package = "u_13_less_6_7_se_i_j";
  Section s(package);
  s("click @.start\ntick 3");
  // The last value is the frame on which the clip rests after a click. The buttons named here lie
  // inside the clips and are not the deck's tabs of the same names.
  for (const auto& [slide, clip, button, rest] : std::vector<std::tuple<std::string, std::string, std::string, int>>{
           {"s5", "ans_1_54", "button_1", 10}, {"s5", "Symddbol6_62", "button_2", 10},
           {"s5", "Symdddbol7_70", "button_3", 10}, {"s6", "ans_k1_47", "button_1", 2},
           {"s6", "ans_k2_45", "button_2", 2}, {"s6", "ans_k3_43", "button_3", 2}, {"s6", "ans_k4_39", "button_4", 2}}) {
    SCOPED_TRACE(clip);
    s.jump(slide);
    s("tick 12");
    const std::string sound = clipSound(package, clip, "clock time");
    EXPECT_TRUE(inOrder(s.click(clip + "." + button), {"play " + s.path(clip), "sound " + sound}));
    s("tick 12");
    EXPECT_EQ(s.clip(clip).frame(), rest);
    EXPECT_FALSE(s.clip(clip).playing());
    s.click(clip + "." + button);
    // On slide 5 this shows a restart, from frame 10 back to 2. The clips of slide 6 rest on frame
    // 2 anyway, so for them the second copy of the sound is the real proof.
    EXPECT_EQ(s.clip(clip).frame(), 2);
    EXPECT_EQ(count(s.audible(), sound), 2u);
  }
}

// ---- u_13_less_6_7_se_k_l ---------------------------------------------------------

TEST(Unit13LessonsSixSevenKL, OnlyATabLeavesSlideOneAndTheUnwiredTabsDoNothing) {
  Section s("u_13_less_6_7_se_k_l");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_FALSE(s.shows("start"));
  tabs::expectTabClick(s, s("click @.button_2\ntick"), "additional",
                       {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 2);
  s.jump("s5");
  EXPECT_TRUE(s.clip("button_5").visible());
  // An empty trace means that the click caused nothing at all, although the button is visible.
  EXPECT_EQ(s("click @.button_5"), Lines{});
  s.jump("s6");
  EXPECT_TRUE(s.clip("button_4").visible());
  EXPECT_EQ(s("click @.button_4"), Lines{});
  // The tab is put at a place no column or height uses, so that any move of it by the click on
  // button_3 below would show.
  s.stage().setPosition(s.clip("button_5"), 500, 30);
  s("tick 12");
  EXPECT_TRUE(has(s("click @.pre_btn"), "goto-play " + s.rootName() + " \"s5\""));
  const Lines tab = s("tick 12\nclick @.button_3");
  EXPECT_TRUE(has(tab, moved(s, 4, kLowered)));
  EXPECT_EQ(std::make_pair(s.clip("button_5").x(), s.clip("button_5").y()), std::make_pair(500.0, 30.0));
}

TEST(Unit13LessonsSixSevenKL, ExactlyOneClockShowsAfterEachClickAndTheRestartArmsAgain) {
  const std::string package = "u_13_less_6_7_se_k_l";
  Section s(package);
  s("click @.start\ntick 3");
  s.jump("s3");
  s("tick 3");
  const std::string reveal = "add_27.";
  ASSERT_EQ(s.clip("add_27").frame(), 2);
  // The closing 2 goes back from clock 4 to one that was shown before, and gives clock 2 the
  // second click that is counted after the loop.
  for (const int k : {1, 2, 3, 4, 2}) {
    const std::string n = std::to_string(k);
    const std::string sound = clipSound(package, "add_27", "clock " + n);
    EXPECT_EQ(count(s.click(reveal + "button_" + n), "sound " + sound), 1u) << n;
    EXPECT_EQ(s.clip(reveal + "clock_" + n).frame(), 2) << n;
    for (int other = 1; other <= 4; ++other)
      EXPECT_EQ(s.clip(reveal + "clock_" + std::to_string(other)).visible(), other == k) << n << " " << other;
    s("tick 3");
  }
  // Four clicks with three ticks after each lie between the first start of this sound and here,
  // twelve ticks in all, and the first copy must still be running.
  EXPECT_EQ(count(s.audible(), clipSound(package, "add_27", "clock 2")), 2u) << "a second click speaks again";
  // The restart brings add_27 back to the frame 2 on which it waited at the start, again at rest.
  // The click on button_1 at the end shows that the buttons work from there as before.
  s.click(reveal + "button_7");
  s("tick 3");
  EXPECT_EQ(s.clip("add_27").frame(), 2);
  EXPECT_FALSE(s.clip("add_27").playing());
  EXPECT_TRUE(s.clip(reveal + "clock_2").visible()) << "the restart leaves the clocks as they are";
  EXPECT_EQ(count(s.click(reveal + "button_1"), "sound " + clipSound(package, "add_27", "clock 1")), 1u);
}

}  // namespace

// The section packages of unit 12, opened as the course menu requests them
// from the build's application folder and run headless: each deck against
// its slide table, each package through the cases its section makes
// particular, and a walk over all of them.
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

// ---- the slide tables ---------------------------------------------------------

const std::vector<FrameDeck>& decks() {
  // The first deck writes out nine numbers for its nine rows, where the others use shared lists
  // whose length fits their rows, such as kBr7At19 with seven. A row may also name the sound it
  // speaks: slide 4 of the first deck uses the line named for s1. The clip names must be kept as
  // spelled, irregular ones like "Symbo13copy2_47" included, because the cases below look clips up
  // by these names.
  static const std::vector<FrameDeck> all = {
      {"u_12_less_1_se_a", {8, 19, 29, 39, 49, 59, 69, 79, 89}, 99, {},
       {"Symbol17_49", "Symbol9_94", "Symbol10_99", "Symbol11_102"}, {"ans_1", "ans_2"},
       {says("--+"), quiet("-++"), quiet("-+-"), says("--+", "", "", "u_12_less_1_se_a s1"), quiet("-++"), says("-++"),
        says("-++"), says("-++"), says("-+-")}},
      {"u_12_less_2_4_se_a", kBr7At19, 80, {},
       {"drag_match_55", "ans_1_80", "ans_2copy3_86", "ans_3copy2_82", "ans_8_84", "ans_12_87"}, {"d_b"},
       {says("--+"), quiet("-++"), quiet("-+-"), says("--+"), says("-+-"), says("-++"),
        {"-+-", "", {0, 10}, {1, 11}}}},
      {"u_12_less_2_4_se_b", kBr7At19, 77, {},
       {"Symbol9copy3_26", "Symbol10copy3_31", "Symbol11copy3_36", "Symbol12copy_45", "Symbo13copy2_47"}, {},
       {says("--+"), says("-++"), says("++-"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-+-")}},
      {"u_12_less_2_4_se_c_d", kA16, 153, {1, 3, 4}, {"Symbol16_24"}, {},
       {says("--+", "1"), says("-+-", "3"), says("-+-", "3"), says("-++", "1"), says("-++", "1"), says("-++", "1"),
        says("-++", "3"), says("-++", "1"), quiet("-+-", "3"), says("-++", "3 4"), says("-+-", "3 4"),
        says("-++", "3 4"), says("-++", "3 4"), says("-++", "3 4"), says("-++", "3 4"), quiet("-+-", "3 4")}},
      {"u_12_less_5_6_se_e", kBr6At19, 68, {},
       {"Symbol9copy3_89", "Symbol10copy3_94", "Symbol11copy3_84", "Symbol12copy_99"}, {},
       {says("--+"), quiet("-++"), quiet("++-"), says("---"), quiet("--+"), quiet("-+-")}},
      {"u_12_less_7_8_se_f_g", kA16, 153, {1, 2, 3, 4, 5},
       {"Symbol14_31", "Symbol15_38", "Symbol16copy3_45", "Symbol17_52", "Symbol18copy4_59"},
       {"sea_beach_36", "sundarban_43", "tea_garden_50", "mango_3_57", "history_site_63"},
       {says("---", "1 2"), says("--+", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"),
        says("-++", "1 2"), says("-++", "1 2"), says("-+-", "3 5"), quiet("---", "5"), {"-++", "3 4 5", {1}, {2}},
        {"-++", "3 4 5", {1}, {2}}, {"-++", "3 4 5", {2}, {3}}, {"-++", "3 4 5", {1}, {2}},
        {"-++", "3 4 5", {1, 10}, {2}}, {"-++", "3 4 5", {7}, {0}}, {"-+-", "3 4 5", {}, {}}}},
      {"u_12_less_7_8_se_h_i", kA20, 191, {1, 2, 3, 4, 5}, {}, {},
       {says("--+", "1 2"), says("--+", "1 2"), says("-++", "1 2"), says("-+-", "1 2"), says("--+", "1 2"),
        says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-++", "3 5"),
        says("-++", "3 5"), says("-++", "3 5"), says("-++", "3 5"), says("-++", "3 5"), says("-++", "3 5"),
        says("-++", "3 5"), says("-++", "3 5"), says("-++", "3 5"), says("-+-", "3 5"),
        {"-+-", "3 4 5", {}, {}}}},
  };
  return all;
}

// SectionIn takes this function as its template argument. Unit 12 uses a folder name of its own,
// apart from the one unit 11 passes.
const std::filesystem::path& appFolder() { return unitFolder("unit12_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit12Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

// 40 ticks: the board of sections c and d arms only on its frame 32.
TEST(Unit12Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), {.settle = 40});
}

// ---- helpers of the package cases -------------------------------------------------

std::string clipSound(const std::string& package, const std::string& clip) {
  // The qualification is needed. This two-argument helper hides the one brought in by the using
  // directive, so an unqualified call with three arguments would find only this function and fail
  // to compile.
  return units::clipSound(package, clip, "answer");
}

// ---- u_12_less_1_se_a -------------------------------------------------------------

TEST(Unit12LessonOne, TheFirstAnswerPlaysOverEverythingTheOthersCutEverything) {
  const std::string deck = "u_12_less_1_se_a";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s7");
  s("tick 2");
  // The narration must really be sounding first, or the check further down that it speaks on under
  // the answer would have no meaning.
  ASSERT_TRUE(s.hears(snd(deck + " s7")));
  Lines twice = s.click("Symbol9_94.button_3");
  const Lines second = s.click("Symbol9_94.button_3");
  twice.insert(twice.end(), second.begin(), second.end());
  EXPECT_TRUE(inOrder(twice, {"play " + s.path("Symbol9_94.ans_1"), "sound " + clipSound(deck, "Symbol9_94")}));
  // This first answer is started without stopping anything, so a second click lays another copy
  // over the first. The clips in the loop below stop everything first and leave one sound however
  // often they are clicked.
  EXPECT_EQ(count(twice, "sound " + clipSound(deck, "Symbol9_94")), 2u) << "two clicks, two overlapping copies";
  EXPECT_TRUE(s.hears(snd(deck + " s7"))) << "the narration speaks on under the answer";
  s("click @.nxt_btn\ntick 2");
  EXPECT_FALSE(s.hears(clipSound(deck, "Symbol9_94"))) << "paging on cuts the answer";
  // The probe gives the next clip another sound to cut besides the narration of slide 8.
  s.probe();
  for (const auto& [clip, btn, answer] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"Symbol10_99", "button_4", "ans_2"}, {"Symbol11_102", "button_5", "ans_3"}}) {
    SCOPED_TRACE(clip);
    const Lines l = s.click(clip + "." + btn);
    // The order matters: the stop must come before the clip's own sound, because a stop after it
    // would silence the answer that was just started.
    EXPECT_TRUE(inOrder(l, {"play " + s.path(clip + "." + answer), "sound-stop-all", "sound " + clipSound(deck, clip)}));
    EXPECT_EQ(s.audible().size(), 1u) << "only its own answer sounds";
    EXPECT_TRUE(s.hears(clipSound(deck, clip)));
    // The clip of slide 8 has two answers of which its button plays ans_2, so ans_1 must still
    // rest on frame 1. The paging to slide 9, where the second clip stands, belongs to this turn
    // alone; the last turn has nowhere further to go.
    if (clip != "Symbol10_99") continue;
    EXPECT_EQ(s.clip("Symbol10_99.ans_1").frame(), 1) << "no button starts its further ans_1";
    s("click @.nxt_btn\ntick 2");
  }
}

TEST(Unit12LessonOne, TheJumpOnSlideThreeOpensTheQuestionsRunThatNextDoesNotReach) {
  Section s("u_12_less_1_se_a");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 2\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_FALSE(s.clip("nxt_btn").visible());
  // Slide 3 hides next, so this button inside the clip is the way on to slide 4. The jump shows
  // after the following tick, which is why the slide is read only then.
  s.click("Symbol17_49.button_3");
  s("tick");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_FALSE(s.clip("pre_btn").visible()) << "no previous leads back from slide 4";
  s.jump("s6");
  s("tick 3");
  EXPECT_FALSE(s.wired("button_4")) << "the main timeline's own button_4 does nothing";
  EXPECT_TRUE(has(s("click @.pre_btn"), "goto-play " + s.rootName() + " \"s5\""));
  s.jump("s9");
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 99);
  EXPECT_FALSE(s.root().playing());
}

TEST(Unit12LessonOne, SlideOneRaisesButtonOneAndLeavesButtonTwoRaisedToo) {
  Section s("u_12_less_1_se_a");
  s("click @.start\ntick 3\nclick @.button_2\ntick 2");
  EXPECT_EQ(s.slide(), 4) << "\"additional\" opens the run that slide 3 does not reach";
  EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
  // The click on button_2 raised that tab. Entering slide 1 afterwards raises button_1 but does
  // not lower button_2, so both stand at 8 until a click on button_1 lowers the other to 4.2.
  s.jump("s1");
  s("tick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  s("click @.button_1");
  EXPECT_EQ(s.tabY(2), 4.2);
}

// ---- u_12_less_2_4_se_a -----------------------------------------------------------

TEST(Unit12LessonsTwoToFourA, AnItemHitsOnlyItsOwnTargetAndTheBoardSetsUpOnEveryPass) {
  Section s("u_12_less_2_4_se_a");
  s("click @.start\ntick 3");
  const std::string board = "drag_match_55";
  s.jump("s4");
  s("tick 2");
  const auto& b = s.clip(board);
  // The two numbers held by the board are the home of item_a. Reading them from the clip keeps the
  // case free of fixed coordinates.
  const std::pair<double, double> home = {b.number("alphabet1X"), b.number("alphabet1Y")};
  EXPECT_EQ(std::make_pair(s.clip(board + ".item_a").x(), s.clip(board + ".item_a").y()), home);
  EXPECT_FALSE(has(s.drag(board + ".item_a", board + ".hit_2"), "hide ")) << "another item's target sends it home";
  EXPECT_EQ(std::make_pair(s.clip(board + ".item_a").x(), s.clip(board + ".item_a").y()), home);
  Lines all;
  for (const char* k : {"a", "b", "c", "d", "e", "f", "g"}) {
    // Here the pairs run straight: the letter's place gives the number, so item_c goes with 'c' -
    // 'a' + 1 = 3, that is hit_3 and ans_3. The boards of unit 11 and of sections c and d swap
    // some pairs instead.
    const std::string item = board + ".item_" + k, n = std::to_string(*k - 'a' + 1);
    const Lines l = s.drag(item, board + ".hit_" + n);
    EXPECT_TRUE(inOrder(l, {"hide " + s.path(item), "play " + s.path(board + ".ans_" + n)})) << item;
    all.insert(all.end(), l.begin(), l.end());
  }
  const Lines after = s("tick 20");
  all.insert(all.end(), after.begin(), after.end());
  EXPECT_EQ(started(all), Lines{}) << "the board makes no sound";
  // Dropping on an empty target name asks for a press alone. No "drag " line in the trace means
  // that the press was not taken.
  EXPECT_FALSE(has(s.drag(board + ".item_a", ""), "drag ")) << "a hidden item takes no press";
}

// Each answer rests on frame 2 with its button still shown: a second click
// plays it from the frame it already shows, so no script runs and it plays
// on, wraps to frame 1 and rests there armed; a third click opens it again.
// None of it sounds.
TEST(Unit12LessonsTwoToFourA, AnAnswerOpensOnItsSecondFrameAndEachFurtherClickClosesOrOpensIt) {
  Section s("u_12_less_2_4_se_a");
  s("click @.start\ntick 3");
  s.jump("s5");
  s("tick 3");
  for (const auto& [clip, btn] : std::vector<std::pair<std::string, std::string>>{
           {"ans_1_80", "button_3"}, {"ans_2copy3_86", "button_1"}, {"ans_3copy2_82", "button_2"},
           {"ans_8_84", "button_4"}, {"ans_12_87", "button_5"}}) {
    SCOPED_TRACE(clip);
    EXPECT_EQ(s.clip(clip).frame(), 1);
    // The list gives the frame on which the answer rests after the first, second and third click:
    // opened, closed, opened again. Three ticks are enough for the clip to come to rest each time,
    // and the trace of click and ticks together must hold no sound.
    for (const int rests : {2, 1, 2}) {
      Lines trace = s.click(clip + "." + btn);
      const Lines settled = s("tick 3");
      trace.insert(trace.end(), settled.begin(), settled.end());
      EXPECT_EQ(s.clip(clip).frame(), rests);
      EXPECT_FALSE(s.clip(clip).playing());
      EXPECT_EQ(started(trace), Lines{});
    }
  }
  EXPECT_EQ(s.tabY(1), 8) << "a clip's own button_1 is not the deck's tab";
}

// The five reveals of slide 5, three above two, read by their place: each
// "Show k" shows "Picture k" on its card, which rests on "?".
TEST(Unit12LessonsTwoToFourA, TheRevealsOfSlideFiveReadByTheirPlace) {
  Section s("u_12_less_2_4_se_a");
  s("click @.start\ntick 3");
  s.jump("s5");
  s("tick 3");
  // The order of this array is what is tested, since the counter below gives each entry its
  // number. The clip and button names do not follow the numbers: the second card is ans_2copy3_86
  // but its button is button_1.
  const std::pair<const char*, const char*> inReadingOrder[] = {{"ans_1_80", "button_3"},
                                                                {"ans_2copy3_86", "button_1"},
                                                                {"ans_3copy2_82", "button_2"},
                                                                {"ans_8_84", "button_4"},
                                                                {"ans_12_87", "button_5"}};
  int k = 0;
  for (const auto& [clip, btn] : inReadingOrder) {
    const std::string n = " " + std::to_string(++k);
    EXPECT_EQ(captions(s.clip(std::string(clip) + "." + btn)), Lines{"Show" + n}) << clip;
    // The extra parentheses keep the comma inside the braces from being read by the macro as a
    // separator between arguments. The line above has a single element and needs none.
    EXPECT_EQ(captions(s.clip(clip)), (Lines{"?", "Picture" + n})) << clip;
  }
}

// ---- u_12_less_2_4_se_b -----------------------------------------------------------

TEST(Unit12LessonsTwoToFourB, EachAnswerCutsEveryOtherSoundAndTheReplayAsksSlideTwoAgain) {
  const std::string deck = "u_12_less_2_4_se_b";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s3");
  s("tick 2");
  ASSERT_TRUE(s.hears(snd(deck + " s3")));
  for (const auto& [clip, btn, answer] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"Symbol10copy3_31", "button_4", "ans_2"}, {"Symbol11copy3_36", "button_5", "ans_3"},
           {"Symbol12copy_45", "button_6", "ans_4"}, {"Symbo13copy2_47", "button_6", "ans_6"}}) {
    SCOPED_TRACE(clip);
    // The second click must cut the first copy of the same answer as well, so one sound is audible
    // after either click. The last two clips both call their button button_6; the clip's name in
    // front keeps them apart.
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_TRUE(inOrder(s.click(clip + "." + btn),
                          {"play " + s.path(clip + "." + answer), "sound-stop-all", "sound " + clipSound(deck, clip)}));
      EXPECT_EQ(s.audible().size(), 1u) << "the narration and the other answers are cut";
      EXPECT_TRUE(s.hears(clipSound(deck, clip)));
    }
  }
  // Slide 3 is the one slide of this deck with a replay button. It leads to slide 2 and not to the
  // start of the section, and slide 2 must then hide the button and speak its own line again.
  EXPECT_TRUE(has(s("click @.reloadBtn\ntick 2"), "goto-play " + s.rootName() + " \"s2\""));
  EXPECT_EQ(s.slide(), 2);
  EXPECT_TRUE(s.hears(snd(deck + " s2")));
  EXPECT_FALSE(s.clip("reloadBtn").visible());
  EXPECT_FALSE(s.wired("button_2"));
  s("click @.button_1");
  EXPECT_EQ(s.tabY(2), 4.2) << "button_1's click lowers the unwired button_2";
}

// ---- u_12_less_2_4_se_c_d ---------------------------------------------------------

TEST(Unit12LessonsTwoToFourCD, TheBoardArmsOnItsFrame32AndPairsCrosswise) {
  Section s("u_12_less_2_4_se_c_d");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  const std::string board = "Symbol16_24";
  s.jump("s10");
  s("tick 2");
  EXPECT_FALSE(has(s.drag(board + ".item_a", ""), "drag ")) << "no press before frame 32";
  // With the two ticks above, these 40 take the board well past the time it needs. That it still
  // stands on frame 32 shows that it stops there, armed, and does not run on.
  s("tick 40");
  ASSERT_EQ(s.clip(board).frame(), 32);
  const std::pair<double, double> home = {s.clip(board).number("alphabet1X"), s.clip(board).number("alphabet1Y")};
  // The pairs are crossed: a goes with 3, b with 2 and c with 1. So hit_1 is the wrong target for
  // item_a, and the item must come back to the home read above.
  EXPECT_FALSE(has(s.drag(board + ".item_a", board + ".hit_1"), "hide "));
  EXPECT_EQ(std::make_pair(s.clip(board + ".item_a").x(), s.clip(board + ".item_a").y()), home);
  Lines all;
  for (const auto& [item, n] : std::vector<std::pair<std::string, std::string>>{{"item_a", "3"}, {"item_b", "2"}, {"item_c", "1"}}) {
    const Lines l = s.drag(board + "." + item, board + ".hit_" + n);
    EXPECT_TRUE(inOrder(l, {"hide " + s.path(board + "." + item), "play " + s.path(board + ".ans_" + n)})) << item;
    all.insert(all.end(), l.begin(), l.end());
  }
  EXPECT_EQ(started(all), Lines{}) << "the board makes no sound";
  EXPECT_FALSE(has(s.drag(board + ".item_c", ""), "drag ")) << "a hidden item takes no press";
}

TEST(Unit12LessonsTwoToFourCD, EachTabClickLeavesOnlyItselfRaised) {
  Section s("u_12_less_2_4_se_c_d");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(s.tabY(3), 8) << "slide 2 raises button_3";
  EXPECT_EQ(s.tabY(1), 8) << "and lowers nothing";
  // Each tab clicked on a slide that shows it.
  for (const auto& [tab, slide] : std::vector<std::pair<int, const char*>>{{3, "s2"}, {1, "s4"}, {4, "s10"}}) {
    // The table shows button_3 alone on slide 2, button_1 alone on slide 4 and button_4 beside
    // button_3 on slide 10, hence these three slides. Entering a slide may leave two tabs raised,
    // as seen above, so the heights are compared only after the click.
    s.jump(slide);
    s("tick 2\nclick @.button_" + std::to_string(tab) + "\ntick 2");
    for (const int other : {1, 3, 4}) EXPECT_EQ(s.tabY(other), other == tab ? 8 : 4.2) << tab << " " << other;
  }
}

// ---- u_12_less_5_6_se_e ------------------------------------------------------------

TEST(Unit12LessonsFiveAndSix, AnswersSpeakTogetherAtTheirCueFrameAndEnteringASlideSilencesThem) {
  const std::string deck = "u_12_less_5_6_se_e";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s4");
  s("tick 2");
  EXPECT_EQ(s.rpn(), "---") << "only the tabs lead away from slide 4";
  const std::string first = "Symbol9copy3_89", second = "Symbol10copy3_94";
  // The names are written out because these sounds are called after ana_1copy7_93 and
  // ans_2copy7_98, not after the clips that are clicked, so the helper that builds a name from the
  // clip does not fit.
  const std::string a1 = "snd/" + deck + " ana_1copy7_93 answer.mp3", a2 = "snd/" + deck + " ans_2copy7_98 answer.mp3";
  // Twenty ticks go past frame 15, where the answers speak, so a cue that ran without a click
  // would be heard here.
  EXPECT_EQ(started(s("tick 20")), Lines{}) << "no cue speaks unless its button is clicked";
  s.click(first + ".button_3");
  // Twelve silent ticks and then one more that starts the sound fix the cue exactly: the answer
  // clip reaches frame 15 on the thirteenth tick after the click. A cue a frame early or late
  // breaks one of the two expectations.
  EXPECT_EQ(started(s("tick 12")), Lines{}) << "nothing before frame 15";
  EXPECT_EQ(started(s("tick")), Lines{"sound " + a1});
  EXPECT_EQ(s.clip(first + ".ans_1").frame(), 15);
  s.click(second + ".button_4");
  s("tick 13");
  EXPECT_TRUE(s.hears(a1));
  EXPECT_TRUE(s.hears(a2));
  EXPECT_TRUE(s.hears(snd(deck + " s4"))) << "no answer stops another sound";
  s.click(first + ".button_3");
  // Only the first answer may start in these 13 ticks. The second clip has already spoken and must
  // not repeat because its neighbour is clicked.
  EXPECT_EQ(started(s("tick 13")), Lines{"sound " + a1}) << "a second click speaks again";
  s("click @.button_1\ntick 2");
  EXPECT_FALSE(s.hears(a1));
  EXPECT_FALSE(s.hears(a2));
}

TEST(Unit12LessonsFiveAndSix, OpeningAPanelClosesOnlyItsPartnerAndTheReplayLeadsToSlideOne) {
  const std::string deck = "u_12_less_5_6_se_e";
  Section s(deck);
  s("click @.start\ntick 3");
  // One panel from each group is opened first, so that opening mm_7 can show what it closes and
  // what it leaves: mm_6 goes back to frame 1 while fu1 and ol_2 stay on frame 2.
  for (const auto& [panel, open] : std::vector<std::pair<std::string, std::string>>{
           {"fu1", "btn_5"}, {"mm_6", "btn_1"}, {"ol_2", "btn_2"}})
    s.click(panel + "." + open);
  s("tick");
  EXPECT_EQ(s.clip("mm_6").frame(), 2);
  s.click("mm_7.btn_1");
  s("tick");
  EXPECT_EQ(s.clip("mm_7").frame(), 2);
  EXPECT_EQ(s.clip("mm_6").frame(), 1) << "its partner closes";
  EXPECT_EQ(s.clip("fu1").frame(), 2);
  EXPECT_EQ(s.clip("ol_2").frame(), 2);
  s.click("mm_7.btn_3");
  s("tick");
  EXPECT_EQ(s.clip("mm_7").frame(), 1);
  EXPECT_EQ(s.clip("mm_6").frame(), 1) << "closing leaves the partner closed";
  s.jump("s3");
  s("tick 3");
  // Slide 3 is a quiet slide, so the probe starts after its entry. The replay must silence the
  // probe and let the narration of slide 1 be heard.
  s.probe();
  EXPECT_TRUE(has(s("click @.reloadBtn\ntick 2"), "goto-play " + s.rootName() + " \"s1\""));
  EXPECT_EQ(s.slide(), 1);
  EXPECT_FALSE(s.hears(kProbe));
  EXPECT_TRUE(s.hears(snd(deck + " s1")));
}

// ---- u_12_less_7_8_se_f_g ---------------------------------------------------------

TEST(Unit12LessonsSevenAndEightFG, APlaceNamedCutsEverySoundAndOpeningM1ClosesM2) {
  const std::string deck = "u_12_less_7_8_se_f_g";
  Section s(deck);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---") << "slide 1: only the tabs lead on";
  EXPECT_FALSE(s.shows("start"));
  EXPECT_FALSE(s.wired("button_5"));
  s.jump("s3");
  s("tick 2");
  ASSERT_TRUE(s.hears(snd(deck + " s3")));
  // This sound's name ends in "place" and not in "answer", so it is spelled out and not built by
  // the helper above.
  const std::string place = "snd/" + deck + " Symbol14_31 place.mp3";
  for (int twice = 0; twice < 2; ++twice) {
    // The button plays the answer and the picture, then stops everything, then names the place. A
    // second click cuts the first copy too, which leaves one sound after each turn.
    EXPECT_TRUE(inOrder(s.click("Symbol14_31.button_3"), {"play " + s.path("Symbol14_31.ans_1"),
                                                           "play " + s.path("Symbol14_31.pic_1"), "sound-stop-all",
                                                           "sound " + place}));
    EXPECT_EQ(s.audible().size(), 1u);
    EXPECT_TRUE(s.hears(place));
  }
  s.click("m_2.btn_1");
  s("tick");
  // If the label were missing, value_or would give -1, which is no frame of the clip, and the
  // expectation would fail instead of passing by chance.
  EXPECT_EQ(s.clip("m_2").frame(), s.clip("m_2").symbol().frameOfLabel("la3").value_or(-1));
  s.click("m_1.btn_1");
  s("tick");
  EXPECT_EQ(s.clip("m_2").frame(), 1) << "opening m_1 closes m_2";
  EXPECT_NE(s.clip("m_1").frame(), 1);
  EXPECT_EQ(s.clip("sea_beach_36").frame(), 1) << "nothing of the section starts a SelfJump";
}

// Slides 3 to 7 show the place's reveal beside its map spot, a SelfJump
// that rests until something starts it and shows no button at rest: the
// reveal is the only board a pupil sees read "Show", and keeps the word
// alone, as its answer and picture do.
TEST(Unit12LessonsSevenAndEightFG, TheRevealBesideARestingMapSpotReadsShowAlone) {
  Section s("u_12_less_7_8_se_f_g");
  const std::tuple<int, std::string, std::string, std::string> slides[] = {{3, "Symbol14_31", "button_3", "sea_beach_36"},
                                                                           {4, "Symbol15_38", "button_5", "sundarban_43"},
                                                                           {5, "Symbol16copy3_45", "button_6", "tea_garden_50"},
                                                                           {6, "Symbol17_52", "button_7", "mango_3_57"},
                                                                           {7, "Symbol18copy4_59", "button_1", "history_site_63"}};
  s("click @.start\ntick 3");
  for (const auto& [slide, reveal, button, spot] : slides) {
    SCOPED_TRACE(reveal);
    s.jump("s" + std::to_string(slide));
    s("tick 2");
    // The answer and picture are numbered from the slide: slide 3 has ans_1 and pic_1, and slide 7
    // has ans_5 and pic_5. The button names follow no such rule, so the table above gives them.
    const std::string n = std::to_string(slide - 2);
    EXPECT_EQ(captions(s.clip(reveal + "." + button)), Lines{"Show"});
    EXPECT_EQ(captions(s.clip(reveal + ".ans_" + n)), Lines{"Answer"});
    EXPECT_EQ(captions(s.clip(reveal + ".pic_" + n)), Lines{"Picture"});
    // An empty list of children shows that the resting spot adds no second button beside the
    // reveal, which is why the reveal's caption needs no number to tell it apart.
    EXPECT_TRUE(s.clip(spot).children().empty()) << "the spot shows no button at rest";
  }
}

// ---- u_12_less_7_8_se_h_i ---------------------------------------------------------

TEST(Unit12LessonsSevenAndEight, UnwiredTabsDoNothingAndTheTailLetsANarrationPlayOn) {
  Section s("u_12_less_7_8_se_h_i");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_FALSE(s.clip("pre_btn").visible()) << "no control leads back from slide 2 to slide 1";
  EXPECT_FALSE(s.shows("start"));
  EXPECT_FALSE(s.wired("button_4"));
  EXPECT_FALSE(s.wired("button_5"));
  s.jump("s19");
  s("tick 3");
  s("click @.button_2");
  EXPECT_EQ(s.tabY(4), 4.2) << "a tab click lowers the unwired button_4";
  s.jump("s19");
  s("tick 3");
  // Slide 19 speaks a narration of its own, so the probe starts after that slide has settled.
  // Slide 20 is then given 40 ticks, in which it must reach frame 191 without stopping the probe.
  s.probe();
  s.jump("s20");
  s("tick 40");
  EXPECT_TRUE(s.hears(kProbe)) << "slide 20 stops no sound";
  EXPECT_EQ(s.root().frame(), 191);
  EXPECT_TRUE(s.clip("button_5").visible()) << "slide 20 leaves button_5 as slide 19 left it";
}

}  // namespace

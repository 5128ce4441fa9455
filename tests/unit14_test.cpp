// The six section packages of unit 14, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<int> kAr18 = {8, 16, 25, 33, 42, 51, 61, 70, 81, 91, 101, 111, 120, 131, 142, 151, 160, 171};

// A slide whose entry stops nothing: every sound stops a frame before it speaks.
FrameRow late(const char* rpn, int at, const char* n) { return {rpn, "", {at - 1}, at, n}; }

// Built once, on the first call, and shared by reference afterwards. Rows stand in slide order,
// and the frame numbers in a row count from the slide's entry frame as 0. In the first deck slide
// 11 enters on frame 101, so late(..., 6, ...) means a stop on 106 and speech on 107. A speech
// frame of -1 stands for a slide that says nothing. The three-character string shows replay,
// previous and next in that order, a dash marking a hidden control; the string after it lists the
// visible tabs by number.
const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_14_less_1_se_a", kAr18, 177, {}, {"story"}, {},
       {says("--+", "", "001"), says("-++"), quiet("-+-"), says("-++"), says("-++"), says("-++"), says("-++"),
        says("-++"), {"-++", "", {0, 9}, 1},
        // slide 10 speaks its first instruction on its entry frame and its
        // second on its frame 99, after the stop of every sound on 98
        {"-++", "", {7}, {0, 8}, "10"},
        late("-++", 6, "12"), late("-++", 6, "13"), late("-++", 8, "14"), late("-++", 8, "15"),
        late("-++", 5, "16"), late("-++", 6, "17"), late("-+-", 6, "18"), late("---", 4, "19")}},
      {"u_14_less_2_se_a", kAr18, 177, {}, {"race_story", "tortoise_side", "Symbol31_206"}, {"hare_race"},
       {says("--+", "", "001"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"),
        quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-+-"), says("---"),
        quiet("---"), quiet("-++"), tail("-+-"), tail("---")}},
      {"u_14_less_3_4_se_b", kA16b9, 90, {},
       {"question_1", "question_2", "question_3", "question_4", "question_5", "question_6", "question_7",
        "question_8"},
       {},
       {says("--+", "", "001"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"),
        quiet("-++"), quiet("-++"), quiet("-+-")}},
      {"u_14_less_3_4_se_c_d", kA9, 89, {1, 3, 4}, {"Symbol22_25", "Symbol24_28", "sss_30"}, {},
       {says("--+", "1", "001"), quiet("-++", "1"), says("-+-", "3"), quiet("-++", "1"), quiet("-++", "1"),
        quiet("-++", "1"), quiet("-++", "3"), {"-++", "1", {0, 9}, -1}, tail("-+-", "3")}},
      {"u_14_less_5_6_se_e_f", kA9, 89, {1, 3, 4}, {"Symbol19_24", "Symbol22_52", "Symbol3copy13_43"}, {},
       {says("--+", "1", "001"), says("-++", "3"), says("-+-", "3"), quiet("-++", "1"), quiet("-++", "1"),
        quiet("-++", "1"), quiet("-++", "3"), {"-++", "1", {0, 9}, -1}, tail("-+-", "3")}},
      {"u_14_less_5_6_se_g_h", kA20, 191, {1, 2, 3, 4, 5}, {}, {},
       {says("--+", "1 2", "001"), says("--+", "1 2"), says("-+-", "1 2"), says("--+", "1 2"), says("--+", "1 2"),
        says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"),
        says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-+-", "3 5"), quiet("-++", "3 5"),
        {"-++", "3 4 5", {1}, -1}, tail("-++", "3 4 5"), tail("-++", "3 4 5"), tail("-+-", "3 4 5"),
        tail("-+-", "3 4 5")}},
  };
  return all;
}

// SectionIn takes this function itself as its template argument, not the path it returns, so its
// signature has to stay one that SectionIn accepts.
const std::filesystem::path& appFolder() { return unitFolder("unit14_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// The narrower hearing applies to all six decks passed here, not just to the deck with the race.
TEST(Unit14Decks, EverySlideRunsAsItsTableRowSays) {
  // The race's narration clip speaks on slide 2 beside the deck's narrations.
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit14Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The boards set up on their frame 5.
  expectEveryWalk(appFolder(), decks(), {.settle = 20, .apart = true});
}

// ---- u_14_less_1_se_a -------------------------------------------------------------

TEST(Unit14LessonOne, OnlyTheTabLeadsPastSlideThreeAndNothingToSlideEighteen) {
  Section s("u_14_less_1_se_a");
  // Commands are separated by line breaks and run in order. The start click enters slide 1 and the
  // two next clicks reach slide 3.
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "-+-");
  // The whole log is compared with an empty one, so the click and the tick after it may cause no
  // move, jump or sound.
  EXPECT_EQ(s("click @.button_2\ntick"), Lines{}) << "button_2 has no handler";
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 4);
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 3) << "previous on slide 4 leads back to slide 3";
  EXPECT_EQ(s.rpn(), "-+-");
  // Slide 3 hides next, so the loop cannot page on from there and has to begin on slide 4.
  s.jump("s4");
  // Here k is the slide each click arrives on. Twelve ticks exceed the widest gap between two
  // entry frames in kAr18, the 11 frames from 70 to 81, so a slide has time to play through before
  // it is left.
  for (int k = 5; k <= 17; ++k) s("tick 12\nclick @.nxt_btn");
  s("tick 12");
  EXPECT_EQ(s.slide(), 17);
  EXPECT_EQ(s.rpn(), "-+-") << "slide 17 hides next: slide 18 stays out of reach";
}

TEST(Unit14LessonOne, SlideTenSpeaksOnEntryOverTheAnswerOfSlideEleven) {
  const std::string deck = "u_14_less_1_se_a";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s11");
  // Slide 11 speaks only on the sixth frame after its entry, so the usual three ticks would find
  // it still silent and there would be no answer to carry over to slide 10.
  s("tick 10");
  ASSERT_TRUE(s.hearsOnly(narration(deck, 11)));
  // No tick follows the click, so the checks below see the effect of slide 10's entry frame alone.
  s("click @.pre_btn");
  EXPECT_EQ(s.slide(), 10);
  EXPECT_TRUE(s.hears(narration(deck, 11))) << "slide 10's entry stops no sound";
  EXPECT_TRUE(s.hears(narration(deck, 10)));
  // Slide 10 enters on frame 91, and seven ticks land exactly on 98. One tick more would already
  // start the second instruction on 99 and hide the silence in between.
  s("tick 7");
  EXPECT_EQ(s.audible(), Lines{}) << "frame 98 cuts both";
  EXPECT_TRUE(has(s("tick"), "field " + s.rootName() + " amyExternalSound_11 <sound " + snd(deck + " s10-2") + ">"));
  EXPECT_TRUE(s.hearsOnly(snd(deck + " s10-2")));
}

TEST(Unit14LessonOne, TheStorysButtonArmsOnItsFrame12AndPlaysThePictureAgain) {
  Section s("u_14_less_1_se_a");
  s("click @.start\ntick 3");
  s.jump("s3");
  // Too few ticks for the nested clip to reach frame 12, so its button must still refuse a click.
  s("tick 5");
  EXPECT_FALSE(s.takesClick("story.again.button_15")) << "frames 1 to 11 play first";
  // Fifteen ticks have now passed, more than the twelve frames need, so finding the clip on 12
  // shows that it holds there and does not run on.
  s("tick 10");
  ASSERT_EQ(s.clip("story.again").frame(), 12);
  EXPECT_FALSE(s.clip("story.again").playing());
  // The second round shows that the button arms again after a replay. The 20 ticks give the nested
  // clip time to return to its frame 12 before the next click.
  for (int click = 0; click < 2; ++click) {
    s("tick 20");
    EXPECT_TRUE(has(s("click @.story.again.button_15"), "goto-play " + s.path("story") + " \"start\""));
    EXPECT_EQ(s.clip("story").frame(), 1);
  }
  EXPECT_EQ(s.slide(), 3) << "the deck stays on its slide";
}

// ---- u_14_less_2_se_a -------------------------------------------------------------

TEST(Unit14LessonTwo, TheTortoisesRunMovesTheDeckToSlideThreeUnlessPaused) {
  Section s("u_14_less_2_se_a");
  // After 100 ticks the tortoise is well into its run but short of frame 153, where the run would
  // move the deck on.
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 100");
  ASSERT_EQ(s.slide(), 2);
  // Pausing stops the holder, the tortoise and the narration clip.
  const Lines pause = s("click @.race_story.pause.button_15");
  EXPECT_TRUE(inOrder(pause, {"stop " + s.path("race_story"), "stop " + s.path("race_story.tortoies_side1"),
                              "stop " + s.path("race_story.snd")}));
  // Without the pause these ticks would add up to 200 since the slide was entered, well past frame
  // 153, so staying on slide 2 can only come from the pause.
  s("tick 100");
  EXPECT_EQ(s.slide(), 2) << "a paused tortoise stays short of its frame 153";
  // The first tick still falls within the pause. The 60 after the resume take the tortoise from
  // about frame 100 past 153, which moves the deck.
  s("tick\nclick @.race_story.pause.button_16\ntick 60");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "-++");
  // On slide 3 the tortoise alone pauses; its run enters slide 3 afresh.
  s("tick 40\nclick @.tortoise_side.pause.button_15");
  // The frame is read here and not written as a number, because it depends on how many of the
  // ticks above fell after slide 3 was entered.
  const int paused = s.clip("tortoise_side.tortoies_side1").frame();
  s("tick 100");
  EXPECT_EQ(s.clip("tortoise_side.tortoies_side1").frame(), paused);
  // The deck is on slide 3 before and after the run ends, so the slide number cannot show the
  // second entry. The probe is a sound foreign to the deck, and its disappearance does.
  s.probe();
  // The ticks after the resume are counted to land exactly on frame 153: a pause on frame 45, for
  // instance, leaves 108. The tick before the click runs while the tortoise is still paused and
  // does not count.
  s("tick\nclick @.tortoise_side.pause.button_16\ntick " + std::to_string(153 - paused));
  EXPECT_EQ(s.clip("tortoise_side.tortoies_side1").frame(), 153);
  EXPECT_FALSE(s.hears(kProbe)) << "slide 3's entry ran again and stopped every sound";
  EXPECT_EQ(s.slide(), 3);
}

TEST(Unit14LessonTwo, TheResumePlaysOnAMemberThatHadStoppedByItself) {
  Section s("u_14_less_2_se_a");
  // The count has to fall in a narrow window: past frame 150, where the narration clip stops, and
  // before 153, where the tortoise would take the deck to slide 3.
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 151");
  ASSERT_FALSE(s.clip("race_story.snd").playing()) << "its narration ends on frame 150";
  s("click @.race_story.pause.button_15\ntick\nclick @.race_story.pause.button_16");
  // The resume handler does not remember what the pause stopped. It plays the narration clip too,
  // although that had already finished.
  EXPECT_TRUE(s.clip("race_story.snd").playing());
  EXPECT_TRUE(s.clip("race_story.tortoies_side1").playing());
}

TEST(Unit14LessonTwo, TheBoardHidesAHitSendsAMissHomeAndItsResetPlacesThePicturesAfresh) {
  Section s("u_14_less_2_se_a");
  s("click @.start\ntick 3\nclick @.button_2\ntick 10");
  ASSERT_EQ(s.slide(), 14) << "\"additional\" opens the drag instruction";
  EXPECT_EQ(s.rpn(), "---");
  const std::string board = "Symbol31_206";
  // The position is read before the first drag, since a miss is judged by the item being back
  // exactly here.
  const auto home = s.at(board + ".item_b");
  s.drag(board + ".item_b", board + ".hit_1");
  EXPECT_EQ(s.at(board + ".item_b"), home) << "another item's target sends it home";
  for (int k = 1; k <= 6; ++k) {
    // Letter and number run in step, so k = 3 drags item_c onto hit_3 and expects ans_3 to play.
    // The char conversion is needed because 'a' + k - 1 is an int, which cannot be appended to a
    // string with +.
    const std::string item = board + ".item_" + char('a' + k - 1), n = std::to_string(k);
    EXPECT_TRUE(inOrder(s.drag(item, board + ".hit_" + n), {"hide " + s.path(item), "play " + s.path(board + ".ans_" + n)}));
  }
  EXPECT_FALSE(has(s.drag(board + ".item_a", ""), "drag ")) << "a hidden item takes no press";
  // The board's own replay clip hovers and plays the board from its "start".
  EXPECT_TRUE(has(s("over @." + board + ".reloadBtn"), "goto-play " + s.path(board + ".reloadBtn") + " \"re_over\""));
  const Lines reset = s("click @." + board + ".reloadBtn\ntick 5");
  EXPECT_TRUE(has(reset, "goto-play " + s.path(board) + " \"start\""));
  // The replay has taken the board through its set-up a second time, so a handler added on each
  // pass would show up as two listeners.
  EXPECT_EQ(s.clip(board + ".reloadBtn").listeners(stage::Event::Click).size(), 1u) << "no second listener";
  EXPECT_EQ(s.clip(board).frame(), 5);
  EXPECT_TRUE(s.clip(board + ".item_a").visible());
  // The drags above started this clip, so frame 1 shows that the reset also took the answers back
  // and not only the items.
  EXPECT_EQ(s.clip(board + ".ans_1").frame(), 1);
  EXPECT_EQ(s.slide(), 14) << "the deck's replay is another control";
}

// ---- u_14_less_3_4_se_b -----------------------------------------------------------

TEST(Unit14LessonsThreeFourB, ACardOpensAndSpeaksItsQuestionAndItsSecondPressSilencesIt) {
  const std::string deck = "u_14_less_3_4_se_b";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  // The sound is looked up under Symbol3copy_28, while clicks and frames go through the instance
  // path question_1.card.
  const std::string card = "question_1.card", question = clipSound(deck, "Symbol3copy_28", "question");
  s.probe();
  EXPECT_TRUE(inOrder(s("click @." + card + ".button_3"), {"goto-play " + s.path(card) + " 2",
                                                            "hide " + s.path("question_1.blink"), "sound " + question}));
  // The click used goto-play, so the card has to stop by itself. After three ticks it must still
  // be on frame 2.
  s("tick 3");
  EXPECT_EQ(s.clip(card).frame(), 2);
  EXPECT_FALSE(s.clip(card).playing());
  EXPECT_TRUE(s.hears(question));
  EXPECT_TRUE(s.hears(kProbe)) << "a card stops no other sound";
  // Presses alternate between silence and speech while the card stays open on frame 2. The third
  // press speaks again, and the blink hidden by the first stays hidden.
  s("click @." + card + ".button_3");
  EXPECT_FALSE(s.hears(question));
  EXPECT_EQ(s.clip(card).frame(), 2);
  s("click @." + card + ".button_3");
  EXPECT_TRUE(s.hears(question));
  EXPECT_FALSE(s.clip("question_1.blink").visible());
}

TEST(Unit14LessonsThreeFourB, SlideOneRaisesButtonOneAndLeavesButtonTwoRaised) {
  Section s("u_14_less_3_4_se_b");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  // In this deck "additional" leads back to slide 1, although the click comes from slide 2.
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 1);
  s.jump("s9");
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 8);
  s.jump("s1");
  // A raised tab stands at y 8 and a lowered one at 4.2. Entering slide 1 raises button_1 but does
  // not lower button_2, so both are up at once.
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.rpn(), "--+") << "no control leads back to the start screen";
}

// ---- u_14_less_3_4_se_c_d ---------------------------------------------------------

TEST(Unit14LessonsThreeFourCD, EachCardCutsEveryOtherSoundAndAFalseFlagCostsAClick) {
  const std::string deck = "u_14_less_3_4_se_c_d";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  const std::string a = clipSound(deck, "Symbol22_25", "answer"), b = clipSound(deck, "Symbol24_28", "answer");
  // The probe makes sure there is a foreign sound to cut, so that hearing only the answer proves
  // more than that the answer started.
  s.probe();
  EXPECT_TRUE(inOrder(s("click @.Symbol22_25.button_1"),
                      {"goto-stop " + s.path("Symbol22_25") + " 2", "sound-stop-all", "sound " + a}));
  EXPECT_TRUE(s.hearsOnly(a));
  s("click @.Symbol24_28.button_1");
  EXPECT_TRUE(s.hearsOnly(b)) << "B's click cuts A's word";
  // The card's first click spoke and left its flag false. B's click cut the word without touching
  // that flag, so A needs one click to set it and another to speak.
  EXPECT_EQ(started(s("click @.Symbol22_25.button_1")), Lines{}) << "A's flag is false: this click only sets it";
  EXPECT_TRUE(s.hearsOnly(b));
  s("click @.Symbol22_25.button_1");
  EXPECT_TRUE(s.hearsOnly(a));
  s("click @.sss_30.button_1");
  EXPECT_TRUE(s.hearsOnly(b)) << "sss_30 speaks Symbol24_28's word";
  // The second press finds the flag of sss_30 false and silences the word this card started,
  // whereas A's silent click above left B's word playing.
  s("click @.sss_30.button_1");
  EXPECT_EQ(s.audible(), Lines{});
}

// ---- the tabs of the two decks of sections c to f -----------------------------------

TEST(Unit14LessonsThreeToSix, ButtonThreeRaisesItselfAndButtonFourIsNeverShown) {
  // The number is the slide button_3 leads to, which is also the first row of the deck's table
  // that shows tab 3.
  for (const auto& [name, first] : std::vector<std::pair<std::string, int>>{{"u_14_less_3_4_se_c_d", 3},
                                                                           {"u_14_less_5_6_se_e_f", 2}}) {
    SCOPED_TRACE(name);
    Section s(name);
    s("click @.start\ntick 3");
    for (int k = 1; k <= 9; ++k) {
      s.jump("s" + std::to_string(k));
      EXPECT_FALSE(s.clip("button_4").visible()) << k;
      // Comparing the two flags for inequality demands that exactly one is visible; both shown or
      // both hidden would fail.
      EXPECT_NE(s.clip("button_1").visible(), s.clip("button_3").visible()) << "one of the column's two, " << k;
    }
    s.jump("s" + std::to_string(first - 1));
    // Arriving by next and not by the tab shows that the slide's own entry raises button_3, with
    // no click on it.
    s("tick 3\nclick @.nxt_btn");
    EXPECT_EQ(s.tabY(3), 8);
    EXPECT_EQ(s.clip("button_1").x(), 323.45) << "left where it stands, hidden";
    // The label stands on the entry frame shown: the jump runs no script.
    expectTabClick(s, s("click @.button_3"), "activity_1",
                   {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered)}, false);
    EXPECT_EQ(s.slide(), first);
  }
}

// ---- u_14_less_5_6_se_e_f ---------------------------------------------------------

TEST(Unit14LessonsFiveSixEF, TheWordBoardHidesItsHitsAndItsResetTakesTheHomesAfresh) {
  Section s("u_14_less_5_6_se_e_f");
  s("click @.start\ntick 10");
  const std::string board = "Symbol19_24";
  ASSERT_EQ(s.clip(board).frame(), 5);
  EXPECT_FALSE(s.clip(board).playing());
  const auto home = s.at(board + ".item_g");
  // hit_6 belongs to another item, so this drop must bounce. The same item then goes to hit_7,
  // which shows that a miss leaves it usable.
  s.drag(board + ".item_g", board + ".hit_6");
  EXPECT_EQ(s.at(board + ".item_g"), home);
  EXPECT_TRUE(inOrder(s.drag(board + ".item_g", board + ".hit_7"),
                      {"hide " + s.path(board + ".item_g"), "play " + s.path(board + ".ans_7")}));
  s("click @." + board + ".reloadBtn\ntick 5");
  EXPECT_EQ(s.clip(board).frame(), 5);
  EXPECT_FALSE(s.clip(board).playing());
  EXPECT_TRUE(s.clip(board + ".item_g").visible());
}

TEST(Unit14LessonsFiveSixEF, AnItemSnapsOntoItsPartnerAndAMissReturnsItToWhereItWasPressed) {
  Section s("u_14_less_5_6_se_e_f");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  const std::string board = "Symbol22_52";
  const auto start = s.at(board + ".d_3");
  s.drag(board + ".d_3", board + ".mov_2");
  EXPECT_EQ(s.at(board + ".d_3"), start);
  // The numbers do not pair up on this board: the partner of d_3 is mov_1. A hit moves the item
  // onto the partner and does not hide it, so it can be dragged again.
  s.drag(board + ".d_3", board + ".mov_1");
  EXPECT_EQ(s.at(board + ".d_3"), s.at(board + ".mov_1"));
  s.drag(board + ".d_3", board + ".mov_4");
  EXPECT_EQ(s.at(board + ".d_3"), s.at(board + ".mov_1")) << "a miss returns it to its snapped place";
}

TEST(Unit14LessonsFiveSixEF, TheSentenceHoldsOnItsFrameThreeAndItsButtonPlaysItAgain) {
  Section s("u_14_less_5_6_se_e_f");
  s("click @.start\ntick 3");
  s.jump("s3");
  s("tick 5");
  const std::string clip = "Symbol3copy13_43";
  EXPECT_EQ(s.clip(clip).frame(), 3);
  EXPECT_FALSE(s.clip(clip).playing());
  // The second press starts from a clip that has already been replayed, so the hold on frame 3 has
  // to work on every run and not just the first.
  for (int press = 0; press < 2; ++press) {
    EXPECT_TRUE(has(s("click @." + clip + ".button_16"), "goto-play " + s.path(clip) + " \"start\""));
    s("tick 5");
    EXPECT_EQ(s.clip(clip).frame(), 3);
  }
}

// ---- u_14_less_5_6_se_g_h ---------------------------------------------------------

TEST(Unit14LessonsFiveSixGH, SlideFourteenShowsSectionHsTabsAndSlideThirteenTheOthersBack) {
  Section s("u_14_less_5_6_se_g_h");
  s("click @.start\ntick 3");
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  ASSERT_EQ(s.slide(), 4);
  EXPECT_EQ(s.rpn(), "--+") << "slide 4 is left for good by next";
  s.jump("s14");
  s("tick 3");
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4, 5}), "3 5");
  EXPECT_EQ(s.tabY(3), 8);
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 13);
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4, 5}), "1 2");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2) << "keeps the height the last click gave it";
  // Here k is the slide each click arrives on, so eight clicks lead from slide 13 down to slide 5.
  for (int k = 12; k >= 5; --k) s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "--+") << "slide 5 hides previous";
  // button_3 lowers the others in the order its handler names them.
  s.jump("s15");
  // Tabs that slide 15 hides are lowered as well, so they already stand at the right height when
  // an earlier slide shows them again.
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 14);
  // Slides of section H show button_5, yet neither it nor button_4 has a handler, so button_3 is
  // the only tab there that answers.
  EXPECT_FALSE(s.wired("button_5"));
  EXPECT_FALSE(s.wired("button_4"));
}

}  // namespace

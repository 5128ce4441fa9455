// The eight section packages of unit 19, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_19_less_1_2_se_a", kB8, 86, {}, {"story", "one_63", "two_68", "three_69"}, {},
       {says("--+"), quiet("-++"), quiet("-+-"), says("--+"), says("-++"), says("-++"), says("-+-"), quiet("-+-")}},
      {"u_19_less_3_4_se_a", kB7, 79, {}, {}, {},
       {says("--+"), quiet("-+-"), quiet("-++"), tail("-++"), tail("-++"),
        tail("-+-"), tail("-+-")}},
      {"u_19_less_3_4_se_b", kB7, 79, {}, {"step_2_24", "step_3_30", "step_4_32", "step_5_34", "step_6_36"}, {},
       {says("--+"), says("-++"), says("-++"), says("-++"), says("-++"), says("-+-"), {"-+-", "", {0, 11}, -1}}},
      {"u_19_less_3_4_se_c", kB7, 79, {}, {"click_22"}, {},
       {says("--+"), quiet("++-"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-+-"), {"-+-", "", {0, 11}, -1}}},
      {"u_19_less_5_6_se_d", kB7, 75, {},
       {"ans01_26", "ans02_30", "ans03_32", "ans04_34", "ans55_36", "ans06_38"}, {"lip"},
       {says("---"), says("--+"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-+-")}},
      {"u_19_less_5_6_se_e_f", kA16, 153, {1, 2, 3, 4}, {"text_lastcopy5_34", "abs_1", "abs_2", "abs_3", "abs_4", "abs_5"}, {},
       {says("--+", "1 2"), quiet("-++", "1 2"), says("-++", "3 4"), says("-++", "3 4"), says("-++", "3 4"),
        says("-++", "3 4"), says("-++", "3 4"), says("-+-", "3 4"), tail("-++", "1 2"),
        tail("-++", "1 2"), tail("-+-", "3 4"), tail("-++", "3 4"),
        tail("-+-", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-+-", "3 4")}},
      {"u_19_less_7_8_se_g", kB7, 79, {}, {"step_1_22", "anss__28"}, {},
       {says("---"), says("---", "", "3"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-+-"),
        {"-+-", "", {0, 9}, -1}}},
      {"u_19_less_7_8_se_h_i", kA16, 153, {1, 2, 3, 4}, {"all_q_22"}, {},
       {says("--+", "1 2"), says("-+-", "3 4"), quiet("-++", "3 4"), {"-++", "3 4", {2}, -1},
        {"-++", "3 4", {3}, -1}, {"-++", "3 4", {4}, -1}, {"-++", "3 4", {4}, -1}, tail("-+-", "3 4"),
        tail("-++", "1 2"), tail("-++", "1 2"), tail("-+-", "3 4"),
        tail("-++", "3 4"), tail("-+-", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-+-", "3 4")}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit19_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit19Decks, EverySlideRunsAsItsTableRowSays) {
  // The story on slide 2 of section a carries its own sound.
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit19Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The latest arming frame of the unit is 34.
  expectEveryWalk(appFolder(), decks(), {.settle = 40, .apart = true, .uses = kClickInside | kPress | kOwnSound});
}

// ---- what every deck of the unit shares -------------------------------------------

// The course offers seven of the packages; the eighth stands in Content/
// with no slot and opens all the same.
TEST(Unit19Sections, SevenHaveTheirSlotsAndTheEighthOpensWithoutOne) {
  EXPECT_EQ(slotsOf(19), (std::vector<std::string>{"u_19_less_1_2_se_a 131", "u_19_less_3_4_se_b 132",
                                                   "u_19_less_3_4_se_c 133", "u_19_less_5_6_se_d 134",
                                                   "u_19_less_5_6_se_e_f 135", "u_19_less_7_8_se_g 136",
                                                   "u_19_less_7_8_se_h_i 137"}));
  Section s("u_19_less_3_4_se_a");
  ASSERT_TRUE(s.opened());
  s("click @.start\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_TRUE(s.hearsOnly(narration("u_19_less_3_4_se_a", 1)));
}

// Each wired tab leads to its label and places the tabs its list names; a
// tab that is not wired never answers.
TEST(Unit19Sections, EachWiredTabLeadsToItsPartAndTheOthersDoNothing) {
  const std::vector<DeckTabs> decks = {
      {"u_19_less_1_2_se_a", {{2, 1, "additional", 4, {1}}, {1, 4, "number", 1, {2}}}},
      {"u_19_less_3_4_se_a", {{1, 1, "number", 1, {2}}}, {{2, kOffStage}}},
      {"u_19_less_3_4_se_b", {{1, 1, "number", 1, {2}}}, {{2, kOffStage}}},
      {"u_19_less_3_4_se_c", {{1, 1, "number", 1, {2}}}, {{2, kOffStage}}},
      {"u_19_less_5_6_se_d", {{2, 1, "additional", 2, {1}}, {1, 2, "number", 1, {2}}}},
      {"u_19_less_5_6_se_e_f", {{1, 1, "activity", 1, {2, 3, 4}}, {3, 3, "activity_1", 3, {1, 2, 4}}}, {{2, 1}, {4, 3}}},
      {"u_19_less_7_8_se_g", {{2, 1, "additional", 2, {1}}, {1, 2, "number", 1, {2}}}},
      {"u_19_less_7_8_se_h_i", {{1, 1, "activity", 1, {2, 3, 4}}, {3, 2, "activity_1", 2, {1, 4, 2}}}, {{2, 1}, {4, 2}}},
  };
  for (const auto& deck : decks) expectTabs(appFolder(), deck);
}

// Two decks wire their tabs on frame 9, after slide 1's entry frame and
// before its narration starts.
TEST(Unit19Sections, TwoDecksWireTheirTabsOnFrameNineBeforeTheNarration) {
  for (const char* deck : {"u_19_less_3_4_se_b", "u_19_less_7_8_se_g"}) {
    SCOPED_TRACE(deck);
    Section s(deck);
    s("click @.start");
    EXPECT_FALSE(s.wired("button_1"));
    EXPECT_TRUE(inOrder(s("tick"), {moved(s, 1, kRaised), "listen " + s.path("button_1"), "amyExternalSound_1"}));
  }
}

// ---- lessons 1 and 2 --------------------------------------------------------------

// Each face quiz answers from its frame 34: a wrong option plays sad again
// at every click, the right one plays happy and speaks over its last copy.
TEST(Unit19SectionA, EachFaceQuizAnswersFromFrame34AndTheRightOneSpeaksAgain) {
  struct Case {
    const char* quiz;
    int slide;
    const char* right;
    const char* wrong;
  };
  const Case cases[] = {{"one_63", 4, "btn_3", "btn_1"}, {"two_68", 5, "btn_2", "btn_3"}, {"three_69", 6, "btn_1", "btn_2"}};
  const std::string package = "u_19_less_1_2_se_a";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quiz);
    Section s(package);
    s("click @.start\ntick 3");
    s.jump("s" + std::to_string(c.slide));
    const std::string quiz = std::string(c.quiz) + ".";
    s("tick 30");
    EXPECT_EQ(s("click @." + quiz + c.right), Lines{}) << "not armed before frame 34";
    s("tick 5");
    ASSERT_EQ(s.clip(c.quiz).frame(), 34);
    EXPECT_FALSE(s.clip(c.quiz).playing());
    const std::string answer = clipSound(package, c.quiz, "answer");
    for (int click = 0; click < 2; ++click) {
      const Lines wrong = s("click @." + quiz + c.wrong);
      EXPECT_TRUE(has(wrong, "goto-play " + s.path(quiz + "sad") + " 2"));
      EXPECT_EQ(started(wrong), Lines{});
      const Lines right = s("click @." + quiz + c.right);
      EXPECT_TRUE(inOrder(right, {"goto-play " + s.path(quiz + "happy") + " 2", "sound " + answer}));
      EXPECT_FALSE(has(right, "sad")) << "one face leaves the other as it stands";
    }
    EXPECT_EQ(s.copies(answer), 2u) << "a second copy over the first";
    EXPECT_TRUE(s.hears(narration(package, c.slide))) << "the quiz stops no sound";
  }
}

// The pause control stops the story, its narration clip and its picture,
// not the sounds that code started; resume sets all three going again, a
// member that had stopped by itself too, and the control alternates.
TEST(Unit19SectionA, PauseHoldsTheStoryWithItsSoundAndPictureAndResumeSetsThemGoing) {
  Section s("u_19_less_1_2_se_a");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 5");
  ASSERT_EQ(s.slide(), 2);
  const std::string story = snd("u_19_less_1_2_se_a Story text");
  ASSERT_TRUE(s.hearsOnly(story));
  s.probe();
  for (int round = 0; round < 2; ++round) {
    const Lines pause = s("click @.story.toggle.button_15");
    EXPECT_TRUE(inOrder(pause, {"goto-play " + s.path("story.toggle") + " 2", "stop " + s.path("story"),
                                "stop " + s.path("story.snd"), "stop " + s.path("story.mask_1")}));
    EXPECT_EQ(s.clip("story.toggle").frame(), 2);
    EXPECT_FALSE(s.hears(story));
    EXPECT_TRUE(s.hears(kProbe)) << "a sound code started plays on";
    s("tick 5");
    EXPECT_FALSE(s.clip("story.mask_1").playing());
    const Lines resume = s("click @.story.toggle.button_16");
    EXPECT_TRUE(inOrder(resume, {"play " + s.path("story"), "play " + s.path("story.snd"),
                                 "play " + s.path("story.mask_1")}));
    EXPECT_EQ(s.clip("story.toggle").frame(), 1);
    EXPECT_TRUE(s.hears(story));
    s("tick 5");
  }
  // The story that reached its end plays on again after a pause and a resume.
  s("tick 250");
  ASSERT_FALSE(s.clip("story").playing());
  s("click @.story.toggle.button_15\nclick @.story.toggle.button_16\ntick 2");
  EXPECT_TRUE(s.clip("story").playing());
}

// ---- lessons 3 and 4 --------------------------------------------------------------

// Each answer clip of section b stands with its question: its button plays
// the answer from frame 2 and speaks it, again over the first copy; a change
// of slide cuts both.
TEST(Unit19SectionB, EachAnswerClipSpeaksItsSentenceOverItselfUntilTheSlideChanges) {
  const std::string package = "u_19_less_3_4_se_b";
  const char* const clips[] = {"step_2_24", "step_3_30", "step_4_32", "step_5_34", "step_6_36"};
  Section s(package);
  s("click @.start\ntick 3");
  for (int k = 2; k <= 6; ++k) {
    const std::string clip = clips[k - 2];
    SCOPED_TRACE(clip);
    EXPECT_TRUE(inOrder(s("click @.nxt_btn"), {"stop " + s.path(clip), "listen " + s.path(clip + ".button_9")}))
        << "the clip stops before its button is armed";
    s("tick 3");
    ASSERT_EQ(s.slide(), k);
    ASSERT_TRUE(s.hearsOnly(narration(package, k)));
    const std::string answer = clipSound(package, clip, "answer");
    for (int click = 0; click < 2; ++click)
      EXPECT_TRUE(inOrder(s("click @." + clip + ".button_9"),
                          {"goto-play " + s.path(clip + ".ans_2") + " 2", "sound " + answer}));
    EXPECT_TRUE(s.clip(clip + ".button_9").visible());
    EXPECT_EQ(s.copies(answer), 2u);
  }
  s("click @.pre_btn\ntick 3");
  EXPECT_TRUE(s.hearsOnly(narration(package, 5))) << "previous cuts the answers and the question";
}

// Section c's board: each button once, the hint gone with the first, no
// sound; replay on slide 2 leads back to slide 1's instruction.
TEST(Unit19SectionC, EachBoardButtonWorksOnceAndReplayLeadsBackToTheInstruction) {
  const std::string package = "u_19_less_3_4_se_c";
  Section s(package);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.rpn(), "++-");
  for (const int k : {3, 1, 5, 2, 4}) {
    const std::string button = "click_22.btn_" + std::to_string(k);
    const Lines trace = s("click @." + button);
    EXPECT_TRUE(inOrder(trace, {"goto-play " + s.path("click_22.ans_" + std::to_string(k)) + " 2",
                                "hide " + s.path(button), "hide " + s.path("click_22.blink")}));
    EXPECT_EQ(started(trace), Lines{});
    EXPECT_FALSE(s.clip(button).visible());
    EXPECT_FALSE(s.clip("click_22.blink").visible());
  }
  s("click @.reloadBtn\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_TRUE(s.hearsOnly(narration(package, 1)));
}

// ---- lessons 5 and 6 --------------------------------------------------------------

// A question card speaks only at its rest frame: a click while it runs
// starts it again silently; a click after it speaks again over the first.
TEST(Unit19SectionD, EachQuestionCardSpeaksAtItsRestFrameIntoItsOwnFields) {
  struct Case {
    const char* card;
    int slide;
    int button;
    int rest;
    const char* fields;
    const char* role;
  };
  const Case cases[] = {{"ans01_26", 2, 1, 50, "2", "question"},           {"ans02_30", 3, 2, 46, "2", "question and answer"},
                        {"ans03_32", 4, 3, 44, "2", "question and answer"}, {"ans04_34", 5, 4, 44, "2", "question and answer"},
                        {"ans55_36", 6, 5, 44, "2", "question and answer"}, {"ans06_38", 7, 6, 44, "7", "question and answer"}};
  const std::string package = "u_19_less_5_6_se_d";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    Section s(package);
    s.startAt(c.slide);
    const std::string card = c.card, button = card + ".button_" + std::to_string(c.button);
    const std::string question = clipSound(package, card, c.role);
    s("click @." + button + "\ntick 10");
    EXPECT_TRUE(has(s("click @." + button), "goto-play " + s.path(card) + " 2"));
    const Lines run = s("tick " + std::to_string(c.rest - 3));
    EXPECT_EQ(started(run), Lines{}) << "the restart speaks nothing before the rest frame";
    const Lines rest = s("tick");
    EXPECT_EQ(s.clip(card).frame(), c.rest);
    EXPECT_FALSE(s.clip(card).playing());
    EXPECT_TRUE(inOrder(rest, {"stop " + s.path(card),
                               "field " + s.path(card) + " amyExternalSound_" + c.fields + " <sound " + question + ">",
                               "sound " + question, "field " + s.path(card) + " myChannel_" + c.fields}));
    EXPECT_TRUE(s.clip(button).visible());
    s("click @." + button + "\ntick " + std::to_string(c.rest));
    EXPECT_EQ(s.copies(question), 2u) << "the first copy is not stopped";
  }
}

// Slide 1 of section d shows no control: the tabs alone lead on, and
// previous leads back no further than slide 2. No code hides start.
TEST(Unit19SectionD, OnlyTheTabsLeaveSlideOneAndPreviousEndsAtSlideTwo) {
  Section s("u_19_less_5_6_se_d");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  s("click @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  for (int k = 3; k <= 7; ++k) s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 7);
  for (int k = 6; k >= 2; --k) s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_FALSE(s.clip("pre_btn").visible());
  EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
  s("click @.button_1\ntick 3");
  EXPECT_EQ(s.slide(), 1);
}

// Section f: each question slide's button starts the answer to its own
// question, spoken at the answer's frame 16 into the pair "4", and again
// over the first copy; the groups' instruction speaks by itself at frame 19.
TEST(Unit19SectionsEF, EachQuestionSlideStartsItsOwnAnswerAndTheInstructionSpeaksByItself) {
  const std::string package = "u_19_less_5_6_se_e_f";
  const char* const cues[] = {"abs_1_43", "abs_2_45", "abs_3_47", "abs_4_49", "abs_5_51"};
  Section s(package);
  s("click @.start\ntick 3\nclick @.nxt_btn");
  const Lines instruction = s("tick 20");
  const std::string groups = clipSound(package, "text_lastcopy5_34", "instruction");
  EXPECT_TRUE(inOrder(instruction, {"stop " + s.path("text_lastcopy5_34"),
                                    "field " + s.path("text_lastcopy5_34") + " amyExternalSound_2 <sound " + groups + ">"}));
  EXPECT_TRUE(s.hearsOnly(groups));
  for (int k = 1; k <= 5; ++k) {
    const std::string starter = "abs_" + std::to_string(k), answer = clipSound(package, cues[k - 1], "answer");
    SCOPED_TRACE(starter);
    s.jump("s" + std::to_string(k + 3));
    s("tick 3");
    expectAnswerStarter(s, starter, "ans_1", 16, "4", answer);
  }
}

// button_3 leads to "activity_1" from any slide of section f and lowers the
// other three; previous from slide 3 enters slide 2, which raises button_1.
TEST(Unit19SectionsEF, ButtonThreeLeadsToSectionFAndSlideTwoRaisesButtonOneAgain) {
  Section s("u_19_less_5_6_se_e_f");
  s("click @.start\ntick 3");
  for (const int k : {3, 6, 8}) {
    s.jump("s" + std::to_string(k));
    s("tick 3");
    expectTabClick(s, s("click @.button_3"), "activity_1",
                   {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 4, kLowered)});
    EXPECT_EQ(s.slide(), 3);
  }
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.tabY(1), 8);
  // The tail stops no sound and raises no tab.
  s.probe();
  s.jump("s12");
  s("tick 12");
  EXPECT_TRUE(s.hears(kProbe));
  EXPECT_EQ(s.tabY(3), 8);
}

// ---- lessons 7 and 8 --------------------------------------------------------------

// The drag board of section g: an item snaps onto its own target, goes back
// to where it was picked up from any other drop (its target once it has
// snapped), and is drawn above the others while dragged.
TEST(Unit19SectionG, TheBoardSnapsEachItemOntoItsOwnTargetAndSendsEveryOtherDropBack) {
  Section s("u_19_less_7_8_se_g");
  s("click @.start\ntick 3");
  const std::string board = "step_1_22.";
  const struct {
    const char* item;
    const char* own;
    const char* other;
  } items[] = {{"d_1", "mov_3", "mov_1"}, {"d_2", "mov_1", "mov_2"}, {"d_3", "mov_2", "mov_4"}, {"d_4", "mov_4", "mov_3"}};
  for (const auto& it : items) {
    SCOPED_TRACE(it.item);
    auto& item = s.clip(board + it.item);
    EXPECT_TRUE(item.handCursor());
    const double homeX = item.x(), homeY = item.y();
    const Lines miss = s.drag(board + it.item, board + it.other);
    EXPECT_TRUE(has(miss, "front " + s.path(board + it.item)));
    EXPECT_EQ(s.clip("step_1_22").children().back()->name(), it.item);
    EXPECT_EQ(item.x(), homeX);
    EXPECT_EQ(item.y(), homeY);
    s.drag(board + it.item, board + it.own);
    EXPECT_EQ(item.x(), s.clip(board + it.own).x());
    EXPECT_EQ(item.y(), s.clip(board + it.own).y());
    s.drag(board + it.item, "");  // dropped where it stood: still on its target
    s.drag(board + it.item, board + it.other);
    EXPECT_EQ(item.x(), s.clip(board + it.own).x()) << "a miss returns it to where it had snapped";
  }
  // The board plays on from its setup frame and wraps without doubling a listener.
  EXPECT_EQ(s.clip(board + "d_1").listeners(stage::Event::Press).size(), 1u);
}

// The hotspot of slide 2 shows no hand cursor; every click plays the clip
// and the hotspot from their frame 2 again.
TEST(Unit19SectionG, TheHotspotRevealsTheSentencesAtEveryClick) {
  Section s("u_19_less_7_8_se_g");
  s("click @.start\ntick 3\nclick @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  EXPECT_FALSE(s.clip("anss__28.btn").handCursor());
  for (int click = 0; click < 2; ++click) {
    const Lines trace = s("click @.anss__28.btn");
    EXPECT_TRUE(inOrder(trace, {"goto-play " + s.path("anss__28") + " 2", "goto-play " + s.path("anss__28.btn") + " 2"}));
    EXPECT_EQ(started(trace), Lines{});
    if (click == 0) {
      EXPECT_EQ(s.clip("anss__28").frame(), 2);
      EXPECT_FALSE(s.clip("anss__28").playing()) << "it rests on its frame 2";
    }
  }
}

// The board of seven model answers speaks each button's sentence, again and
// over one another; its frame 1 plays on without doubling a listener.
TEST(Unit19SectionsHI, EachModelAnswerSpeaksAtEveryClick) {
  const std::string package = "u_19_less_7_8_se_h_i";
  Section s(package);
  s("click @.start\ntick 5");
  expectEachButtonSpeaks(s, "all_q_22",
                         {{"button_7", "ans_01"}, {"button_8", "ans_02"}, {"button_9", "ans_03"}, {"button_10", "ans_04"},
                          {"button_11", "ans_05"}, {"button_12", "ans_06"}, {"button_13", "ans_07"}},
                         "answer");
  s("click @.all_q_22.button_7\ntick");
  EXPECT_EQ(s.copies(clipSound(package, "all_q_22 button_7", "answer")), 2u);
  EXPECT_EQ(s.audible().size(), 1u + 8u) << "the narration and eight sentences";
  EXPECT_EQ(s.clip("all_q_22.button_7").listeners(stage::Event::Click).size(), 1u);
}

}  // namespace

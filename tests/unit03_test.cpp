// The eight section packages of unit 3, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<Deck>& decks() {
  static const std::vector<Deck> all = {
      {"u_3_less_1_2_se_a_b", "u_3_less_1_2_se_a_b", kA16, 153, {1, 3, 4}, {},
       {{"--+", "1", "e", "*"}, {"--+", "3 4", "e", "*"}, {"-+-", "3 4", "e", ""}, {"--+", "3 4", "e", ""},
        {"-++", "3 4", "e", ""}, {"-+-", "3 4", "e", ""}, {"---", "3 4", "e", "u_2_less_7_se_j_k s7"},
        {"-+-", "3 4", "e", "u_2_less_7_se_j_k s8"}, {"---", "3 4", "e", "u_2_less_7_se_j_k s9"},
        {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-+-", "3 4", "", ""}}},
      {"u_3_less_1_2_se_c", "u_3_less_1_2_se_c", {8, 19, 29, 39, 49, 59, 69, 79, 90, 100, 109}, 117, {},
       {"starter_ans_3_29", "starter_ans_3a_33", "starter_ans_3as_37", "starter_ans_3a4_41", "starter_ans_3a4w_45",
        "quiz_1_46", "quiz_2_55", "quiz_3_56", "quiz_4_58", "quiz_5_60"},
       {{"--+", "", "e", "*"}, {"-++", "", "e", "u_3_less_1_2_se_c s2 pupil's question"},
        {"-++", "", "e", "u_3_less_1_2_se_c s3 pupil's question"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-+-", "", "e", "*"}, {"--+", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-+-", "", "e", "*"}}},
      {"u_3_less_3_4_se_d_e", "u_3_less_3_4_se_d_e", kA16, 153, {1, 3, 4}, {"movi_2copy_90", "movi_2copy3_49"},
       {{"--+", "1", "e", "u_2_less_1_2_se_a s1"}, {"-+-", "3 4", "e", "*"}, {"--+", "3 4", "e", "*"},
        {"-++", "3 4", "e", "*"}, {"-++", "3 4", "e", "*"}, {"-++", "3 4", "e", "*"}, {"-++", "3 4", "e", "*"},
        {"-+-", "3 4", "e", "*"}, {"---", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-+-", "3 4", "", ""}}},
      {"u_3_less_3_4_se_f_g", "u_3_less_3_4_se_f_g", kA16c, 149, {1, 2, 3, 4},
       {"ans_que_3copy2_24", "ans_que_3copy6_55", "ans_que_3copy9_86", "ans_que_3copy10_117", "ans_que_3copy11_148",
        "ans_que_3copy12_179"},
       {{"--+", "1 2", "e", "*"}, {"-++", "1 2", "e", "u_3_less_3_4_se_f_g s2 pupil's question"},
        {"-++", "1 2", "e", "u_3_less_3_4_se_f_g s3 pupil's question"},
        {"-+-", "1 2", "e", "u_3_less_3_4_se_f_g s4 pupil's question"}, {"--+", "1 2", "e", "*"},
        {"-++", "1 2", "e", "*"}, {"-++", "1 2", "e", "u_3_less_3_4_se_d_e s4"}, {"-++", "1 2", "e", "*"},
        {"-++", "1 2", "e", "u_3_less_3_4_se_f_g s9 Model Sentence"}, {"-++", "1 2", "e", "*"},
        {"-++", "1 2", "e", "*"}, {"-++", "3 4", "e", "*"}, {"-++", "3 4", "e", "u_3_less_3_4_se_f_g_s13"},
        {"-+-", "3 4", "e", "u_3_less_3_4_se_f_g_s14"}, {"-++", "3 4", "e", ""}, {"-+-", "3 4", "", ""}}},
      {"u_3_less_5_6_se_ h_i", "u_3_less_5_6_se_h_i", kA16, 153, {1, 3, 4},
       {"ANI_1_52", "ANI_2_83", "ANI_2_85", "ANI_2copy_91", "ANI_2copy2_122"},
       {{"--+", "1", "e", "_"}, {"-++", "1", "e", ""}, {"-++", "1", "e", "_"}, {"-++", "1", "e", "_"},
        {"-++", "1", "e", "_"}, {"-++", "1", "e", "_"}, {"-++", "1", "e", "_"}, {"-++", "1", "e", "_"},
        {"-++", "1", "e", "_"}, {"-+-", "1", "e", "_"}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""}, {"-+-", "3 4", "", ""}}},
      {"u_3_less_5_6_se_ j_k", "u_3_less_5_6_se_j_k", kA16b, 151, {1, 2, 3, 4},
       {"ANI_1copy2_148", "ANI_2copy2_180", "starter_recopy2_112", "starter_recopy3_207", "sentences"},
       {{"--+", "1 2", "e", "_"}, {"-++", "1 2", "e", "_"}, {"-+-", "1 2", "e", "_"}, {"--+", "1 2", "e", "_"},
        {"-++", "1 2", "e", "_"}, {"-++", "1 2", "e", "_"}, {"-++", "3 4", "e", "_"}, {"-+-", "3 4", "e", ""},
        {"--+", "3 4", "e", "_"}, {"-+-", "3 4", "e", "_"}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""}, {"-+-", "3 4", "", ""}}},
      {"u_3_less_7_8_se_l", "u_3_less_7_8_se_l", kBr8At19, 86, {}, {"Symbol11_48"},
       {{"--+", "", "e", "_"}, {"-++", "", "e", "_"}, {"-++", "", "e", "_"}, {"-++", "", "e", "_"},
        {"-++", "", "e", "_"}, {"-+-", "", "e", "_"}, {"---", "", "e", "u_3_less_7_8_se_l_s1"}, {"-+-", "", "e", ""}}},
      {"u_3_less_7_8_se_m_n", "u_3_less_7_8_se_m_n", kA16b, 151, {1, 2, 3, 4},
       {"Symbol11_58", "Symbol11copy7_68", "Symbol11copy8_41", "Symbol11copy10_92", "Symbol11copy11_101",
        "Symbol11copy9_81", "Symbol5_49", "text_lastcopy2_111"},
       {{"---", "1 2", "e", ""}, {"--+", "1 2", "e", "_"}, {"-++", "1 2", "e", "_"}, {"-++", "1 2", "e", "_"},
        {"-++", "1 2", "e", ""}, {"-++", "3 4", "e", "_"}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "e", "_"}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", "_"}, {"-+-", "3 4", "e", ""},
        {"-++", "3 4", "e", "u_3_less_3_4_se_f_g_s13"}, {"-++", "3 4", "e9", "u_3_less_3_4_se_f_g_s14"},
        {"-++", "3 4", "", ""}, {"-+-", "3 4", "", ""}}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit03_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit3Decks, EverySlideIsEnteredAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit3Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The latest arming frame of the unit is 82.
  expectEveryWalk(appFolder(), decks(), {.settle = 100, .uses = kClickInside | kOwnSound});
}

// ---- the packages, one by one ----------------------------------------------------

TEST(Unit3SectionsAB, OnlyTheTabsLeadBetweenTheRunsAndSlideOneIsNeverEnteredAgain) {
  Section s("u_3_less_1_2_se_a_b");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 3) << "slide 1 leads on to 2, 2 to 3";
  EXPECT_FALSE(s.clip("button_1").visible());
  // Slide 3 hides next: button_4 leads on, to slide 9, which no other
  // control reaches.
  const Lines tab = s("click @.button_4");
  EXPECT_EQ(s.slide(), 9);
  expectTabClick(s, tab, "additional_1", {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered)});
  EXPECT_EQ(s.rpn(), "---");
  // Slide 2's entry raises button_3 and leaves the raised button_4 beside it.
  s.jump("s2");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(4), 8);
  s("tick 9");
  // button_3 leads to slide 8, from which previous reaches slide 7.
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 8);
  // Previous on slide 8 and on slide 10 enters the slide before, which stops
  // every sound and speaks its own narration (unit 2's files).
  for (const int from : {8, 10}) {
    s.jump("s" + std::to_string(from));
    s("tick 3");
    s.probe();
    s("click @.pre_btn\ntick");
    EXPECT_EQ(s.slide(), from - 1);
    EXPECT_TRUE(s.hearsOnly(snd("u_2_less_7_se_j_k s" + std::to_string(from - 1))));
  }
  // Slide 10 is the tail: the narration of slide 9 plays on into it.
  s.jump("s9");
  s("tick 3");
  s.jump("s10");
  s("tick 5");
  EXPECT_TRUE(s.hears(snd("u_2_less_7_se_j_k s9")));
}

TEST(Unit3SectionC, TheQuestionTaskAndTheChoiceExerciseMeetOnlyThroughTheTabs) {
  Section s("u_3_less_1_2_se_c");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start")) << "no entry frame hides start, and no slide shows it";
  for (int k = 2; k <= 6; ++k) s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 6);
  EXPECT_EQ(s.rpn(), "-+-");
  // button_2 leads to "additional", slide 7, the only way into the exercise.
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 7);
  EXPECT_EQ(s.rpn(), "--+");
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 1);
  // Previous: 11 to 10, 2 to 1, 1 to the start screen.
  s.jump("s11");
  s("tick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 10);
  s.jump("s2");
  s("tick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
}

TEST(Unit3SectionC, AnAnswerCueSpeaksOverTheQuestionAndEveryStartThatReachesItsCueSpeaksAgain) {
  Section s("u_3_less_1_2_se_c");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick");
  const std::string question = snd("u_3_less_1_2_se_c s2 pupil's question");
  const std::string answer = snd("u_3_less_1_2_se_c ans_3_29 pupil's answer");
  ASSERT_TRUE(s.hears(question));
  // Restarted before its cue it speaks once, at frame 21.
  s("click @.starter_ans_3_29.button_1\ntick 10\nclick @.starter_ans_3_29.button_1");
  EXPECT_EQ(started(s("tick 18")), Lines{});
  const Lines cue = s("tick");
  EXPECT_EQ(started(cue), Lines{"sound " + answer});
  EXPECT_TRUE(has(cue, "field " + s.path("starter_ans_3_29.ans_1") + " amyExternalSound_1 <sound " + answer + ">"));
  EXPECT_EQ(s.clip("starter_ans_3_29.ans_1").frame(), 21);
  EXPECT_TRUE(s.hears(question)) << "a cue stops no other sound";
  // Started again after it has spoken: a second copy over the first.
  s("click @.starter_ans_3_29.button_1\ntick 19");
  EXPECT_EQ(count(s.audible(), answer), 2u);
  // The next slide's entry silences them all; its question follows a frame later.
  s("click @.nxt_btn\ntick");
  EXPECT_EQ(s.audible().size(), 1u);
  EXPECT_TRUE(s.hears(snd("u_3_less_1_2_se_c s3 pupil's question")));
}

TEST(Unit3SectionC, ASilentQuizPlaysItsMarksAndOnlyTheRightMarkSpeaks) {
  Section s("u_3_less_1_2_se_c");
  s("click @.start\ntick 3\nclick @.button_2\ntick");
  ASSERT_EQ(s.slide(), 7);
  const std::string quiz = "quiz_1_46";
  // quiz_1_46 answers nothing before its frame 82.
  EXPECT_FALSE(has(s("click @.quiz_1_46.btn_2"), " click "));
  s("tick 80");
  EXPECT_EQ(s.clip(quiz).frame(), 82);
  EXPECT_FALSE(s.clip(quiz).playing());
  const Lines wrong = s("click @.quiz_1_46.btn_1\nclick @.quiz_1_46.btn_3\ntick 30");
  EXPECT_EQ(started(wrong), Lines{});
  for (const char* mark : {"ans_not", "ans_not1"}) {
    EXPECT_GT(s.clip(quiz + "." + mark).frame(), 1) << mark;
    EXPECT_FALSE(s.clip(quiz + "." + mark).playing()) << mark << " ends its run by itself";
  }
  // The right mark speaks "yes" at once; the statement plays on beside it.
  const std::string yes = snd("u_3_less_1_2_se_c ans_yes_52 yes");
  EXPECT_EQ(started(s("click @.quiz_1_46.btn_2")), Lines{"sound " + yes});
  EXPECT_TRUE(s.hears(snd("u_3_less_1_2_se_c s7")));
  // A frame-2 mark alternates: the next start finds it on its cue frame and
  // returns it to rest in silence, the one after speaks again.
  EXPECT_EQ(started(s("tick\nclick @.quiz_1_46.btn_2\ntick")), Lines{});
  EXPECT_EQ(s.clip(quiz + ".ans_yes").frame(), 1);
  EXPECT_EQ(started(s("click @.quiz_1_46.btn_2")), Lines{"sound " + yes});
  EXPECT_TRUE(s.clip(quiz + ".ans_not").visible()) << "no mark is hidden";
  // The other quizzes answer from frame 1, each right mark with its word.
  const std::pair<const char*, const char*> rights[] = {{"quiz_2_55.btn_6", "ewwq_59 no"},
                                                        {"quiz_3_56.btn_8", "fgfgfgfg_53 not given"},
                                                        {"quiz_4_58.btn_10", "ans_yes_52 yes"},
                                                        {"quiz_5_60.btn_16", "ewwq_59 no"}};
  for (int k = 0; k < 4; ++k) {
    s("click @.nxt_btn\ntick 2");
    EXPECT_EQ(started(s(std::string("click @.") + rights[k].first)),
              Lines{"sound " + snd(std::string("u_3_less_1_2_se_c ") + rights[k].second)})
        << rights[k].first;
  }
}

TEST(Unit3SectionsDE, AnAnswerBoardArmsOnFrame71AndEachButtonStartsItsAnswerAndMarks) {
  Section s("u_3_less_3_4_se_d_e");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick");
  ASSERT_EQ(s.slide(), 2);
  const std::string board = "movi_2copy_90";
  EXPECT_FALSE(has(s("click @.movi_2copy_90.btn_1"), " click ")) << "not armed before frame 71";
  s("tick 69");
  ASSERT_EQ(s.clip(board).frame(), 71);
  const Lines first = s("click @.movi_2copy_90.btn_1");
  const std::string b = s.path(board);
  EXPECT_TRUE(inOrder(first, {"goto-play " + b + ".ans_1 2", "goto-play " + b + ".bl_1 2", "goto-play " + b + ".bl_2 2",
                              "goto-play " + b + ".bl_3 2", "hide " + b + ".blink"}));
  const std::string answer = snd("u_3_less_3_4_se_d_e ans_1copy8_83 pupil's answer");
  const Lines cue = s("tick 14");
  EXPECT_TRUE(has(cue, "field " + b + ".ans_1 amyExternalSound_2 <sound " + answer + ">")) << "spoken at frame 16";
  EXPECT_TRUE(s.hears(snd("u_3_less_3_4_se_d_e s2"))) << "the answer stops no sound";
  // btn_2 starts bl_2 again, the mark btn_1 started; the hint stays hidden.
  const Lines second = s("click @.movi_2copy_90.btn_2");
  EXPECT_TRUE(inOrder(second, {"goto-play " + b + ".ans_2 2", "goto-play " + b + ".bl_2 2", "goto-play " + b + ".bl_4 2",
                               "goto-play " + b + ".bl_5 2"}));
  EXPECT_FALSE(has(second, " show "));
  EXPECT_FALSE(s.clip(board + ".blink").visible());
  // A second click on btn_1 speaks its answer again, over the first copy.
  s("click @.movi_2copy_90.btn_1\ntick 14");
  EXPECT_EQ(count(s.audible(), answer), 2u);
  // button_4 leads to "additional_1", slide 3: its entry stops every sound.
  s("click @.button_4\ntick 70");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_FALSE(s.hears(answer));
  const std::string other = s.path("movi_2copy3_49");
  const Lines both = s("click @.movi_2copy3_49.btn_1\nclick @.movi_2copy3_49.btn_3");
  EXPECT_EQ(count(both, "goto-play " + other + ".bl_2 2"), 2u) << "btn_3 starts bl_2 too";
  EXPECT_TRUE(inOrder(both, {"goto-play " + other + ".ans_3 2", "goto-play " + other + ".bl_7 2",
                             "goto-play " + other + ".bl_2 2", "goto-play " + other + ".bl_9 2"}));
  const Lines spoken = s("tick 14");
  EXPECT_TRUE(has(spoken, "field " + other + ".ans_3 amyExternalSound_3 <sound " +
                              snd("u_3_less_3_4_se_d_e ans_3copy3_124 pupil's answer") + ">"));
  // Next enters slide 4, which silences both answers; the tail stops nothing.
  s("click @.nxt_btn\ntick 2");
  EXPECT_TRUE(s.hearsOnly(snd("u_3_less_3_4_se_d_e s4")));
}

// Each board row's marks follow its button, three to a row; a mark an
// earlier row started already leaves no hole, and the picture inside the
// second answer of slide 3 shows with that answer, not in its empty box.
TEST(Unit3SectionsDE, TheMarksOfEachRowFollowItsButtonAndThePictureWaitsForItsAnswer) {
  Section s("u_3_less_3_4_se_d_e");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick");
  const auto x = [&](const std::string& child) { return s.at(child).first; };
  const auto y = [&](const std::string& child) { return s.at(child).second; };
  const std::string two = "movi_2copy_90.";
  EXPECT_EQ(x(two + "bl_4"), x(two + "bl_1")) << "row 2 begins under the first mark of row 1";
  EXPECT_EQ(x(two + "bl_5"), x(two + "bl_2"));
  EXPECT_EQ(x(two + "bl_6"), x(two + "bl_1"));
  EXPECT_GT(y(two + "bl_6"), y(two + "bl_4"));
  EXPECT_LT(x(two + "bl_1"), x(two + "ans_2")) << "the marks use the room beside their buttons";
  s("click @.button_4\ntick 70");
  ASSERT_EQ(s.slide(), 3);
  const std::string three = "movi_2copy3_49.";
  EXPECT_EQ(x(three + "bl_7"), x(three + "bl_1"));
  EXPECT_EQ(x(three + "bl_9"), x(three + "bl_2"));
  EXPECT_EQ(s.stage().find(s.path(three + "ans_2.ans_2")), nullptr) << "the answer rests as an empty box";
  s("click @.movi_2copy3_49.btn_2\ntick 2");
  EXPECT_TRUE(s.clip(three + "ans_2.ans_2").visible());
}

TEST(Unit3SectionsFG, TabsOnEntryAndTheAnswerClipsThatSpeakAlone) {
  Section s("u_3_less_3_4_se_f_g");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 4);
  EXPECT_EQ(s.rpn(), "-+-");
  // button_2 leads to "additional", slide 5, which hides previous.
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 5);
  // Next leads on to slide 12, where button_3 shows; it leads to
  // "activity_1" there, lowering 1, 4 and then 2.
  for (int k = 6; k <= 12; ++k) s("tick\nclick @.nxt_btn");
  s("tick 12");
  const Lines third = s("click @.button_3");
  expectTabClick(s, third, "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 12);
  // Slide 14 hides next; previous on slide 15 enters 14, which speaks again.
  s("tick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.rpn(), "-+-");
  s.jump("s15");
  s.probe();
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 14);
  EXPECT_FALSE(s.hears(kProbe));
  EXPECT_TRUE(s.hears(snd("u_3_less_3_4_se_f_g_s14")));
  // Slides 10 and 11 raise button_2 and leave a raised button_1 as it stands.
  Section t("u_3_less_3_4_se_f_g");
  t("click @.start\ntick");
  t.jump("s10");
  EXPECT_EQ(t.tabY(1), 8);
  EXPECT_EQ(t.tabY(2), 8);
  // Slide 12 raises button_3 and leaves button_4 where it stands.
  t.jump("s12");
  EXPECT_EQ(t.tabY(3), 8);
  EXPECT_EQ(t.tabY(4), 4.2);
  EXPECT_FALSE(t.clip("button_1").visible());
  EXPECT_FALSE(t.clip("button_2").visible());
}

TEST(Unit3SectionsFG, EveryClickStartsTheAnswerStopsEverySoundAndSpeaksTheSentenceAlone) {
  Section s("u_3_less_3_4_se_f_g");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 2");
  const std::string clip = s.path("ans_que_3copy2_24");
  const std::string answer = snd("u_3_less_3_4_se_f_g ans_que_3copy2_24 pupil's answer");
  ASSERT_TRUE(s.hears(snd("u_3_less_3_4_se_f_g s2 pupil's question")));
  for (int click = 0; click < 2; ++click) {
    const Lines trace = s("click @.ans_que_3copy2_24.button_9");
    EXPECT_TRUE(inOrder(trace, {"goto-play " + clip + ".ans_2 2", "sound-stop-all", "sound " + answer}));
    EXPECT_EQ(s.audible().size(), 1u) << "the sentence alone, from its start";
    s("tick 3");
  }
  EXPECT_TRUE(s.hears(answer));
  s("click @.nxt_btn\ntick 2");
  EXPECT_FALSE(s.hears(answer)) << "slide 3's entry stops every sound";
}

// Frame 1 of each answer clip stops it first, then adds the effect listener,
// the sound listener, and sets the play flag.
TEST(Unit3SectionsFG, EachAnswerClipStopsFirstThenArmsItsButtonAndItsFlag) {
  Section s("u_3_less_3_4_se_f_g");
  s("click @.start\ntick 3");
  expectEachClipBegins(s,
                       {{"ans_que_3copy2_24", 2}, {"ans_que_3copy6_55", 3}, {"ans_que_3copy9_86", 4},
                        {"ans_que_3copy10_117", 6}, {"ans_que_3copy11_148", 8}, {"ans_que_3copy12_179", 11}},
                       1,
                       {"stop @", "listen @.button_9 click @:button_9_click", "listen @.button_9 click @:button_9_sound",
                        "field @ fl_ToPlay true"});
}

TEST(Unit3SectionsHI, TheCourseRequestWithABlankOpensTheSectionAndItsOneRun) {
  Section s("u_3_less_5_6_se_ h_i", "u_3_less_5_6_se_h_i");
  ASSERT_TRUE(s.opened());
  EXPECT_EQ(s.stage().top()->name(), "u_3_less_5_6_se_h_i");
  EXPECT_EQ(s.rpn(), "---");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  EXPECT_EQ(s.rpn(), "--+");
  // Slide 2 stops every sound and says nothing; previous returns to slide 1,
  // which raises button_1 again, adds no listener twice and speaks afresh.
  s("click @.nxt_btn\ntick 3");
  EXPECT_TRUE(s.audible().empty());
  s.probe();
  const Lines back = s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_TRUE(inOrder(back, {moved(s, 1, kRaised), "field " + s.rootName() + " slide_jamping 1", "sound-stop-all",
                             "sound " + snd("u_3_less_5_6_se_h_i_s1")}));
  EXPECT_FALSE(has(back, " listen "));
  // button_1 leads to "activity", slide 1, and stays raised.
  s("click @.nxt_btn\ntick");
  expectTabClick(s, s("click @.button_1"), "activity", {moved(s, 1, kRaised), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.tabY(1), 8);
  // Slides 3 to 10 by next; slide 10 hides next, its previous leads to 9.
  for (int k = 2; k <= 10; ++k) s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 10);
  EXPECT_EQ(s.rpn(), "-+-");
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 9);
  // In the tail: button_3 leads to "activity_1", slide 11, lowering 1 and 4;
  // previous there enters slide 10, which raises button_1 again.
  s.jump("s12");
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 11);
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 10);
  EXPECT_EQ(s.tabY(1), 8);
}

TEST(Unit3SectionsHI, AListeningRevealCutsTheNarrationAndRestartsItsSentence) {
  Section s("u_3_less_5_6_se_ h_i", "u_3_less_5_6_se_h_i");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 2");
  ASSERT_EQ(s.slide(), 3);
  ASSERT_TRUE(s.hears(snd("u_3_less_5_6_se_h_i_s3")));
  EXPECT_FALSE(has(s("click @.ANI_1_52.button_9"), " click ")) << "ANI_1_52 arms on frame 42";
  s("tick 40");
  ASSERT_EQ(s.clip("ANI_1_52").frame(), 42);
  const std::string answer = snd("u_3_less_5_6_se_h_i_ani_1_52_answer");
  const Lines quick = s("click @.ANI_1_52.button_9\ntick\nclick @.ANI_1_52.button_9");
  EXPECT_EQ(count(quick, "goto-play " + s.path("ANI_1_52.ans_1") + " 2"), 2u);
  EXPECT_EQ(count(quick, "sound-stop-all"), 2u);
  EXPECT_EQ(s.audible().size(), 1u) << "two quick clicks leave one sentence, the second";
  EXPECT_TRUE(s.hears(answer));
  // The clips armed on frame 1 answer at once; next silences the sentence.
  s("click @.nxt_btn\ntick 2");
  EXPECT_FALSE(s.hears(answer));
  EXPECT_EQ(started(s("click @.ANI_2_83.button_9")), Lines{"sound " + snd("u_3_less_5_6_se_h_i_ani_2_83_answer")});
}

TEST(Unit3SectionsJK, TheRequestWithABlankOpensItAndTheTabsLeadIntoEachRun) {
  Section s("u_3_less_5_6_se_ j_k", "u_3_less_5_6_se_j_k");
  ASSERT_TRUE(s.opened());
  EXPECT_EQ(s.stage().top()->name(), "u_3_less_5_6_se_j_k");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "-+-");
  // button_2: "additional", slide 4, which hides previous.
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.rpn(), "--+");
  s("click @.nxt_btn\ntick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 4) << "previous on slide 5 leads to 4";
  // Slides 5 to 8 by next; slide 7 raises button_3 and keeps button_4 where it is.
  for (int k = 5; k <= 8; ++k) s("click @.nxt_btn\ntick");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(4), 4.2);
  // button_4: "additional_1", slide 9, which hides previous; 10 leads back to 9.
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 3, kLowered)});
  EXPECT_EQ(s.slide(), 9);
  EXPECT_EQ(s.rpn(), "--+");
  s("click @.nxt_btn\ntick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 9);
  // Slide 7 leaves the raised button_4 beside button_3; button_3's click
  // lowers 1, 4 and then 2.
  s.jump("s7");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(4), 8);
  s("tick 9");
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered), moved(s, 2, kLowered)});
  // Slide 6 raises button_2 and leaves a raised button_1 as it stands.
  s.jump("s1");
  s.jump("s6");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
}

TEST(Unit3SectionsJK, SentenceClipsHideTheirHintAndSilentRevealsStartSpeakingAnswers) {
  Section s("u_3_less_5_6_se_ j_k", "u_3_less_5_6_se_j_k");
  s("click @.start\ntick\nclick @.button_2\ntick");
  for (int k = 5; k <= 8; ++k) s("click @.nxt_btn\ntick 2");
  ASSERT_EQ(s.slide(), 8);
  // A sentence clip: to its frame 2, the holder's hint hidden, every sound
  // stopped, its sentence alone.
  const std::string holder = s.path("sentences");
  s.probe();
  const Lines first = s("click @.sentences.sentence_1.button_3");
  EXPECT_TRUE(inOrder(first, {"goto-play " + holder + ".sentence_1 2", "hide " + holder + ".blink", "sound-stop-all",
                              "sound " + snd("u_3_less_5_6_se_j_k_symbol3_142_sentence")}));
  s("tick 3");
  EXPECT_EQ(s.clip("sentences.sentence_1").frame(), 2);
  EXPECT_FALSE(s.clip("sentences.sentence_1").playing());
  const Lines second = s("click @.sentences.sentence_2.button_3");
  EXPECT_FALSE(has(second, " show "));
  EXPECT_TRUE(s.hearsOnly(snd("u_3_less_5_6_se_j_k_symbol4_144_sentence")));
  // Slide 5's silent reveal arms on frame 42; its answer speaks at the cue's
  // frame 42 over the prompt, and a restart after that speaks a second copy.
  s("click @.pre_btn\ntick\nclick @.pre_btn\ntick\nclick @.pre_btn\ntick");
  ASSERT_EQ(s.slide(), 5);
  EXPECT_FALSE(has(s("click @.ANI_1copy2_148.button_9"), " click "));
  s("tick 40");
  const Lines start = s("click @.ANI_1copy2_148.button_9");
  EXPECT_FALSE(has(start, "sound-stop-all"));
  const std::string answer = snd("u_3_less_5_6_se_j_k_ans_3copy12_80_answer");
  EXPECT_EQ(started(s("tick 39")), Lines{});
  EXPECT_EQ(started(s("tick")), Lines{"sound " + answer});
  EXPECT_TRUE(s.hears(snd("u_3_less_5_6_se_j_k_s5")));
  s("click @.ANI_1copy2_148.button_9\ntick 40");
  EXPECT_EQ(count(s.audible(), answer), 2u);
  // The starters of the two answers nothing else starts: slides 9 and 10.
  s("click @.nxt_btn\ntick\nclick @.nxt_btn\ntick\nclick @.button_4\ntick");
  ASSERT_EQ(s.slide(), 9);
  s("click @.starter_recopy2_112.button_9\ntick 43");
  EXPECT_TRUE(s.hears(snd("u_3_less_5_6_se_j_k_recopy2_112_answer")));
  s("click @.nxt_btn\ntick\nclick @.starter_recopy3_207.button_9\ntick 40");
  EXPECT_TRUE(s.hears(snd("u_3_less_5_6_se_j_k_recopy3_207_answer")));
}

TEST(Unit3SectionL, TabsWireOnSlideOneAndTheBoardSpeaksEachWordAlone) {
  Section s("u_3_less_7_8_se_l");
  EXPECT_FALSE(s.shows("button_2")) << "the start screen shows no tab";
  s("click @.start\ntick 3");
  s.jump("start");
  EXPECT_EQ(s.slide(), 0);
  EXPECT_FALSE(s.shows("button_2")) << "the start screen reached again shows none either";
  // Placed afresh and wired again by slide 1: button_2 leads to slide 7.
  s("click @.start\ntick 3");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 7);
  EXPECT_EQ(s.rpn(), "---");
  const Lines seven = s("tick");
  EXPECT_TRUE(has(seven, "field " + s.rootName() + " amyExternalSound_7 <sound " + snd("u_3_less_7_8_se_l_s1") + ">"));
  s.jump("s8");
  s("tick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 7);
  // Entering slide 1 from slide 2: button_1 raised again, no listener twice.
  s("click @.button_1\ntick\nclick @.nxt_btn\ntick");
  const Lines back = s("click @.pre_btn\ntick");
  EXPECT_TRUE(inOrder(back, {moved(s, 1, kRaised), "sound-stop-all", "sound " + snd("u_3_less_7_8_se_l_s1")}));
  EXPECT_FALSE(has(back, " listen "));
  // No slide shows the start button; previous pages back to slide 1.
  s("click @.nxt_btn\ntick\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_FALSE(s.shows("start"));
  s("click @.pre_btn\ntick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 1);
  // The board on slide 2: each click starts its answer, hides the hint and
  // speaks its word alone, cutting the narration.
  s("click @.nxt_btn\ntick 2");
  const std::string board = s.path("Symbol11_48");
  const Lines word = s("click @.Symbol11_48.button_3");
  EXPECT_TRUE(inOrder(word, {"goto-play " + board + ".ans_3 2", "hide " + board + ".blink", "sound-stop-all",
                             "sound " + snd("u_3_less_7_8_se_l_symbol11_48_word_3")}));
  s("tick\nclick @.Symbol11_48.button_5\nclick @.Symbol11_48.button_5");
  EXPECT_EQ(s.audible().size(), 1u);
  EXPECT_TRUE(s.hears(snd("u_3_less_7_8_se_l_symbol11_48_word_5")));
  EXPECT_FALSE(s.clip("Symbol11_48.blink").visible());
}

TEST(Unit3SectionsMN, SlideOneIsLeftByTheTabsAndTheEntryFramesPlaceTabs) {
  Section s("u_3_less_7_8_se_m_n");
  EXPECT_FALSE(s.shows("button_1")) << "the start screen shows no tab";
  s.probe();
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_TRUE(s.audible().empty()) << "slide 1 stops every sound and says nothing";
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "--+");
  // Slide 4 lowers button_1 and raises nothing; slide 5 raises button_2 and
  // lowers button_1; back on slide 4 button_2 stays raised.
  s("click @.button_1\ntick");
  s.jump("s3");
  const Lines four = s("click @.nxt_btn");
  EXPECT_TRUE(inOrder(four, {"slide_jamping 4", moved(s, 1, kLowered)}));
  for (int tab = 1; tab <= 4; ++tab) EXPECT_FALSE(has(four, moved(s, tab, kRaised))) << "slide 4 raises no tab";
  EXPECT_EQ(s.tabY(2), 4.2);
  const Lines five = s("tick\nclick @.nxt_btn");
  EXPECT_TRUE(inOrder(five, {"slide_jamping 5", moved(s, 2, kRaised), moved(s, 1, kLowered)}));
  s("tick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.tabY(2), 8);
  // Next on 12 is hidden; button_3 leads on to slide 13 and lowers 1, 4 and 2.
  s.jump("s12");
  EXPECT_EQ(s.rpn(), "-+-");
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 13);
  // Slide 14 cuts its own narration on frame 134.
  s.jump("s14");
  s("tick 8");
  EXPECT_TRUE(s.hears(snd("u_3_less_3_4_se_f_g_s14")));
  s("tick");
  EXPECT_EQ(s.root().frame(), 134);
  EXPECT_TRUE(s.audible().empty());
}

TEST(Unit3SectionsMN, WordButtonsSpeakAloneAndTheClosingCueCutsWhatPlays) {
  Section s("u_3_less_7_8_se_m_n");
  s("click @.start\ntick\nclick @.button_2\ntick\nclick @.nxt_btn\ntick 2");
  ASSERT_EQ(s.slide(), 3);
  // Quick clicks on one word button: the narration is cut, one word is heard.
  const Lines quick = s("click @.Symbol11_58.button_2\ntick\nclick @.Symbol11_58.button_2");
  EXPECT_EQ(count(quick, "sound-stop-all"), 2u);
  EXPECT_EQ(s.audible().size(), 1u);
  EXPECT_TRUE(s.hears(snd("u_3_less_7_8_se_m_n_word_02")));
  // The first click on a board with a hint hides it for good.
  s("click @.nxt_btn\ntick 2");
  s("click @.Symbol11copy7_68.button_3\nclick @.Symbol11copy7_68.button_1");
  EXPECT_FALSE(s.clip("Symbol11copy7_68.blink").visible());
  EXPECT_TRUE(s.hears(snd("u_3_less_7_8_se_m_n_word_06")));
  // A sound button clip answers only from its arming frame: 42 on slide 7.
  for (int k = 5; k <= 7; ++k) s("click @.nxt_btn\ntick");
  ASSERT_EQ(s.slide(), 7);
  EXPECT_FALSE(has(s("click @.Symbol11copy10_92.but1"), " click "));
  s("tick 40");
  EXPECT_EQ(s.clip("Symbol11copy10_92").frame(), 42);
  EXPECT_EQ(started(s("click @.Symbol11copy10_92.but1")), Lines{"sound " + snd("u_3_less_7_8_se_m_n_word_11")});
  // The closing cue on slide 12 stops every sound on its frame 22 and speaks
  // on 23; entered again, it speaks once more.
  const std::string closing = snd("u_3_less_7_8_se_m_n_closing_Instruction");
  for (int visit = 0; visit < 2; ++visit) {
    s.jump(visit ? "s11" : "s12");
    if (visit) s("tick\nclick @.nxt_btn");
    s("tick 2");
    s.probe();
    s("tick 18");
    EXPECT_TRUE(s.hears(kProbe));
    s("tick");
    EXPECT_FALSE(s.hears(kProbe)) << "frame 22";
    EXPECT_EQ(started(s("tick")), Lines{"sound " + closing});
  }
}

// Slide 10's nine sound buttons stand in two columns of five and four, the
// second beginning level with the first.
TEST(Unit3SectionsMN, TheNineWordButtonsShareTwoEvenColumns) {
  Section s("u_3_less_7_8_se_m_n");
  s("click @.start\ntick");
  s.jump("s10");
  s("tick 2");
  const std::string board = "Symbol5_49.but";
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(s.at(board + std::to_string(k)).first, s.at(board + "1").first) << k;
  for (int k = 7; k <= 9; ++k) EXPECT_EQ(s.at(board + std::to_string(k)).first, s.at(board + "6").first) << k;
  EXPECT_GT(s.at(board + "6").first, s.at(board + "1").first);
  EXPECT_EQ(s.at(board + "6").second, s.at(board + "1").second);
  EXPECT_GT(s.at(board + "5").second, s.at(board + "9").second) << "the first column holds the odd row";
}

}  // namespace

// The six section packages of unit 4, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

const std::vector<Deck>& decks() {
  static const std::vector<Deck> all = {
      {"u_4_less_1_2_se_a", "u_4_less_1_2_se_a", {8, 16, 25, 34, 43, 52}, 60, {}, {},
       {{"--+", "", "e", "*", "001"}, {"-++", "", "e", "*", "1"}, {"++-", "", "e", "*", "3"},
        {"-++", "", "", "*", "2", 0}, {"-++", "", "e", ""}, {"-+-", "", "e", ""}}},
      {"u_4_less_3_4_se_b", "u_4_less_3_4_se_b", {8, 16, 25, 34, 43, 52, 61, 70}, 80, {},
       {"ans_que_3_28", "ans_que_3a_34", "ans_que_3as_38", "ans_que_3a5_42", "ans_que_3a5w_46", "ans_que_3a5wcopy_50",
        "ans_que_3a5wcopy2_52"},
       {{"--+", "", "e", "*", "001"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-+-", "", "e", "*"}}},
      {"u_4_less_3_4_se_c_d", "u_4_less_3_4_se_c_d", kA16, 153, {1, 3, 4},
       {"words", "answer_4", "answer_5", "answer_6", "answer_7", "answer_8"},
       {{"--+", "1", "e", "*", "001"}, {"-+-", "3 4", "e", "*"}, {"---", "3 4", "e", "*"},
        {"--+", "3 4", "1", "*", nullptr, 2}, {"-++", "3 4", "1", "*", nullptr, 2}, {"-+-", "3 4", "1", "*", nullptr, 2},
        {"---", "3 4", "e", "*"}, {"-+-", "3 4", "e", "*"}, {"---", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-++", "3 4", "", ""}, {"-+-", "3 4", "", ""}}},
      {"u_4_less_5_se_e_f_g", "u_4_less_5_se_e_f_g", kA16c, 149, {1, 2, 3, 4, 5, 6},
       {"ani_1_24", "ani_1copy3_57", "ani_1copy6_91", "ani_1copy8_85", "ani_1copy9_97", "ani_1copy10_102",
        "ani_1copy11_105"},
       {{"---", "1 2", "e", "*", "001"}, {"--+", "1 2", "e", "*"}, {"-++", "3 4", "e", "*"}, {"-++", "3 4", "1", ""},
        {"-++", "3 4", "1", ""}, {"-++", "3 4", "1", ""}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "e", ""}, {"-++", "5 6", "e", "*", "9"}, {"-+-", "5 6", "e", "*", "10"},
        // slides 13 to 16 leave button_5 and button_6 as slide 12 left them
        {"-++", "5 6", "e", ""}, {"-++", "3 4 5 6", "e", ""}, {"-+-", "3 4 5 6", "e", ""},
        {"-++", "3 4 5 6", "e", ""}, {"-+-", "3 4 5 6", "e", ""}}},
      {"u_4_less_6_7_se_h_i", "u_4_less_6_7_se_h_i",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 90, 98, 106, 116, 125, 134, 142}, 149, {1, 2, 3, 4},
       {"Symbol41_228", "Symbol41copy2_263", "Symbol46copy2_302"},
       {{"--+", "1 2", "e", "*", "001"}, {"-++", "1 2", "e", "*"}, {"-++", "1 2", "e", "*"}, {"-+-", "1 2", "e", "*"},
        {"--+", "1 2", "e", "*"}, {"-++", "1 2", "e", ""}, {"-++", "1 2", "e", ""}, {"-++", "1 2", "e10", ""},
        {"-++", "1 2", "", ""}, {"-++", "3 4", "e", "*", "9"}, {"-+-", "3 4", "e", "*", "10"},
        {"--+", "3 4", "e", "*", "11"}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""}, {"-+-", "3 4", "e", ""},
        {"-+-", "3 4", "e", ""}}},
      {"u_4_less_6_7_se_j", "u_4_less_6_7_se_j", {8, 16, 25, 33, 42, 51, 61, 70, 80, 92, 105}, 116, {},
       {"words_4", "words_6", "text_lastcopy2_54"},
       {{"--+", "", "e", "*", "001"}, {"-++", "", "e", ""}, {"-+-", "", "e", ""}, {"---", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-++", "", "e", "u_4_less_6_7_se_j s4"}, {"-++", "", "e", ""}, {"-++", "", "e", ""},
        {"-++", "", "e", ""}, {"-++", "", "e", "*", "9"}, {"-+-", "", "e", "*", "10"}}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit04_app", decks()); }

struct Unit4Section : SectionIn<appFolder> {
  using SectionIn::SectionIn;
  // Presses the item at its centre, moves it by (dx, dy) and lets it go.
  Lines dragBy(const std::string& item, double dx, double dy) {
    const auto box = stage().bounds(clip(item));
    std::ostringstream script;
    script << "move " << box.x + box.w / 2 << " " << box.y + box.h / 2 << "\ndown\nmove " << box.x + box.w / 2 + dx
           << " " << box.y + box.h / 2 + dy << "\nup";
    return (*this)(script.str());
  }
  // Drags the item onto `target`: centred over it, or, with an overlap,
  // above it with its bottom edge `overlap` into the target's box.
  Lines dragOnto(const std::string& item, const std::string& target, double overlap = 0) {
    const auto from = stage().bounds(clip(item));
    const auto to = stage().bounds(clip(target));
    const double y = overlap > 0 ? to.y - from.h + overlap : to.y + (to.h - from.h) / 2;
    return dragBy(item, to.x + (to.w - from.w) / 2 - from.x, y - from.y);
  }
};

TEST(Unit4Decks, EverySlideIsEnteredAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

TEST(Unit4Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The latest arming frame is 79.
  expectEveryWalk(appFolder(), decks(), {.settle = 100, .uses = kClickInside | kPress | kOwnSound});
}

// ---- section a ---------------------------------------------------------------------

TEST(Unit4SectionA, ReplayOnSlideThreeSpeaksTheCommandAgainAndSlideFourStopsNothing) {
  Unit4Section s("u_4_less_1_2_se_a");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 2");
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "++-");
  const std::string instruction = snd("u_4_less_1_2_se_a s3");
  ASSERT_TRUE(s.hears(instruction));
  // Replay leads to "s2": every sound stops, the command is spoken on 17.
  const Lines replay = s("click @.reloadBtn\ntick");
  EXPECT_TRUE(inOrder(replay, {"goto-play " + s.rootName() + " \"s2\"", "sound-stop-all",
                               "field " + s.rootName() + " amyExternalSound_1"}));
  EXPECT_EQ(s.root().frame(), 17);
  EXPECT_EQ(s.rpn(), "-++");
  EXPECT_TRUE(s.hearsOnly(snd("u_4_less_1_2_se_a s2")));
  // "additional" opens slide 4 over the instruction of slide 3: both heard.
  s("click @.nxt_btn\ntick 2");
  const Lines tab = s("click @.button_2");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_FALSE(has(tab, "sound-stop-all"));
  EXPECT_TRUE(inOrder(tab, {"enter " + s.rootName() + " 34", "sound snd/u_4_less_1_2_se_a s4.mp3",
                            moved(s, 2, kRaised), moved(s, 1, kLowered)}));
  EXPECT_TRUE(s.hears(instruction));
  // Next cuts the second command; slide 6 holds on frame 60 with previous only.
  s("tick 2\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.audible(), Lines{});
  s("click @.nxt_btn\ntick 20");
  EXPECT_EQ(s.root().frame(), 60);
  EXPECT_EQ(s.rpn(), "-+-");
  // A second press of button_2 plays from the label again and moves nothing new;
  // entering slide 1 again wires the tabs without doubling their handlers.
  EXPECT_EQ(s("click @.button_2\ntick").size(), s("click @.button_2\ntick").size());
  s.jump("s1");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "slide 1 raises button_1 and leaves button_2 where it was";
  EXPECT_EQ(count(s("click @.button_2"), ":button_2_click"), 1u);
}

// ---- section b ---------------------------------------------------------------------

TEST(Unit4SectionB, EachAnswerSpeaksOverTheQuestionAgainWithEveryClickUntilTheNextSlide) {
  Unit4Section s("u_4_less_3_4_se_b");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 2");
  const std::string question = snd("u_4_less_3_4_se_b s2");
  const std::string answer = snd("u_4_less_3_4_se_b ans_que_3_28 answer");
  ASSERT_TRUE(s.hears(question));
  const std::string clip = s.path("ans_que_3_28");
  const Lines first = s("click @.ans_que_3_28.button_9");
  EXPECT_TRUE(inOrder(first, {"goto-play " + clip + ".ans_2 2", "sound " + answer}));
  EXPECT_FALSE(has(first, "sound-stop-all"));
  EXPECT_FALSE(has(first, "hide "));
  s("tick 2\nclick @.ans_que_3_28.button_9");
  EXPECT_EQ(count(s.audible(), answer), 2u);
  EXPECT_TRUE(s.hears(question));
  EXPECT_EQ(s.clip("ans_que_3_28").frame(), 1) << "the clip itself rests on frame 1";
  // Next: the entry stops every sound before slide 3's question starts.
  s("click @.nxt_btn\ntick");
  EXPECT_TRUE(s.hearsOnly(snd("u_4_less_3_4_se_b s3")));
  for (int k = 3; k < 8; ++k) s("click @.nxt_btn\ntick 2");
  s("tick 20");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(s.root().frame(), 80);
  EXPECT_EQ(s.rpn(), "-+-");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 1);
}

// ---- sections c and d ----------------------------------------------------------------

TEST(Unit4SectionsCD, TabsOnEntryAndAButtonThatNothingWires) {
  Unit4Section s("u_4_less_3_4_se_c_d");
  s("click @.start\ntick 3");
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_FALSE(s.clip("button_3").visible());
  // button_2 has no handler at all.
  EXPECT_FALSE(has(s("click @.button_2"), " click "));
  // Next leads to slide 2, which raises button_3; previous back to slide 1.
  s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_FALSE(s.clip("button_1").visible());
  // button_4 opens "additional_1", slide 3, raising itself and lowering 1 and 3.
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered)});
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "---");
  // Slide 2 entered with button_4 raised leaves both tabs of the pair raised.
  s.jump("s2");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(4), 8);
  s("tick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 1);
  // Previous on slide 8 enters slide 7, whose question is spoken on frame 62.
  s.jump("s8");
  s("tick 3\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.root().frame(), 62);
  EXPECT_TRUE(s.hearsOnly(snd("u_4_less_3_4_se_c_d s7")));
  EXPECT_EQ(s.rpn(), "---");
}

TEST(Unit4SectionsCD, ACardMovesToItsSecondFrameHidesItsHoldersHintAndSpeaksEachTime) {
  Unit4Section s("u_4_less_3_4_se_c_d");
  s("click @.start\ntick 3");
  s.jump("s3");
  s("tick 3");
  // The silent card: to frame 2, the hint hidden, no sound.
  const Lines silent = s("click @.words.card.button_3\ntick");
  EXPECT_TRUE(inOrder(silent, {"goto-play " + s.path("words.card") + " 2", "hide " + s.path("words.blink")}));
  EXPECT_EQ(started(silent), Lines{});
  EXPECT_EQ(s.clip("words.card").frame(), 2);
  EXPECT_FALSE(s.clip("words.card").playing());
  // A spoken card on slide 8: twice, two copies of its sentence.
  s.jump("s8");
  s("tick 3");
  const std::string sentence = snd("u_4_less_3_4_se_c_d Symbol42copy4_52 sentence");
  const Lines first = s("click @.answer_8.card.button_3");
  EXPECT_TRUE(inOrder(first, {"goto-play " + s.path("answer_8.card") + " 2", "hide " + s.path("answer_8.blink"),
                              "sound " + sentence}));
  // A second click finds the card on frame 2 already: it plays on from there,
  // wraps to frame 1, which stops it, and speaks again.
  s("tick\nclick @.answer_8.card.button_3\ntick");
  EXPECT_EQ(count(s.audible(), sentence), 2u);
  EXPECT_EQ(s.clip("answer_8.card").frame(), 1);
  EXPECT_FALSE(s.clip("answer_8.card").playing());
  EXPECT_TRUE(s.hears(snd("u_4_less_3_4_se_c_d s8")));
  // The tail slide 9 stops nothing: the sentences play on.
  s("click @.pre_btn\ntick");  // slide 7 stops every sound
  EXPECT_FALSE(s.hears(sentence));
  s.jump("s8");
  s("tick 3\nclick @.answer_8.card.button_3");
  s.jump("s9");
  s("tick 3");
  EXPECT_TRUE(s.hears(sentence));
  // On slides 4 to 6 a sentence is cut one frame after the entry.
  s.jump("s4");
  s("tick 3\nclick @.answer_4.card.button_3");
  const std::string fourth = snd("u_4_less_3_4_se_c_d Symbol42_49 sentence");
  s("click @.nxt_btn");
  EXPECT_TRUE(s.hears(fourth));
  s("tick");
  EXPECT_FALSE(s.hears(fourth));
}

// ---- sections e, f and g ----------------------------------------------------------------

TEST(Unit4SectionsEFG, SlideOneIsLeftByItsTabsAndTheEntriesRaiseTheirPairs) {
  Unit4Section s("u_4_less_5_se_e_f_g");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered),
                  moved(s, 5, kLowered), moved(s, 6, kLowered)});
  EXPECT_EQ(s.slide(), 2);
  EXPECT_FALSE(has(s("click @.button_4\nclick @.button_6"), " click ")) << "button_4 and button_6 are never wired";
  s("tick 2\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "-++");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_FALSE(s.clip("button_2").visible());
  // Previous: slide 2 raises button_2, lowers button_1 and speaks again on 17.
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2);
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_EQ(s.root().frame(), 17);
  EXPECT_TRUE(s.hearsOnly(snd("u_4_less_5_se_e_f_g s2")));
  expectTabClick(s, s("click @.button_1"), "activity",
                 {moved(s, 1, kRaised), moved(s, 2, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered),
                  moved(s, 5, kLowered), moved(s, 6, kLowered)});
  EXPECT_EQ(s.slide(), 1);
  // Previous on slide 12 speaks slide 11's model sentence again; next from 12
  // leaves button_5 and button_6 shown.
  s.jump("s12");
  s("tick\nclick @.pre_btn\ntick");
  EXPECT_TRUE(s.hearsOnly(snd("u_4_less_5_se_e_f_g s11")));
  s.jump("s12");
  s("tick\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.slide(), 13);
  for (int k = 3; k <= 6; ++k) EXPECT_TRUE(s.clip("button_" + std::to_string(k)).visible()) << k;
}

TEST(Unit4SectionsEFG, TheRevealBoardAndTheSentenceClipsRepeatWithEveryClick) {
  Unit4Section s("u_4_less_5_se_e_f_g");
  s("click @.start\ntick 3");
  const std::string board = s.path("ani_1_24");
  const std::string word = snd("u_4_less_5_se_e_f_g ani_1_24 btn_3 word");
  EXPECT_TRUE(inOrder(s("click @.ani_1_24.btn_3"),
                      {"goto-play " + board + ".ans_3 2", "hide " + board + ".blink", "sound " + word}));
  const Lines again = s("tick 2\nclick @.ani_1_24.btn_3");
  EXPECT_TRUE(has(again, "goto-play " + board + ".ans_3 2"));
  EXPECT_EQ(count(s.audible(), word), 2u);
  EXPECT_FALSE(s.clip("ani_1_24.blink").visible());
  EXPECT_TRUE(s.clip("ani_1_24.btn_3").visible());
  // A sentence clip rests on frame 2; a second click plays it from 2 again.
  s.jump("s4");
  s("tick 2");
  const std::string sentence = snd("u_4_less_5_se_e_f_g ani_1copy6_91 sentence");
  const Lines first = s("click @.ani_1copy6_91.button_3\ntick");
  EXPECT_TRUE(inOrder(first, {"goto-play " + s.path("ani_1copy6_91") + " 2", "hide " + s.path("ani_1copy6_91.blink"),
                              "sound " + sentence}));
  EXPECT_EQ(s.clip("ani_1copy6_91").frame(), 2);
  s("click @.ani_1copy6_91.button_3\ntick");
  EXPECT_EQ(s.clip("ani_1copy6_91").frame(), 1) << "played on from frame 2, it wraps to frame 1 and stops";
  EXPECT_EQ(count(s.audible(), sentence), 2u);
}

TEST(Unit4SectionsEFG, TheDragBoardWaitsForFrame79AndTestsOnlyEachItemsOwnTarget) {
  Unit4Section s("u_4_less_5_se_e_f_g");
  s("click @.start\ntick 3\nclick @.button_2\ntick 10");
  const std::string board = "ani_1copy3_57";
  const auto home = s.at(board + ".item_a");
  EXPECT_FALSE(has(s.dragBy(board + ".item_a", 0, 200), "drag ")) << "no press before frame 79";
  EXPECT_EQ(s.at(board + ".item_a"), home);
  s("tick 70");
  ASSERT_EQ(s.clip(board).frame(), 79);
  EXPECT_FALSE(s.clip(board).playing());
  // item_a on hit_2 alone: back to exactly its home, drawn above the others.
  ASSERT_FALSE(s.stage().bounds(s.clip(board + ".hit_2")).overlaps(s.stage().bounds(s.clip(board + ".hit_4"))));
  const Lines miss = s.dragOnto(board + ".item_a", board + ".hit_2");
  EXPECT_FALSE(has(miss, "hide "));
  EXPECT_EQ(s.at(board + ".item_a"), std::make_pair(s.clip(board).number("alphabet1X"), s.clip(board).number("alphabet1Y")));
  EXPECT_EQ(s.at(board + ".item_a"), home);
  EXPECT_EQ(&s.clip(board).children().back()->symbol(), &s.clip(board + ".item_a").symbol());
  // A small corner over hit_4 is a hit: item_a hidden, then ans_4 plays.
  const Lines hit = s.dragOnto(board + ".item_a", board + ".hit_4", 2);
  EXPECT_TRUE(inOrder(hit, {"hide " + s.path(board + ".item_a"), "play " + s.path(board + ".ans_4")}));
  EXPECT_FALSE(has(s.dragBy(board + ".item_a", 0, 50), "drag ")) << "a hidden item takes no press";
}

// ---- sections h and i ------------------------------------------------------------------

TEST(Unit4SectionsHI, PreviousIntoSlideNineStopsNothingAndItsRaiseMovesNoOtherTab) {
  Unit4Section s("u_4_less_6_7_se_h_i");
  s("click @.start\ntick 3");
  // Slide 10 speaks; previous enters slide 9, which lets it play on.
  s.jump("s10");
  s("tick 2\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 9);
  EXPECT_TRUE(s.hears(snd("u_4_less_6_7_se_h_i s10")));
  EXPECT_EQ(s.tabY(2), 8);
  // Slide 8 at rest has stopped every sound on frame 80; next brings silence.
  s.jump("s8");
  s("tick 2");
  s.probe();
  s("tick 12");
  EXPECT_EQ(s.root().frame(), 80);
  EXPECT_EQ(s.audible(), Lines{});
  EXPECT_EQ(started(s("click @.nxt_btn\ntick 5")), Lines{});
  // Entered after a click on button_1, slide 9 leaves it raised beside button_2.
  s("click @.button_1\ntick");
  s.jump("s9");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  // Next from slide 9 shows section i's tabs; previous from 10 section h's.
  s("tick\nclick @.nxt_btn\ntick");
  EXPECT_TRUE(s.clip("button_3").visible());
  EXPECT_FALSE(s.clip("button_1").visible());
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 3, kLowered)});
  EXPECT_EQ(s.slide(), 12);
  EXPECT_EQ(s.rpn(), "--+");
}

TEST(Unit4SectionsHI, EachBoardHitsOnlyOnTheItemsOwnTargetAndEndsWithEveryItemHidden) {
  Unit4Section s("u_4_less_6_7_se_h_i");
  s("click @.start\ntick 3");
  s.jump("s6");
  s("tick 2");
  const std::string one = "Symbol41_228";
  // item_a aims at hit_3: over hit_1 it goes home, item_b there hits.
  const auto home = s.at(one + ".item_a");
  EXPECT_FALSE(has(s.dragOnto(one + ".item_a", one + ".hit_1"), "hide "));
  EXPECT_EQ(s.at(one + ".item_a"), home);
  EXPECT_TRUE(inOrder(s.dragOnto(one + ".item_b", one + ".hit_1", 1),
                      {"hide " + s.path(one + ".item_b"), "play " + s.path(one + ".ans_1")}))
      << "one unit of overlap is a hit";
  // Dropped beyond the board's edge: home again, and in front.
  s.dragBy(one + ".item_c", 900, 0);
  EXPECT_EQ(s.at(one + ".item_c"), std::make_pair(s.clip(one).number("alphabet3X"), s.clip(one).number("alphabet3Y")));
  EXPECT_EQ(s.clip(one).children().back()->name(), "item_c");
  // On the second board item_a aims at hit_1; every item hits once.
  s.jump("s7");
  s("tick 2");
  const std::string two = "Symbol41copy2_263";
  Lines all;
  const char* const letters = "abcdefg";
  for (int k = 0; k < 7; ++k) {
    const std::string item = two + ".item_" + letters[k];
    const Lines hit = s.dragOnto(item, two + ".hit_" + std::to_string(k + 1));
    all.insert(all.end(), hit.begin(), hit.end());
    EXPECT_FALSE(s.clip(item).visible()) << item;
  }
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(count(all, "play " + s.path(two + ".ans_" + std::to_string(k))), 1u) << k;
  EXPECT_EQ(started(all), Lines{});
  EXPECT_FALSE(has(s.dragBy(two + ".item_a", 0, 40), "drag "));
  // The third board pairs as the second.
  s.jump("s8");
  s("tick 2");
  EXPECT_TRUE(has(s.dragOnto("Symbol46copy2_302.item_a", "Symbol46copy2_302.hit_1"),
                  "play " + s.path("Symbol46copy2_302.ans_1")));
}

// ---- section j ---------------------------------------------------------------------------

TEST(Unit4SectionJ, SlideFourIsLeftOnlyByTabsAndPreviousFromFiveSpeaksItAgain) {
  Unit4Section s("u_4_less_6_7_se_j");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.rpn(), "-+-");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 5);
  s("tick 2");
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.root().frame(), 34);
  EXPECT_TRUE(s.hearsOnly(snd("u_4_less_6_7_se_j s4")));
  EXPECT_EQ(s.rpn(), "---");
  s.jump("s11");
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 116);
  EXPECT_EQ(s.rpn(), "-+-");
}

TEST(Unit4SectionJ, AWordCutsEverySoundAndTheClosingCueCutsWhatPlays) {
  Unit4Section s("u_4_less_6_7_se_j");
  s("click @.start\ntick 3");
  s.jump("s6");
  s("tick 2");
  const auto word = [](const char* w) { return snd(std::string("u_4_less_6_7_se_j Symbol1copy17_56 ") + w); };
  ASSERT_TRUE(s.hears(snd("u_4_less_6_7_se_j s4")));
  EXPECT_TRUE(inOrder(s("click @.words_6.button_15"), {"sound-stop-all", "sound " + word("person")}));
  EXPECT_TRUE(s.hearsOnly(word("person")));
  s("tick 2\nclick @.words_6.button_15");
  EXPECT_TRUE(s.hearsOnly(word("person"))) << "said again from the beginning";
  s("click @.words_6.button_19");
  EXPECT_TRUE(s.hearsOnly(word("three")));
  // Passing frame 1 again keeps one handler per button.
  s("tick 30");
  EXPECT_EQ(count(s("click @.words_6.button_17"), ":button_17_sound"), 1u);
  // The closing cue on slide 9: frame 19 stops every sound, frame 20 speaks.
  s.jump("s9");
  const std::string closing = snd("u_4_less_6_7_se_j text_lastcopy2_54 closing instruction");
  s("tick 17");
  s.probe();
  s("tick");
  EXPECT_EQ(s.clip("text_lastcopy2_54").frame(), 19);
  EXPECT_EQ(s.audible(), Lines{});
  const Lines cue = s("tick");
  EXPECT_TRUE(has(cue, "field " + s.path("text_lastcopy2_54") + " amyExternalSound_1 <sound " + closing + ">"));
  EXPECT_TRUE(s.hearsOnly(closing));
  EXPECT_FALSE(s.clip("text_lastcopy2_54").playing());
}

}  // namespace

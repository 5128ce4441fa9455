// The seven section packages of unit 20, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_20_less_1_2_se_a", kA8, 80, {}, {}, {"ani_1", "Ani_4"},
       {says("--+"), quiet("-++"), quiet("-++"), quiet("-+-"), {"-++", "", {1}, -1}, {"-+-", "", {2}, -1},
        {"-++", "", {2}, -1}, {"-+-", "", {4}, -1}}},
      {"u_20_less_3_4_se_a", kA8, 80, {}, {"Symbol9copy4_55", "Symbol9copy2_46", "Symbol9copy3_51"}, {"ani_1"},
       {says("--+"), quiet("-+-"), says("--+"), says("-++"), says("-+-"), quiet("-++"), quiet("-++"),
        {"-+-", "", {2}, -1}}},
      {"u_20_less_3_4_se_b", kA8, 80, {},
       {"Symbol9copy6_24", "Symbol9copy8_29", "Symbol9copy9_30", "Symbol9copy10_31", "Symbol13_33", "Symbol15_36",
        "Symbol17_38", "Symbol19_40", "Symbol21_42"},
       {},
       {says("--+"), says("-++"), says("-++"), says("-+-"), says("--+"), says("-+-"), quiet("-++"),
        {"-+-", "", {2}, -1}}},
      {"u_20_less_5_6_se_c", kA8, 80, {}, {}, {},
       {says("--+"), quiet("-+-"), quiet("-++"), quiet("-++"), quiet("-+-"), quiet("-+-"), quiet("-++"),
        {"-+-", "", {2}, -1}}},
      {"u_20_less_5_6_se_d_e", kA16, 153, {1, 3, 4}, {"ans_que_3_32", "ans_que_3a", "ans_que_3as"}, {},
       {says("--+", "1"), says("-++", "1"), says("-++", "1"), says("-++", "1"), says("-+-", "3 4"),
        says("---", "3 4"), quiet("-++", "3 4"), {"-+-", "3 4", {2}, -1}, tail("---", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-+-", "3 4")}},
      {"u_20_less_7_8_se_f", kA8, 80, {},
       {"job_box", "Symbol3copy10_140", "Symbol3copy11_135", "Symbol3copy12_130", "Symbol3copy2_150",
        "Symbol3copy3_145", "Symbol3copy_155"},
       {"blink"},
       {says("--+"), quiet("-++"), quiet("-+-"), quiet("-+-"), quiet("-+-"), quiet("-+-"), quiet("-++"),
        {"-+-", "", {2}, -1}}},
      {"u_20_less_7_8_se_g_h", kA16, 153, {1, 3, 4}, {}, {},
       {says("--+", "1"), says("-++", "1"), quiet("-++", "1"), says("-+-", "1 4"), says("--+", "3 4"),
        says("-++", "3 4"), says("-++", "3 4"), says("-++", "3 4"), says("-++", "3 4"), {"-++", "3 4", {1}, 2},
        {"-+-", "3 4", {1}, 2}, tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-+-", "3 4")}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit20_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit20Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit20Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // Every clip of the unit is armed on its frame 1.
  expectEveryWalk(appFolder(), decks(), {.settle = 10, .apart = true, .uses = kClickInside});
}

// ---- what every deck of the unit shares -------------------------------------------

// The menu package has no slot for lessons 3 and 4, section a; the root
// package has one for every package of the unit.
TEST(Unit20Sections, EveryPackageHasItsSlotAndOneOnlyInTheRootPackage) {
  std::vector<std::string> menuOrv, orvessa;
  for (const auto& row : shell::catalogue()) {
    if (row.unit != 20) continue;
    orvessa.push_back(row.package + " " + std::to_string(row.position));
    if (row.heldBy(shell::MenuRoot::MenuOrv)) menuOrv.push_back(row.package);
  }
  EXPECT_EQ(orvessa, (std::vector<std::string>{"u_20_less_1_2_se_a 138", "u_20_less_3_4_se_a 139",
                                               "u_20_less_3_4_se_b 140", "u_20_less_5_6_se_c 141",
                                               "u_20_less_5_6_se_d_e 142", "u_20_less_7_8_se_f 143",
                                               "u_20_less_7_8_se_g_h 144"}));
  EXPECT_EQ(std::count(menuOrv.begin(), menuOrv.end(), "u_20_less_3_4_se_a"), 0);
  EXPECT_EQ(menuOrv.size(), 6u);
}

// Each wired tab leads to its label and places the tabs its list names; a
// tab that is not wired never answers.
TEST(Unit20Sections, EachWiredTabLeadsToItsPartAndTheOthersDoNothing) {
  const std::vector<DeckTabs> decks = {
      {"u_20_less_1_2_se_a", {{2, 1, "additional", 1, {1}}, {1, 5, "number", 1, {2}}}},
      {"u_20_less_3_4_se_a", {{2, 1, "additional", 3, {1}}, {1, 3, "number", 1, {2}}}},
      {"u_20_less_3_4_se_b", {{2, 1, "additional", 5, {1}}, {1, 5, "number", 1, {2}}}},
      {"u_20_less_5_6_se_c", {{1, 1, "number", 1, {2}}}, {{2, kOffStage}}},
      {"u_20_less_5_6_se_d_e",
       {{1, 1, "activity", 1, {3, 4}}, {4, 5, "additional_1", 6, {1, 3}}, {3, 6, "activity_1", 5, {1, 4}}}},
      {"u_20_less_7_8_se_f", {{2, 1, "additional", 1, {1}}, {1, 7, "number", 1, {2}}}},
      {"u_20_less_7_8_se_g_h",
       {{1, 1, "activity", 1, {3, 4}}, {4, 4, "additional_1", 5, {1, 3}}, {3, 5, "activity_1", 5, {1, 4}}}},
  };
  for (const auto& deck : decks) expectTabs(appFolder(), deck);
}

// No slide of the unit's decks shows the start button, whatever slide came
// before.
TEST(Unit20Sections, NoSlideShowsTheStartButton) {
  for (const auto& deck : decks()) {
    SCOPED_TRACE(deck.name);
    Section s(deck.name);
    s("click @.start\ntick 3");
    for (std::size_t k = 1; k <= deck.entries.size(); ++k) {
      s.jump("s" + std::to_string(k));
      EXPECT_FALSE(s.shows("start")) << "slide " << k;
    }
  }
}

// ---- lessons 3 and 4 --------------------------------------------------------------

// Every option plays its mark from frame 2 at every click; the right one
// also speaks over its last copy, except in the silent quiz. The quizzes of
// section a arm on frame 1 and play on: one click still has one effect.
TEST(Unit20SectionsAB, EveryOptionPlaysItsMarkAndTheRightOneSpeaks) {
  struct Case {
    const char* package;
    const char* quiz;
    int slide;
    std::map<std::string, std::string> marks;
    const char* right;
    bool speaks;
    bool playsOn;
  };
  const std::vector<Case> cases = {
      {"u_20_less_3_4_se_a", "Symbol9copy4_55", 3, {{"button_15", "ans_yes"}, {"button_16", "ans_not_2"}, {"button_17", "ans_not_1"}},
       "button_15", false, true},
      {"u_20_less_3_4_se_a", "Symbol9copy2_46", 4, {{"btn_1", "ans_not_1"}, {"btn_2", "ans_yes"}, {"btn_3", "ans_not_2"}},
       "btn_2", true, true},
      {"u_20_less_3_4_se_a", "Symbol9copy3_51", 5, {{"btn_1", "ans_not_1"}, {"btn_2", "ans_not_2"}, {"btn_3", "ans_yes"}},
       "btn_3", true, true},
      {"u_20_less_3_4_se_b", "Symbol9copy6_24", 1, {{"btn_1", "ans_1"}, {"btn_2", "ans_2"}, {"btn_3", "ans_3"}}, "btn_3", true, false},
      {"u_20_less_3_4_se_b", "Symbol9copy8_29", 2, {{"btn_1", "ans_1"}, {"btn_2", "ans_2"}, {"btn_3", "ans_3"}}, "btn_3", true, false},
      {"u_20_less_3_4_se_b", "Symbol9copy9_30", 3, {{"btn_1", "ans_3"}, {"btn_2", "ans_1"}, {"btn_3", "ans_2"}}, "btn_1", true, false},
      {"u_20_less_3_4_se_b", "Symbol9copy10_31", 4, {{"btn_1", "ans_3"}, {"btn_2", "ans_1"}, {"btn_3", "ans_2"}}, "btn_1", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quiz);
    Section s(c.package);
    s.startAt(c.slide, 5);
    EXPECT_EQ(s.clip(c.quiz).playing(), c.playsOn);
    const std::string quiz = std::string(c.quiz) + ".";
    const std::string answer = clipSound(c.package, c.quiz, "answer");
    for (int click = 0; click < 2; ++click) {
      for (const auto& [option, mark] : c.marks) {
        const Lines trace = s("click @." + quiz + option);
        EXPECT_EQ(count(trace, "goto-play "), 1u) << option;
        EXPECT_TRUE(has(trace, "goto-play " + s.path(quiz + mark) + " 2")) << option;
        EXPECT_EQ(started(trace), option == c.right && c.speaks ? Lines{"sound " + answer} : Lines{}) << option;
        s("tick 2");
      }
    }
    EXPECT_EQ(s.copies(answer), c.speaks ? 2u : 0u);
  }
}

// Each sentence clip turns to its frame 2 and speaks its sentence at every
// click, over the copy still playing; the marker beside the first stays.
TEST(Unit20SectionB, EachSentenceClipSpeaksAtEveryClickAndHoldsItsSecondFrame) {
  const std::string package = "u_20_less_3_4_se_b";
  const std::pair<const char*, const char*> clips[] = {{"Symbol13_33", "button_20"}, {"Symbol15_36", "button_19"},
                                                       {"Symbol17_38", "button_18"}, {"Symbol19_40", "button_17"},
                                                       {"Symbol21_42", "button_16"}};
  Section s(package);
  s("click @.start\ntick 3\nclick @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 5);
  for (const auto& [clip, button] : clips) {
    SCOPED_TRACE(clip);
    const std::string name = clip, path = name + "." + button, said = clipSound(package, clip, "sentence");
    for (int click = 0; click < 2; ++click) {
      EXPECT_TRUE(inOrder(s("click @." + path), {"goto-play " + s.path(name) + " 2", "sound " + said}));
      if (click == 0) {
        EXPECT_EQ(s.clip(name).frame(), 2);
        EXPECT_FALSE(s.clip(name).playing()) << "it rests on its frame 2";
      }
      EXPECT_TRUE(s.clip(path).visible());
      s("tick 2");
    }
    EXPECT_EQ(s.copies(said), 2u);
  }
  EXPECT_TRUE(s.clip("Symbol13_33.ind_1").visible());
}

// ---- lessons 5 and 6 --------------------------------------------------------------

// Each question slide of section d holds the button that starts its own
// answer, heard nineteen frames later at the answer's frame 21, and again
// over the first copy at a second click.
TEST(Unit20SectionsDE, EachQuestionSlideStartsItsOwnAnswerHeardAtFrame21) {
  const std::string package = "u_20_less_5_6_se_d_e";
  const std::pair<const char*, const char*> reveals[] = {
      {"ans_que_3_32", "ans_3_37"}, {"ans_que_3a", "ans_3a_41"}, {"ans_que_3as", "ans_3as_45"}};
  Section s(package);
  s("click @.start\ntick 3");
  int slide = 1;
  for (const auto& [reveal, cue] : reveals) {
    SCOPED_TRACE(reveal);
    s("click @.nxt_btn\ntick 3");
    ASSERT_EQ(s.slide(), ++slide);
    const std::string name = reveal, answer = clipSound(package, cue, "answer");
    ASSERT_EQ(s.clip(name + ".ans_2").frame(), 1);
    EXPECT_TRUE(has(s("click @." + name + ".button_9"), "goto-play " + s.path(name + ".ans_2") + " 2"));
    EXPECT_EQ(started(s("tick 18")), Lines{});
    EXPECT_EQ(started(s("tick")), Lines{"sound " + answer});
    EXPECT_EQ(s.clip(name + ".ans_2").frame(), 21);
    EXPECT_TRUE(s.clip(name + ".button_9").visible());
    s("click @." + name + ".button_9\ntick 19");
    EXPECT_EQ(s.copies(answer), 2u);
  }
  // Next from slide 4 enters section e with button_3 raised; previous shows
  // button_1 raised again and hides the other two.
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(shownTabs(s, {1, 3, 4}), "3 4");
  EXPECT_EQ(s.tabY(3), 8);
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(shownTabs(s, {1, 3, 4}), "1");
  EXPECT_EQ(s.tabY(1), 8);
}

// ---- lessons 7 and 8 --------------------------------------------------------------

// A job card turns once: its button hides itself and the sentence is heard
// once, cut by the next stop of every sound (a popup card's close).
TEST(Unit20SectionF, EachJobCardSpeaksOnceAndHidesItsButton) {
  const std::string package = "u_20_less_7_8_se_f";
  const std::pair<const char*, const char*> cards[] = {{"Symbol3copy10_140", "teacher"},
                                                       {"Symbol3copy11_135", "pilot"},
                                                       {"Symbol3copy12_130", "farmer"},
                                                       {"Symbol3copy2_150", "computer engineer"},
                                                       {"Symbol3copy3_145", "doctor"},
                                                       {"Symbol3copy_155", "business person"}};
  Section s(package);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  for (const auto& [card, job] : cards) {
    const std::string name = card, said = clipSound(package, card, job);
    EXPECT_TRUE(inOrder(s("click @." + name + ".button_1"), {"goto-play " + s.path(name) + " 2",
                                                             "hide " + s.path(name + ".button_1"), "sound " + said}));
    s("tick 2");
    EXPECT_EQ(s.clip(name).frame(), 2);
    EXPECT_FALSE(s.clip(name + ".button_1").visible()) << "no second sentence can be asked for";
    EXPECT_TRUE(s.hears(said));
  }
  EXPECT_EQ(s.audible().size(), 6u) << "the cards stop no sound";
}

// The popup cards on slide 1: a face opens its card and sends the box to the
// card's frame (the first card hides the hint instead); the close stops
// every sound, and the closing run sends the box back (the first card holds
// it at "a1"); the last card to act decides where the box stands.
TEST(Unit20SectionF, ThePopupCardsMoveTheirBoxAndTheirCloseStopsEverySound) {
  Section s("u_20_less_7_8_se_f");
  s("click @.start\ntick 3");
  const std::string box = "job_box";
  ASSERT_TRUE(s.clip("blink").visible());
  const Lines first = s("click @.job_box.card_1.jan_1");
  EXPECT_TRUE(inOrder(first, {"goto-play " + s.path("job_box.card_1") + " 2", "hide " + s.path("blink")}));
  EXPECT_FALSE(has(first, "goto-play " + s.path(box) + " "));
  s("tick 25");
  ASSERT_EQ(s.clip("job_box.card_1").frame(), 25);
  // A second card opened while the first is open sends the box to its frame.
  for (int k = 2; k <= 6; ++k) {
    const std::string card = "job_box.card_" + std::to_string(k);
    EXPECT_TRUE(inOrder(s("click @." + card + ".jan_1"),
                        {"goto-play " + s.path(card) + " 2", "goto-play " + s.path(box) + " " + std::to_string(k)}));
    EXPECT_EQ(s.clip(box).frame(), k);
  }
  ASSERT_TRUE(s.hears(narration("u_20_less_7_8_se_f", 1)));
  EXPECT_TRUE(inOrder(s("click @.job_box.card_1.button_3"), {"goto-play " + s.path("job_box.card_1") + " \"ex_1\"",
                                                            "sound-stop-all"}));
  EXPECT_EQ(s.audible(), Lines{}) << "the close silences every sound";
  const Lines closing = s("tick 30");
  EXPECT_TRUE(has(closing, "goto-stop " + s.path(box) + " \"a1\""));
  EXPECT_EQ(s.clip(box).frame(), 1);
  EXPECT_FALSE(s.clip("blink").visible()) << "nothing shows the hint again";
  // Card 6's closing run plays the box from frame 1, card 5 still open.
  s("tick 5\nclick @.job_box.card_6.button_3");
  const Lines back = s("tick 30");
  EXPECT_TRUE(has(back, "goto-play " + s.path(box) + " 1"));
  EXPECT_EQ(s.clip("job_box.card_5").frame(), 25);
  // Closed again, a card opens again with its face armed once.
  s("tick 30");
  EXPECT_EQ(s.clip("job_box.card_6").frame(), 1);
  EXPECT_EQ(s.clip("job_box.card_6.jan_1").listeners(stage::Event::Click).size(), 1u);
  EXPECT_TRUE(has(s("click @.job_box.card_6.jan_1"), "goto-play " + s.path(box) + " 6"));
}

// The six popup cards on the box of slide 1, three above three, read by
// their place: "Open 2" opens "Card 2", which "Close 2" closes. So do the
// six job cards of slide 2: "Open 2" under "Card 2" shows "Word 2".
TEST(Unit20SectionF, TheCardsOfSlidesOneAndTwoReadByTheirPlace) {
  Section s("u_20_less_7_8_se_f");
  s("click @.start\ntick 3");
  for (int k = 1; k <= 6; ++k) {
    const std::string card = "job_box.card_" + std::to_string(k), n = " " + std::to_string(k);
    EXPECT_EQ(captions(s.clip(card + ".jan_1")), Lines{"Open" + n});
    EXPECT_EQ(captions(s.clip(card)), Lines{"Card" + n});
    s("click @." + card + ".jan_1\ntick 25");
    EXPECT_EQ(captions(s.clip(card + ".button_3")), Lines{"Close" + n});
  }
  s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  const char* const inReadingOrder[] = {"Symbol3copy10_140", "Symbol3copy11_135", "Symbol3copy12_130",
                                        "Symbol3copy2_150",  "Symbol3copy3_145",  "Symbol3copy_155"};
  int k = 0;
  for (const std::string card : inReadingOrder) {
    const std::string n = " " + std::to_string(++k);
    EXPECT_EQ(captions(s.clip(card + ".button_1")), Lines{"Open" + n}) << card;
    EXPECT_EQ(captions(s.clip(card)), (Lines{"Card" + n, "Word" + n})) << card;
  }
}

// From slide 7 next leads to slide 8 and previous walks back slide by slide
// to slide 1, through the slides that hide next.
TEST(Unit20SectionF, PreviousWalksBackFromTheLastRunToTheFirst) {
  Section s("u_20_less_7_8_se_f");
  s.startAt(7);
  ASSERT_EQ(s.slide(), 7);
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 8);
  for (int k = 7; k >= 1; --k) {
    s("click @.pre_btn\ntick 3");
    EXPECT_EQ(s.slide(), k);
  }
  EXPECT_EQ(s.rpn(), "--+");
}

// Slide 4 of sections g and h raises button_3 and hides it, shows button_1
// and button_4, and leaves button_1 where it stood.
TEST(Unit20SectionsGH, SlideFourRaisesTheHiddenButtonThreeAndLeavesButtonOne) {
  Section s("u_20_less_7_8_se_g_h");
  s.startAt(4);
  s("click @.button_4\ntick 3");
  s.jump("s4");
  ASSERT_EQ(s.slide(), 4);
  EXPECT_EQ(s.tabY(1), 4.2) << "lowered by button_4's click";
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(shownTabs(s, {1, 3, 4}), "1 4");
  EXPECT_EQ(s.rpn(), "-+-");
}

}  // namespace

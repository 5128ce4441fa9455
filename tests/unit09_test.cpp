// The section packages of unit 9, opened as the course menu requests them
// from the build's application folder and run headless: each deck against
// its slide table, each package through the cases its section makes
// particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<FrameDeck>& decks() {
  // A row reads: the replay, previous and next buttons, shown as + or hidden as -; the visible
  // tabs; the frames, counted from the slide's entry, on which all sound is stopped; the frame on
  // which the narration starts, -1 for a silent slide. In section i, slide 1 has {1} and 2, so
  // older sound lives one frame past entry and the instruction starts a frame later; slide 16 has
  // kNone and 0, so it cuts nothing and speaks at once. A sixth cell names the narration's file,
  // as where slide 4 of section a reuses that of slide 1. Rows and entry frames pair up by
  // position, so add or remove them together.
  static const std::vector<FrameDeck> all = {
      {"u_9_less_1_2_se_a", kBr6At19, 68, {}, {"reading"}, {},
       {{"--+", "", {1}, 2}, {"-++", "", kEntry, -1}, {"-+-", "", kEntry, -1},
        {"--+", "", kEntry, 1, "2", "u_9_less_1_2_se_a s1"}, {"-+-", "", kEntry, -1}, {"-+-", "", kNone, -1}}},
      {"u_9_less_3_4_se_b", kBr7At19, 76, {},
       {"Symbol22_24", "Symbol23_26", "Symbol24_27", "Symbol25_28", "Symbol26_29", "sss_30", "aff_32", "drag_1_40"},
       {},
       {{"--+", "", kEntry, 1}, {"-+-", "", kEntry, -1}, {"--+", "", kEntry, 1, "2"}, {"-+-", "", kEntry, 1, "3"},
        {"-++", "", kEntry, -1}, {"-++", "", kNone, -1}, {"-+-", "", kNone, -1}}},
      {"u_9_less_3_4_se_c", kBr7At19, 76, {},
       {"ani_1_23", "Symbol9_26", "Symbol12_30", "Symbol14_28", "starter_ans_3_37", "starter_ans_3a_41",
        "starter_ans_3as_45", "starter_ans_3a4_49", "starter_ans_3a4w_53"},
       {},
       {{"--+", "", kEntry, 1}, {"-+-", "", kEntry, -1}, {"--+", "", kEntry, 1, "2"}, {"-++", "", kEntry, 1, "3"},
        {"-++", "", kEntry, 1, "4"}, {"-++", "", kEntry, 1, "5"}, {"-+-", "", kEntry, 1, "6"}}},
      {"u_9_less_3_4_se_d_e", kA16, 153, {1, 3, 4}, {}, {},
       {{"--+", "1", kEntry, 1}, {"-++", "3 4", kEntry, 1}, {"-++", "3 4", kEntry, 1}, {"-+-", "3 4", kEntry, 1},
        {"-++", "3 4", kEntry, 1, "", "u_9_less_3_4_se_d_e s2"}, {"-++", "3 4", kEntry, 1}, {"-++", "3 4", kEntry, -1},
        {"-++", "3 4", kEntry, 1, "7"}, {"-++", "3 4", kEntry, -1}, {"-++", "3 4", {1}, 2, "8"},
        {"-+-", "3 4", {1}, 2, "9"}, {"-++", "3 4", {2}, -1}, {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1},
        {"-++", "3 4", kNone, -1}, {"-+-", "3 4", kNone, -1}}},
      {"u_9_less_5_6_se_h",
       {8, 19, 29, 39, 49, 59, 69, 79, 89, 99, 108, 116, 124, 132, 140, 149, 157},
       163,
       {},
       {},
       {},
       {{"---", "", {1}, 2}, {"--+", "", kEntry, 1}, {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1},
        {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1},
        {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1, "", "u_9_less_5_6_se_h s 10"}, {"-++", "", kEntry, 1},
        {"-++", "", kEntry, 1, "011"}, {"-++", "", kEntry, 1, "12"}, {"-++", "", kEntry, 1, "13"},
        {"-++", "", kEntry, 1, "14"}, {"-++", "", kEntry, 1, "15"}, {"-+-", "", kEntry, 1, "16"}}},
      {"u_9_less_5_6_se_f_g", kA16b, 151, {1, 2, 3, 4}, {"aas_28", "addi_1_38"}, {},
       {{"--+", "1 2", kEntry, 1}, {"-++", "1 2", kEntry, 1}, {"-++", "1 2", kEntry, 1}, {"-++", "1 2", kEntry, 1},
        {"-+-", "1 2", kEntry, 1}, {"--+", "1 2", kEntry, 1}, {"-+-", "3 4", kEntry, 1}, {"-+-", "3 4", kEntry, -1},
        {"--+", "3 4", kEntry, -1}, {"-+-", "3 4", {1}, -1}, {"-++", "3 4", {1}, -1}, {"-++", "3 4", {2}, -1},
        {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1}, {"-+-", "3 4", kNone, -1}}},
      {"u_9_less_7_8_se_i",
       {8, 19, 29, 39, 49, 59, 69, 79, 89, 99, 108, 116, 124, 132, 140, 149, 158, 166, 175, 184, 192, 201},
       210,
       {},
       {"addi_1_94"},
       {},
       {{"--+", "", {1}, 2}, {"-+-", "", kEntry, 1}, {"--+", "", kEntry, 1}, {"-++", "", kEntry, 1},
        {"-++", "", kEntry, -1}, {"-++", "", kEntry, 1, "5"}, {"-++", "", kEntry, 1, "6"}, {"-++", "", kEntry, -1},
        {"-++", "", kEntry, -1}, {"-++", "", kEntry, 1, "7"}, {"-++", "", kEntry, 1, "8"}, {"-++", "", kEntry, 1, "9"},
        {"-++", "", kEntry, 1, "10"}, {"-++", "", kEntry, 1, "11"}, {"-++", "", kEntry, 1, "12"},
        {"-++", "", kNone, 0, "03"}, {"-++", "", kEntry, 1, "13"}, {"-++", "", kEntry, 1, "14"},
        {"-++", "", kEntry, 1, "15"}, {"-+-", "", kEntry, 1, "16"}, {"-++", "", {1}, -1}, {"-+-", "", {3}, -1}}},
      {"u_9_less_7_8_se_j_k",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 90, 98, 106, 116, 127, 136, 144, 152, 160, 169, 178, 187},
       195,
       {1, 2, 3, 4},
       {"Symbol23_30"},
       {},
       {{"--+", "1 2", kEntry, 1}, {"-++", "1 2", kEntry, 1}, {"-++", "1 2", kEntry, -1}, {"-+-", "1 2", kEntry, -1},
        {"--+", "1 2", kEntry, 1, "", "u_9_less_7_8_se_j_k s1"}, {"-++", "1 2", kEntry, -1}, {"-++", "1 2", kEntry, 1},
        {"-++", "1 2", kEntry, -1}, {"-++", "1 2", kEntry, -1}, {"-++", "1 2", {1}, -1}, {"-++", "1 2", {1}, -1},
        {"-++", "1 2", {2}, 3, "10"}, {"-++", "1 2", {1}, -1}, {"-++", "1 2", kEntry, -1}, {"-++", "1 2", kEntry, -1},
        {"-++", "1 2", {1}, -1}, {"-++", "1 2", kEntry, -1}, {"-++", "1 2", kEntry, -1},
        {"-+-", "3 4", kEntry, 1, "010"}, {"--+", "3 4", kEntry, 1, "11", "u_9_less_7_8_se_j_k s7"},
        {"-+-", "3 4", kEntry, -1}}},
  };
  // The table is a static local, built on the first call, so the reference stays valid for the
  // tests that share it.
  return all;
}

// Section takes this function as its template argument, so it has to stay a plain function that
// needs no arguments.
const std::filesystem::path& appFolder() { return unitFolder("unit09_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// The slides' clips speak over the narrations: the table's sounds are the
// narrations alone.
TEST(Unit9Decks, EverySlideRunsAsItsTableRowSays) {
  // Slide 12 of section j_k shows why: its clip Symbol23_30 speaks while the narration still runs,
  // and the slide's row has no cell for that second sound.
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

// Long enough a settle for the latest clip to arm: the sound buttons of
// section i arm on their frame 52.
TEST(Unit9Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // A new clip that arms later than frame 60 needs a longer settle here, or the walk would click
  // its buttons while they are still dead.
  expectEveryWalk(appFolder(), decks(), {.settle = 60});
}

// ---- the packages, one by one ----------------------------------------------------

// ---- u_9_less_1_2_se_a ----------------------------------------------------------

TEST(Unit9SectionA, TheRunsMeetOnlyThroughTheTabsAndReplayIsNeverOffered) {
  // Slides 1 to 3 and 4 to 6 are separate runs: slide 3 hides next and slide 4 hides previous, so
  // paging cannot cross between them. The first place of rpn() is replay, which is "-" in all six
  // rows.
  Section s("u_9_less_1_2_se_a");
  s("click @.start\ntick 12");
  EXPECT_EQ(s.rpn(), "--+");
  s("click @.nxt_btn\ntick 12\nclick @.nxt_btn\ntick 12");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "-+-") << "slide 3 ends the first run";
  // The trace covers the click and the three ticks after it. The ticks matter for the sound check
  // below, because slide 4 starts its narration one frame after its entry.
  const Lines tab = s("click @.button_2\ntick 3");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"additional\"", moved(s, 2, kRaised),
                            moved(s, 1, kLowered)}));
  EXPECT_EQ(s.slide(), 4) << "\"additional\" opens the second run";
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_TRUE(s.hearsOnly(narration("u_9_less_1_2_se_a", 1))) << "slide 4 speaks slide 1's instruction";
  EXPECT_TRUE(inOrder(s("click @.button_1\ntick 3"),
                      {"goto-play " + s.rootName() + " \"number\"", moved(s, 1, kRaised), moved(s, 2, kLowered)}));
  EXPECT_EQ(s.slide(), 1);
  EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
}

// Slide 2 has no narration of its own, so what is heard here comes from the reading clip. The
// toggle holds the pause button on frame 1 and the resume button on frame 2.
TEST(Unit9SectionA, PauseStopsTheReadingAloneAndResumePlaysItOnFromWhereItStood) {
  Section s("u_9_less_1_2_se_a");
  s("click @.start\ntick 3");
  s.jump("s2");
  s("tick 30");
  const std::string reading = s.path("reading");
  const std::string toggle = "reading.toggle";
  const std::string text = snd("u_9_less_1_2_se_a Reading text");
  ASSERT_TRUE(s.hears(text));
  s.probe();  // stands for a slide narration: a loaded sound of the deck
  // Three clips are stopped one by one, since each runs its own timeline: the reading, its sound
  // clip and the mouth. There must be no general sound stop among them, as that would also silence
  // the probe.
  const Lines pause = s("click @." + toggle + ".button_15");
  EXPECT_TRUE(inOrder(pause, {"goto-play " + s.path(toggle) + " 2", "stop " + reading, "stop " + reading + ".snd",
                              "stop " + reading + ".m_1"}));
  EXPECT_FALSE(has(pause, "sound-stop-all"));
  // The frames are read after the pause click, so the twenty ticks that follow must leave both
  // numbers unchanged.
  const int readingAt = s.clip("reading").frame(), mouthAt = s.clip("reading.m_1").frame();
  s("tick 20");
  EXPECT_EQ(s.clip(toggle).frame(), 2);
  EXPECT_EQ(s.clip("reading").frame(), readingAt);
  EXPECT_EQ(s.clip("reading.m_1").frame(), mouthAt);
  EXPECT_FALSE(s.hears(text)) << "the reading's sound holds where it stands";
  EXPECT_TRUE(s.hears(kProbe)) << "a narration plays on through a pause";
  // Slide 2 was already resting on frame 28, so neither the pause nor the ticks may shift the
  // root.
  EXPECT_EQ(s.root().frame(), 28) << "the deck is not moved";

  // Resuming plays the same three clips on from where they stand, with no goto for any of them; a
  // goto would lose the place in the text.
  const Lines resume = s("click @." + toggle + ".button_16");
  EXPECT_TRUE(inOrder(resume, {"goto-play " + s.path(toggle) + " 1", "play " + reading, "play " + reading + ".snd",
                               "play " + reading + ".m_1"}));
  s("tick");
  EXPECT_TRUE(s.hears(text));
  EXPECT_EQ(s.clip(toggle).frame(), 1);
  // Resuming sends the toggle back to frame 1, where button_15 is armed. A second listener added
  // on that return would make one click run the pause twice.
  EXPECT_EQ(s.clip(toggle + ".button_15").listeners(stage::Event::Click).size(), 1u) << "armed once, not twice";
}

// ---- u_9_less_3_4_se_b ----------------------------------------------------------

std::string bFile(const std::string& role) { return snd("u_9_less_3_4_se_b " + role); }

TEST(Unit9SectionB, ACardCutsEverySoundThenSpeaksAndStaysTurned) {
  Section s("u_9_less_3_4_se_b");
  s("click @.start\ntick 3");
  // The narration has to be sounding before the first card is clicked, otherwise the check that
  // the card cuts it would prove nothing.
  ASSERT_TRUE(s.hearsOnly(narration("u_9_less_3_4_se_b", 1)));
  const Lines first = s("click @.Symbol25_28.button_1\ntick");
  EXPECT_TRUE(inOrder(first, {"sound-stop-all", "sound " + bFile("Symbol25_28 true")}));
  EXPECT_TRUE(s.hearsOnly(bFile("Symbol25_28 true"))) << "the instruction is cut off";
  s("click @.Symbol24_27.button_1\ntick");
  EXPECT_TRUE(s.hearsOnly(bFile("Symbol24_27 firefighter's false"))) << "one card cuts the other";
  // Ten more ticks show that both cards rest on frame 2: turning the second one does not turn the
  // first one back.
  s("tick 10");
  EXPECT_EQ(s.clip("Symbol25_28").frame(), 2);
  EXPECT_EQ(s.clip("Symbol24_27").frame(), 2);
  EXPECT_TRUE(has(s("dump @.Symbol24_27"), "amyExternalSound_1"));
}

// Unlike the cards of slide 1, these buttons start their sentence without a general stop, so
// sentences pile up. A button hides itself on its click, which is why its answer can be revealed
// just once.
TEST(Unit9SectionB, EachRevealShowsOnceHidesTheHintAndStopsNoSound) {
  Section s("u_9_less_3_4_se_b");
  s("click @.start\ntick 3");
  s.jump("s3");
  s("tick 3");
  const std::string board = "aff_32";
  ASSERT_TRUE(s.clip(board + ".ind_1").visible());
  const Lines one = s("click @." + board + ".btn_2");
  EXPECT_TRUE(inOrder(one, {"goto-play " + s.path(board + ".ans_2") + " 2", "hide " + s.path(board + ".btn_2"),
                            "hide " + s.path(board + ".ind_1"), "sound " + bFile("aff_32 btn_2 answer")}));
  s("click @." + board + ".btn_5");
  EXPECT_TRUE(s.hears(bFile("aff_32 btn_2 answer")) && s.hears(bFile("aff_32 btn_5 answer")))
      << "two sentences over each other";
  // Three sounds now run together: the two answers and the narration of slide 3.
  EXPECT_TRUE(s.hears(narration("u_9_less_3_4_se_b", 3)));
  EXPECT_FALSE(s.clip(board + ".btn_2").visible());
  EXPECT_FALSE(s.clip(board + ".ind_1").visible());
}

// Item and target numbers do not run in parallel: item_b belongs to hit_4 and uncovers ans_4,
// while hit_2 takes item_c. The home position is read before the first drag, and a miss must bring
// back exactly those coordinates.
TEST(Unit9SectionB, AnItemIsTakenOnlyByItsOwnTargetAndPlaysItsAnswer) {
  Section s("u_9_less_3_4_se_b");
  s("click @.start\ntick 3");
  s.jump("s4");
  s("tick 3");
  const std::string board = "drag_1_40.";
  const auto& item = s.clip(board + "item_b");
  const std::pair<double, double> home = {item.x(), item.y()};
  s.drag(board + "item_b", board + "hit_2");
  EXPECT_EQ(std::make_pair(item.x(), item.y()), home) << "hit_2 belongs to item_c";
  EXPECT_TRUE(item.visible());
  // On a hit the item is hidden first and its answer then plays on from the frame it rests on.
  // That differs from the reveal boards, which send an answer to frame 2, so a goto-play here
  // would be wrong. No sound is started.
  const Lines hit = s.drag(board + "item_b", board + "hit_4");
  EXPECT_TRUE(inOrder(hit, {"hide " + s.path(board + "item_b"), "play " + s.path(board + "ans_4")}));
  EXPECT_FALSE(has(hit, "goto-play"));
  EXPECT_EQ(started(hit), Lines{});
  EXPECT_FALSE(s.clip(board + "item_b").visible());
}

// ---- u_9_less_3_4_se_c ----------------------------------------------------------

std::string cFile(const std::string& role) { return snd("u_9_less_3_4_se_c " + role); }

TEST(Unit9SectionC, TheSecondAnswerIsOneFileForItsCardAndItsCueAndEachClickSpeaksAgain) {
  Section s("u_9_less_3_4_se_c");
  s("click @.start\ntick 3");
  s.jump("s4");
  s("tick 3");
  const std::string file = cFile("ans_3a_41 answer");
  // The click sends the card to frame 2, and it speaks where it stops, on frame 17. That run takes
  // 15 ticks, so 20 are enough to reach the rest frame and the sound.
  const Lines card = s("click @.Symbol12_30.button_5\ntick 20");
  EXPECT_EQ(s.clip("Symbol12_30").frame(), 17);
  EXPECT_TRUE(inOrder(card, {"stop " + s.path("Symbol12_30"), "sound " + file}));
  EXPECT_FALSE(has(card, "sound-stop-all")) << "a card stops no other sound";
  EXPECT_TRUE(s.hears(narration("u_9_less_3_4_se_c", 4)));
  // The cue's answer clip likewise starts from frame 2, stops and then speaks the same file.
  // Nothing is cut, so two copies of one file sound together and the check has to count them.
  const Lines cue = s("click @.starter_ans_3a_41.button_1\ntick 25");
  EXPECT_TRUE(inOrder(cue, {"goto-play " + s.path("starter_ans_3a_41.ans_1") + " 2",
                            "stop " + s.path("starter_ans_3a_41.ans_1"), "sound " + file}));
  EXPECT_EQ(count(s.audible(), file), 2u) << "the cue speaks over the card's copy";
  ASSERT_TRUE(s.clip("Symbol12_30.button_5").visible()) << "the button stands on the rest frame too";
  // A click on the resting card repeats the whole run from frame 2, so the sentence comes again
  // when the card reaches its rest frame.
  const Lines again = s("click @.Symbol12_30.button_5\ntick 20");
  EXPECT_TRUE(inOrder(again, {"goto-play " + s.path("Symbol12_30") + " 2", "sound " + file})) << "a card speaks again";

  // Moving on cuts every answer, in either direction.
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 3);
  // Slide 3 stops all sound on its entry and starts its own narration a frame later. The check
  // therefore asks for the absence of this file and not for silence.
  EXPECT_FALSE(s.hears(file));
}

// The twelve ticks give a narration ample time to start, so the empty list shows that slide 2
// really is silent. Slide 2 hides next and slide 3 hides previous, which leaves the tab as the way
// across.
TEST(Unit9SectionC, SlideTwoIsSilentAndTheQuestionsAreReachedOnlyByATab) {
  Section s("u_9_less_3_4_se_c");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 12");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.audible(), Lines{});
  EXPECT_EQ(s.rpn(), "-+-");
  s("click @.button_2\ntick 3");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
}

// ---- u_9_less_3_4_se_d_e --------------------------------------------------------

TEST(Unit9SectionsDE, TheTabsRaiseAndLowerAsTheirListsSayAndSlideTwoLeavesTheirHeights) {
  Section s("u_9_less_3_4_se_d_e");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  EXPECT_FALSE(s.clip("button_3").visible());
  // The list of button_1 has no move for button_2, which this deck neither shows nor wires.
  EXPECT_TRUE(inOrder(s("click @.button_1"), {"goto-play " + s.rootName() + " \"activity\"", moved(s, 1, kRaised),
                                              moved(s, 3, kLowered), moved(s, 4, kLowered)}));
  EXPECT_FALSE(s.wired("button_2"));
  s("click @.nxt_btn\ntick 3");
  EXPECT_FALSE(s.clip("button_1").visible()) << "slide 1 is left for good but by previous";
  // Slide 4 hides next, so the label is what opens slide 5. That slide speaks the narration of
  // slide 2, as its table row names it, hence the 2 in the check below.
  EXPECT_TRUE(inOrder(s("click @.button_4\ntick 3"), {"goto-play " + s.rootName() + " \"additional_1\"",
                                                      moved(s, 4, kRaised), moved(s, 1, kLowered),
                                                      moved(s, 3, kLowered)}));
  EXPECT_EQ(s.slide(), 5) << "\"additional_1\" opens the run that next does not reach";
  EXPECT_TRUE(s.hearsOnly(narration("u_9_less_3_4_se_d_e", 2)));
  s.jump("s2");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(4), 8) << "both stand raised until a tab is clicked";
  // The label of button_3 is slide 2 itself, so the click enters the same slide again; the visible
  // change is button_4 going down from the raised height of 8.
  EXPECT_TRUE(inOrder(s("click @.button_3"), {"goto-play " + s.rootName() + " \"activity_1\"", moved(s, 3, kRaised),
                                              moved(s, 1, kLowered), moved(s, 4, kLowered)}));
  EXPECT_EQ(s.slide(), 2);
}

// ---- u_9_less_5_6_se_f_g -------------------------------------------------------

std::string fgFile(const std::string& role) { return snd("u_9_less_5_6_se_f_g " + role); }

// Slides 1 to 6 show tabs 1 and 2, and slides 7 to 16 show tabs 3 and 4. Next on slide 6 and
// previous on slide 7 are live, so paging crosses the border and must swap the pairs both ways.
TEST(Unit9SectionsFG, SlidesSixAndSevenRaiseTheirTabAndLeaveTheOthersWhereTheyStand) {
  Section s("u_9_less_5_6_se_f_g");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  s.jump("s6");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "entered without a tab click, both stand raised";
  s("tick 12\nclick @.nxt_btn");
  EXPECT_EQ(s.slide(), 7);
  EXPECT_FALSE(s.clip("button_1").visible());
  EXPECT_TRUE(s.clip("button_4").visible());
  EXPECT_EQ(s.tabY(3), 8);
  s("tick 12\nclick @.pre_btn");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_TRUE(s.clip("button_2").visible() && !s.clip("button_3").visible());
  s.jump("s7");
  // The expected order is that of the moves in the click: button_3 goes up first, and button_2 is
  // lowered last, after button_4.
  const Lines tab = s("click @.button_3");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"activity_1\"", moved(s, 3, kRaised),
                            moved(s, 1, kLowered), moved(s, 4, kLowered), moved(s, 2, kLowered)}));
  EXPECT_FALSE(s.wired("button_4"));
}

// The answer clip drives the chain: its frames cut the sound, start the answer and, at the end,
// send the chain on to the next question. The click itself starts no sound.
TEST(Unit9SectionsFG, EachAnswerOfTheChainCutsEverySoundSpeaksAndMovesTheQuestionOn) {
  Section s("u_9_less_5_6_se_f_g");
  s("click @.start\ntick 3");
  s.jump("s6");
  s("tick 3");
  const std::string chain = "addi_1_38";
  ASSERT_EQ(s.clip(chain).frame(), 1);
  const Lines first = s("click @." + chain + ".button_1");
  EXPECT_EQ(started(first), Lines{}) << "question 1 is silent and the button speaks nothing";
  EXPECT_TRUE(has(first, "goto-play " + s.path(chain + ".nurse") + " 2"));
  // The click put the nurse clip on frame 2, so 17 ticks bring it to frame 19, one before its cut.
  // The narration must still be heard there; frame 20 stops it and frame 21 starts the answer.
  s("tick 17");
  EXPECT_TRUE(s.hears(narration("u_9_less_5_6_se_f_g", 6)));
  s("tick");  // nurse frame 20
  EXPECT_EQ(s.audible(), Lines{});
  s("tick");
  EXPECT_TRUE(s.hearsOnly(fgFile("ansnurse_62 answer")));
  // From frame 21, 88 ticks lead to frame 109 with question 1 still standing. One more tick
  // reaches frame 110, which sends the chain to "p1", its frame 2.
  s("tick 88");  // nurse frame 109
  EXPECT_EQ(s.clip(chain).frame(), 1);
  const Lines on = s("tick");
  EXPECT_TRUE(has(on, "goto-play " + s.path(chain) + " \"p1\""));
  EXPECT_EQ(s.clip(chain).frame(), 2);
  EXPECT_TRUE(has(on, "sound " + fgFile("addi_1_38 question 2"))) << "question 2 is spoken on its frame";

  // A second click while the answer runs starts it again; the question moves on only at its end.
  s("click @." + chain + ".button_2\ntick 50");
  // The first click has run the photographer clip to frame 52. The second puts it back on frame 2,
  // and 14 ticks take it to frame 16, by which the cut and the answer have come again.
  const Lines again = s("click @." + chain + ".button_2\ntick 14");
  EXPECT_TRUE(inOrder(again, {"goto-play " + s.path(chain + ".photographer") + " 2", "sound-stop-all",
                              "sound " + fgFile("ansphotographs_66 answer")}));
  EXPECT_EQ(s.clip(chain).frame(), 2);
  // Counted from the restart, the clip is at frame 105 by now (2 + 14 + 89), and its end has moved
  // the chain on to question 3.
  s("tick 89");
  EXPECT_EQ(s.clip(chain).frame(), 3);
}

TEST(Unit9SectionsFG, AQuestionButtonReplaysItsTextAndSpeaksOverWhatPlays) {
  Section s("u_9_less_5_6_se_f_g");
  s("click @.start\ntick 3");
  s.jump("s4");
  s("tick 3");
  s("click @.aas_28.button_2\ntick 5");
  // The sound starts within the click, without a tick, and cuts nothing. The first copy is still
  // running, so two are counted below, and the button stays visible for further clicks.
  const Lines again = s("click @.aas_28.button_2");
  EXPECT_TRUE(inOrder(again, {"goto-play " + s.path("aas_28.q_2") + " 2", "sound " + fgFile("aas_28 button_2 question")}));
  EXPECT_EQ(count(s.audible(), fgFile("aas_28 button_2 question")), 2u);
  EXPECT_TRUE(s.clip("aas_28.button_2").visible());
  EXPECT_FALSE(s.wired("aas_28.button_9"));
}

// ---- u_9_less_5_6_se_h ----------------------------------------------------------

TEST(Unit9SectionH, OnlyTheTabsLeaveSlideOneAndAdditionalOpensTheInterview) {
  Section s("u_9_less_5_6_se_h");
  s("click @.start\ntick 12");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_FALSE(s.shows("start")) << "never hidden, and no slide shows it";
  s("click @.button_2\ntick 3");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "--+");
  // Slide 2 stops all sound on its entry and speaks one frame later, so a single tick after
  // previous is enough to hear its narration alone.
  s("tick 12\nclick @.nxt_btn\ntick 12\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_TRUE(s.hearsOnly(narration("u_9_less_5_6_se_h", 2))) << "spoken afresh, the line before cut";
  s.jump("s16");
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 17);
  EXPECT_EQ(s.rpn(), "-+-");
}

// ---- u_9_less_7_8_se_i ----------------------------------------------------------

std::string iFile(const std::string& role) { return snd("u_9_less_7_8_se_i " + role); }

// Slide 16 has no stop and speaks on its entry frame, so both narrations can be checked right
// after the click, without a tick.
TEST(Unit9SectionI, SlideSixteenSpeaksOverTheNarrationThatStillPlays) {
  Section s("u_9_less_7_8_se_i");
  s("click @.start\ntick 3");
  s.jump("s15");
  s("tick 3\nclick @.nxt_btn");
  EXPECT_EQ(s.slide(), 16);
  EXPECT_TRUE(s.hears(narration("u_9_less_7_8_se_i", 15)) && s.hears(narration("u_9_less_7_8_se_i", 16)));
  // Slide 17 does cut what sounds and then speaks. Going back to slide 16 again cuts nothing, so
  // this time it is slide 17's narration that runs on underneath.
  s("tick 3\nclick @.nxt_btn\ntick 3\nclick @.pre_btn");
  EXPECT_TRUE(s.hears(narration("u_9_less_7_8_se_i", 17)) && s.hears(narration("u_9_less_7_8_se_i", 16)));
}

TEST(Unit9SectionI, SlideOneEnteredAgainRaisesItsTabAndWiresNothingTwice) {
  Section s("u_9_less_7_8_se_i");
  s("click @.start\ntick 3\nclick @.button_2");
  EXPECT_EQ(s.slide(), 3) << "\"additional\" opens the run that next does not reach";
  // This click lowers button_2, and the height is noted on slide 2. Coming back by previous must
  // raise button_1 and leave that height alone.
  s("click @.button_1\ntick 3\nclick @.nxt_btn\ntick 3");
  const double lowered = s.tabY(2);
  const Lines back = s("click @.pre_btn");
  EXPECT_TRUE(has(back, moved(s, 1, kRaised)));
  EXPECT_EQ(s.tabY(2), lowered);
  // This is the third entry of slide 1, after the start button and the tab, and a listener added
  // on each would make three.
  EXPECT_EQ(s.clip("button_1").listeners(stage::Event::Click).size(), 1u);
  EXPECT_TRUE(s.hears(narration("u_9_less_7_8_se_i", 2))) << "slide 2's narration sounds on for a frame";
  // The first tick reaches the frame that stops all sound, and the second the frame that speaks.
  // The silence between them lasts one frame, so the ticks have to be taken singly.
  s("tick");
  EXPECT_EQ(s.audible(), Lines{});
  s("tick");
  EXPECT_TRUE(s.hearsOnly(narration("u_9_less_7_8_se_i", 1)));
  EXPECT_FALSE(s.shows("start"));
}

TEST(Unit9SectionI, TheQuestionButtonsAreDeadUntilFrameFiftyTwoThenEachClickSpeaksAgain) {
  Section s("u_9_less_7_8_se_i");
  s("click @.start\ntick 3");
  s.jump("s19");
  s("tick 3");
  const std::string name = iFile("addi_1_94 button_3 what's your name");
  EXPECT_EQ(started(s("click @.addi_1_94.button_3")), Lines{});
  s("tick 60");
  ASSERT_EQ(s.clip("addi_1_94").frame(), 52);
  // The clicks add to each other, as none of them cuts a sound: two copies of the first question
  // and one of the second run at the same time.
  s("click @.addi_1_94.button_3\ntick 3\nclick @.addi_1_94.button_3\nclick @.addi_1_94.button_4");
  EXPECT_EQ(count(s.audible(), name), 2u);
  EXPECT_TRUE(s.hears(iFile("addi_1_94 button_4 are you in class 5")));
  // Slide 20 stops all sound on its entry and speaks one frame later, so the list is empty only
  // until the next tick.
  s("click @.nxt_btn");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 20's entry cuts them";
}

// ---- u_9_less_7_8_se_j_k --------------------------------------------------------

TEST(Unit9SectionsJK, SlideNineteenSwapsThePairsAndRaisesButtonThreeAlone) {
  Section s("u_9_less_7_8_se_j_k");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  s("click @.button_2\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  s.jump("s18");
  s("tick 3");
  // The height is read before slide 19 is entered, because that entry moves button_3 and must
  // leave button_4 where an earlier click or frame put it.
  const double four = s.tabY(4);
  const Lines next = s("click @.nxt_btn");
  EXPECT_EQ(s.slide(), 19);
  // The tab is raised before the slide number is written to the field, and the check keeps that
  // order.
  EXPECT_TRUE(inOrder(next, {moved(s, 3, kRaised), "field " + s.rootName() + " slide_jamping 19"}));
  EXPECT_EQ(s.tabY(4), four);
  EXPECT_TRUE(!s.clip("button_1").visible() && !s.clip("button_2").visible());
  EXPECT_TRUE(s.clip("button_3").visible() && s.clip("button_4").visible());
  // Slide 19 hides next and slide 20 hides previous, so this tab is what opens slide 20.
  EXPECT_TRUE(inOrder(s("click @.button_4\ntick 3"),
                      {"goto-play " + s.rootName() + " \"additional_1\"", moved(s, 4, kRaised)}));
  EXPECT_EQ(s.slide(), 20);
}

TEST(Unit9SectionsJK, TheCueSpeaksOverSlideTwelvesNarration) {
  Section s("u_9_less_7_8_se_j_k");
  s("click @.start\ntick 3");
  s.jump("s12");
  // Slide 12 stops all sound two frames after its entry and speaks on the third. By tick 45 the
  // clip's cue has joined in, and both must still be sounding.
  s("tick 45");
  EXPECT_TRUE(s.hears(narration("u_9_less_7_8_se_j_k", 12)));
  EXPECT_TRUE(s.hears(snd("u_9_less_7_8_se_j_k Symbol23_30 exercise book")));
}

}  // namespace

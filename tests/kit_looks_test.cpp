// The generated look of the reveal, click-and-play and sound kinds: a clip
// whose package places no children gets labelled buttons, targets and hints
// that keep within the stage and do not cover one another; and the faces
// that judge an answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "art/looks.h"
#include "kit_support.h"
#include "stage/instance.h"

using kit_support::kitClip;
using kit_support::run;

namespace {

// What a clip draws on the frame it shows, in stage coordinates: its own
// art alone, or with its children's.
stage::Rect drawn(const stage::Instance& clip, bool withChildren) {
  stage::Rect out;
  for (const auto& item : clip.symbol().art)
    if (item.from <= clip.frame() && clip.frame() <= item.to)
      out = out.united({item.box.x + clip.globalX(), item.box.y + clip.globalY(), item.box.w, item.box.h});
  if (withChildren)
    for (const auto& child : clip.children())
      if (child->visible()) out = out.united(drawn(*child, true));
  return out;
}

std::string bigBoard() {
  std::string buttons;
  for (int b = 1; b <= 15; ++b) {
    const std::string n = std::to_string(b);
    buttons += "{btn: button_" + n + ", to: [ans_" + n + ", bl_" + n + "a, bl_" + n + "b, bl_" + n + "c], sound: snd/" +
               n + ".mp3}, ";
  }
  return "{kind: RevealButton, variant: spoken, hint: own, buttons: [" + buttons + "{btn: again, reset: a1}]}";
}

TEST(KitLooks, GeneratedChildrenKeepWithinTheStageAndApart) {
  struct Case {
    std::string block;
    int ticks;  // to the frame that shows the look
  };
  const Case cases[] = {
      {bigBoard(), 0},
      {"{kind: RevealButton, variant: silent, buttons: [{btn: b1, to: [ans_1, bl_1, bl_2]}, {btn: b2, to: [ans_2, "
       "bl_2, bl_3]}]}",
       0},
      {"{kind: SelfReveal, btn: button_1, rest: 15, hint: own}", 0},
      {"{kind: ExclusiveReveal, buttons: [{btn: button_1, to: clock_1}, {btn: button_2, to: clock_2}, {btn: "
       "button_3, to: clock_3}, {btn: button_4, to: clock_4}]}",
       1},
      {"{kind: ClickSoundPlay, variant: spoken, hint: own, move: flip, buttons: [{btn: btn_1, sound: snd/a.mp3}, "
       "{btn: btn_2}]}",
       0},
      {"{kind: PopupCard, variant: card, holder_frame: 2}", 0},
      {"{kind: SoundButton, variant: flag-play, buttons: [" +
           [] {
             std::string b;
             for (int i = 1; i <= 16; ++i) b += "{btn: but" + std::to_string(i) + ", sound: snd/w.mp3}, ";
             return b;
           }() +
           "]}",
       0},
      {"{kind: AudioToggle, sound: snd/d.mp3}", 0},
      {"{kind: AnswerCue, variant: end-cue, cue: 15, sound: snd/a.mp3}", 0},
  };
  const stage::Rect stageBox{0, 0, art::kStageWidth, art::kStageHeight};
  for (const auto& c : cases) {
    auto k = run(kitClip(c.block));
    k("tick " + std::to_string(c.ticks));
    const auto& clip = k.clip("k.c");
    std::vector<std::pair<std::string, stage::Rect>> boxes;
    if (!drawn(clip, false).empty()) boxes.emplace_back("own art", drawn(clip, false));
    for (const auto& child : clip.children()) boxes.emplace_back(child->name(), drawn(*child, true));
    EXPECT_GE(boxes.size(), 1u) << c.block;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const auto& [name, box] = boxes[i];
      EXPECT_FALSE(box.empty()) << name << " in " << c.block;
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= stageBox.w && box.y + box.h <= stageBox.h)
          << name << " in " << c.block;
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(box.overlaps(boxes[j].second)) << name << " covers " << boxes[j].first << " in " << c.block;
    }
  }
}

// Buttons that do the same are numbered within their clip; a clip's only
// one reads the word alone, as several one-button clips may share a slide.
// What a button reveals follows its button, whatever the names' numbers say.
TEST(KitLooks, ButtonsAreLabelledByTheirRoleAndTargetsByTheirButton) {
  const std::pair<std::string, std::vector<std::pair<std::string, std::string>>> cases[] = {
      {"{kind: RevealButton, variant: silent, buttons: [{btn: b, to: ans_2}, {btn: r, reset: a1}]}",
       {{"k.c.b", "Show"}, {"k.c.r", "Again"}, {"k.c.ans_2", "Answer"}}},
      {"{kind: RevealButton, variant: silent, buttons: [{btn: button_3, to: ans_3}, {btn: r, reset: a1}, "
       "{btn: button_1, to: ans_1}]}",
       {{"k.c.button_3", "Show 1"}, {"k.c.r", "Again"}, {"k.c.button_1", "Show 2"}, {"k.c.ans_3", "Answer 1"},
        {"k.c.ans_1", "Answer 2"}}},
      {"{kind: RevealButton, variant: silent, buttons: [{btn: b1, to: [ans_1, bl_1, bl_2, bl_3]}, "
       "{btn: b2, to: [ans_2, bl_2, bl_4]}, {btn: b3, to: [text_3, pic_3, farm]}]}",
       {{"k.c.bl_1", "Word 1a"}, {"k.c.bl_2", "Word 1b"}, {"k.c.bl_3", "Word 1c"}, {"k.c.bl_4", "Word 2"},
        {"k.c.text_3", "Text 3"}, {"k.c.pic_3", "Picture 3"}, {"k.c.farm", "farm"}}},
      {"{kind: RevealButton, variant: silent, btn: b, to: [ans_4, bl_7, bl_2, bl_9]}",
       {{"k.c.ans_4", "Answer"}, {"k.c.bl_7", "Word 1"}, {"k.c.bl_2", "Word 2"}, {"k.c.bl_9", "Word 3"}}},
      {"{kind: ClickSoundPlay, variant: spoken, btn: b, sound: snd/a.mp3, move: flip}", {{"k.c.b", "Turn"}}},
      {"{kind: SoundButton, variant: flag-play, btn: b, sound: snd/a.mp3}", {{"k.c.b", "Listen"}}},
      {"{kind: SoundButton, variant: flag-play, buttons: [{btn: b, sound: snd/a.mp3}, {btn: c, sound: snd/b.mp3}]}",
       {{"k.c.b", "Listen 1"}, {"k.c.c", "Listen 2"}}},
      {"{kind: AudioToggle, sound: snd/a.mp3}", {{"k.c.button_1", "Play"}}},
  };
  for (const auto& [block, labels] : cases) {
    auto k = run(kitClip(block));
    for (const auto& [path, label] : labels)
      EXPECT_TRUE(kit_support::reads(k.clip(path), label)) << path << " in " << block;
  }
}

// Answers the package places, AnswerCues with the generated look, read by
// their button on a board of several ("Answer 2" under "Show 2", whatever
// the names' numbers), and alone under a lone button. The class itself is
// left as it is, for its other places, and the copies still speak.
TEST(KitLooks, PlacedAnswersOfABoardOfSeveralButtonsReadByTheirButton) {
  auto k = run(R"(package: k
main: main
symbols:
  main:
    children: [{name: c, symbol: C}, {name: lone, symbol: Lone, y: 300}, {name: loose, symbol: Cue, y: 500}]
  C:
    kit: {kind: RevealButton, variant: silent, buttons: [{btn: b1, to: ans_1}, {btn: b2, to: [ans_3, bl_1]},
          {btn: b3, to: ans_2}]}
    children: [{name: ans_1, symbol: Cue, y: 150}, {name: ans_2, symbol: Cue, x: 230, y: 150},
               {name: ans_3, symbol: Cue, x: 460, y: 150}]
  Lone:
    kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}
    children: [{name: ans_1, symbol: Cue, y: 50}]
  Cue:
    kit: {kind: AnswerCue, variant: end-cue, cue: 15, sound: snd/a.mp3}
)");
  const std::pair<const char*, const char*> captions[] = {
      {"k.c.ans_1", "Answer 1"}, {"k.c.ans_3", "Answer 2"}, {"k.c.bl_1", "Word 2"}, {"k.c.ans_2", "Answer 3"},
      {"k.lone.ans_1", "Answer"}, {"k.loose", "Answer"}};
  for (const auto& [path, caption] : captions) {
    EXPECT_TRUE(kit_support::reads(k.clip(path), caption)) << path;
    if (std::string(caption) != "Answer") {
      EXPECT_FALSE(kit_support::reads(k.clip(path), "Answer")) << path;
    }
  }
  EXPECT_EQ(kit_support::soundsOf(k("click k.c.b2\ntick 14")), (kit_support::Lines{"sound snd/a.mp3 ch1"}));
  EXPECT_EQ(k.clip("k.c.ans_3").frame(), 15);
}

// On no shipped board of several buttons do two answers read alike; the
// boards of slides 2 and 3 of u_3_less_3_4_se_d_e, three buttons over three
// answers each, read them by their buttons.
TEST(KitLooks, NoTwoAnswersOfAShippedBoardReadAlike) {
  std::map<std::string, std::map<std::string, std::string>> boards;  // board -> caption -> the child reading it
  for (const auto& package : kit_support::shippedPackages())
    for (const auto& [name, board] : package->symbols) {
      if (board->board.clicks.size() < 2) continue;
      auto& readBy = boards[package->name + " " + name];
      for (const auto& child : board->children)
        for (const auto& item : child.symbol->art)
          if (item.shape == stage::Shape::Text && item.text.rfind("Answer", 0) == 0) {
            const auto [at, first] = readBy.emplace(item.text, child.name);
            EXPECT_TRUE(first || at->second == child.name)
                << package->name << " " << name << ": " << child.name << " and " << at->second << " read \""
                << item.text << "\"";
          }
    }
  const std::map<std::string, std::string> byButton = {
      {"Answer 1", "ans_1"}, {"Answer 2", "ans_2"}, {"Answer 3", "ans_3"}};
  EXPECT_EQ(boards["u_3_less_3_4_se_d_e movi_2copy_90"], byButton) << "slide 2";
  EXPECT_EQ(boards["u_3_less_3_4_se_d_e movi_2copy3_49"], byButton) << "slide 3";
}

TEST(KitLooks, AHotspotAtRestIsFilledAsTheButtonsBesideIt) {
  // What frame 1 draws first of a clip: its face, with the label's colour.
  struct Face {
    std::uint32_t fill;
    bool outlined;
    std::uint32_t ink;
  };
  auto face = [](const stage::Instance& clip) {
    Face f{};
    bool found = false;
    for (const auto& item : clip.symbol().art) {
      if (item.from > 1 || (item.look != stage::ButtonLook::Always && item.look != stage::ButtonLook::Up)) continue;
      if (item.shape == stage::Shape::Rect && !found) f.fill = item.fill, f.outlined = item.hasStroke, found = true;
      if (item.shape == stage::Shape::Text) f.ink = item.fill;
    }
    return f;
  };
  const std::string blocks[] = {
      "{kind: RevealButton, variant: silent, buttons: [{btn: b, to: ans_1}, {btn: h, hotspot: true, to: ans_2}]}",
      "{kind: RevealButton, variant: silent, buttons: [{btn: b, to: ans_1}, {btn: h, hotspot: true, to: h}]}",
  };
  for (const auto& block : blocks) {
    auto k = run(kitClip(block));
    const Face button = face(k.clip("k.c.b")), hotspot = face(k.clip("k.c.h"));
    EXPECT_EQ(hotspot.fill, button.fill) << block;
    EXPECT_FALSE(hotspot.outlined) << block;
    EXPECT_EQ(hotspot.ink, button.ink) << block;
  }
}

TEST(KitLooks, RowsPastOneColumnShareTwoColumnsEvenly) {
  const std::pair<int, int> cases[] = {{8, 8}, {9, 5}, {10, 5}, {15, 8}};  // rows, rows of the first column
  for (const auto& [count, first] : cases) {
    std::string buttons;
    for (int b = 1; b <= count; ++b) buttons += "{btn: b" + std::to_string(b) + ", to: ans_" + std::to_string(b) + "}, ";
    auto k = run(kitClip("{kind: RevealButton, variant: silent, buttons: [" + buttons + "]}"));
    const double left = k.clip("k.c.b1").globalX(), top = k.clip("k.c.b1").globalY();
    for (int b = 1; b <= count; ++b) {
      const auto& button = k.clip("k.c.b" + std::to_string(b));
      EXPECT_EQ(button.globalX() > left, b > first) << "b" << b << " of " << count;
      if (b == first + 1) {
        EXPECT_EQ(button.globalY(), top) << "the second column starts level with the first";
      }
    }
  }
}

// The mouth is the widest ink bar under the eyes; its corners turn up on the
// happy face and down on the sad one, so that neither reads as neutral.
TEST(KitLooks, TheHappyFaceSmilesAndTheSadOneFrowns) {
  const stage::Rect at{0, 0, 64, 64};
  for (const bool happy : {true, false}) {
    std::vector<stage::Rect> bars;
    for (const auto& item : art::face(at, happy))
      if (item.shape == stage::Shape::Rect && item.fill == art::colour::kInk && item.box.y > at.h / 2)
        bars.push_back(item.box);
    ASSERT_EQ(bars.size(), 3u) << happy;
    std::sort(bars.begin(), bars.end(), [](const stage::Rect& a, const stage::Rect& b) { return a.w > b.w; });
    const double mouth = bars[0].y + bars[0].h / 2;
    for (std::size_t k = 1; k < bars.size(); ++k) {
      const double corner = bars[k].y + bars[k].h / 2;
      EXPECT_EQ(corner < mouth, happy) << (happy ? "a smile's corners turn up" : "a frown's corners turn down");
    }
  }
}

}  // namespace

// The seven section packages of unit 8, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "tools/headless.h"
#include "tools/walk.h"
#include "units_support.h"

namespace {

// ---- the slide tables ---------------------------------------------------------

// One row of a slide table: replay, previous, next; the tabs that the entry
// frame leaves shown among those the deck drives; the frames, counted from
// the entry, whose script stops every sound; the narration's offset (-1:
// none) and its field suffix ("": the slide number). Every narration is the
// file "<package> s<k>".
struct Row {
  const char* rpn;
  const char* tabs;
  std::set<int> stops;
  int sayAt;
  const char* n;
};

struct Deck {
  const char* name;
  std::vector<int> entries;
  int lastStop;                    // where the last slide holds
  std::vector<int> driven;         // the tabs whose visibility the entry frames set
  std::vector<const char*> clips;  // the content clips the slides hold
  std::vector<Row> rows;
};

const std::set<int> kEntry = {0};
const std::set<int> kNone = {};

const std::vector<Deck>& decks() {
  static const std::vector<Deck> all = {
      {"u_8_less_1_2_se_a", {8, 19, 29, 39, 49, 59, 69, 78, 86, 95, 103}, 110, {}, {},
       {{"--+", "", kEntry, 1, "001"}, {"-++", "", kEntry, -1, ""}, {"+++", "", kEntry, 1, ""},
        {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""},
        {"-++", "", kEntry, -1, ""}, {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""},
        {"-++", "", kEntry, -1, ""}, {"-+-", "", kEntry, 1, ""}}},
      {"u_8_less_3_4_se_b_c",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 90, 98, 106, 116, 127, 138, 146},
       153,
       {1, 3, 4},
       {"Symbol22_24", "Symbol23_26", "Symbol24_27", "Symbol25_28", "Symbol26_29", "sss_30", "ans_1_34", "ans_2_37",
        "ans_3_39", "ans_4_41"},
       {{"--+", "1", kEntry, 1, "001"}, {"+++", "1", kEntry, -1, ""}, {"-++", "3", kEntry, 1, ""},
        {"-+-", "3", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""},
        {"-++", "1", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""},
        {"-+-", "1", kEntry, -1, ""}, {"-++", "3 4", kEntry, -1, ""}, {"-++", "3 4", kNone, -1, ""},
        {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""},
        {"-+-", "3 4", kNone, -1, ""}}},
      {"u_8_less_3_4_se_d_e",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 91, 99, 108, 117, 128, 139, 147},
       155,
       {1, 2, 3, 4},
       {"question_ans1_23", "question_ans2_28", "question_ans1", "question_ans2", "question_ans3", "question_ans4",
        "question_ans5", "ans_1_59", "add_1_70", "addi_2_82"},
       {{"--+", "1 2", kEntry, 1, ""}, {"-+-", "1 2", kEntry, 1, ""}, {"--+", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"--+", "3 4", kEntry, 1, ""},
        {"-++", "3 4", kEntry, 1, ""}, {"-++", "3 4", kEntry, -1, ""}, {"-+-", "3 4", kNone, -1, ""},
        {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""},
        {"-+-", "3 4", kNone, -1, ""}}},
      {"u_8_less_5_6_se_f", {8, 19, 29, 39, 49, 59}, 68, {}, {"all_5_61"},
       {{"--+", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""},
        {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""}, {"-+-", "", {0, 10}, -1, ""}}},
      {"u_8_less_5_6_se_g", {8, 19, 29, 39, 49, 59, 69}, 77, {}, {},
       {{"--+", "", kEntry, 1, "001"}, {"-+-", "", kEntry, 1, ""}, {"--+", "", kEntry, 1, ""},
        {"-++", "", kEntry, 1, ""}, {"-+-", "", kEntry, 1, ""}, {"-++", "", kEntry, -1, ""},
        {"-+-", "", kEntry, -1, ""}}},
      {"u_8_less_7_8_se_h_i",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 91, 99, 108, 117, 128, 137, 145},
       153,
       {1, 2, 3, 4},
       {"ani_2_73", "ans_que_3_98", "ans_que_3a_104", "ans_que_3as_110", "ans_que_3a5_114"},
       {{"--+", "1 2", kEntry, 1, ""}, {"-+-", "1 2", kEntry, -1, ""}, {"--+", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, -1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"--+", "3 4", kEntry, 1, ""},
        {"-++", "3 4", kEntry, 1, ""}, {"-++", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""},
        {"-+-", "3 4", kEntry, -1, ""}}},
      {"u_8_less_7_8_se_j_k",
       {8, 16, 25, 33, 42, 51, 61, 70, 79, 88, 96, 104, 114, 125, 136, 144},
       151,
       {1, 2, 3, 4},
       {},
       {{"---", "1 2", kEntry, 1, ""}, {"--+", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""},
        {"-+-", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""},
        {"-++", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"--+", "3 4", {2}, -1, ""},
        {"-+-", "3 4", {3}, 4, ""}, {"-++", "3 4", {3}, 4, ""}, {"-++", "3 4", {4}, 5, ""},
        {"-++", "3 4", {3}, 4, ""}, {"-++", "3 4", {3}, 4, ""}, {"-++", "3 4", {1}, 2, ""},
        {"-+-", "3 4", {1}, -1, ""}}},
  };
  return all;
}

std::string narration(const std::string& deck, int k) { return snd(deck + " s" + std::to_string(k)); }

std::string shownTabs(Section& s, const Deck& deck) {
  std::string out;
  for (const int k : deck.driven)
    if (s.clip("button_" + std::to_string(k)).visible()) out += (out.empty() ? "" : " ") + std::to_string(k);
  return out;
}

// The build's Content beside a snd/ folder that holds (as empty files) every
// narration of the tables, every sound the unit's package files name, and
// the probe: a sound requested under any other name stays silent.
const std::filesystem::path& appFolder() {
  static const std::filesystem::path folder = [] {
    namespace fs = std::filesystem;
    const fs::path app(ORVESSA_APP_FOLDER);
    const fs::path dir = app.parent_path() / "unit08_app";
    std::error_code ignored;  // another test process may have made it already
    fs::create_directories(dir / "snd", ignored);
    fs::create_directory_symlink(app / "Content", dir / "Content", ignored);
    std::vector<std::string> files = {kProbe};
    const std::regex named(R"(snd/[^"}\n]*?\.mp3)");
    for (const auto& deck : decks()) {
      for (std::size_t k = 1; k <= deck.rows.size(); ++k) files.push_back(narration(deck.name, static_cast<int>(k)));
      std::ifstream package(app / "Content" / (std::string(deck.name) + ".yaml"));
      const std::string text((std::istreambuf_iterator<char>(package)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) files.push_back(m->str());
    }
    for (const auto& file : files) std::ofstream(dir / file).flush();
    return dir;
  }();
  return folder;
}

// Each slide entered by a jump to its label: its number, controls and tabs;
// frame by frame up to its hold, where every sound is stopped (a probe sound
// playing before tells) and where its narration starts, with its fields.
TEST(Unit8Decks, EverySlideRunsAsItsTableRowSays) {
  for (const auto& deck : decks()) {
    Section s(deck.name);
    ASSERT_TRUE(s.opened()) << deck.name;
    ASSERT_EQ(deck.rows.size(), deck.entries.size()) << deck.name;
    s("click @.start\ntick 3");
    for (std::size_t i = 0; i < deck.rows.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      const Row& row = deck.rows[i];
      SCOPED_TRACE(std::string(deck.name) + " slide " + std::to_string(k));
      const int entry = deck.entries[i];
      const int hold = i + 1 < deck.entries.size() ? deck.entries[i + 1] - 1 : deck.lastStop;
      s.probe();
      Lines heard;
      for (int at = 0; entry + at <= hold; ++at) {
        const auto tick = s.stage().tickCount();
        const Lines trace = at == 0 ? s.jump("s" + std::to_string(k)) : s("tick");
        const Lines now = started(trace);
        heard.insert(heard.end(), now.begin(), now.end());
        ASSERT_EQ(s.root().frame(), entry + at);
        EXPECT_EQ(!s.hears(kProbe), row.stops.count(at) == 1) << "a stop of every sound at +" << at;
        if (!s.hears(kProbe)) s.probe();
        if (at == row.sayAt) {
          const std::string n = *row.n ? row.n : std::to_string(k);
          const std::string field = std::to_string(tick + (at ? 1 : 0)) + " field " + s.rootName() + " ";
          EXPECT_TRUE(has(trace, field + "amyExternalSound_" + n + " <sound " + narration(deck.name, k) + ">"));
          EXPECT_TRUE(has(trace, field + "myChannel_" + n + " ch"));
        }
        if (at == 0) {
          EXPECT_EQ(s.slide(), k);
          EXPECT_EQ(s.rpn(), row.rpn);
          EXPECT_EQ(shownTabs(s, deck), row.tabs);
        }
      }
      s("tick 3");
      EXPECT_EQ(s.root().frame(), hold);
      EXPECT_FALSE(s.root().playing());
      heard.erase(std::remove(heard.begin(), heard.end(), std::string("sound ") + kProbe), heard.end());
      EXPECT_EQ(heard, row.sayAt < 0 ? Lines{} : Lines{"sound " + narration(deck.name, k)});
    }
  }
}

// ---- the walk over the unit -----------------------------------------------------

// Every package opens as the menu requests it, holds its labels "s1" to
// "sN" on its entry frames, walks clean (every label, every click), and each
// of its clips stands on a slide clear of the controls and texts, and answers
// when it is used.
TEST(Unit8Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  for (const auto& deck : decks()) {
    SCOPED_TRACE(deck.name);
    const auto walk = headless::walkPackage(ORVESSA_APP_FOLDER, std::string("Content/") + deck.name);
    EXPECT_EQ(walk.problems, Lines{});
    EXPECT_GT(walk.labels, static_cast<int>(deck.entries.size()));

    Section s(deck.name);
    ASSERT_TRUE(s.opened());
    const auto& symbol = s.root().symbol();
    for (std::size_t i = 0; i < deck.entries.size(); ++i)
      EXPECT_EQ(symbol.frameOfLabel("s" + std::to_string(i + 1)), deck.entries[i]) << "s" << i + 1;
    EXPECT_FALSE(symbol.frameOfLabel("s" + std::to_string(deck.entries.size() + 1)));

    std::vector<std::string> placed;
    Lines trace;
    auto keep = [&](const Lines& lines) { trace.insert(trace.end(), lines.begin(), lines.end()); };
    for (std::size_t i = 0; i < deck.entries.size(); ++i) {
      const std::string label = "s" + std::to_string(i + 1);
      keep(s.jump(label));
      keep(s("tick 240"));  // the latest arming frame of the unit is 234
      std::vector<std::string> paths;
      for (const auto& child : s.root().children()) {
        if (isDeckPart(child->name()) || !child->visible()) continue;
        placed.push_back(child->name());
        const auto box = s.stage().bounds(*child);
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 800 && box.y + box.h <= 600)
            << child->name() << " at " << box.x << ", " << box.y << " size " << box.w << " x " << box.h;
        for (const auto& clear : keptClear(s)) EXPECT_FALSE(box.overlaps(clear)) << child->name() << " on " << label << " covers " << clear.x << ", " << clear.y << " size " << clear.w << " x " << clear.h;
        clickable(*child, paths);
      }
      for (const auto& path : paths) {
        keep(s("click " + path + "\ntick 50"));
        keep(s.jump(label));
        keep(s("tick 240"));
      }
    }
    EXPECT_FALSE(has(trace, " miss ")) << "a jump to a frame that is not there";
    EXPECT_FALSE(has(trace, "! ")) << "a fault of the package's code";
    for (const char* clip : deck.clips)
      EXPECT_TRUE(has(trace, " click " + s.path(clip) + ".")) << clip << " is never used";
    std::sort(placed.begin(), placed.end());
    placed.erase(std::unique(placed.begin(), placed.end()), placed.end());
    std::vector<std::string> expected(deck.clips.begin(), deck.clips.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(placed, expected);
  }
}

}  // namespace

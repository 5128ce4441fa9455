/*
 * Turns a `word_page` block into a page symbol of sounding word buttons. Each word is checked
 * first; then the word count alone fixes the grid, and a word's position fixes its button name,
 * its place and the number behind its listener. The listeners gather in page order and are armed
 * together at the end, once the buttons and handlers are there.
 */
#include "glossary/word_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "art/looks.h"
#include "kit/mechanics.h"

namespace glossary {

namespace {

// The runs of the listener sequence, first and last number of each.
constexpr std::array<std::pair<int, int>, 17> kListenerRuns = {{
    {1, 9}, {12, 19}, {21, 22}, {24, 28}, {39, 50}, {52, 61}, {63, 63}, {66, 73}, {76, 77},
    {79, 80}, {83, 109}, {112, 113}, {115, 150}, {152, 163}, {166, 168}, {445, 451}, {452, 1 << 30}}};

// Where a page may lay its buttons: the deck's caption and tabs stand above,
// its controls below.
constexpr stage::Rect kPageArea{16, 48, 768, 490};
constexpr stage::Rect kTitleBox{16, 6, 296, 36};
// Word buttons read best a little wider than four times their height.
constexpr double kCellAspect = 4;
constexpr double kMaxCellWidth = 176;
constexpr double kMaxCellHeight = 46;
constexpr double kGap = 6;

struct Grid {
  int rows = 1;
  double cellWidth = 0;
  double cellHeight = 0;
  double left = 0;
  double top = 0;

  // Column by column, as a word list reads.
  stage::Rect button(int index) const {
    const int column = index / rows;
    const int row = index % rows;
    return {left + column * cellWidth + kGap / 2, top + row * cellHeight + kGap / 2, cellWidth - kGap,
            cellHeight - kGap};
  }
};

// Tries each column count and keeps the one whose cells come nearest to kCellAspect; the logarithm
// weighs twice too wide and twice too narrow alike. For 20 words, 3 columns of 7 rows give cells
// of 256 by 70, an aspect of about 3.66, and win. The caps then cut the cell to 176 by 46, and the
// centred grid starts at (136, 132). The count must be at least 1, since button() divides by the
// rows.
Grid gridFor(int count) {
  int best = 1;
  double bestMiss = INFINITY;
  for (int columns = 1; columns <= count; ++columns) {
    const int rows = (count + columns - 1) / columns;
    const double aspect = (kPageArea.w / columns) / (kPageArea.h / rows);
    const double miss = std::fabs(std::log(aspect / kCellAspect));
    if (miss < bestMiss) best = columns, bestMiss = miss;
  }
  Grid grid;
  grid.rows = (count + best - 1) / best;
  grid.cellWidth = std::min(kPageArea.w / best, kMaxCellWidth);
  grid.cellHeight = std::min(kPageArea.h / grid.rows, kMaxCellHeight);
  grid.left = kPageArea.x + (kPageArea.w - grid.cellWidth * best) / 2;
  grid.top = kPageArea.y + (kPageArea.h - grid.cellHeight * grid.rows) / 2;
  return grid;
}

// A word file's name: letters, "_", apostrophes and single inner blanks, so
// that "snd/<name>.mp3" is always a plain file of the sound folder.
std::string readWordName(const format::Node& node) {
  const std::string name = node.name();
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ' ' || c == '\'';
  });
  if (!plain) node.fail("a word name holds letters, \"_\", blanks and apostrophes only: \"" + name + "\"");
  if (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string::npos)
    node.fail("a word name has single blanks between its words only: \"" + name + "\"");
  return name;
}

}  // namespace

// Takes each run's length off the button number until the rest falls inside a run. Button 10
// leaves 1 after the nine of the first run, so it gets 12, the start of the second.
int listenerNumber(int button) {
  int left = button;
  for (const auto& [first, last] : kListenerRuns) {
    if (left <= last - first + 1) return first + left - 1;
    left -= last - first + 1;
  }
  return 0;  // not reached: the last run is open
}

// The ending comes off before the underscores turn to blanks, else it would no longer be found:
// `ice_cream_r` shows as `ice cream`. A bare `_r` is too short to be cut.
std::string shownWord(const std::string& name) {
  std::string shown = name.size() > 2 && name.ends_with("_r") ? name.substr(0, name.size() - 2) : name;
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

void buildWordPage(format::BuildContext& context) {
  const format::Node& block = context.block;
  block.allowOnly({"words", "title"});
  std::vector<std::string> words;
  for (const auto& word : block.need("words").items()) words.push_back(readWordName(word));
  if (words.empty()) block.need("words").fail("a word page has at least one word");

  stage::Symbol& page = context.symbol;
  if (auto title = block.get("title"))
    art::append(page.art, {art::text(kTitleBox, title->text(), 20, art::colour::kInk, true, false)});

  kit::Clip clip{context, block};
  const Grid grid = gridFor(static_cast<int>(words.size()));
  std::vector<kit::ArmedListener> listeners;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string button = "btn_" + std::to_string(i + 1);
    // The numbers rise strictly, so a word listed twice still gets a number for each of its
    // buttons.
    const std::string suffix = kit::flagSuffix(listenerNumber(static_cast<int>(i) + 1));
    const stage::Rect at = grid.button(static_cast<int>(i));
    kit::ensureChild(
        clip, button, [&] { return kit::makeButton(context.table, shownWord(words[i]), {0, 0, at.w, at.h}); }, at.x, at.y);
    const std::string handler = "play_word" + suffix;
    // The file keeps the name as written; only the label goes through shownWord.
    page.handlers[handler] = kit::flagListener(kit::SoundForm::FlagPlay, "snd/" + words[i] + ".mp3", suffix);
    listeners.push_back({button, handler, suffix});
  }
  kit::arm(clip, {1, kit::ArmStop::None}, listeners);
}

}  // namespace glossary

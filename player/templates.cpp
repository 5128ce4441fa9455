/*
 * Looks up a slide layout by its name. Fixed names come from a table whose rows are cut from a few
 * shared lists of entry frames; other names are tried as a family letter, "r" and a slide count,
 * which yields a layout without frames.
 */
#include "player/templates.h"

#include <algorithm>
#include <cctype>

namespace player {

namespace {

const std::vector<int> kA16 = {8, 16, 25, 33, 42, 51, 61, 70, 81, 90, 98, 106, 116, 127, 138, 146};
// Same as kA16 up to the eighth entry, then two frames earlier on each; kA16c moves its last two
// entries another two frames earlier.
const std::vector<int> kA16b = {8, 16, 25, 33, 42, 51, 61, 70, 79, 88, 96, 104, 114, 125, 136, 144};
const std::vector<int> kA16c = {8, 16, 25, 33, 42, 51, 61, 70, 79, 88, 96, 104, 114, 125, 134, 142};
const std::vector<int> kA20 = {8,  16, 25,  33,  42,  51,  61,  70,  81,  90,
                               98, 106, 116, 127, 138, 146, 156, 165, 174, 183};
const std::vector<int> kB19 = {8,  18,  28,  38,  48,  58,  68,  78,  88, 98,
                               107, 116, 124, 132, 140, 149, 158, 166, 175};
// B19 leaves the frame its slide 19 holds on to the deck: ten frames, as
// its first slides have.
constexpr int kB19LastFrame = 184;

// n must not exceed the length of the list, since nothing here checks it.
std::vector<int> firstOf(const std::vector<int>& entries, int n) { return {entries.begin(), entries.begin() + n}; }

// The last stops are given and not derived: A8 stops on 80, just before the row's ninth entry 81,
// but A16b9 stops on 90, past the row's tenth entry 88.
SlideTemplate exact(const char* name, const std::vector<int>& entries, int n, std::vector<int> lastStops) {
  return {name, n, firstOf(entries, n), std::move(lastStops)};
}

// "Ar12" -> 12 for the family letter given, or 0.
int respacedCount(const std::string& name, char family) {
  if (name.size() < 3 || name[0] != family || name[1] != 'r') return 0;
  if (!std::all_of(name.begin() + 2, name.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
  // At most two digits pass, which also keeps std::stoi within range.
  if (name.size() > 4) return 0;
  return std::stoi(name.substr(2));
}

}  // namespace

std::optional<SlideTemplate> slideTemplate(const std::string& name) {
  static const std::vector<SlideTemplate> kTemplates = {
      exact("A16", kA16, 16, {153}),  exact("A8", kA16, 8, {80}),     exact("A9", kA16, 9, {89}),
      exact("A10", kA16, 10, {97}),   exact("A20", kA20, 20, {191, 218}), exact("A16b", kA16b, 16, {151}),
      exact("A16b9", kA16b, 9, {90}), exact("A16c", kA16c, 16, {149}), exact("B19", kB19, 19, {kB19LastFrame}),
      exact("B2", kB19, 2, {27}),     exact("B6", kB19, 6, {67, 79}),  exact("B7", kB19, 7, {79}),
      exact("B8", kB19, 8, {86}),
  };
  for (const auto& t : kTemplates)
    if (t.name == name) return t;
  for (const char family : {'A', 'B'}) {
    const int n = respacedCount(name, family);
    // The 0 that stands for no match fails the lower bound too, so "Ar1", "Ar35" and unknown names
    // all end as nothing. The empty entries are what makes respaced() true.
    if (n >= 2 && n <= 34) return SlideTemplate{name, n, {}, {}};
  }
  return std::nullopt;
}

}  // namespace player

// The glossary: the listener numbering of the word pages, the word lists of
// the vocabulary package, and the package itself run headless.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "glossary/word_page.h"
#include "harness.h"
#include "kit/mechanics.h"
#include "packages/packages.h"

namespace {

// ---- numbering and labels ------------------------------------------------

TEST(WordPage, ListenerNumbersRunTheSharedSequence) {
  // The number is what ties a button to its handler and flag: the page test below builds the
  // play_word and fl_ToPlay suffixes from it. Button and number drift apart as buttons rise, so
  // neither can stand in for the other: button 25 has 39, button 146 has 451.
  struct Case {
    int button;
    int number;
  };
  // The first nine follow the buttons; button 10 is the first to skip. The
  // others end the seven pages (146, 117, 94, 65, 80, 84 and 40 buttons).
  const Case cases[] = {{1, 1},     {9, 9},    {10, 12}, {25, 39},  {87, 112}, {89, 115}, {146, 451},
                        {117, 143}, {94, 120}, {65, 88}, {80, 103}, {84, 107}, {40, 55},  {147, 452}};
  // Button 147 lies past the end of the longest page, which has 146 buttons, and still has to
  // follow on with 452.
  for (const auto& c : cases) EXPECT_EQ(glossary::listenerNumber(c.button), c.number) << "button " << c.button;
}

// A closing "_r" is dropped and each other "_" becomes a blank, so good_morning_r shows as "good
// morning". Capitals, blanks and apostrophes pass through unchanged.
TEST(WordPage, ButtonsShowTheWordNotTheFileName) {
  const std::pair<const char*, const char*> cases[] = {{"apple_r", "apple"},
                                                       {"bus_stop", "bus stop"},
                                                       {"good_morning_r", "good morning"},
                                                       {"go_to_school", "go to school"},
                                                       {"New Year", "New Year"},
                                                       {"o'clock", "o'clock"}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(glossary::shownWord(name), shown);
}

// A refusal must come as a format::Error that carries the place and the cause. The reason is
// matched by a fragment, so its wording may change around that fragment.
TEST(WordPage, BadBlocksAreRefusedWithLineAndField) {
  struct Case {
    const char* block;
    const char* reason;
  };
  const Case cases[] = {
      {"word_page: {words: [cat, snd/dog]}", "letters"},
      {"word_page: {words: [cat, dog.mp3]}", "letters"},
      {"word_page: {words: [cat, \"../dog\"]}", "letters"},
      {"word_page: {words: [cat, dog2]}", "letters"},
      {"word_page: {words: [cat, \" dog\"]}", "single blanks"},
      {"word_page: {words: [\"ice  cream\"]}", "single blanks"},
      {"word_page: {words: []}", "at least one word"},
      {"word_page: {title: Words}", "missing key \"words\""},
      {"word_page: {words: [cat], size: 3}", "unknown key"},
      {"glossary_deck: {}", "no label \"number\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    const std::string yaml = std::string("package: p\nmain: main\nsymbols:\n  main:\n    ") + c.block + "\n";
    try {
      format::readPackage(yaml, "bad.yaml", packages::registry());
      // Reached only when the reader threw nothing. The failure is not fatal, so the remaining
      // blocks are still tried; an exception of another type is not caught here and ends the test.
      ADD_FAILURE() << "accepted";
    } catch (const format::Error& e) {
      EXPECT_EQ(e.line(), 5);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

// ---- the word lists of the vocabulary package ----------------------------

using WordList = std::vector<std::string>;

// The file is parsed on the first call and the result is kept for the whole run, so the references
// handed out stay valid. Keys are symbol names in sorted order, and symbols without a word_page
// are left out.
const std::map<std::string, WordList>& wordLists() {
  static const auto lists = [] {
    std::map<std::string, WordList> out;
    // LoadFile throws when the file cannot be opened or parsed. The static is then not
    // initialised, and the next test that asks for the lists tries again.
    const YAML::Node root = YAML::LoadFile(ORVESSA_VOCABULARY);
    for (const auto& entry : root["symbols"])
      if (const YAML::Node page = entry.second["word_page"])
        out[entry.first.as<std::string>()] = page["words"].as<WordList>();
    return out;
  }();
  return lists;
}

// at() throws for a page without a word list, so a misspelt page name fails the test and is not
// read as an empty list.
const WordList& words(const std::string& page) { return wordLists().at(page); }

// The size check keeps a bare "_r" from counting as an ending, so stem() never cuts a name down to
// nothing: "apple_r" gives "apple", while "_r" stays "_r".
bool endsInR(const std::string& name) { return name.size() > 2 && name.ends_with("_r"); }
std::string stem(const std::string& name) { return endsInR(name) ? name.substr(0, name.size() - 2) : name; }
// The search runs on the stem, so the "_" of an "_r" ending is not taken for a join: "apple_r" has
// none, "good_morning_r" has one.
bool joinedBy(const std::string& name, char join) { return stem(name).find(join) != std::string::npos; }
bool hasCapital(const std::string& name) {
  // The character is taken as unsigned char because std::isupper is undefined for negative values,
  // which a plain char may hold.
  return std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); });
}
bool hasApostrophe(const std::string& name) { return name.find('\'') != std::string::npos; }
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The words of a name, without its "_r" ending.
WordList wordsOf(const std::string& name) {
  WordList out;
  std::string word;
  // The added blank flushes the last word. Two separators in a row, or one at either end, push an
  // empty word, which the file name test relies on to find stray blanks: "ice  cream" splits into
  // "ice", "" and "cream".
  for (char c : stem(name) + ' ') {
    if (c == '_' || c == ' ') {
      out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return out;
}

template <typename Test>
int countOf(const WordList& list, Test test) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), test));
}

// Buttons (from 1) whose name passes the test.
template <typename Test>
std::vector<int> buttonsWhere(const WordList& list, Test test) {
  std::vector<int> out;
  // Indexes count from 0 and buttons from 1, hence the + 1 here and the b - 1 wherever a returned
  // button is used to look a name up.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (test(list[i])) out.push_back(static_cast<int>(i) + 1);
  return out;
}

// Initial letters in button order, as runs: "a29 b45".
std::string initialRuns(const WordList& list) {
  std::string out;
  // The step is i = j at the end. j starts at i and the first comparison is a letter with itself,
  // so each pass takes at least one name and the loop ends.
  for (std::size_t i = 0; i < list.size();) {
    std::size_t j = i;
    while (j < list.size() && std::tolower(list[j][0]) == std::tolower(list[i][0])) ++j;
    out +=
        (out.empty() ? "" : " ") + std::string(1, static_cast<char>(std::tolower(list[i][0]))) + std::to_string(j - i);
    i = j;
  }
  // Case is ignored, and a letter that comes back later opens a run of its own: apple, Ant, bus,
  // arm gives "a2 b1 a1". An empty list gives an empty string.
  return out;
}

// The counts in initials add up to buttons, as in 29 + 45 + 55 + 17 = 146. The two join columns
// look at names without their "_r" ending, and one name may count in several columns. distinct
// falls below buttons when a page names the same file twice.
struct PageForms {
  const char* page;
  std::size_t buttons;
  const char* initials;
  int endingR;
  int underscoreJoins;
  int blankJoins;
  int capitals;
  int apostrophes;
  std::size_t distinct;
};

// When a word is added to or taken from a page, its row here has to change with it, and so do the
// button numbers and totals in the tests below.
const PageForms kPages[] = {
    {"movi_1_20", 146, "a29 b45 c55 d17", 20, 2, 0, 0, 0, 146},
    {"movi_2_22", 117, "d5 e18 f53 g20 h19 c2", 22, 10, 0, 0, 0, 117},
    {"movi__24", 94, "h9 i14 j7 k6 l31 m27", 7, 9, 0, 0, 0, 94},
    {"movi_4_26", 65, "n24 o8 p33", 0, 0, 5, 1, 1, 65},
    {"movi_4_29", 80, "q4 r31 s44 r1", 0, 2, 3, 0, 0, 80},
    {"movi_4copy_30", 84, "s40 t40 u4", 0, 0, 4, 1, 0, 83},
    {"movi_4copy2_32", 40, "v10 w24 y5 z1", 0, 0, 2, 2, 0, 40},
};

TEST(VocabularyWords, EveryPageHoldsItsFormsAndCounts) {
  // The rows name different pages and words() throws for an unknown one, so equal sizes mean that
  // no page in the package goes unchecked.
  ASSERT_EQ(wordLists().size(), std::size(kPages));
  for (const auto& f : kPages) {
    SCOPED_TRACE(f.page);
    const WordList& list = words(f.page);
    EXPECT_EQ(list.size(), f.buttons);
    EXPECT_EQ(initialRuns(list), f.initials);
    EXPECT_EQ(countOf(list, endsInR), f.endingR);
    EXPECT_EQ(countOf(list, [](const auto& n) { return joinedBy(n, '_'); }), f.underscoreJoins);
    EXPECT_EQ(countOf(list, [](const auto& n) { return joinedBy(n, ' '); }), f.blankJoins);
    EXPECT_EQ(countOf(list, hasCapital), f.capitals);
    EXPECT_EQ(countOf(list, hasApostrophe), f.apostrophes);
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), f.distinct);
  }
}

TEST(VocabularyWords, EveryNameIsAPlainWordFileName) {
  for (const auto& [page, list] : wordLists()) {
    for (const auto& name : list) {
      SCOPED_TRACE(page + ": \"" + name + "\"");
      // Digits, dots and slashes fail here, so a name can hold neither a folder nor a file
      // extension.
      EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                              [](unsigned char c) { return std::isalpha(c) || c == '_' || c == ' ' || c == '\''; }));
      EXPECT_FALSE(joinedBy(name, '_') && joinedBy(name, ' ')) << "both joins";
      const WordList parts = wordsOf(name);
      // No empty word: no blank or "_" at either end or twice in a row;
      // "_r" stands only at the very end.
      for (const auto& word : parts) {
        EXPECT_FALSE(word.empty());
        EXPECT_NE(word, "r");
      }
      EXPECT_LE(parts.size(), 3u);
      if (!hasCapital(name)) continue;
      // substr(1) leaves the initial out of the comparison: "New" compares "ew" with "ew" and
      // passes, "NeW" compares "ew" with "eW" and fails.
      for (const auto& word : parts) EXPECT_EQ(lower(word.substr(1)), word.substr(1)) << "a capital inside a word";
    }
  }
}

TEST(VocabularyWords, OnlyTheNamedButtonsShareAFile) {
  // Maps each name to the buttons that use it. Pages come in sorted order and buttons in ascending
  // order, so each list has one fixed order and can be compared whole.
  std::map<std::string, std::vector<std::string>> uses;
  for (const auto& [page, list] : wordLists())
    for (std::size_t i = 0; i < list.size(); ++i) uses[list[i]].push_back(page + ".btn_" + std::to_string(i + 1));
  std::set<std::vector<std::string>> shared;
  for (const auto& [name, buttons] : uses)
    if (buttons.size() > 1) shared.insert(buttons);
  // Two files are shared between the first two pages and one within a single page, which is why
  // that page alone has 83 distinct names for 84 buttons.
  const std::set<std::vector<std::string>> expected = {{"movi_1_20.btn_113", "movi_2_22.btn_116"},
                                                       {"movi_1_20.btn_114", "movi_2_22.btn_117"},
                                                       {"movi_4copy_30.btn_37", "movi_4copy_30.btn_39"}};
  EXPECT_EQ(shared, expected);

  // The seven pages have 626 buttons in all, and each of the three shared pairs takes one away:
  // 626 - 3 = 623. The counts by number of words add up to the same total, 586 + 35 + 2.
  EXPECT_EQ(uses.size(), 623u);
  std::map<std::size_t, int> byWords;
  for (const auto& [name, buttons] : uses) ++byWords[wordsOf(name).size()];
  EXPECT_EQ(byWords, (std::map<std::size_t, int>{{1, 586}, {2, 35}, {3, 2}}));
  for (const auto& [name, buttons] : uses) {
    if (endsInR(name)) {
      // "apple_r" and "apple" would both show "apple" on their buttons while naming different
      // files, so a name may occur in only one of the two forms.
      EXPECT_EQ(uses.count(stem(name)), 0u) << name << " and its plain name";
    }
  }
}

TEST(VocabularyWords, NamedButtonsHoldTheirForms) {
  const auto ofWords = [](std::size_t n, bool r) {
    // n and r are captured by value because the inner lambda is used after ofWords has returned;
    // references to them would dangle.
    return [=](const std::string& name) { return wordsOf(name).size() == n && endsInR(name) == r; };
  };
  const WordList& hToM = words("movi__24");
  // These four lists agree with the page's row in the table: 6 + 1 names end in "_r", and 7 + 1 +
  // 1 names are joined by "_".
  EXPECT_EQ(buttonsWhere(hToM, ofWords(1, true)), (std::vector<int>{25, 30, 70, 74, 81, 84}));
  EXPECT_EQ(buttonsWhere(hToM, ofWords(2, false)), (std::vector<int>{1, 2, 7, 16, 52, 55, 88}));
  EXPECT_EQ(buttonsWhere(hToM, ofWords(2, true)), (std::vector<int>{10}));
  EXPECT_EQ(buttonsWhere(hToM, ofWords(3, false)), (std::vector<int>{15}));

  const WordList& dToH = words("movi_2_22");
  // Nine names of two words and one of three make up the ten "_" joins of this page's row.
  EXPECT_EQ(countOf(dToH, ofWords(2, false)) + countOf(dToH, ofWords(2, true)), 9);
  EXPECT_EQ(countOf(dToH, ofWords(3, false)) + countOf(dToH, ofWords(3, true)), 1);
  EXPECT_EQ(countOf(dToH, [](const auto& n) { return endsInR(n) && wordsOf(n).size() > 1; }), 2);
  EXPECT_EQ(countOf(words("movi_1_20"), ofWords(2, false)), 2);

  const auto capitalised = [](const std::string& name) {
    const WordList parts = wordsOf(name);
    // Every word must start with a capital, so "New Year" passes and "New year" does not. The != 0
    // turns the int of std::isupper into a bool.
    return std::all_of(parts.begin(), parts.end(), [](const auto& w) { return std::isupper(w[0]) != 0; });
  };
  const WordList& nToP = words("movi_4_26");
  // The table already requires one capitalised name and one with an apostrophe on this page, so
  // neither this loop nor the next can pass by finding nothing.
  for (int b : buttonsWhere(nToP, hasCapital)) {
    EXPECT_EQ(wordsOf(nToP[b - 1]).size(), 2u);
    EXPECT_TRUE(capitalised(nToP[b - 1]));
  }
  for (int b : buttonsWhere(nToP, hasApostrophe)) EXPECT_EQ(wordsOf(nToP[b - 1]).size(), 1u);

  const WordList& sToU = words("movi_4copy_30");
  EXPECT_EQ(buttonsWhere(sToU, [](const auto& n) { return joinedBy(n, ' '); }), (std::vector<int>{2, 18, 44, 51}));
  EXPECT_EQ(buttonsWhere(sToU, hasCapital), (std::vector<int>{33}));
  // Index 32 is button 33, the one capitalised name found just above.
  EXPECT_TRUE(capitalised(sToU[32]) && wordsOf(sToU[32]).size() == 1);

  const WordList& vToZ = words("movi_4copy2_32");
  // A multiset compares the word counts whatever the button order: of the two capitalised names
  // one has a single word and the other has two.
  std::multiset<std::size_t> capitalNames;
  for (int b : buttonsWhere(vToZ, hasCapital)) {
    EXPECT_TRUE(capitalised(vToZ[b - 1]));
    capitalNames.insert(wordsOf(vToZ[b - 1]).size());
  }
  EXPECT_EQ(capitalNames, (std::multiset<std::size_t>{1, 2}));
}

// Buttons (from 2) whose name sorts before the one of the button before it.
std::vector<int> outOfOrder(const WordList& list) {
  std::vector<int> out;
  for (std::size_t i = 1; i < list.size(); ++i)
    if (lower(list[i]) < lower(list[i - 1])) out.push_back(static_cast<int>(i) + 1);
  return out;
}

TEST(VocabularyWords, PagesRunInAlphabeticalOrderButForTheirTwoPlaces) {
  EXPECT_EQ(outOfOrder(words("movi_4copy2_32")), std::vector<int>{});

  // q to s: button 2 sorts after buttons 3 and 4, the last button (an r)
  // between buttons 19 and 20.
  const WordList& qToS = words("movi_4_29");
  // Button 4 is not listed although it also belongs before button 2, because it is compared with
  // button 3 alone; the next check covers it.
  EXPECT_EQ(outOfOrder(qToS), (std::vector<int>{3, 80}));
  // Names are compared here without lower(), which gives the same order because this page has no
  // capitals.
  EXPECT_GT(qToS[1], qToS[3]);
  EXPECT_LT(qToS[18], qToS[79]);
  EXPECT_LT(qToS[79], qToS[19]);

  // s to u: button 37 names the file of button 39, which sorts after 38's.
  const WordList& sToU = words("movi_4copy_30");
  EXPECT_EQ(outOfOrder(sToU), (std::vector<int>{38}));
  EXPECT_EQ(sToU[36], sToU[38]);
  // lower() is needed on this page, since button 33 has a capital and capitals sort before all
  // small letters.
  EXPECT_GT(lower(sToU[36]), lower(sToU[37]));
}

// ---- the vocabulary package, run headless ---------------------------------

struct Slide {
  int number;
  int entry;
};

// Each test gets its own session and trace, so no clip, sound or slide carries over. A test calls
// open() first, then drives the package by scripts through run() or straight by jumpTo(), and
// reads the result from the trace lines or from the clips.
class Glossary : public testing::Test {
 protected:
  // No application folder: every word file counts as present.
  Glossary() : session_({}, trace_) {}

  void open() { ASSERT_TRUE(session_.openFile(ORVESSA_VOCABULARY)) << trace_.str(); }
  // The trace is emptied first, so the lines returned belong to this script alone; a test that
  // needs a longer history has to join the results itself. A failing script is reported with its
  // trace but does not end the test.
  std::vector<std::string> run(const std::string& script) {
    trace_.str("");
    std::istringstream in(script);
    EXPECT_TRUE(session_.run(in)) << trace_.str();
    return testing_harness::lines(trace_.str());
  }
  // An empty path means the vocabulary clip itself. A missing clip throws and so ends the test;
  // use present() where absence is an expected result.
  stage::Instance& clip(const std::string& path) {
    stage::Instance* found = session_.stage().find("vocabulary" + (path.empty() ? "" : "." + path));
    if (!found) throw std::runtime_error("no clip " + path);
    return *found;
  }
  bool present(const std::string& path) { return session_.stage().find("vocabulary." + path) != nullptr; }
  double slideNumber() { return clip("").number("slide_jamping", -1); }
  // This goes straight to the stage and skips the buttons, so a test can reach slides 8 to 28,
  // which next does not lead to from slide 7.
  void jumpTo(const std::string& label) { session_.stage().gotoFrame(clip(""), label, true); }
  std::vector<std::string> audible() { return session_.sound().audible(); }

  // Declared before session_, which writes to it: members are built in this order and destroyed in
  // reverse, so the stream outlives the session.
  std::ostringstream trace_;
  headless::Session session_;
};

bool has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(part) != std::string::npos; });
}

// The page each of slides 1 to 7 shows, with its last listener number.
const std::pair<const char*, int> kRun[] = {{"movi_1_20", 451},    {"movi_2_22", 143}, {"movi__24", 120},
                                            {"movi_4_26", 88},     {"movi_4_29", 103}, {"movi_4copy_30", 107},
                                            {"movi_4copy2_32", 55}};

TEST_F(Glossary, EveryPageArmsItsButtonsInAscendingOrderWithoutStopping) {
  open();
  // Start leads to slide 1 and six clicks on next lead to slide 7, so the joined lines cover the
  // arming of all seven pages.
  std::vector<std::string> walk = run("click vocabulary.start\n");
  for (int i = 0; i < 6; ++i) {
    auto more = run("tick 12\nclick vocabulary.nxt_btn\n");
    walk.insert(walk.end(), more.begin(), more.end());
  }
  for (std::size_t slide = 0; slide < std::size(kRun); ++slide) {
    const std::string page = kRun[slide].first;
    SCOPED_TRACE(page);
    // The patterns below end this path with a dot or a blank, so they match this page only and not
    // one whose name merely begins the same way.
    const std::string at = "vocabulary." + page;
    std::vector<std::string> arming;
    for (const auto& line : walk)
      if (line.find(" listen " + at + ".") != std::string::npos || line.find(" field " + at + " ") != std::string::npos)
        arming.push_back(line.substr(line.find(' ') + 1));
    const std::size_t buttons = words(page).size();
    // Each button gives a listen line and a field line, so 146 buttons give 292. The check is
    // fatal because the loop below indexes by that count.
    ASSERT_EQ(arming.size(), 2 * buttons);
    for (std::size_t b = 1; b <= buttons; ++b) {
      // For button 10 the number is 12, and its lines are arming[18] and arming[19]. As the lines
      // keep their trace order, this checks the ascending order as well as the names.
      const std::string suffix = kit::flagSuffix(glossary::listenerNumber(static_cast<int>(b)));
      EXPECT_EQ(arming[2 * b - 2],
                "listen " + at + ".btn_" + std::to_string(b) + " click " + at + ":play_word" + suffix);
      EXPECT_EQ(arming[2 * b - 1], "field " + at + " fl_ToPlay" + suffix + " true");
    }
    // The last number is spelled out here from kRun, so it is checked without going through
    // listenerNumber() or flagSuffix().
    EXPECT_EQ(arming.back(), "field " + at + " fl_ToPlay_" + std::to_string(kRun[slide].second) + " true");
    EXPECT_TRUE(std::none_of(walk.begin(), walk.end(), [&](const auto& l) { return l.ends_with(" stop " + at); }))
        << "a page plays on";
    EXPECT_FALSE(has(walk, " enter " + at + " 2"));
  }
}

TEST_F(Glossary, NoSoundIsEverStoppedNotEvenOneLeftPlayingByAnotherPackage) {
  // Played before the package opens, so it takes channel 1 and the first word clicked gets channel
  // 2, as the checks at the end expect.
  session_.stage().playSound("snd/a section's narration.mp3");
  open();
  std::vector<std::string> all = run("tick\nclick vocabulary.start\ntick 12\nclick vocabulary.movi_1_20.btn_1\n");
  for (const auto& [page, last] : kRun) {
    auto more = run(std::string("click vocabulary.") + page + ".btn_2\ntick 12\nclick vocabulary.nxt_btn\ntick 12\n");
    all.insert(all.end(), more.begin(), more.end());
  }
  // The second run, reached here by a jump, and back down by previous.
  jumpTo("s8");
  // Twenty clicks lead from slide 8 to 28 and 27 lead back to 1. Their trace lines are not kept;
  // that the first two sounds outlast this walk is seen from audible() below.
  for (int slide = 8; slide < 28; ++slide) run("tick 12\nclick vocabulary.nxt_btn\n");
  for (int slide = 28; slide > 1; --slide) run("click vocabulary.pre_btn\n");
  auto tail = run("click vocabulary.button_1\ntick 20\n");
  all.insert(all.end(), tail.begin(), tail.end());

  EXPECT_FALSE(has(all, "sound-stop")) << "the glossary stops no sound";
  EXPECT_EQ(slideNumber(), 1);
  const auto playing = audible();
  // One narration, the first word and one word on each of the seven pages make nine. The check is
  // fatal because the next lines read the first two entries.
  ASSERT_GE(playing.size(), 9u);
  EXPECT_EQ(playing.front(), "snd/a section's narration.mp3 ch1");
  EXPECT_EQ(playing[1], "snd/about.mp3 ch2") << "a word plays on across every change of slide";
}

TEST_F(Glossary, EverySlideSetsItsNumberAndControls) {
  open();
  // Each row is a slide number and its entry frame. Rows must stay in slide order without gaps,
  // because the stop check uses the number as the index of the following row.
  const Slide slides[] = {{1, 8},    {2, 18},   {3, 28},   {4, 38},   {5, 48},   {6, 58},   {7, 67},
                          {8, 75},   {9, 83},   {10, 91},  {11, 99},  {12, 108}, {13, 116}, {14, 124},
                          {15, 132}, {16, 139}, {17, 146}, {18, 153}, {19, 160}, {20, 167}, {21, 176},
                          {22, 185}, {23, 194}, {24, 203}, {25, 212}, {26, 220}, {27, 229}, {28, 237}};
  for (const auto& s : slides) {
    SCOPED_TRACE("slide " + std::to_string(s.number));
    jumpTo("s" + std::to_string(s.number));
    // Checked before any tick, so this is the frame the label stands on and not one reached by
    // playing.
    EXPECT_EQ(clip("").frame(), s.entry);
    EXPECT_EQ(slideNumber(), s.number);
    EXPECT_FALSE(clip("reloadBtn").visible()) << "replay is never shown";
    EXPECT_EQ(clip("pre_btn").visible(), s.number > 1);
    // Slides 1 to 7 and 8 to 28 are two separate runs, and next is hidden at the end of each.
    EXPECT_EQ(clip("nxt_btn").visible(), s.number != 7 && s.number != 28);
    EXPECT_FALSE(present("start")) << "the start button stands on the start screen only";
    // The slide plays to the frame before the next entry and holds there.
    run("tick 20\n");
    // slides[s.number] is the row after this one, since indexes count from 0: slide 1 stops at 18
    // - 1 = 17. Slide 28 has no following row, so its last frame, 243, is given outright.
    const int stop = s.number < 28 ? slides[s.number].entry - 1 : 243;
    EXPECT_EQ(clip("").frame(), stop);
    EXPECT_FALSE(clip("").playing());
  }
}

TEST_F(Glossary, OnTheStartScreenOnlyStartCanBeUsed) {
  open();
  EXPECT_EQ(slideNumber(), 0);
  EXPECT_FALSE(clip("nxt_btn").visible());
  EXPECT_FALSE(clip("pre_btn").visible());
  EXPECT_FALSE(clip("reloadBtn").visible());
  EXPECT_TRUE(present("mm_6"));
  // The tabs stand from slide 1 on, which wires them.
  EXPECT_FALSE(present("button_1"));
  EXPECT_FALSE(present("button_2"));
  run("click vocabulary.start\n");
  EXPECT_EQ(slideNumber(), 1);
  EXPECT_TRUE(present("movi_1_20"));
  // Only the presence of a click listener is checked here; the tab test below checks that it is a
  // single one and where it leads.
  EXPECT_FALSE(clip("button_1").listeners(stage::Event::Click).empty());
}

TEST_F(Glossary, SlideSevenEndsTheRunThatNextAndPreviousWalk) {
  open();
  run("click vocabulary.start\n");
  for (int i = 0; i < 6; ++i) run("tick 12\nclick vocabulary.nxt_btn\n");
  ASSERT_EQ(slideNumber(), 7);
  EXPECT_TRUE(present("movi_4copy2_32"));
  EXPECT_FALSE(clip("nxt_btn").visible());
  // The pointer where next stands reaches nothing.
  const auto& next = clip("nxt_btn");
  std::ostringstream at;
  // The press goes by position, 20 to the right of and below the button's own x and y, and not by
  // clip name, so it tests what a hidden button does under the pointer.
  at << "move " << next.x() + 20 << ' ' << next.y() + 20 << "\ndown\nup\ntick 12\n";
  EXPECT_FALSE(has(run(at.str()), "nxt_btn_click"));
  EXPECT_EQ(slideNumber(), 7);
  // Slide 8 starts at frame 75, so 74 is where slide 7 holds: the press did not set the timeline
  // going again.
  EXPECT_EQ(clip("").frame(), 74);
  run("click vocabulary.pre_btn\n");
  EXPECT_EQ(slideNumber(), 6);
  EXPECT_TRUE(present("movi_4copy_30"));
}

TEST_F(Glossary, SlideTwentyEightHidesNextAndGoesBackToTwentySeven) {
  open();
  jumpTo("s28");
  EXPECT_FALSE(clip("nxt_btn").visible());
  EXPECT_TRUE(clip("pre_btn").visible());
  run("click vocabulary.pre_btn\n");
  EXPECT_EQ(slideNumber(), 27);
  // No tick follows the click, so the timeline has to stand on the entry frame of slide 27.
  EXPECT_EQ(clip("").frame(), 229);
}

TEST_F(Glossary, TheTabLeadsBackToTheFirstPageFromAnySlide) {
  open();
  // This enters slide 1 twice, by start and by previous. If wiring the tab added a listener on
  // each entry, the count below would be 2.
  run("click vocabulary.start\nclick vocabulary.nxt_btn\nclick vocabulary.pre_btn\n");
  for (int i = 0; i < 4; ++i) run("click vocabulary.nxt_btn\n");
  ASSERT_EQ(slideNumber(), 5);
  EXPECT_TRUE(run("click vocabulary.button_2\n").empty()) << "the second tab is never wired";
  const auto lines = run("click vocabulary.button_1\n");
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const auto& l) { return l.ends_with(" click vocabulary.button_1 vocabulary:button_1_click"); }),
      1)
      << "one listener, however often slide 1 was entered";
  EXPECT_EQ(slideNumber(), 1);
  EXPECT_TRUE(present("movi_1_20"));
  EXPECT_EQ(clip("button_1").x(), 323.45);
  EXPECT_EQ(clip("button_1").y(), 8);
  EXPECT_EQ(clip("button_2").x(), 395.2);
  EXPECT_EQ(clip("button_2").y(), 4.2);
  EXPECT_FALSE(present("start"));
}

TEST_F(Glossary, WordClicksOverlapAndKeepTheLatestChannel) {
  open();
  run("click vocabulary.start\ntick 12\n");
  // Three clicks on one word take three channels, so the earlier plays go on beside the new one.
  const auto lines =
      run("click vocabulary.movi_1_20.btn_10\nclick vocabulary.movi_1_20.btn_10\nclick vocabulary.movi_1_20.btn_10\n"
          "click vocabulary.movi_1_20.btn_146\n");
  EXPECT_FALSE(has(lines, "sound-stop"));
  EXPECT_EQ(audible(), (std::vector<std::string>{"snd/album.mp3 ch1", "snd/album.mp3 ch2", "snd/album.mp3 ch3",
                                                 "snd/down.mp3 ch4"}));
  // The field is named by listener number, 12 for button 10 and 451 for button 146. The three
  // clicks share one field, which ends up with channel 3, that of the last click.
  EXPECT_EQ(clip("movi_1_20").channel("fl_SC_12").id, 3u);
  EXPECT_EQ(clip("movi_1_20").channel("fl_SC_451").id, 4u);
}

}  // namespace

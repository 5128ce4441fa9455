/*
 * Turns a fixed list of package names into catalogue rows and words the titles shown for them. The
 * rows are built once, on the first call of catalogue(), by parsing unit, lessons and letters out
 * of each section name; a name that does not parse throws there. Unit queries filter these shared
 * rows and hand out pointers to them, and the title functions work from the parsed fields, not
 * from the name. The raw name stays in the row untouched, because the request is made from it.
 */
#include "shell/catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace shell {

namespace {

// Course order. Two unit 3 requests carry a blank after "se_" and are made
// exactly so; the build places those two sections under these names.
constexpr std::array<std::string_view, 177> kPackages = {
    "cover", "logo", "u_1_less_1_se_a", "u_1_less_1_se_b", "u_1_less_2_3_se_c_d", "u_1_less_4_5_se_e",
    "u_1_less_4_5_se_f", "u_1_less_6_7_se_g", "u_1_less_6_7_se_h_i", "u_2_less_1_2_se_a",
    "u_2_less_1_2_se_b_c", "u_2_less_3_4_se_d", "u_2_less_3_4_se_e_f", "u_2_less_5_6_se_g",
    "u_2_less_5_6_se_h_i", "u_2_less_7_se_j_k", "u_3_less_1_2_se_a_b", "u_3_less_1_2_se_c",
    "u_3_less_3_4_se_d_e", "u_3_less_3_4_se_f_g", "u_3_less_5_6_se_ h_i", "u_3_less_5_6_se_ j_k",
    "u_3_less_7_8_se_l", "u_3_less_7_8_se_m_n", "u_4_less_1_2_se_a", "u_4_less_3_4_se_b",
    "u_4_less_3_4_se_c_d", "u_4_less_5_se_e_f_g", "u_4_less_6_7_se_h_i", "u_4_less_6_7_se_j",
    "u_5_less_1_2_se_a", "u_5_less_1_2_se_b", "u_5_less_3_4_se_c_d", "u_5_less_3_4_se_e",
    "u_5_less_5_7_se_f", "u_5_less_5_7_se_g", "u_5_less_5_7_se_h", "u_5_less_8_9_se_i",
    "u_5_less_8_9_se_j_k", "u_6_less_1_se_a_b_c", "u_6_less_2_3_se_d", "u_6_less_2_3_se_e",
    "u_6_less_4_5_se_f", "u_6_less_6_7_se_g_h", "u_6_less_6_7_se_i_j", "u_7_less_1_2_se_a",
    "u_7_less_1_2_se_b", "u_7_less_3_5_se_c", "u_7_less_3_5_se_d", "u_7_less_3_5_se_e_f_g",
    "u_7_less_6_se_h_i", "u_7_less_7_8_se_j", "u_7_less_7_8_se_k_l", "u_8_less_1_2_se_a",
    "u_8_less_3_4_se_b_c", "u_8_less_3_4_se_d_e", "u_8_less_5_6_se_f", "u_8_less_5_6_se_g",
    "u_8_less_7_8_se_h_i", "u_8_less_7_8_se_j_k", "u_9_less_1_2_se_a", "u_9_less_3_4_se_b",
    "u_9_less_3_4_se_c", "u_9_less_3_4_se_d_e", "u_9_less_5_6_se_f_g", "u_9_less_5_6_se_h",
    "u_9_less_7_8_se_i", "u_9_less_7_8_se_j_k", "u_10_less_1_2_se_a", "u_10_less_3_5_se_a",
    "u_10_less_3_5_se_b", "u_10_less_3_5_se_c", "u_10_less_6_7_se_d_e", "u_10_less_6_7_se_f_g",
    "u_10_less_8_9_se_h", "u_10_less_8_9_se_i_j", "u_11_less_1_se_a", "u_11_less_2_3_se_b",
    "u_11_less_2_3_se_c_d", "u_11_less_4_5_se_e", "u_11_less_4_5_se_f_g", "u_11_less_6_7_se_h_i",
    "u_11_less_6_7_se_j", "u_12_less_1_se_a", "u_12_less_2_4_se_a", "u_12_less_2_4_se_b",
    "u_12_less_2_4_se_c_d", "u_12_less_5_6_se_e", "u_12_less_7_8_se_f_g", "u_12_less_7_8_se_h_i",
    "u_13_less_1_se_a", "u_13_less_2_3_se_b_c", "u_13_less_2_3_se_d_e", "u_13_less_4_5_se_f_g",
    "u_13_less_4_5_se_h", "u_13_less_6_7_se_i_j", "u_13_less_6_7_se_k_l", "u_14_less_1_se_a",
    "u_14_less_2_se_a", "u_14_less_3_4_se_b", "u_14_less_3_4_se_c_d", "u_14_less_5_6_se_e_f",
    "u_14_less_5_6_se_g_h", "u_15_less_1_se_a", "u_15_less_2_se_b_c_d", "u_15_less_3_4_se_e_f",
    "u_15_less_3_4_se_g", "u_15_less_5_6_se_h_i", "u_15_less_5_6_se_j_k", "u_16_less_1_2_se_a",
    "u_16_less_1_2_se_b_c", "u_16_less_3_4_se_d_e", "u_16_less_3_4_se_f", "u_16_less_5_se_g",
    "u_16_less_6_7_se_h_i", "u_16_less_6_7_se_j", "u_17_less_1_2_se_a_b", "u_17_less_1_2_se_c",
    "u_17_less_3_4_se_d_e", "u_17_less_3_4_se_f_g", "u_17_less_5_6_se_h", "u_17_less_5_6_se_i",
    "u_17_less_7_8_se_j", "u_17_less_7_8_se_k", "u_18_less_1_2_se_a", "u_18_less_3_4_se_b_c",
    "u_18_less_3_4_se_d", "u_18_less_5_6_se_e", "u_18_less_7_8_se_f_g", "u_18_less_7_8_se_h",
    "u_19_less_1_2_se_a", "u_19_less_3_4_se_b", "u_19_less_3_4_se_c", "u_19_less_5_6_se_d",
    "u_19_less_5_6_se_e_f", "u_19_less_7_8_se_g", "u_19_less_7_8_se_h_i", "u_20_less_1_2_se_a",
    "u_20_less_3_4_se_a", "u_20_less_3_4_se_b", "u_20_less_5_6_se_c", "u_20_less_5_6_se_d_e",
    "u_20_less_7_8_se_f", "u_20_less_7_8_se_g_h", "u_21_less_1_2_se_a", "u_21_less_3_4_se_a",
    "u_21_less_5_se_b", "u_21_less_6_7_se_c", "u_21_less_6_7_se_d_e", "u_22_less_1_2_se_a_b",
    "u_22_less_1_2_se_c", "u_22_less_3_4_se_d", "u_22_less_3_4_se_e", "u_22_less_5_6_se_f",
    "u_22_less_5_6_se_g", "u_22_less_7_8_se_h", "u_22_less_7_8_se_i", "u_23_less_1_se_a_b",
    "u_23_less_2_3_se_c", "u_23_less_2_3_se_d_e", "u_23_less_4_5_se_f_g", "u_23_less_4_5_se_h",
    "u_23_less_6_8_se_i", "u_23_less_6_8_se_j", "u_23_less_6_8_se_k", "u_24_less_1_se_a_b_c",
    "u_24_less_2_3_se_d", "u_24_less_4_5_se_d", "u_24_less_6_7_se_e", "u_25_less_1_se_a",
    "u_25_less_2_3_se_a", "u_25_less_4_se_a", "u_25_less_5_6_se_a", "u_25_less_7_9_se_b",
    "u_25_less_7_9_se_c", "u_25_less_7_9_se_d_e", "vocabulary",
};

// Rows that the menu package MenuOrv has no slot for.
constexpr std::array<std::string_view, 3> kOrvessaOnly = {"u_7_less_1_2_se_b", "u_10_less_3_5_se_a",
                                                          "u_20_less_3_4_se_a"};

// Gives at least one part, even for empty text, so front() and back() of the result can be used
// without a check. Two separators in a row give an empty part between them.
std::vector<std::string> split(std::string_view text, char by) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(by, from);
    // When no separator is left, at is npos and the count is far too large; substr cuts it at the
    // end of the text, which gives the last part.
    parts.emplace_back(text.substr(from, at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

std::string withoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// "u_<unit>_less_<lessons>_se_<letters>", lessons "7" or "3_5", letters "e_f_g".
void readSectionName(CatalogueRow& row) {
  // Parsing works on a copy without blanks, else "u_3_less_5_6_se_ h_i" would yield the letter "
  // h". row.package keeps its blank for the request.
  const std::string name = withoutBlanks(row.package);
  const std::size_t less = name.find("_less_");
  const std::size_t se = name.find("_se_");
  // All three marks have to be there before the offsets below are used, since those are counted
  // from the positions found.
  if (name.rfind("u_", 0) != 0 || less == std::string::npos || se == std::string::npos)
    throw std::logic_error("not a section name: " + row.package);
  // The offsets skip the marks: 2 for "u_", 6 for "_less_", 4 for "_se_". "u_3_less_5_6_se_ h_i"
  // gives unit 3, lessons 5 to 6 and the letters h and i. std::stoi throws if a part does not
  // start with a number.
  row.unit = std::stoi(name.substr(2, less - 2));
  const auto lessons = split(std::string_view(name).substr(less + 6, se - less - 6), '_');
  // For a single lesson the front and back are the same part, so "7" becomes 7 to 7, which
  // lessonsTitle words as one lesson.
  row.lessons = {std::stoi(lessons.front()), std::stoi(lessons.back())};
  row.letters = split(std::string_view(name).substr(se + 4), '_');
}

PackageKind kindOf(std::string_view package) {
  if (package == "cover") return PackageKind::Cover;
  if (package == "logo") return PackageKind::Logo;
  if (package == "vocabulary") return PackageKind::Glossary;
  // Any name other than the three above counts as a section, so a misspelt one is caught by
  // readSectionName and not here.
  return PackageKind::Section;
}

std::vector<CatalogueRow> buildCatalogue() {
  std::vector<CatalogueRow> rows;
  // Position follows the order of kPackages, so inserting a name shifts the position of every row
  // after it. If the array is declared longer than its list, the names left over are empty and
  // readSectionName throws on them.
  for (std::size_t i = 0; i < kPackages.size(); ++i) {
    CatalogueRow row;
    row.position = static_cast<int>(i) + 1;
    row.package = std::string(kPackages[i]);
    row.kind = kindOf(row.package);
    if (row.kind == PackageKind::Section) readSectionName(row);
    // The match is on the exact package name, so an entry of kOrvessaOnly has to be spelt as in
    // kPackages, blanks included; one that matches nothing has no effect.
    row.inMenuOrv = std::find(kOrvessaOnly.begin(), kOrvessaOnly.end(), row.package) == kOrvessaOnly.end();
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::string CatalogueRow::sectionName() const { return withoutBlanks(package); }

const std::vector<CatalogueRow>& catalogue() {
  // A local static is built once, even if several threads call first at the same time. If building
  // throws, the next call tries again. The rows are never changed afterwards, so references and
  // pointers to them hold until the program ends.
  static const std::vector<CatalogueRow> rows = buildCatalogue();
  return rows;
}

std::vector<const CatalogueRow*> unitRows(int unit, MenuRoot root) {
  // The pointers lead into the static rows, so callers must not delete them. The kind is tested as
  // well as the unit because the cover, the logo and the glossary keep unit 0. For unit 7 the
  // MenuOrv list lacks "u_7_less_1_2_se_b".
  std::vector<const CatalogueRow*> out;
  for (const auto& row : catalogue())
    if (row.kind == PackageKind::Section && row.unit == unit && row.heldBy(root)) out.push_back(&row);
  return out;
}

LessonGroup unitLessons(int unit) {
  // The count starts at lesson 1 whatever the first row says, and a unit without rows gives 1 to
  // 1. Asking for the root that holds every row keeps the span the same for both menus: unit 25,
  // whose last rows cover lessons 7 to 9, gives 1 to 9.
  LessonGroup all{1, 1};
  for (const auto* row : unitRows(unit, MenuRoot::Orvessa)) all.last = std::max(all.last, row->lessons.last);
  return all;
}

std::string unitTitle(int unit) { return "Unit " + std::to_string(unit); }

std::string lessonsTitle(const LessonGroup& lessons) {
  if (lessons.first == lessons.last) return "Lesson " + std::to_string(lessons.first);
  return "Lessons " + std::to_string(lessons.first) + "-" + std::to_string(lessons.last);
}

std::string lettersTitle(const std::vector<std::string>& letters) {
  std::string out = letters.size() == 1 ? "Section " : "Sections ";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // The separator goes before each letter but the first, and the last one gets " and ": e, f, g
    // becomes "e, f and g", while h, i becomes "h and i" with no comma. An empty list would leave
    // just "Sections ".
    if (i > 0) out += i + 1 == letters.size() ? " and " : ", ";
    out += letters[i];
  }
  return out;
}

std::string title(const CatalogueRow& row) {
  // With no default case, a compiler can warn when a new kind is added without a title. Sections
  // leave the switch, as their title is put together from the parsed fields below.
  switch (row.kind) {
    case PackageKind::Cover: return "Cover";
    case PackageKind::Logo: return "Logo";
    case PackageKind::Glossary: return "Glossary";
    case PackageKind::Section: break;
  }
  return lessonsTitle(row.lessons) + " · " + lettersTitle(row.letters);
}

std::string fullTitle(const CatalogueRow& row) {
  // The other kinds have no unit to name, so their plain title is used. A section reads like "Unit
  // 3 · Lessons 5-6 · Sections h and i".
  if (row.kind != PackageKind::Section) return title(row);
  return unitTitle(row.unit) + " · " + title(row);
}

}  // namespace shell

#pragma once
// The course's package catalogue: every package the course menu offers, in
// course order (the cover, the logo, the sections of units 1 to 25, the
// glossary), with what the menu shows of each.
#include <string>
#include <vector>

namespace shell {

enum class PackageKind { Cover, Logo, Section, Glossary };

// The two packages that carry the menu. MenuOrv lacks three of the rows.
enum class MenuRoot { Orvessa, MenuOrv };

struct LessonGroup {
  int first = 0;
  int last = 0;
  friend bool operator==(const LessonGroup&, const LessonGroup&) = default;
};

struct CatalogueRow {
  int position = 0;     // 1 to 177
  std::string package;  // requested as "Content/<package>", exactly as written
  PackageKind kind = PackageKind::Section;
  // Sections only.
  int unit = 0;
  LessonGroup lessons;
  std::vector<std::string> letters;
  bool inMenuOrv = true;  // the root package Orvessa holds every row

  std::string request() const { return "Content/" + package; }
  // The section's name in its unit: the package name without the blank
  // that two requests carry after "se_".
  std::string sectionName() const;
  bool heldBy(MenuRoot root) const { return root == MenuRoot::Orvessa || inMenuOrv; }
};

const std::vector<CatalogueRow>& catalogue();

inline constexpr int kUnitCount = 25;
// The rows of one unit's sections, in course order.
std::vector<const CatalogueRow*> unitRows(int unit, MenuRoot root);
// The unit's lessons from 1 to its last.
LessonGroup unitLessons(int unit);

// Titles for the menu.
std::string unitTitle(int unit);                              // "Unit 7"
std::string lessonsTitle(const LessonGroup& lessons);         // "Lessons 1-2", "Lesson 6"
std::string lettersTitle(const std::vector<std::string>& l);  // "Section a", "Sections e, f and g"
// "Lessons 1-2 · Section a" for a section; "Cover", "Logo", "Glossary" otherwise.
std::string title(const CatalogueRow& row);
// The title with its unit first, for the bar under an open package.
std::string fullTitle(const CatalogueRow& row);

}  // namespace shell

// The course shell: the package catalogue, the content slot's life, and the
// course menu built from the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include <unistd.h>

#include "harness.h"
#include "packages/packages.h"
#include "shell/catalogue.h"
#include "shell/menu.h"
#include "stage/instance.h"
#include "stage/stage.h"

using testing_harness::Fixture;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// ---- the catalogue -----------------------------------------------------------

const shell::CatalogueRow& at(int position) { return shell::catalogue().at(position - 1); }

TEST(Catalogue, HoldsTheCoursePackagesInCourseOrderEachOnce) {
  const auto& rows = shell::catalogue();
  ASSERT_EQ(rows.size(), 177u);
  // A set drops duplicates, so its size equals the row count only if no two rows request the same
  // file.
  std::set<std::string> requests;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].position, static_cast<int>(i) + 1);
    requests.insert(rows[i].request());
  }
  EXPECT_EQ(requests.size(), 177u);
  EXPECT_EQ(at(1).request(), "Content/cover");
  EXPECT_EQ(at(1).kind, shell::PackageKind::Cover);
  EXPECT_EQ(at(2).request(), "Content/logo");
  EXPECT_EQ(at(2).kind, shell::PackageKind::Logo);
  EXPECT_EQ(at(177).request(), "Content/vocabulary");
  EXPECT_EQ(at(177).kind, shell::PackageKind::Glossary);
  // Sections by unit, then first lesson, then first letter.
  for (int p = 4; p <= 176; ++p) {
    // The loop starts at 4 so that the first pair is rows 3 and 4: rows 1 and 2 are the cover and
    // the logo and have no place in this order. The comparison is strict, so two sections may not
    // share unit, first lesson and first letter. Rows 167 and 168 agree in unit 24 and letter d,
    // and their first lessons, 2 and 4, decide.
    const auto& a = at(p - 1);
    const auto& b = at(p);
    ASSERT_EQ(b.kind, shell::PackageKind::Section) << b.package;
    EXPECT_LT(std::tie(a.unit, a.lessons.first, a.letters.front()), std::tie(b.unit, b.lessons.first, b.letters.front()))
        << a.package << " before " << b.package;
  }
}

TEST(Catalogue, ReadsUnitLessonsAndLettersFromEachSectionName) {
  struct Case {
    int position;
    const char* section;
    int unit;
    shell::LessonGroup lessons;
    std::vector<std::string> letters;
  };
  // A name with one lesson number gives a group that starts and ends there, {1, 1} for less_1; two
  // numbers are the first and last lesson, so less_2_4 covers lesson 3 too. Rows 21 and 22 are
  // compared by sectionName(), which has no blank although their package names do.
  const Case cases[] = {
      {3, "u_1_less_1_se_a", 1, {1, 1}, {"a"}},
      {5, "u_1_less_2_3_se_c_d", 1, {2, 3}, {"c", "d"}},
      {21, "u_3_less_5_6_se_h_i", 3, {5, 6}, {"h", "i"}},
      {22, "u_3_less_5_6_se_j_k", 3, {5, 6}, {"j", "k"}},
      {28, "u_4_less_5_se_e_f_g", 4, {5, 5}, {"e", "f", "g"}},
      {84, "u_12_less_1_se_a", 12, {1, 1}, {"a"}},
      {85, "u_12_less_2_4_se_a", 12, {2, 4}, {"a"}},
      {167, "u_24_less_2_3_se_d", 24, {2, 3}, {"d"}},
      {168, "u_24_less_4_5_se_d", 24, {4, 5}, {"d"}},
      {176, "u_25_less_7_9_se_d_e", 25, {7, 9}, {"d", "e"}},
  };
  for (const auto& c : cases) {
    const auto& row = at(c.position);
    EXPECT_EQ(row.sectionName(), c.section) << c.position;
    EXPECT_EQ(row.unit, c.unit) << c.position;
    EXPECT_EQ(row.lessons, c.lessons) << c.position;
    EXPECT_EQ(row.letters, c.letters) << c.position;
  }
}

TEST(Catalogue, EachUnitsLessonGroupsRunFromLessonOneWithoutGapOrOverlap) {
  for (int unit = 1; unit <= shell::kUnitCount; ++unit) {
    // `next` is the first lesson that no row so far has covered. A row starting there moves it
    // past its own last lesson; a further section of the same group starts below it and leaves it
    // alone. With groups 1-1, 2-3 and 2-3 it goes 1, 2, 4, 4. A row starting at 5 after that would
    // leave it at 4 and fail, as lesson 4 would be skipped.
    int next = 1;
    for (const auto* row : shell::unitRows(unit, shell::MenuRoot::Orvessa)) {
      if (row->lessons.first == next) next = row->lessons.last + 1;
      EXPECT_LT(row->lessons.first, next) << row->package;
    }
    // The walk ends one past the last lesson covered, which ties the range that unitLessons()
    // reports to the rows themselves.
    EXPECT_EQ(shell::unitLessons(unit).last, next - 1) << unit;
  }
}

// The blank belongs to the file name that is requested, so trimming it would ask for another file.
// The loop keeps blanks out of the other package names.
TEST(Catalogue, TwoUnit3RequestsKeepTheirBlankAfterSe) {
  EXPECT_EQ(at(21).request(), "Content/u_3_less_5_6_se_ h_i");
  EXPECT_EQ(at(22).request(), "Content/u_3_less_5_6_se_ j_k");
  for (const auto& row : shell::catalogue()) {
    if (row.position != 21 && row.position != 22) {
      EXPECT_EQ(row.package.find(' '), std::string::npos) << row.package;
    }
  }
}

// These three rows are why the menu test below expects 174 opened rows for MenuOrv and 177 for
// Orvessa. A change to the list has to be carried over there.
TEST(Catalogue, MenuOrvLacksExactlyThreeRows) {
  std::vector<int> orvessaOnly;
  for (const auto& row : shell::catalogue()) {
    EXPECT_TRUE(row.heldBy(shell::MenuRoot::Orvessa));
    if (!row.heldBy(shell::MenuRoot::MenuOrv)) orvessaOnly.push_back(row.position);
  }
  EXPECT_EQ(orvessaOnly, (std::vector<int>{47, 70, 139}));
  EXPECT_EQ(at(47).package, "u_7_less_1_2_se_b");
  EXPECT_EQ(at(70).package, "u_10_less_3_5_se_a");
  EXPECT_EQ(at(139).package, "u_20_less_3_4_se_a");
}

TEST(Catalogue, OffersNeitherTheRhymeNorTheUnofferedUnit19Section) {
  for (const auto& row : shell::catalogue()) {
    EXPECT_NE(row.sectionName(), "u_18_rhyme");
    EXPECT_NE(row.sectionName(), "u_19_less_3_4_se_a");
  }
}

// title() leaves the unit out and fullTitle() puts it in front; a row outside the units, such as
// the logo, has no unit to add. The wording follows the counts: one lesson or letter takes the
// singular, a run of lessons a hyphen, and the last letter is joined with "and".
TEST(Catalogue, TitlesReadAsTheMenuShowsThem) {
  EXPECT_EQ(shell::title(at(1)), "Cover");
  EXPECT_EQ(shell::title(at(177)), "Glossary");
  EXPECT_EQ(shell::title(at(3)), "Lesson 1 · Section a");
  EXPECT_EQ(shell::title(at(28)), "Lesson 5 · Sections e, f and g");
  EXPECT_EQ(shell::fullTitle(at(21)), "Unit 3 · Lessons 5-6 · Sections h and i");
  EXPECT_EQ(shell::fullTitle(at(2)), "Logo");
  EXPECT_EQ(shell::lessonsTitle(shell::unitLessons(25)), "Lessons 1-9");
}

// ---- the content slot ----------------------------------------------------------

// A throwaway application folder with Content/ and snd/.
class AppFolder {
 public:
  // The process id keeps test programs that run side by side apart, and the counter keeps apart
  // the folders of one process, such as the one the fixture holds and those a test makes for its
  // cases.
  AppFolder() {
    static std::atomic<int> count{0};
    root_ = fs::temp_directory_path() /
            ("orvessa-shell-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    fs::create_directories(root_ / "Content");
    fs::create_directories(root_ / "snd");
  }
  ~AppFolder() {
    // Passing an error code keeps remove_all from throwing for a file system error, which in a
    // destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // Replaces a file that is already there, which the retry after a failed load relies on. The
  // parent folder must exist: the constructor makes only Content/ and snd/.
  void write(const std::string& relative, const std::string& text) const {
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  const fs::path& path() const { return root_; }

 private:
  fs::path root_;
};

// A package that says where it stands, addresses its own main timeline,
// plays a sound on its first frame and holds on its third; named as the
// file it stands in.
std::string demo(const std::string& name) {
  // The name has to match the file name with its blanks left out, or the load is refused, as the
  // "named otherwise" case below shows.
  return "\npackage: " + name + R"(
main: main
symbols:
  main:
    frames: 3
    scripts:
      1:
        - {set: {started: true}, on: root}
        - {play_sound: snd/hello.mp3, channel: voice}
      3: [stop]
)";
}

// The file the slots below request, named with a blank as two sections of
// the course are; the package's own name leaves the blank out.
constexpr const char* kBlankName = "u_3_less_5_6_se_h_i";

// A holder that shows a slot (at 30, 40) on frame 1 and leaves it on frame 2.
std::string holder(const std::string& slotBlock, const std::string& extraSlot = "") {
  // The text is put together in the order of the YAML: the second child must follow the first
  // directly, while the children list is still open, and its class must come after Slot at the
  // same indentation. Without `extraSlot` both pieces are left out together, so no child names a
  // class that is not there.
  std::string text = R"(
package: holder
main: main
symbols:
  main:
    frames: 2
    labels: {shown: 1, away: 2}
    children:
      - {name: slot, symbol: Slot, frames: 1, x: 30, y: 40}
)";
  if (!extraSlot.empty()) text += "      - {name: other, symbol: Other, frames: 1}\n";
  text += R"(
    scripts:
      1: [stop]
      2: [stop]
  Slot:
    slot: )" + slotBlock + "\n";
  if (!extraSlot.empty()) text += "  Other:\n    slot: " + extraSlot + "\n";
  return text;
}

class SlotLife : public testing::Test {
 protected:
  SlotLife() {
    // The file name carries the blank and the package name does not, so the tests see the blank in
    // the request and the load lines but not in the instance path.
    app.write("Content/u_3_less_5_6_se_ h_i.yaml", demo(kBlankName));
    app.write("snd/hello.mp3", "");
  }
  void show(Fixture& run) { run.stage().gotoFrame(run.clip("holder"), std::string("shown"), false); }
  void leave(Fixture& run) { run.stage().gotoFrame(run.clip("holder"), std::string("away"), false); }

  AppFolder app;
};

TEST_F(SlotLife, ShowsItsPackageFromTheFirstFrameAtTheSlotsOrigin) {
  Fixture run(holder("{package: u_3_less_5_6_se_ h_i}"), packages::registry(), app.path());
  // Starting only asks for the package: the trace ends with the holder's own frame, and the load
  // comes with the next tick. The slot's lines stand before "enter holder 1" because the child is
  // set up before the frame script of its parent runs.
  EXPECT_EQ(run.startTrace(), (Lines{"0 open holder", "0 new holder.slot", "0 enter holder.slot 1",
                                     "0 stop holder.slot", "0 field holder.slot myLoader <loader>",
                                     "0 field holder.slot myRequest \"Content/u_3_less_5_6_se_ h_i\"",
                                     "0 fetch Content/u_3_less_5_6_se_ h_i", "0 add holder.slot.loader",
                                     "0 enter holder 1", "0 stop holder"}));
  EXPECT_EQ(run("tick"), (Lines{"1 load holder.slot.loader Content/u_3_less_5_6_se_ h_i",
                                "1 add holder.slot.loader.u_3_less_5_6_se_h_i", "1 enter holder.slot.loader.u_3_less_5_6_se_h_i 1",
                                "1 field holder.slot.loader.u_3_less_5_6_se_h_i started true", "1 sound snd/hello.mp3 ch1",
                                "1 field holder.slot.loader.u_3_less_5_6_se_h_i voice ch1"}));
  auto& package = run.clip("holder.slot.loader.u_3_less_5_6_se_h_i");
  // The slot is placed at 30, 40, so equal global coordinates mean that neither the loader nor the
  // package adds an offset.
  EXPECT_EQ(package.globalX(), 30);
  EXPECT_EQ(package.globalY(), 40);
  EXPECT_FALSE(run.clip("holder.slot").playing());
  // The package sets `started` on root. That must be its own main timeline, as the trace above
  // shows, and not the holder that stands at the top of the stage.
  EXPECT_EQ(run.clip("holder").field("started"), nullptr);
  // Frame 1 was entered on tick 1, so frame 3 is due on tick 3. The run goes on to tick 4 to show
  // that the package holds there and does not wrap.
  run("tick 3");
  EXPECT_EQ(package.frame(), 3);
  EXPECT_FALSE(package.playing());
}

TEST_F(SlotLife, ShowingAgainStartsAfreshAndLeavingStopsNoSound) {
  Fixture run(holder("{package: u_3_less_5_6_se_ h_i}"), packages::registry(), app.path());
  run("tick 3");
  // A weak pointer does not keep the instance alive, so its expiry after leaving shows that
  // nothing else holds the removed package.
  std::weak_ptr<stage::Instance> first = run.clip("holder.slot.loader.u_3_less_5_6_se_h_i").weak_from_this();
  leave(run);
  EXPECT_TRUE(first.expired());
  // The sound outlives the clip that started it. It therefore still takes up ch1 when the package
  // is shown again, and the second start gets ch2.
  EXPECT_EQ(run.session().sound().audible(), (Lines{"snd/hello.mp3 ch1"}));

  show(run);
  // The field must point to the loader of the new slot; a reference kept from the first showing
  // would have expired with it.
  const auto* loader = std::get_if<stage::ObjectRef>(run.clip("holder.slot").field("myLoader"));
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->instance.lock().get(), &run.clip("holder.slot.loader"));
  // Three ticks have passed, so the load arrives on the fourth. The full sequence of load, add and
  // frame 1 shows that the package is read and built anew and does not resume where it was.
  EXPECT_EQ(run("tick"), (Lines{"4 load holder.slot.loader Content/u_3_less_5_6_se_ h_i",
                                "4 add holder.slot.loader.u_3_less_5_6_se_h_i", "4 enter holder.slot.loader.u_3_less_5_6_se_h_i 1",
                                "4 field holder.slot.loader.u_3_less_5_6_se_h_i started true", "4 sound snd/hello.mp3 ch2",
                                "4 field holder.slot.loader.u_3_less_5_6_se_h_i voice ch2"}));
  EXPECT_EQ(run.clip("holder.slot.loader.u_3_less_5_6_se_h_i").frame(), 1);
}

TEST_F(SlotLife, ALoadFinishingAfterItsSlotWasRemovedIsDiscarded) {
  Fixture run(holder("{package: u_3_less_5_6_se_ h_i}"), packages::registry(), app.path());
  leave(run);  // before the load is delivered at the next tick start
  // The discard is the tick's whole trace: no clip is added and no frame script runs, so the
  // package's sound cannot start either.
  EXPECT_EQ(run("tick"), (Lines{"1 load-discarded Content/u_3_less_5_6_se_ h_i"}));
  EXPECT_TRUE(run.session().sound().audible().empty());
}

TEST_F(SlotLife, MissingOrMalformedPackageLeavesOnlyItsSlotEmptyAndSaysWhy) {
  struct Case {
    const char* what;
    const char* file;  // null: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {"missing", nullptr, "broken.yaml: cannot be read"},
      {"not YAML", "package: [demo\n", "broken.yaml:"},
      {"unknown key", "package: broken\nmain: main\nsymbols:\n  main: {frame: 3}\n", "broken.yaml:4:"},
      {"a path out of the folder",
       "package: broken\nmain: main\nsymbols:\n  main:\n    scripts: {1: [{play_sound: ../x.mp3}]}\n",
       "broken.yaml:5:"},
      {"named otherwise", "package: demo\nmain: main\nsymbols:\n  main: {}\n",
       "broken.yaml:1:10: package: the package is named \"demo\", but its file is \"broken.yaml\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, because the retry below writes a good broken.yaml that the
    // next case must not find. The holder gets a second slot with a sound package, which shows
    // that the failure stays within its own slot.
    AppFolder folder;
    folder.write("Content/demo.yaml", demo("demo"));
    folder.write("snd/hello.mp3", "");
    if (c.file) folder.write("Content/broken.yaml", c.file);
    Fixture run(holder("{package: broken}", "{package: demo}"), packages::registry(), folder.path());
    // The reason goes to stderr during the tick that delivers the load, so the capture must begin
    // before it. The trace itself only says that the load failed.
    testing::internal::CaptureStderr();
    const Lines trace = run("tick");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_EQ(trace.front(), "1 load-failed Content/broken");
    EXPECT_TRUE(run.clip("holder.slot.loader").children().empty());
    EXPECT_NE(run.stage().find("holder.other.loader.demo"), nullptr);
    // The next appearance tries again.
    folder.write("Content/broken.yaml", demo("broken"));
    // The load is asked for when a slot appears, so the holder has to leave the slot and show it
    // again; further ticks alone would not show a new attempt.
    run.stage().gotoFrame(run.clip("holder"), std::string("away"), false);
    run.stage().gotoFrame(run.clip("holder"), std::string("shown"), false);
    run("tick");
    EXPECT_NE(run.stage().find("holder.slot.loader.broken"), nullptr);
  }
}

TEST_F(SlotLife, APackageWithASlotForItselfIsNotShownInsideItself) {
  app.write("Content/loop.yaml", R"(
package: loop
main: main
symbols:
  main:
    children:
      - {name: slot, symbol: Slot}
  Slot:
    slot: {package: loop}
)");
  Fixture run(holder("{package: loop}"), packages::registry(), app.path());
  testing::internal::CaptureStderr();
  // The first tick shows loop in the holder's slot, and with it the inner slot that requests loop
  // once more. That request is answered on the second tick, where it is refused because loop
  // already stands around it.
  run("tick");
  EXPECT_EQ(run("tick"), (Lines{"2 load-failed Content/loop"}));
  run("tick 5");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Content/loop: package \"loop\" is already shown around it"), std::string::npos) << log;
  // The refusal leaves the inner loader in place but empty, and five more ticks add nothing to it.
  EXPECT_NE(run.stage().find("holder.slot.loader.loop.slot.loader"), nullptr);
  EXPECT_TRUE(run.clip("holder.slot.loader.loop.slot.loader").children().empty());
}

TEST_F(SlotLife, TheSlotOnASlideLoadsOnceAndLeavesItsTimelineAlone) {
  Fixture run(holder("{package: u_3_less_5_6_se_ h_i, on_slide: true}"), packages::registry(), app.path());
  // Unlike the slot above, this one has no "stop holder.slot" line, and its two fields carry the
  // suffix _1.
  EXPECT_EQ(run.startTrace(),
            (Lines{"0 open holder", "0 new holder.slot", "0 enter holder.slot 1",
                   "0 field holder.slot myLoader_1 <loader>",
                   "0 field holder.slot myRequest_1 \"Content/u_3_less_5_6_se_ h_i\"",
                   "0 fetch Content/u_3_less_5_6_se_ h_i", "0 add holder.slot.loader", "0 enter holder 1",
                   "0 stop holder"}));
  run("tick 5");
  // The slot goes on playing its single frame, so a load repeated with the frame would show within
  // five ticks. One child in the loader means that it happened once.
  EXPECT_TRUE(run.clip("holder.slot").playing());
  EXPECT_EQ(run.clip("holder.slot.loader").children().size(), 1u);
}

TEST(SlotBlock, RefusesWhatCannotBeASlot) {
  struct Case {
    const char* what;
    const char* slotClass;
    const char* reason;
  };
  const Case cases[] = {
      {"no package", "  Slot:\n    slot: {}\n", "package"},
      {"a package outside Content/", "  Slot:\n    slot: {package: ../../etc/passwd}\n", "leaves the application folder"},
      {"an unknown key", "  Slot:\n    slot: {package: demo, scale: 2}\n", "scale"},
      {"a slide slot of two frames", "  Slot:\n    frames: 2\n    slot: {package: demo, on_slide: true}\n",
       "one frame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The slot class is itself the main symbol, so the package holds nothing else that could be
    // refused.
    const std::string text = std::string("package: p\nmain: Slot\nsymbols:\n") + c.slotClass;
    try {
      format::readPackage(text, "p.yaml", packages::registry());
      // Reached only if the reader accepts the text. An exception of another type is not caught
      // here and fails the test through googletest.
      ADD_FAILURE() << "accepted";
    } catch (const format::Error& e) {
      EXPECT_EQ(e.file(), "p.yaml");
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

// ---- the course menu ------------------------------------------------------------

std::string menuPackage(const char* root) {
  // The root serves as package name too, so the paths clicked below start with it, as in
  // "Orvessa.unit_1_btn".
  return std::string("package: ") + root + "\nmain: main\nsymbols:\n  main:\n    menu: {root: " + root + "}\n";
}

// The screen a row is chosen on, and the button that opens it there.
std::pair<std::string, std::string> wayTo(const shell::CatalogueRow& row) {
  // An empty first part means that the button stands on the home screen and no unit has to be
  // opened first. A section leaves the switch and gets both parts: row 21 of unit 3 gives
  // unit_3_btn and row_21_btn.
  switch (row.kind) {
    case shell::PackageKind::Cover: return {"", "cover_btn"};
    case shell::PackageKind::Logo: return {"", "logo_btn"};
    case shell::PackageKind::Glossary: return {"", "glossary_btn"};
    case shell::PackageKind::Section: break;
  }
  return {"unit_" + std::to_string(row.unit) + "_btn", "row_" + std::to_string(row.position) + "_btn"};
}

TEST(CourseMenu, EveryRowOpensItsSlotAndTheMenuButtonLeadsBack) {
  for (const char* root : {"Orvessa", "MenuOrv"}) {
    SCOPED_TRACE(root);
    // The folder holds no package files: the test reads what each slot requests, not what is
    // loaded into it.
    AppFolder app;
    Fixture run(menuPackage(root), packages::registry(), app.path());
    const std::string top = root;
    const auto menuRoot = top == "Orvessa" ? shell::MenuRoot::Orvessa : shell::MenuRoot::MenuOrv;
    int opened = 0;
    for (const auto& row : shell::catalogue()) {
      SCOPED_TRACE(row.package);
      const auto [unit, button] = wayTo(row);
      if (!unit.empty()) run("click " + top + "." + unit);
      const std::string rowButton = top + "." + button;
      if (!row.heldBy(menuRoot)) {
        EXPECT_EQ(run.stage().find(rowButton), nullptr);
        // A row this menu lacks has only had its unit's screen opened, so one click on Menu is
        // enough to be home for the next row.
        run("click " + top + ".menu_btn");
        continue;
      }
      run("click " + rowButton);
      const std::string slot = top + ".slot_" + std::to_string(row.position);
      ASSERT_NE(run.stage().find(slot), nullptr);
      EXPECT_EQ(stage::toText(*run.clip(slot).field("myRequest")), "\"" + row.request() + "\"");
      ++opened;
      // From a package, Menu leads to the screen its row was chosen on, and from a unit's screen
      // it leads home. A section thus takes two clicks and the cover, logo and glossary one. Each
      // pass must end at home, since the next one starts by clicking there.
      run("click " + top + ".menu_btn");
      EXPECT_EQ(run.stage().find(slot), nullptr);
      if (!unit.empty()) {
        EXPECT_NE(run.stage().find(rowButton), nullptr);  // back on the unit's screen
        run("click " + top + ".menu_btn");
      }
      EXPECT_NE(run.stage().find(top + ".unit_1_btn"), nullptr);  // home
    }
    // 174 is the 177 rows of the catalogue less the three that MenuOrv does not hold.
    EXPECT_EQ(opened, menuRoot == shell::MenuRoot::Orvessa ? 177 : 174);
  }
}

// Every screen of the menu: its choices lie inside the package area, are
// large enough for a child's hand and do not overlap; the Menu button lies in
// the bar under the package area.
TEST(CourseMenu, ScreensKeepLargeSeparateTargetsAndTheMenuButtonInTheBar) {
  Fixture run(menuPackage("Orvessa"), packages::registry());
  auto& menu = run.clip("Orvessa");
  const stage::Rect area{0, 0, 800, 600};
  for (int frame = 1; frame <= menu.symbol().frameCount; ++frame) {
    SCOPED_TRACE(frame);
    // Going to the frames directly visits each screen of the menu without depending on the buttons
    // that the test is measuring.
    run.stage().gotoFrame(menu, frame, false);
    std::vector<stage::Rect> targets;
    for (const auto& child : menu.children()) {
      if (!child->isButton()) continue;
      const stage::Rect box = run.stage().bounds(*child);
      // The Menu button is held to the bar between 600 and 640 and then skipped, as the checks
      // that follow are for choices inside the 800 by 600 area.
      if (child->name() == "menu_btn") {
        EXPECT_GE(box.y, 600);
        EXPECT_LE(box.y + box.h, 640);
        continue;
      }
      EXPECT_TRUE(box.x >= area.x && box.y >= area.y && box.x + box.w <= area.w && box.y + box.h <= area.h)
          << child->name();
      // The smaller side counts, so a wide but flat button fails as well.
      EXPECT_GE(std::min(box.w, box.h), 48) << child->name();
      // Each box is compared with those before it and only then added, so every pair on a screen
      // is checked once and no box against itself.
      for (const auto& other : targets) EXPECT_FALSE(box.overlaps(other)) << child->name();
      targets.push_back(box);
    }
    // Frame 1 is the home screen, which has nowhere to go back to; all other frames must have the
    // button.
    EXPECT_EQ(run.stage().find("Orvessa.menu_btn") != nullptr, frame != 1);
  }
}

// A unit screen's header counts the sections its tiles letter, several to a
// tile ("a, b") and a letter again in another lesson group (unit 25's a).
TEST(CourseMenu, AUnitScreenCountsTheSectionsItsTilesLetter) {
  // Unit 7 stands here for both roots because row 47 belongs to it and MenuOrv lacks that row: 12
  // sections become 11.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"Orvessa", 3, "Lessons 1-8 · 14 sections"},
      {"Orvessa", 7, "Lessons 1-8 · 12 sections"},
      {"MenuOrv", 7, "Lessons 1-8 · 11 sections"},
      {"Orvessa", 25, "Lessons 1-9 · 8 sections"},
  };
  for (const auto& [root, unit, header] : cases) {
    Fixture run(menuPackage(root), packages::registry());
    const stage::Symbol& menu = run.clip(root).symbol();
    const int frame = menu.frameOfLabel(shell::unitLabel(unit)).value();
    std::vector<std::string> headers;
    // An art item is on the screen if the frame lies within its from and to, both included. Of
    // those, only texts that start with "Lesson" and contain the dot count as headers. Comparing
    // the whole list also fails if a second such text shows on the screen.
    for (const auto& item : menu.art)
      if (item.from <= frame && frame <= item.to && item.text.rfind("Lesson", 0) == 0 &&
          item.text.find(" · ") != std::string::npos)
        headers.push_back(item.text);
    EXPECT_EQ(headers, std::vector<std::string>{header}) << root << " unit " << unit;
  }
}

TEST(CourseMenu, HomeShowsTheLearningOutcomesPanel) {
  Fixture run(menuPackage("Orvessa"), packages::registry());
  // A new run stands on the home screen, so no click is needed first.
  EXPECT_NE(run.stage().find("Orvessa.learning_outcomes"), nullptr);
}

TEST(CourseMenu, LeavingAPackageThroughTheMenuStopsEverySound) {
  AppFolder app;
  app.write("Content/logo.yaml", demo("logo"));
  app.write("snd/hello.mp3", "");
  Fixture run(menuPackage("Orvessa"), packages::registry(), app.path());
  // The click only puts the slot on the stage; the tick delivers the package, whose first frame
  // starts the sound.
  run("click Orvessa.logo_btn\ntick");
  EXPECT_EQ(run.session().sound().audible(), (Lines{"snd/hello.mp3 ch1"}));
  // Here the menu makes the difference: when a holder merely leaves its slot, as in the slot tests
  // above, the sound plays on.
  run("click Orvessa.menu_btn");
  EXPECT_TRUE(run.session().sound().audible().empty());
}

}  // namespace

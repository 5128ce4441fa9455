// The orvessa program itself: its command line, and runs under a virtual X
// display (xvfb-run) driven by a script of real SDL mouse and key events,
// checked by their trace and by screenshots.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exit = -1;
  std::vector<std::string> out;
  std::vector<std::string> err;
};

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using command::quoted;

class AppRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orvessa-app-test-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program with `prefix` (environment, xvfb-run) before it.
  Outcome run(const std::string& prefix, const std::string& arguments) {
    const std::string command = prefix + " " + quoted(ORVESSA_APP_EXE) + " " + arguments + " >" +
                                quoted((dir / "out").string()) + " 2>" + quoted((dir / "err").string()) + " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readLines(dir / "out"), readLines(dir / "err")};
  }

  // Runs the fixture package under a 1024x768 virtual display with a script.
  // Under AddressSanitizer the program runs without the leak check: SDL's use
  // of D-Bus leaves allocations in libdbus whose stacks cannot be told apart
  // (the system libraries keep no frame pointers), so no suppression matches.
  Outcome onDisplay(const std::string& script, const std::string& options = "",
                    const std::string& package = "app_demo") {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return {};
    std::ofstream(dir / "script.txt") << script;
    return run("SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software ASAN_OPTIONS=detect_leaks=0 "
               "xvfb-run -a -s '-screen 0 1024x768x24'",
               "--app " + quoted(ORVESSA_APP_FIXTURE) + " --package " + package + " --trace " + options + " --script " +
                   quoted((dir / "script.txt").string()));
  }

  fs::path dir;
};

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The lines that come from the script's own commands, in order.
std::vector<std::string> reports(const std::vector<std::string>& out) {
  std::vector<std::string> lines;
  for (const auto& l : out)
    if (l.starts_with("window ") || l.starts_with("sounds") || l.starts_with("!")) lines.push_back(l);
  return lines;
}

// A screenshot, read back as 0xRRGGBB pixels.
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    if (SDL_Surface* loaded = SDL_LoadBMP(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  std::uint32_t at(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
  }
  std::size_t colours() const {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < height(); y += 4)
      for (int x = 0; x < width(); x += 4) seen.insert(at(x, y));
    return seen.size();
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

TEST_F(AppRun, HelpNamesTheOptions) {
  const Outcome r = run("", "--help");
  EXPECT_EQ(r.exit, 0);
  const std::string text = joined(r.out);
  for (const char* option : {"usage: orvessa", "--app", "--package", "--windowed", "-v", "Escape", "F11"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
}

TEST_F(AppRun, AMissingPackageOrNoDisplayIsOneClearLineAndAFailure) {
  const Outcome missing = run("", "--app " + quoted(ORVESSA_APP_FIXTURE) + " --package no_such_package");
  EXPECT_NE(missing.exit, 0);
  ASSERT_EQ(missing.err.size(), 1u) << joined(missing.err);
  EXPECT_NE(missing.err[0].find("cannot open package \"no_such_package\""), std::string::npos) << missing.err[0];

  const Outcome noDisplay = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                            "--app " + quoted(ORVESSA_APP_FIXTURE) + " --package app_demo");
  EXPECT_NE(noDisplay.exit, 0);
  // Only the program's own line (SDL's probing may add a library's complaint).
  std::vector<std::string> own;
  for (const auto& l : noDisplay.err)
    if (l.starts_with("orvessa:")) own.push_back(l);
  ASSERT_EQ(own.size(), 1u) << joined(noDisplay.err);
  EXPECT_NE(own[0].find("no display"), std::string::npos) << own[0];

  const Outcome unknown = run("", "--fly");
  EXPECT_EQ(unknown.exit, 2);
}

// A name that opens no file is one line telling why, and exit code 1.
TEST_F(AppRun, ANameThatOpensNoFileIsOneLineTellingWhy) {
  const fs::path content = dir / "app" / "Content";
  fs::create_directories(content);
  for (const char* alike : {"x y.yaml", "xy .yaml"}) std::ofstream(content / alike) << "package: xy\n";
  fs::create_symlink("lo op.yaml", content / "lo op.yaml");  // a link loop
  const struct {
    std::string name;
    std::string says;
  } cases[] = {
      {std::string(300, 'a'), ".yaml: cannot be read: File name too long"},
      {"loop", "Content/lo op.yaml: cannot be read: Too many levels of symbolic links"},
      {"xy", "several files differ from that name only by blanks: Content/x y.yaml, Content/xy .yaml"},
  };
  for (const auto& c : cases) {
    const Outcome r = run("", "--app " + quoted((dir / "app").string()) + " --package " + quoted(c.name));
    EXPECT_EQ(r.exit, 1) << c.name;
    ASSERT_EQ(r.err.size(), 1u) << joined(r.err);
    EXPECT_TRUE(r.err[0].starts_with("orvessa: cannot open package \"" + c.name + "\": ")) << r.err[0];
    EXPECT_NE(r.err[0].find(c.says), std::string::npos) << r.err[0];
  }
}

// The course requests two sections by names with a blank their keys lack;
// either name opens the file (here it is read, then no display is found),
// whatever else Content/ holds.
TEST_F(AppRun, ANameThatDiffersOnlyByBlanksOpensTheFile) {
  fs::create_directories(dir / "app" / "Content");
  fs::copy_file(fs::path(ORVESSA_APP_FIXTURE) / "Content" / "app_demo.yaml", dir / "app" / "Content" / "app_ demo.yaml");
  fs::create_symlink("loop.yaml", dir / "app" / "Content" / "loop.yaml");
  const Outcome r = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                        "-v --app " + quoted((dir / "app").string()) + " --package app_demo");
  EXPECT_NE(r.exit, 0);
  const std::string err = joined(r.err);
  EXPECT_NE(err.find("opening Content/app_ demo.yaml"), std::string::npos) << err;
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
}

// In a window (--windowed: the package's full-screen request is not
// followed): the looks of a button under the pointer, the hand cursor, a
// click that plays an MP3 to its end, and every kind of art where it belongs.
TEST_F(AppRun, WindowedPointerLooksAndSound) {
  const fs::path up = dir / "up.bmp", over = dir / "over.bmp", down = dir / "down.bmp";
  const Outcome r = onDisplay("tick 2\n"
                          "screenshot " + up.string() + "\n"
                          "move 360 275\n"
                          "tick 1\n"
                          "window\n"
                          "screenshot " + over.string() + "\n"
                          "down\n"
                          "screenshot " + down.string() + "\n"
                          "up\n"
                          "tick 1\n"
                          "sounds\n"
                          "end-sounds\n"
                          "sounds\n"
                          "move 550 275\n"
                          "window\n"
                          "move 250 150\n"
                          "window\n",
                          "--windowed");
  if (r.exit == -1) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exit, 0) << joined(r.out) << joined(r.err);
  EXPECT_TRUE(has(r.out, "0 host fullscreen true"));
  EXPECT_TRUE(has(r.out, "3 click app_demo.play_btn app_demo:play_click")) << joined(r.out);
  EXPECT_TRUE(has(r.out, "3 sound snd/Tom's Tune & Co.mp3 ch1")) << joined(r.out);
  const std::vector<std::string> expected{
      "window windowed 800x640 cursor=hand",             // over the button
      "sounds [snd/Tom's Tune & Co.mp3 ch1]",            // playing after the click
      "sounds",                                          // and ended by itself
      "window windowed 800x640 cursor=hand",             // over the clip with the hand cursor
      "window windowed 800x640 cursor=arrow",            // over nothing
  };
  EXPECT_EQ(reports(r.out), expected) << joined(r.out);

  const Picture upLook(up), overLook(over), downLook(down);
  ASSERT_TRUE(upLook.loaded() && overLook.loaded() && downLook.loaded());
  ASSERT_EQ(upLook.width(), 800);
  ASSERT_EQ(upLook.height(), 640);
  EXPECT_GT(upLook.colours(), 8u);  // not blank
  EXPECT_EQ(upLook.at(320, 265), 0x2a7de1u);  // the button's looks, beside its label
  EXPECT_EQ(overLook.at(320, 265), 0x5aa0f0u);
  EXPECT_EQ(downLook.at(320, 265), 0x1c5fb0u);
  EXPECT_EQ(upLook.at(301, 251), 0xfdfbf5u);   // outside its rounded corner
  EXPECT_EQ(upLook.at(550, 275), 0xe74c3cu);   // the clip
  EXPECT_EQ(upLook.at(660, 440), 0xf39c12u);   // the ellipse's fill
  EXPECT_EQ(upLook.at(601, 440), 0x1f2a44u);   // and its stroke
  EXPECT_EQ(upLook.at(150, 450), 0x27ae60u);   // inside the concave polygon
  EXPECT_EQ(upLook.at(110, 450), 0xfdfbf5u);   // in its notch: paper
  EXPECT_EQ(upLook.at(72, 72), 0x8e44adu);     // the picture
  EXPECT_EQ(upLook.at(400, 620), 0x1f2a44u);   // the menu bar under the package area
  // The rounded box between whole pixels is filled without a seam: every
  // pixel a pixel or more inside its outline has its colour.
  const auto inside = [](double x, double y) {
    const double left = 323.45 + 1, top = 520.2 + 1, right = 323.45 + 70 - 1, bottom = 520.2 + 26 - 1, corner = 6.5 - 1;
    const double cx = std::clamp(x, left + corner, right - corner), cy = std::clamp(y, top + corner, bottom - corner);
    return x >= left && x <= right && y >= top && y <= bottom && std::hypot(x - cx, y - cy) <= corner;
  };
  std::size_t seams = 0;
  for (int y = 518; y < 550; ++y)
    for (int x = 320; x < 398; ++x) seams += inside(x + 0.5, y + 0.5) && upLook.at(x, y) != 0x16a085u;
  EXPECT_EQ(seams, 0u);
  std::size_t ink = 0;  // the title's letters
  for (int x = 200; x < 600; ++x) ink += upLook.at(x, 40) == 0x1f2a44u;
  EXPECT_GT(ink, 10u);
}

// Full screen on the package's request, with the screen scaled and bars at
// the sides; Escape leaves it, a repeated request is then not followed, F11
// goes back.
TEST_F(AppRun, FullScreenScalingAndTheWayOut) {
  const fs::path full = dir / "full.bmp";
  const Outcome r = onDisplay("tick 2\n"
                          "window\n"
                          "screenshot " + full.string() + "\n"
                          "click app_demo.play_btn\n"
                          "tick 1\n"
                          "key escape\n"
                          "tick 2\n"
                          "window\n"
                          "click app_demo.spot\n"
                          "tick 3\n"
                          "window\n"
                          "key f11\n"
                          "tick 2\n"
                          "window\n");
  if (r.exit == -1) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exit, 0) << joined(r.out) << joined(r.err);
  EXPECT_TRUE(has(r.out, "2 click app_demo.play_btn app_demo:play_click")) << joined(r.out);
  // The clip leads to frame 2; the tick after, frame 3 leads back to frame 1,
  // which asks for full screen again.
  EXPECT_TRUE(has(r.out, "5 goto-play app_demo \"again\"")) << joined(r.out);
  EXPECT_TRUE(has(r.out, "6 enter app_demo 1")) << joined(r.out);
  EXPECT_TRUE(has(r.out, "6 host fullscreen true")) << joined(r.out);
  std::vector<std::string> modes;
  for (const auto& l : reports(r.out)) modes.push_back(l.substr(0, l.find(' ', 7)));
  const std::vector<std::string> expected{"window full-screen", "window windowed", "window windowed",
                                          "window full-screen"};
  EXPECT_EQ(modes, expected) << joined(r.out);

  const Picture picture(full);
  ASSERT_TRUE(picture.loaded());
  ASSERT_EQ(picture.width(), 1024);
  ASSERT_EQ(picture.height(), 768);
  // Scale 1.2, the screen 960 wide and centred: bars of 32 on both sides.
  EXPECT_EQ(picture.at(10, 384), 0x000000u);
  EXPECT_EQ(picture.at(1014, 384), 0x000000u);
  EXPECT_EQ(picture.at(32 + 320 * 6 / 5, 265 * 6 / 5), 0x2a7de1u);
  EXPECT_EQ(picture.at(32 + 550 * 6 / 5, 275 * 6 / 5), 0xe74c3cu);
  EXPECT_EQ(picture.at(512, 620 * 6 / 5), 0x1f2a44u);
}

// A drag on the interaction kit's snap board through the window scaled by
// 1.2 (full screen by F11): the item follows the pointer in screen units and
// snaps onto its target when dropped over it.
TEST_F(AppRun, DraggingThroughTheScaledWindow) {
  const Outcome r = onDisplay("key f11\n"
                              "tick 2\n"
                              "move 160 145\n"
                              "window\n"
                              "down\n"
                              "move 300 300\n"
                              "move 320 190\n"
                              "up\n",
                              "", "app_drag");
  if (r.exit == -1) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_EQ(r.exit, 0) << joined(r.out) << joined(r.err);
  EXPECT_EQ(reports(r.out), std::vector<std::string>{"window full-screen 1024x768 cursor=hand"}) << joined(r.out);
  std::vector<std::string> drag;
  for (const auto& l : r.out)
    if (l.find("board.d_1") != std::string::npos && l.find(" listen ") == std::string::npos &&
        l.find(" hand ") == std::string::npos && l.find(" new ") == std::string::npos)
      drag.push_back(l);
  const std::vector<std::string> expected{
      "2 press app_drag.board.d_1 app_drag.board:moveit",
      "2 front app_drag.board.d_1",
      "2 drag app_drag.board.d_1",
      "2 move app_drag.board.d_1 290 191",  // grabbed 10, 9 inside the item, the board at 0, 100
      "2 move app_drag.board.d_1 310 81",   // a corner over mov_4's box
      "2 release app_drag.board.d_1 app_drag.board:stopit",
      "2 drop-drag app_drag.board.d_1",
      "2 move app_drag.board.d_1 414 81",  // onto mov_4: x, then y
      "2 move app_drag.board.d_1 414 140",
  };
  EXPECT_EQ(drag, expected) << joined(r.out);
}

TEST_F(AppRun, AWrongScriptLineFailsTheRun) {
  const Outcome r = onDisplay("tick 1\nfly away\nclick app_demo.nothing\n");
  if (r.exit == -1) GTEST_SKIP() << "xvfb-run is not installed";
  EXPECT_EQ(r.exit, 1);
  const std::vector<std::string> expected{"! unknown command fly", "! no clip app_demo.nothing"};
  EXPECT_EQ(reports(r.out), expected) << joined(r.out);
}

}  // namespace

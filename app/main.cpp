// orvessa: the course on the desktop. Shows the root package of the course
// in a window that goes full screen when a section asks for it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/event_loop.h"
#include "app/script.h"
#include "packages/packages.h"
#include "stage/log.h"

namespace {

const char* kUsage =
    "usage: orvessa [--app DIR] [--package NAME] [--windowed] [-v|-q]\n"
    "  Shows the course: Content/NAME.yaml (default \"Orvessa\") of the application\n"
    "  folder DIR (default: the folder that holds this program), else the one file\n"
    "  there whose name differs from NAME only by blanks.\n"
    "  --windowed  stay in a window: packages cannot switch to full screen\n"
    "  -v, -q      more (debug) or no diagnostic log on stderr\n"
    "  Escape leaves full screen, F11 toggles it. More: docs/app.md.\n";

struct Options {
  std::filesystem::path app;
  std::string package = "Orvessa";
  bool windowed = false;
  bool trace = false;
  std::string script;
};

// Nothing when the program is to stop with `exit`.
std::optional<Options> parse(int argc, char** argv, int& exit) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return exit = 0, std::nullopt;
    } else if (a == "--app" && hasValue) {
      o.app = argv[++i];
    } else if (a == "--package" && hasValue) {
      o.package = argv[++i];
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "-v") {
      stage::log::setLevel(stage::log::Level::Debug);
    } else if (a == "-q") {
      stage::log::setLevel(stage::log::Level::Quiet);
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--script" && hasValue) {
      o.script = argv[++i];
    } else {
      std::cerr << "orvessa: unknown option " << a << '\n' << kUsage;
      return exit = 2, std::nullopt;
    }
  }
  if (o.app.empty()) {
    char* base = SDL_GetBasePath();
    o.app = base ? base : ".";
    SDL_free(base);
  }
  return o;
}

// SDL and its libraries, up for as long as the process lives (see main).
bool startLibraries() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  return true;
}

// The course takes no typed text, yet SDL's X11 input method would read the
// locale's whole compose table at start (a fifth of the way to the first
// frame): an empty one, unless the user names one.
void skipComposeTable() { SDL_setenv("XCOMPOSEFILE", "/dev/null", 0); }

// Only drivers that show something: SDL would otherwise fall back to an
// offscreen one. SDL_VIDEODRIVER in the environment still decides.
void preferRealDisplays() {
  const std::string drivers = std::getenv("WAYLAND_DISPLAY") ? "wayland,x11,KMSDRM" : "x11,KMSDRM";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
}

// Runs the course in its window; the exit code.
int show(const Options& options, std::shared_ptr<const stage::Package> package, app::MixerSound& sound,
         std::istream* scriptLines, app::Clock::time_point launched) {
  std::unique_ptr<app::Window> window;
  try {
    window = std::make_unique<app::Window>(!options.windowed);
  } catch (const std::runtime_error& e) {
    std::cerr << "orvessa: no display to show the course on (" << e.what() << ")\n";
    return 1;
  }
  app::Renderer renderer(window->renderer(), options.app);
  stage::PackageFetcher fetcher(packages::readerFor(options.app));
  stage::Trace trace;
  if (options.trace) trace = stage::Trace([](std::string_view line) { std::cout << line << '\n'; });
  stage::Stage stage(sound, *window, trace);
  stage.setFetcher(&fetcher);
  stage.showPackage(std::move(package));

  app::EventLoop loop({*window, renderer, stage, sound, fetcher}, launched);
  std::unique_ptr<app::Script> script;
  if (scriptLines) script = std::make_unique<app::Script>(*scriptLines, std::cout);
  return loop.run(script.get());
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = app::Clock::now();
  int exit = 0;
  const auto options = parse(argc, argv, exit);
  if (!options) return exit;

  const auto request = packages::requestFor(options->app, options->package);
  const auto read = request.error.empty() ? packages::readerFor(options->app)(request.request)
                                          : stage::LoadResult{nullptr, request.error};
  if (!read.package) {
    std::cerr << "orvessa: cannot open package \"" << options->package << "\": " << read.error << '\n';
    return 1;
  }
  std::ifstream scriptFile;
  if (!options->script.empty()) {
    scriptFile.open(options->script);
    if (!scriptFile) {
      std::cerr << "orvessa: cannot read script " << options->script << '\n';
      return 2;
    }
  }

  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click on the window counts
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // pictures scale smoothly
  preferRealDisplays();
  skipComposeTable();
  if (!startLibraries()) {
    std::cerr << "orvessa: no display to show the course on (" << SDL_GetError() << ")\n";
    return 1;
  }
  app::MixerSound sound(options->app, app::wakeEventLoop());
  const int code = show(*options, read.package, sound, scriptFile.is_open() ? &scriptFile : nullptr, launched);
  // The window is gone and the course keeps nothing, so the process ends
  // without closing the sound device and SDL: a closing device is held two
  // buffers long to drain, and SDL's ALSA device watcher takes up to a tenth
  // of a second to stop. The system closes the device.
  std::cout.flush();
  std::_Exit(code);
}

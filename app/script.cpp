/*
 * Plays a text script against the running event loop, one command per line. Each advance() reads
 * lines until one leaves a wait behind in ticks_, sleepUntil_ or soundsUntil_, or the script ends;
 * runLine() acts on a line and waiting() decides whether the next may be read. Pointer and key
 * commands go through SDL's event queue, while named clip events are dispatched straight to the
 * stage. Answers and failures go to the output stream, and one failed line makes ok() false for
 * good.
 */
#include "app/script.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace app {

namespace {
constexpr auto kSoundsPoll = std::chrono::milliseconds(10);
// Upper bound for end-sounds: a paused sound still counts as audible and could otherwise hold the
// script for good.
constexpr auto kSoundsLimit = std::chrono::seconds(30);

Clock::duration seconds(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

void pushKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}
}  // namespace

Script::Script(std::istream& lines, std::ostream& out) : lines_(lines), out_(out) {}

std::optional<Clock::time_point> Script::wakeAt() const {
  if (ticks_ > 0) return std::nullopt;  // the loop is ticking for it anyway
  if (sleepUntil_) return sleepUntil_;
  if (soundsUntil_) return Clock::now() + kSoundsPoll;
  return Clock::now();  // the next line can run
}

bool Script::waiting(EventLoop& loop, Clock::time_point now) {
  if (ticks_ > 0) return true;
  if (sleepUntil_ && now < *sleepUntil_) return true;
  // Cleared once past, so that wakeAt() stops reporting a time already gone.
  sleepUntil_.reset();
  if (soundsUntil_ && now < *soundsUntil_ && !loop.sound().audible().empty()) return true;
  soundsUntil_.reset();
  return false;
}

void Script::advance(EventLoop& loop, Clock::time_point now) {
  std::string line;
  // `now` stays fixed for the whole call: "sleep 0" is over at once, "sleep 0.5" ends the loop
  // until a call at least half a second later.
  while (!finished_ && !waiting(loop, now)) {
    // The end is noticed only when no wait is left, so a tick or sleep on the last line still runs
    // its course before finished() turns true.
    if (!std::getline(lines_, line)) {
      finished_ = true;
      break;
    }
    // runLine() stands first because && would otherwise skip every line after a failed one.
    ok_ = runLine(loop, line, now) && ok_;
    // What the line pushed is handled before the next line looks.
    loop.processEvents();
  }
  out_.flush();
}

// Returns false so that runLine() can report and fail in one statement.
bool Script::fail(const std::string& why) {
  out_ << "! " << why << '\n';
  return false;
}

void Script::pushPointer(EventLoop& loop, Uint32 type, double x, double y) {
  const Point at = loop.window().pointerViewport().toWindow({x, y});
  SDL_Event event{};
  event.type = type;
  const Uint32 window = SDL_GetWindowID(loop.window().sdl());
  if (type == SDL_MOUSEMOTION) {
    event.motion = {type, SDL_GetTicks(), window, EventLoop::kScriptMouse, 0, static_cast<Sint32>(std::lround(at.x)),
                    static_cast<Sint32>(std::lround(at.y)), 0, 0};
  } else {
    event.button.type = type;
    event.button.timestamp = SDL_GetTicks();
    event.button.windowID = window;
    event.button.which = EventLoop::kScriptMouse;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(std::lround(at.x));
    event.button.y = static_cast<Sint32>(std::lround(at.y));
  }
  SDL_PushEvent(&event);
  // Kept in screen units and converted again at each push, so a later down or up hits the same
  // spot of the screen even after a resize.
  x_ = x;
  y_ = y;
}

bool Script::runLine(EventLoop& loop, const std::string& line, Clock::time_point now) {
  std::istringstream words(line);
  std::string command;
  if (!(words >> command) || command[0] == '#') return true;
  stage::Stage& stage = loop.stage();
  auto clipArgument = [&]() -> stage::Instance* {
    std::string path;
    words >> path;
    stage::Instance* clip = stage.find(path);
    if (!clip) fail("no clip " + path);
    return clip;
  };
  if (command == "tick") {
    // A bare "tick" leaves the 1 in place; a word that is not a number reads as 0 and a negative
    // count is raised to 0, so neither waits.
    int count = 1;
    words >> count;
    ticks_ = std::max(0, count);
    return true;
  }
  if (command == "sleep") {
    double s = 0;
    if (!(words >> s)) return fail("sleep needs seconds");
    sleepUntil_ = now + seconds(s);
    return true;
  }
  if (command == "end-sounds") {
    soundsUntil_ = now + kSoundsLimit;
    return true;
  }
  if (command == "move") {
    double x = 0, y = 0;
    if (!(words >> x >> y)) return fail("move needs x and y");
    pushPointer(loop, SDL_MOUSEMOTION, x, y);
    return true;
  }
  if (command == "down" || command == "up") {
    pushPointer(loop, command == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, x_, y_);
    return true;
  }
  if (command == "click") {
    stage::Instance* clip = clipArgument();
    if (!clip) return false;
    const stage::Rect box = stage.bounds(*clip);
    if (box.empty()) return fail("nothing to click on " + clip->path());
    const double x = box.x + box.w / 2, y = box.y + box.h / 2;
    // The box's centre: x 10 and width 40 give 30. The three events are only queued here, and the
    // pointer stays there for a following down or up.
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) pushPointer(loop, type, x, y);
    return true;
  }
  // "click" is taken above: a full press, release and click.
  if (const auto event = stage::eventByName(command)) {
    stage::Instance* clip = clipArgument();
    if (!clip) return false;
    stage.dispatch(*clip, *event);
    return true;
  }
  if (command == "key") {
    std::string key;
    words >> key;
    if (key != "escape" && key != "f11") return fail("key is escape or f11");
    pushKey(key == "escape" ? SDLK_ESCAPE : SDLK_F11);
    return true;
  }
  if (command == "sounds") {
    out_ << "sounds";
    for (const auto& s : loop.sound().audible()) out_ << " [" << s << ']';
    out_ << '\n';
    return true;
  }
  if (command == "window") {
    const Window& w = loop.window();
    out_ << "window " << (w.fullScreen() ? "full-screen " : "windowed ") << w.width() << 'x' << w.height()
         << " cursor=" << (w.showsHand() ? "hand" : "arrow") << '\n';
    return true;
  }
  if (command == "screenshot") {
    std::string file;
    if (!(words >> file)) return fail("screenshot needs a file");
    if (!loop.screenshot(file)) return fail("screenshot " + file + ": " + SDL_GetError());
    return true;
  }
  if (command == "quit") {
    finished_ = true;
    return true;
  }
  return fail("unknown command " + command);
}

}  // namespace app

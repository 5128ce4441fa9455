#pragma once
// The frame thread: input, ticks at kFramesPerSecond, sound, drawing. When no
// timeline plays, no load is under way and no input has come in, it sleeps
// until the next event instead of ticking.
#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/mixer_sound.h"
#include "app/renderer.h"
#include "app/window.h"
#include "stage/fetcher.h"
#include "stage/stage.h"

namespace app {

class Script;
using Clock = std::chrono::steady_clock;

inline constexpr int kFramesPerSecond = 24;

// Wakes a sleeping event loop from any thread (a sound decoded).
std::function<void()> wakeEventLoop();

class EventLoop {
 public:
  struct Parts {
    Window& window;
    Renderer& renderer;
    stage::Stage& stage;
    MixerSound& sound;
    stage::PackageFetcher& fetcher;
  };
  EventLoop(Parts parts, Clock::time_point launched);

  // Runs until the window is closed, or to the end of the script; returns
  // the exit code (non-zero when a script line was wrong).
  int run(Script* script = nullptr);

  // For scripts: pointer events they push carry this mouse id, and while a
  // script runs only those are taken (a real pointer would disturb a test).
  static constexpr Uint32 kScriptMouse = 0x5c1;
  // Handles every event queued now.
  void processEvents();
  // Draws, saves the drawing as a BMP file and presents it.
  bool screenshot(const std::string& file);

  stage::Stage& stage() { return parts_.stage; }
  Window& window() { return parts_.window; }
  MixerSound& sound() { return parts_.sound; }

 private:
  bool ticking() const;
  void tick();
  void handle(const SDL_Event& event);
  // False for a pointer event that is not taken.
  bool pointerAt(Uint32 mouse, int x, int y);
  void waitForEvents(Clock::time_point now, Clock::time_point nextTick);
  void draw();
  // Draws and shows the window when something changed.
  void present();
  // Shows what is drawn.
  void presentDrawing();
  void showCursor();

  Parts parts_;
  Clock::time_point launched_;
  Script* script_ = nullptr;
  bool quit_ = false;
  bool dirty_ = true;  // the window needs drawing whatever the stage says
  bool presented_ = false;
  bool owedTick_ = false;
  bool pointerSeen_ = false;
};

}  // namespace app

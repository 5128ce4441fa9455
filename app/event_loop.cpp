/*
 * Runs one pass after another on the frame thread: the script moves on, a due tick runs, sound is
 * brought up to date, a changed picture is drawn, and the loop sleeps until an event or a
 * deadline. Event handling leaves its results in flags (quit_, dirty_, owedTick_) that the
 * following pass acts on. Other threads end the sleep by pushing a registered SDL event.
 */
#include "app/event_loop.h"

#include <algorithm>
#include <optional>

#include "app/script.h"
#include "stage/log.h"

namespace app {

namespace {
// The cast comes before the division: seconds(1) / 24 in whole seconds would be zero, while in
// nanoseconds it is 41,666,666.
constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kFramesPerSecond;
// Behind by more than this (a stalled machine), the loop does not try to catch up.
constexpr int kMaxLateFrames = 4;

// The static registers the type on the first call, so the pushing and the receiving side agree on
// one number.
Uint32 wakeEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

double millisecondsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}
}  // namespace

std::function<void()> wakeEventLoop() {
  const Uint32 type = wakeEventType();
  return [type] {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  };
}

EventLoop::EventLoop(Parts parts, Clock::time_point launched) : parts_(parts), launched_(launched) {}

int EventLoop::run(Script* script) {
  script_ = script;
  auto nextTick = Clock::now() + kFrame;
  while (!quit_) {
    auto now = Clock::now();
    if (script_) {
      script_->advance(*this, now);
      if (script_->finished()) break;
    }
    if (!ticking()) {
      // While idle the deadline moves along with the clock, so time spent asleep is not owed as
      // ticks.
      nextTick = now + kFrame;
    } else if (now >= nextTick) {
      tick();
      // A tick 50 ms late keeps the old rhythm: the next deadline, 41.7 ms after the missed one,
      // has passed too, so the next pass ticks at once. One 200 ms late exceeds four frames (about
      // 167 ms) and the rhythm restarts from now.
      nextTick = now - nextTick > kMaxLateFrames * kFrame ? now + kFrame : nextTick + kFrame;
    }
    parts_.sound.update();
    present();
    waitForEvents(Clock::now(), nextTick);
  }
  return script_ && !script_->ok() ? 1 : 0;
}

bool EventLoop::ticking() const {
  return owedTick_ || (script_ && script_->wantsTick()) || parts_.stage.anyPlaying() || parts_.fetcher.pending();
}

void EventLoop::tick() {
  parts_.stage.tick();
  owedTick_ = false;
  if (script_) script_->ticked();
}

void EventLoop::waitForEvents(Clock::time_point now, Clock::time_point nextTick) {
  std::optional<Clock::time_point> until;
  if (ticking()) until = nextTick;
  if (auto at = script_ ? script_->wakeAt() : std::nullopt) until = until ? std::min(*until, *at) : *at;
  SDL_Event event;
  bool got;
  if (!until) {
    got = SDL_WaitEvent(&event) == 1;
  } else {
    // Rounded up, because 0.4 ms cut to 0 would poll and spin until the deadline. A deadline
    // already past gives 0 or less and does not wait.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*until - now).count();
    got = ms > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(ms)) == 1 : SDL_PollEvent(&event) == 1;
  }
  // The wait took this event off the queue, so it is handled before the rest are drained.
  if (got) handle(event);
  processEvents();
}

void EventLoop::processEvents() {
  SDL_Event event;
  while (!quit_ && SDL_PollEvent(&event)) handle(event);
  showCursor();
}

void EventLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !script_ && !parts_.stage.dragged()) {
        // The pointer left the screen: no button stays lit.
        parts_.stage.pointerMove(-1, -1);
        owedTick_ = true;
      }
      dirty_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      dirty_ = true;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE) parts_.window.leaveFullScreen();
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) parts_.window.toggleFullScreen();
      break;
    case SDL_MOUSEMOTION:
      pointerAt(event.motion.which, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The pointer moves first, so that a press or release lands where its event happened, not
      // where the pointer was last seen.
      if (event.button.button != SDL_BUTTON_LEFT || !pointerAt(event.button.which, event.button.x, event.button.y))
        break;
      event.type == SDL_MOUSEBUTTONDOWN ? parts_.stage.pointerDown() : parts_.stage.pointerUp();
      break;
    default:
      // The wake type is known at run time and cannot be a case label.
      if (event.type == wakeEventType()) parts_.sound.update();
      break;
  }
}

bool EventLoop::pointerAt(Uint32 mouse, int x, int y) {
  if (script_ && mouse != kScriptMouse) return false;
  const Point at = parts_.window.pointerViewport().toScreen({static_cast<double>(x), static_cast<double>(y)});
  // A button event where the pointer already is moves nothing.
  if (!pointerSeen_ || at.x != parts_.stage.pointerX() || at.y != parts_.stage.pointerY())
    parts_.stage.pointerMove(at.x, at.y);
  pointerSeen_ = true;
  owedTick_ = true;
  return true;
}

void EventLoop::showCursor() {
  if (!pointerSeen_) return;
  const stage::Instance* target = parts_.stage.pointerTargetAt(parts_.stage.pointerX(), parts_.stage.pointerY());
  parts_.window.showHand(target && target->handCursor());
}

void EventLoop::draw() {
  parts_.renderer.draw(parts_.stage.top(), parts_.window.drawingViewport());
  // Needed for screenshot(), which gets here without the call in present().
  parts_.stage.takeChanged();
  dirty_ = false;
}

void EventLoop::present() {
  if (!parts_.stage.takeChanged() && !dirty_) return;
  draw();
  presentDrawing();
}

// The sound device opens once the first frame is on the screen, so that it
// never holds that frame back.
void EventLoop::presentDrawing() {
  SDL_RenderPresent(parts_.window.renderer());
  if (presented_) return;
  presented_ = true;
  stage::log::info("first frame presented " + std::to_string(millisecondsSince(launched_)) + " ms after launch");
  parts_.sound.openDevice();
}

bool EventLoop::screenshot(const std::string& file) {
  draw();
  // Saved before presenting, since SDL leaves the back buffer undefined afterwards.
  const bool saved = parts_.window.saveDrawing(file);
  presentDrawing();
  return saved;
}

}  // namespace app

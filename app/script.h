#pragma once
// A development script for the desktop host (hidden option --script): the
// headless runner's input language, acted out through the real event loop,
// with a few commands of its own (docs/app.md).
#include <iosfwd>
#include <optional>
#include <string>

#include "app/event_loop.h"

namespace app {

class Script {
 public:
  Script(std::istream& lines, std::ostream& out);

  // Runs lines until one has to wait (ticks, time, sounds) or the script ends.
  void advance(EventLoop& loop, Clock::time_point now);
  bool finished() const { return finished_; }
  bool ok() const { return ok_; }

  bool wantsTick() const { return ticks_ > 0; }
  void ticked() { ticks_ = ticks_ > 0 ? ticks_ - 1 : 0; }
  // When the loop has to look at the script again even without an event.
  std::optional<Clock::time_point> wakeAt() const;

 private:
  bool waiting(EventLoop& loop, Clock::time_point now);
  bool runLine(EventLoop& loop, const std::string& line, Clock::time_point now);
  void pushPointer(EventLoop& loop, Uint32 type, double x, double y);
  bool fail(const std::string& why);

  std::istream& lines_;
  std::ostream& out_;
  bool finished_ = false;
  bool ok_ = true;
  int ticks_ = 0;
  std::optional<Clock::time_point> sleepUntil_;
  std::optional<Clock::time_point> soundsUntil_;  // waiting for every sound to end
  double x_ = 0, y_ = 0;                          // the scripted pointer, in screen units
};

}  // namespace app

#pragma once
// A board played as a pupil plays it, for the reach walk: every item dropped
// on its target (the first one on a miss before), its buttons clicked in
// turn, then the buttons that start it again, after each of which it must
// stand as it was first set up. What a board's moves are its builder tells
// (`stage::Symbol::board`).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/fault.h"
#include "tools/headless.h"

namespace headless {

struct BoardPlay {
  Session& session;
  std::string board;  // the board's path
  // Moves the stage on one tick; the walk notes where the deck stands.
  std::function<void()> tick;
  // Reads the state that the play has come to, told in `state` ("once every
  // item is dropped on its target").
  std::function<void(const std::string& state)> read;
  // A session of its own led to the state the play began in, for a quiz's
  // option tried on the quiz as the pupil first finds it; null where it
  // cannot be led there.
  std::function<std::shared_ptr<Session>()> afresh;
};

// Plays the board; returns its faults, naming the board's clips by their
// paths, each with the placement of the clip it is about.
std::vector<Fault> playBoard(const BoardPlay& play);

// The boards that stand shown on the stage under `root`, holder before
// children: clips whose class has moves a pupil makes.
std::vector<std::string> boardsUnder(const stage::Instance& root);

}  // namespace headless

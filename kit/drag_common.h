#pragma once
// What the two drag boards share: the item that a pointer handler acts on,
// the name table that a press looks its target up in, the overlap test of a
// release, the reset button, and the frames that set the board out afresh.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/drag_looks.h"
#include "kit/mechanics.h"

namespace kit::drag {

// The item a press reached (the listener sits on the item itself).
stage::Instance* pressedItem(stage::Context& c);
// The item a release reached, if it is the one following the pointer; a
// release over an item that no press started to drag changes nothing.
stage::Instance* releasedItem(stage::Context& c);

// Item instance name -> target instance name, in the board's order.
using TargetTable = std::vector<std::pair<std::string, std::string>>;
// `matchToTarget`: the pressed item's target, by the item's instance name,
// into the board's `field`; a name the table does not hold leaves it as it was.
void matchToTarget(stage::Context& c, const stage::Instance& item, const TargetTable& table,
                   const std::string& field);
// The clip a target field of the board names, or null.
stage::Instance* fieldClip(const stage::Instance& board, const std::string& field);
// The release test: the two bounding rectangles share any area.
bool hits(stage::Context& c, const stage::Instance& item, const stage::Instance* target);

// The setup frame: `setup: K` (frame K, which stops first), `{frame: K, stop:
// false}` (it plays on) or `{frame: K, stop: after}` (it stops right after
// arming the reset button).
Arming readSetup(const format::Node& block);
// A reset button: its click sends the board's own timeline to `to` and plays.
// Armed on the setup frame unless `armed` names a frame of its own (which
// does not stop); `hover` is the board's own replay clip with its hand
// cursor and its "re_over" and "re_out" looks; `hotspot` a clip without the
// hand cursor.
struct Reset {
  std::string button;
  stage::FrameRef to = 1;
  std::optional<int> armed;
  bool hover = false;
  bool hotspot = false;
};
// Reads the block's `reset`, adds its handlers and its generated look (the
// board's first generated button).
std::optional<Reset> readReset(Clip& clip, const BoardLook& board);
// A board whose reset or "again" button (`reset`, `extra`) sends it to a
// frame before its setup frame starts again there: its generated items,
// answer clips and hint stand only from the frame after the latest such
// target on, so the jump passes a frame without them and the frames after
// it place them afresh, each where it first stood and at rest. No code
// restores anything. A reset to a label the board does not define puts the
// label on the frame before the setup frame (which must be after frame 1).
// Returns the first frame of that span (1 when nothing starts the board
// again).
int freshFrom(Clip& clip, const Arming& setup);
// Tells checkers what a pupil does on the board: its drops, and each button
// that sends it to a label or frame (`reset`, `extra`): one that lands before
// the setup frame starts the board again, any other is clicked in turn.
void noteMoves(Clip& clip, const TargetTable& drops, const Arming& setup);
// Starts the setup frame's script: the stop and the reset button where it
// is armed there, in the setup's order (the stop first unless it follows the
// reset button); a reset with a frame of its own is armed on that frame.
// Returns the script.
stage::Script& beginSetup(Clip& clip, const Arming& setup, const std::optional<Reset>& reset);

}  // namespace kit::drag

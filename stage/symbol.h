#pragma once
// The runtime model of a timeline class: frames, labels, children placed over
// frame spans, frame scripts and named handlers. Builders make these; the
// stage instantiates them. A Symbol is immutable once a package is built.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/art.h"

namespace stage {

class Instance;
class Stage;

// Everything an action needs: the stage and the clip whose code runs.
struct Context {
  Stage& stage;
  Instance& self;
  Instance* target = nullptr;  // in a pointer handler: the clip the event reached
};

using Action = std::function<void(Context&)>;
using Script = std::vector<Action>;

// A frame given by number (from 1) or by label.
using FrameRef = std::variant<int, std::string>;
std::string toText(const FrameRef& frame);

enum class Event { Click, Press, Release, Over, Out };
const char* eventName(Event event);
std::optional<Event> eventByName(const std::string& name);

struct Symbol;

// Where a package file writes a thing, for checkers that name the line to
// change (no behaviour hangs on it): line and column from 1, none for what
// a builder made.
struct SourceSpot {
  int line = 0;
  int column = 0;
  bool known() const { return line > 0; }
};

// A child instance that lives while its holder's playhead is within
// [from, to] (inclusive, frames from 1).
struct Placement {
  std::string name;
  std::shared_ptr<const Symbol> symbol;
  int from = 1;
  int to = 1;
  double x = 0;
  double y = 0;
  bool visible = true;
  SourceSpot written;  // the package's entry that places it
};

// A sound carried on a clip's own timeline: it starts when the playhead enters
// `frame`, pauses while the clip is stopped and resumes when it plays on.
struct TimelineSound {
  std::string path;
  int frame = 1;
};

enum class SymbolKind { Clip, Button };

// A quiz's option, with the feedback clips its click starts (or the mark
// that the segment it sends the quiz to shows), as code names them from the
// quiz ("ans_1", "parent.happy", "button_6_mark").
struct QuizOption {
  std::string button;
  std::vector<std::string> marks;
};

// What a pupil does on a board, for checkers (no behaviour hangs on it): the
// items it takes by dragging, each with the target that takes it; the
// buttons clicked in turn (a quiz's options, a reveal's buttons, a button
// that plays on to the answers); the buttons that start the board again,
// after which it stands as it was first set up; a quiz's options; and its
// verdicts that several options share (its faces, a mark that several
// options start), named as in `QuizOption::marks`, which belong to no option.
struct BoardMoves {
  std::vector<std::pair<std::string, std::string>> drops;
  std::vector<std::string> clicks;
  std::vector<std::string> restarts;
  std::vector<QuizOption> options;    // a quiz's options, also among `clicks`
  std::vector<std::string> verdicts;  // among the options' marks
  bool empty() const { return drops.empty() && clicks.empty() && restarts.empty(); }
};

// One slide of a deck's timeline as a checker sees it: its frames, whether
// its own frames speak a narration, and the package's entry for it.
struct SlideFrames {
  int entry = 1;
  int end = 1;
  bool narrated = false;
  SourceSpot written;
};

struct Symbol {
  std::string name;
  SymbolKind kind = SymbolKind::Clip;
  int frameCount = 1;
  std::vector<std::pair<std::string, int>> labels;  // several may share a frame
  std::vector<Placement> children;                   // bottom to top
  std::map<int, Script> scripts;                     // frame -> script
  std::map<std::string, Script> handlers;            // handler name -> body
  std::vector<ArtItem> art;
  std::optional<TimelineSound> sound;
  bool handCursor = false;  // clips only; buttons always show it
  // A timeline that plays past its last frame starts again at frame 1; one
  // that does not wrap holds on its last frame instead (a deck's end).
  bool wraps = true;
  // A deck's slides in order, for checkers (no behaviour hangs on them); the
  // slides, by position from 1, that its package names as beyond the reach
  // of its controls, each with where it names it.
  std::vector<SlideFrames> slides;
  std::map<int, SourceSpot> outOfReach;
  SourceSpot written;  // the package's entry for the class
  BoardMoves board;  // empty unless the class is a board a pupil plays

  std::optional<int> frameOfLabel(const std::string& label) const;
  // The frame a number or a label names, by this class's labels; nothing for
  // a label it does not carry. Whether that frame is there is not checked.
  std::optional<int> frameOf(const FrameRef& frame) const;
  const Placement* placement(const std::string& childName) const;
};

// A built package: its classes and the one that is its main timeline.
struct Package {
  std::string name;
  std::map<std::string, std::shared_ptr<const Symbol>> symbols;
  std::shared_ptr<const Symbol> main;
};

}  // namespace stage

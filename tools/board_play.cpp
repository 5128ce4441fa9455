#include "tools/board_play.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "stage/instance.h"
#include "stage/stage.h"
#include "stage/target.h"
#include "tools/layout.h"

namespace headless {

namespace {

using stage::Instance;

// A board that stops settles once it holds; one that plays on, or a run of
// its marks, within this many ticks (an introduction of 84 frames included).
constexpr int kMaxSettleTicks = 150;
// Ticks within which the runs a click or a drop starts reach their end (an
// answer's mark, a cue that speaks on its frame 15).
constexpr int kRunTicks = 16;
// Places tried for a card within its target, this far apart.
constexpr double kPlaceStep = 4;
// Differences told in one line; the rest are counted.
constexpr std::size_t kToldDifferences = 4;
// The gap right above a quiz's first option and right under its last that
// counts as theirs: a verdict there reads as beside that option.
constexpr double kStripMargin = 12;

// The texts a clip and its shown children show now.
void collectTexts(const Instance& clip, const Instance* leaveOut, std::multiset<std::string>& out) {
  if (!clip.visible() || &clip == leaveOut) return;
  for (const auto& item : clip.symbol().art)
    if (item.shape == stage::Shape::Text && clip.shows(item) && !item.text.empty()) out.insert(item.text);
  for (const auto& child : clip.children()) collectTexts(*child, leaveOut, out);
}
std::multiset<std::string> textsOf(const Instance& clip, const Instance* leaveOut = nullptr) {
  std::multiset<std::string> out;
  collectTexts(clip, leaveOut, out);
  return out;
}

// What the screen shows of a clip and its shown children now: each item
// drawn, where it stands on the stage, one line each, in a fixed order;
// `leaveOut` and what it holds are left out.
void collectPicture(const Instance& clip, const Instance* leaveOut, std::vector<std::string>& out) {
  if (!clip.visible() || &clip == leaveOut) return;
  const double x = clip.globalX(), y = clip.globalY();
  for (const auto& item : clip.symbol().art) {
    if (!clip.shows(item)) continue;
    std::ostringstream line;
    line << static_cast<int>(item.shape) << ' ' << item.box.x + x << ' ' << item.box.y + y << ' ' << item.box.w << ' '
         << item.box.h << ' ' << item.fill << ' ' << item.hasFill << ' ' << item.stroke << ' ' << item.hasStroke << ' '
         << item.text;
    for (std::size_t i = 0; i < item.points.size(); ++i) line << ' ' << item.points[i] + (i % 2 ? y : x);
    out.push_back(line.str());
  }
  for (const auto& child : clip.children()) collectPicture(*child, leaveOut, out);
}
std::vector<std::string> pictureOf(const Instance& clip, const Instance* leaveOut = nullptr) {
  std::vector<std::string> out;
  collectPicture(clip, leaveOut, out);
  std::sort(out.begin(), out.end());
  return out;
}

bool shown(const Instance* clip) {
  for (const Instance* at = clip; at; at = at->holder())
    if (!at->visible()) return false;
  return clip != nullptr;
}

// The clip a quiz's mark names from the quiz ("ans_1", "parent.happy"), if it stands.
const Instance* markOf(Instance& quiz, const std::string& mark) {
  const auto target = stage::Target::parse(mark);
  return target ? target->resolve(quiz) : nullptr;
}

// Where a clip and its shown children draw now, on the stage.
stage::Rect drawnBox(const Instance& clip) {
  stage::Rect out;
  if (!clip.visible()) return out;
  const double x = clip.globalX(), y = clip.globalY();
  for (const auto& item : clip.symbol().art)
    if (clip.shows(item)) out = out.united({item.box.x + x, item.box.y + y, item.box.w, item.box.h});
  for (const auto& child : clip.children()) out = out.united(drawnBox(*child));
  return out;
}

// An option's strip: the band of its row across the stage, with the margin
// above the first option and under the last.
struct Strip {
  std::string option;  // its path
  double top, bottom;
};

// The strips of the options that stand shown, from the top down.
std::vector<Strip> stripsOf(const stage::Stage& stage, const std::string& board,
                            const std::vector<stage::QuizOption>& options) {
  std::vector<Strip> out;
  for (const auto& option : options)
    if (const Instance* clip = stage.find(board + "." + option.button); shown(clip)) {
      const stage::Rect row = stage.bounds(*clip);
      if (!row.empty()) out.push_back({clip->path(), row.y, row.y + row.h});
    }
  if (out.empty()) return out;
  std::sort(out.begin(), out.end(), [](const Strip& a, const Strip& b) { return a.top < b.top; });
  out.front().top -= kStripMargin;
  std::max_element(out.begin(), out.end(), [](const Strip& a, const Strip& b) { return a.bottom < b.bottom; })
      ->bottom += kStripMargin;
  return out;
}

// Shares a unit or more of height with the strip; less is an edge that touches.
bool standsIn(const stage::Rect& box, const Strip& strip) {
  return !box.empty() && std::min(box.y + box.h, strip.bottom) - std::max(box.y, strip.top) >= 1;
}

// Until the board holds (or its runs have had time to end).
void settle(const stage::Stage& stage, const std::string& board, const std::function<void()>& tick) {
  for (int i = 0; i < kMaxSettleTicks; ++i) {
    const Instance* clip = stage.find(board);
    if (!clip) return;
    if (i >= kRunTicks && !clip->playing()) return;
    tick();
  }
}

// What a pupil sees of a board's child: whether it shows, where it stands
// and the frame it rests on (a run still playing, such as a blinking hint,
// counts as playing whatever its frame; a clip of one frame rests on it).
struct ChildState {
  bool visible;
  double x, y;
  std::optional<int> frame;
  bool operator==(const ChildState&) const = default;
};
using Snapshot = std::map<std::string, ChildState>;

Snapshot snapshot(const Instance& board) {
  Snapshot out;
  for (const auto& child : board.children())
    out[child->name()] = {child->visible(), child->x(), child->y(),
                          child->playing() && child->symbol().frameCount > 1 ? std::nullopt
                                                                              : std::optional<int>(child->frame())};
  return out;
}

std::string number(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string told(const ChildState& s) {
  return std::string(s.visible ? "shown" : "hidden") + " at " + number(s.x) + ", " + number(s.y) +
         (s.frame ? " on frame " + std::to_string(*s.frame) : " playing");
}

std::vector<std::string> differences(const Snapshot& first, const Snapshot& now) {
  std::vector<std::string> out;
  for (const auto& [name, was] : first) {
    const auto is = now.find(name);
    if (is == now.end()) out.push_back(name + " is gone");
    else if (!(is->second == was)) out.push_back(name + " " + told(is->second) + " (first " + told(was) + ")");
  }
  for (const auto& [name, is] : now)
    if (!first.count(name)) out.push_back(name + " is new");
  return out;
}

using Drops = std::vector<std::pair<std::string, std::string>>;

class Player {
 public:
  explicit Player(const BoardPlay& play) : play_(play), stage_(play.session.stage()) {}

  std::vector<Fault> play() {
    settle();
    const Instance* board = stage_.find(play_.board);
    if (!board) return {};
    const Snapshot first = snapshot(*board);
    const auto& moves = board->symbol().board;
    checkRest(*stage_.find(play_.board), moves.options);
    checkAnswers(moves);
    checkCaptions(moves.drops);
    if (!moves.drops.empty()) {
      miss(moves.drops);
      for (const auto& [item, target] : moves.drops) hit(item, target, moves.drops);
      settle();
      play_.read("once every item is dropped on its target");
    }
    for (const auto& button : moves.clicks)
      if (click(button)) play_.read("after clicking " + button);
    for (const auto& button : moves.restarts) {
      if (!click(button)) continue;
      play_.read("after " + button + " starts the board again");
      if (const Instance* again = stage_.find(play_.board)) compare(*again, first, button);
    }
    return faults_.faults();
  }

 private:
  Instance* child(const std::string& name) const { return stage_.find(play_.board + "." + name); }
  void settle() { headless::settle(stage_, play_.board, play_.tick); }

  // Before a click, what stands beside each option looks alike: a feedback
  // clip that draws at rest where another option's draws nothing tells the
  // answer.
  void checkRest(Instance& board, const std::vector<stage::QuizOption>& options) {
    std::vector<const Instance*> drawing;  // per option, a mark of it that draws, or null
    for (const auto& option : options) {
      const Instance* draws = nullptr;
      for (const auto& mark : option.marks) {
        const Instance* clip = markOf(board, mark);
        if (shown(clip) && !pictureOf(*clip).empty()) draws = clip;
      }
      drawing.push_back(draws);
    }
    const auto bare = std::find(drawing.begin(), drawing.end(), nullptr);
    if (bare == drawing.end()) return;
    const std::string& other = options[static_cast<std::size_t>(bare - drawing.begin())].button;
    for (std::size_t k = 0; k < options.size(); ++k)
      if (drawing[k])
        note(*drawing[k], drawing[k]->path() + " draws at rest where nothing stands by " + play_.board + "." + other +
                              ": the look beside " + options[k].button + " tells the answer before a click");
  }

  // Every option answers its click: clicked on the quiz as the pupil first
  // finds it (after the buttons before the options, such as an intro that
  // plays the question in), it changes what the screen shows beyond its own
  // pressed look.
  void checkAnswers(const stage::BoardMoves& moves) {
    if (moves.options.empty() || !play_.afresh) return;
    for (const auto& option : moves.options) {
      const auto session = play_.afresh();
      if (!session || !session->stage().top()) return;
      stage::Stage& stage = session->stage();
      const auto tick = [&] { stage.tick(); };
      headless::settle(stage, play_.board, tick);
      for (const auto& button : moves.clicks) {
        if (button == moves.options.front().button) break;
        if (Instance* before = stage.find(play_.board + "." + button); shown(before)) {
          session->click(*before);
          headless::settle(stage, play_.board, tick);
        }
      }
      Instance* clip = stage.find(play_.board + "." + option.button);
      if (!shown(clip) || clip->listeners(stage::Event::Click).empty() || !stage.top()) continue;
      const auto keep = clip->shared_from_this();
      const auto was = pictureOf(*stage.top(), clip);
      const auto strips = stripsOf(stage, play_.board, moves.options);
      session->click(*clip);
      headless::settle(stage, play_.board, tick);
      if (stage.top() && pictureOf(*stage.top(), clip) == was)
        note(*clip, clip->path() + ", clicked on the quiz at rest, changes nothing on the screen but its own look: "
                    "the option must answer, with a mark beside it or in the segment it leads to");
      checkVerdicts(stage, moves.verdicts, strips);
    }
  }

  // A verdict that several options share stands in no option's strip: beside
  // one option, or right above the first or under the last, it reads as that
  // option's.
  void checkVerdicts(stage::Stage& stage, const std::vector<std::string>& verdicts, const std::vector<Strip>& strips) {
    Instance* board = stage.find(play_.board);
    if (!board) return;
    for (const auto& verdict : verdicts) {
      const Instance* clip = markOf(*board, verdict);
      if (!shown(clip)) continue;
      const stage::Rect box = drawnBox(*clip);
      const auto in = std::find_if(strips.begin(), strips.end(), [&](const Strip& s) { return standsIn(box, s); });
      if (in == strips.end()) continue;
      std::string what = clip->path() + " stands in the strip of " + in->option +
                         ": a verdict that several options share must stand apart from every option";
      // An option that the click took off leaves the verdict alone to blame.
      const Instance* option = stage.find(in->option);
      faults_.note(option ? faultBetween(*clip, *option, std::move(what)) : faultOf(*clip, std::move(what)));
    }
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) play_.tick();
  }

  // Items and targets never read alike: a card "1" over a box "1" it does
  // not belong on misleads, over the box it belongs on gives the key away.
  void checkCaptions(const Drops& drops) {
    std::map<std::string, const Instance*> itemTexts, targetTexts;  // text -> the first clip showing it
    for (const auto& [item, target] : drops) {
      for (const auto& [name, into] : {std::pair{item, &itemTexts}, std::pair{target, &targetTexts}})
        if (const Instance* clip = child(name); shown(clip))
          for (const auto& text : textsOf(*clip)) into->try_emplace(text, clip);
    }
    for (const auto& [text, item] : itemTexts)
      if (const auto target = targetTexts.find(text); target != targetTexts.end())
        note(*item, item->path() + " reads " + quoted(text) + " as the target " + target->second->path() + " does");
  }

  // A point of the item where the pointer takes it, if any.
  std::optional<std::pair<double, double>> grip(const Instance& item) const {
    return probe(stage_.bounds(item), [&](double x, double y) {
      for (const Instance* at = stage_.pointerTargetAt(x, y); at; at = at->holder())
        if (at == &item) return true;
      return false;
    });
  }

  // Drags the item so that its top left corner comes to `to`; false where
  // the pointer cannot pick it up.
  bool drag(Instance& item, std::pair<double, double> to) {
    const auto at = grip(item);
    if (!at) {
      note(item, item.path() + " cannot be picked up: something covers it");
      return false;
    }
    stage_.pointerMove(at->first, at->second);
    stage_.pointerDown();
    if (stage_.dragged() != &item) {
      stage_.pointerUp();
      note(item, "pressing " + item.path() + " does not pick it up");
      return false;
    }
    const stage::Rect from = stage_.bounds(item);
    stage_.pointerMove(at->first + to.first - from.x, at->second + to.second - from.y);
    stage_.pointerUp();
    return true;
  }

  // Where a careful pupil lets go of the item over `onto`: the first place
  // within it, from its top left, where the item covers neither the
  // target's texts nor an item already there; its middle over the target's
  // middle where there is none.
  std::pair<double, double> placeOver(const Instance& item, const Instance& onto, const Drops& drops) const {
    const stage::Rect size = stage_.bounds(item), to = stage_.bounds(onto);
    std::vector<stage::Rect> taken;
    for (const auto& d : drops)
      if (const Instance* other = child(d.first); other != &item && shown(other)) taken.push_back(stage_.bounds(*other));
    for (const auto& art : onto.symbol().art)
      if (art.shape == stage::Shape::Text && onto.shows(art))
        taken.push_back({art.box.x + onto.globalX(), art.box.y + onto.globalY(), art.box.w, art.box.h});
    for (double y = to.y; y + size.h <= to.y + to.h; y += kPlaceStep)
      for (double x = to.x; x + size.w <= to.x + to.w; x += kPlaceStep) {
        const stage::Rect at{x, y, size.w, size.h};
        if (std::none_of(taken.begin(), taken.end(), [&](const stage::Rect& r) { return covers(at, r); }))
          return {x, y};
      }
    return {to.x + (to.w - size.w) / 2, to.y + (to.h - size.h) / 2};
  }

  // The first item that stands is dropped on another item's target first:
  // it goes back where it was.
  void miss(const Drops& drops) {
    for (const auto& [item, target] : drops) {
      Instance* clip = child(item);
      if (!shown(clip)) continue;
      const auto other = std::find_if(drops.begin(), drops.end(), [&](const auto& d) {
        return d.second != target && shown(child(d.second));
      });
      if (other == drops.end()) return;
      const auto keep = clip->shared_from_this();
      const double x = clip->x(), y = clip->y();
      const Instance& onto = *child(other->second);
      if (!drag(*clip, placeOver(*clip, onto, drops))) return;
      ticks(1);
      if (clip->attached() && (clip->x() != x || clip->y() != y))
        note(*clip, clip->path() + " dropped on " + other->second + ", not its target, stays where it was dropped");
      return;
    }
  }

  void hit(const std::string& item, const std::string& target, const Drops& drops) {
    Instance* clip = child(item);
    const Instance* onto = child(target);
    if (!shown(clip) || !shown(onto)) return;
    const auto keep = clip->shared_from_this();
    const Instance* board = stage_.find(play_.board);
    const auto before = textsOf(*board, clip);
    if (!drag(*clip, placeOver(*clip, *onto, drops))) return;
    ticks(kRunTicks);
    if (!(board = stage_.find(play_.board))) return;
    // What the hit brought: the texts that stand now and did not before,
    // the item itself left out (it may hide while its mark shows its word).
    std::multiset<std::string> brought = textsOf(*board, clip);
    for (const auto& text : before)
      if (const auto at = brought.find(text); at != brought.end()) brought.erase(at);
    for (const auto& text : std::set<std::string>(brought.begin(), brought.end()))
      if (brought.count(text) > 1)
        note(*clip, "dropping " + clip->path() + " on " + target + " shows " + quoted(text) + " " +
                        std::to_string(brought.count(text)) + " times: one hit shows one mark");
  }

  bool click(const std::string& button) {
    Instance* clip = child(button);
    if (!shown(clip) || clip->listeners(stage::Event::Click).empty()) return false;
    play_.session.click(*clip);
    settle();
    return true;
  }

  void compare(const Instance& board, const Snapshot& first, const std::string& button) {
    const auto diff = differences(first, snapshot(board));
    if (diff.empty()) return;
    std::string line = play_.board + ": after " + button + " the board does not stand as it was first set up: ";
    for (std::size_t i = 0; i < std::min(diff.size(), kToldDifferences); ++i) line += (i ? "; " : "") + diff[i];
    if (diff.size() > kToldDifferences) line += "; and " + std::to_string(diff.size() - kToldDifferences) + " more";
    note(board, line);
  }

  void note(const Instance& clip, std::string what) { faults_.note(faultOf(clip, std::move(what))); }

  const BoardPlay& play_;
  stage::Stage& stage_;
  FaultSet faults_;
};

void collectBoards(const Instance& clip, std::vector<std::string>& out) {
  if (!clip.visible()) return;
  if (!clip.symbol().board.empty()) out.push_back(clip.path());
  for (const auto& child : clip.children()) collectBoards(*child, out);
}

}  // namespace

std::vector<Fault> playBoard(const BoardPlay& play) { return Player(play).play(); }

std::vector<std::string> boardsUnder(const stage::Instance& root) {
  std::vector<std::string> out;
  collectBoards(root, out);
  return out;
}

}  // namespace headless

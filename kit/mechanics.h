#pragma once
// The mechanics every kit kind is built on, told once: the arming frame and
// its listener order, the seven sound forms with their fields, the hint that
// the first use hides, the moves a click makes, and the clips without code
// that kit clips start. The kinds compose these; none re-implements them.
#include <climits>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/looks.h"
#include "format/build.h"
#include "stage/actions.h"

namespace kit {

// One kit clip being built from its `kit` block.
struct Clip {
  format::BuildContext& build;
  const format::Node& params;  // the kit block
  stage::Symbol& symbol() const { return build.symbol; }
  format::SymbolTable& table() const { return build.table; }
};

// ---- sound forms -----------------------------------------------------------

enum class SoundForm { None, Click, Frame, FlagPlay, FlagStopAll, FlagToggle, FlagToggleStopAll };

SoundForm readSoundForm(const format::Node& node);
bool isFlagForm(SoundForm form);
// One of the four flag forms, or an error naming them.
SoundForm readFlagForm(const format::Node& node);

// Field names of a flag listener with its suffix ("" for the first, "_2"...).
std::string playFlagField(const std::string& suffix);  // fl_ToPlay<suffix>
std::string flagChannelField(const std::string& suffix);  // fl_SC<suffix>
// The suffix of the n-th flag listener of a clip, n from 1: "", "_2", "_3"...
std::string flagSuffix(int n);

// A sound file of a kit block: a path inside the application folder that
// lies in `folder` ("snd/", or the unit 10 folder "l_25&26p1_audio/").
std::string readSoundPath(const format::Node& node, const std::string& folder = "snd/");

// `click`: a new sound object and channel on every click, neither kept.
stage::Action clickSound(const std::string& path);
// `frame`: the cue frame's sound into amyExternalSound_<N>, channel into myChannel_<N>.
stage::Script frameSound(const std::string& path, const std::string& suffix);
// The body of a flag listener of one of the four flag forms.
stage::Script flagListener(SoundForm form, const std::string& path, const std::string& suffix);

// ---- arming -----------------------------------------------------------------

// A click listener the arming frame adds: `handler` (a handler of this clip)
// on the child `button`; a flag listener also sets its play flag true right
// after it is added.
struct ArmedListener {
  std::string button;
  std::string handler;
  std::optional<std::string> flagSuffix;
};

enum class ArmStop { None, Before, After };

struct Arming {
  int frame = 1;
  ArmStop stop = ArmStop::After;
};
// `armed: K` (frame K, then stop), or `armed: {frame: K, stop: false|before|after}`.
Arming readArming(const format::Node& node);

// Appends the arming statements to the clip's script of that frame; a clip
// that so stops on frame 1 rests there until started
// (format::kRestsOnFrameOne).
void arm(Clip& clip, const Arming& arming, const std::vector<ArmedListener>& listeners);
// Appends statements that a frame arms to its script, with the frame's stop
// before or after them as `stop` places it (none for ArmStop::None).
void appendArmed(stage::Script& script, ArmStop stop, const stage::Script& statements);

// The script of one frame of the clip, the frame count grown to hold it (a
// rest frame, a cue frame).
stage::Script& frameScript(stage::Symbol& symbol, int frame);

// ---- moves and hints ------------------------------------------------------

// What a click does to one timeline: play from a frame or label, or show and
// hold it.
struct Move {
  stage::Target target;
  stage::FrameRef frame = 2;
  bool hold = false;
};
// `ans_1` (plays from `start`, frame 2 unless told), `{to: ans_1, from: 3}`,
// `{to: parent, from: "a1"}`, `{to: self, holds: 1}`. Targets as in
// statements (self, parent, root, child names), and `own` for self.
Move readMove(const format::Node& node, stage::FrameRef start = 2);
// The child a move names directly on the clip (`ans_1`), if it does.
std::optional<std::string> childOf(const stage::Target& target);
stage::Action moveAction(const Move& move);

// The hint a first use hides: its place and name, and the buttons that hide
// it (empty: every button of the clip).
struct BlinkHint {
  stage::Target hint;
  std::vector<std::string> buttons;
  bool hiddenBy(const std::string& button) const;
};
// `{at: own|parent|root, name: blink, buttons: [..]}`, or only the place:
// `own`, `parent`, `root` (the hint `blink`).
BlinkHint readHint(const format::Node& node);
// The hint's name when it is the clip's own child (place `own`).
std::optional<std::string> ownHint(const BlinkHint& hint);

// The effect listener's order: the starts and jumps, hiding its own button,
// hiding the hint, what the kind does next (`after`), and the click sound last.
struct Effect {
  stage::Script moves;
  std::optional<std::string> hideButton;
  const BlinkHint* hint = nullptr;
  bool hintFirst = false;  // the hint hidden before the button
  std::optional<std::string> clickSound;
  stage::Script after;
};
stage::Script effectListener(const std::string& button, const Effect& effect);

// The effect listener of `button` as the clip's handler "<button>_click",
// ready to be armed; a button named twice is refused at `where`.
ArmedListener addEffectListener(stage::Symbol& symbol, const format::Node& where, const std::string& button,
                                const Effect& effect);
// One button's flag listener, "<button>_sound", on the fields with `suffix`.
ArmedListener addFlagListener(stage::Symbol& symbol, const format::Node& where, const std::string& button,
                              SoundForm form, const std::string& path, const std::string& suffix);

// ---- children ---------------------------------------------------------------

// Places `name` on the clip over [from, to] if the package's art did not,
// with a class made by `make`; returns the placement's class.
std::shared_ptr<const stage::Symbol> ensureChild(Clip& clip, const std::string& name,
                                                 const std::function<std::shared_ptr<stage::Symbol>()>& make,
                                                 double x, double y, int from = 1, int to = INT_MAX);

// Once every class of the package is complete, the child `name` that the
// package places on the clip stands as a copy of its class that `adapt`
// changed, where `adapt` changes anything (it returns whether it did): how a
// kit clip fits a child the package draws to its own use, such as a mark
// that must rest unseen. The class itself stays as it is for its other
// holders.
void adaptPlacedChild(Clip& clip, const std::string& name, std::function<bool(stage::Symbol&)> adapt);

// A caption of the generated look that reads its word alone ("Show"), until
// a slide numbers it.
stage::Caption captionOf(const std::string& word);
// A button class with a labelled look. A label that is a caption of the
// generated look ("Show", stage::Caption) may read a number that its place
// on a slide gives it; one that a pupil answers with ("Yes") stays.
std::shared_ptr<stage::Symbol> makeButton(format::SymbolTable& table, const std::string& label,
                                          stage::Rect at = {0, 0, 120, 36});
std::shared_ptr<stage::Symbol> makeButton(format::SymbolTable& table, const stage::Caption& caption,
                                          stage::Rect at = {0, 0, 120, 36});
// Gives a generated button its captioned look (up, over and down).
void labelButton(stage::Symbol& button, const stage::Caption& caption, stage::Rect at);
// A hotspot: a plain clip that takes clicks without the hand cursor. With
// `runFrames`, it rests on frame 1 and, started from frame 2, lights up for
// that many frames and stops (a hotspot that is its own target).
std::shared_ptr<stage::Symbol> makeHotspot(format::SymbolTable& table, const stage::Caption& caption,
                                           stage::Rect at = {0, 0, 120, 36}, int runFrames = 0);
// A clip without code: rests on frame 1 (showing `rest`), plays frames
// `from`..`from + runFrames - 1` showing `shown`, and stops on the last.
std::shared_ptr<stage::Symbol> makeRunClip(format::SymbolTable& table, const std::string& name,
                                           const art::Items& shown, const art::Items& rest = {},
                                           int runFrames = 6, int from = 2);
// A hint that blinks until it is hidden.
std::shared_ptr<stage::Symbol> makeHint(format::SymbolTable& table, stage::Rect at = {0, 0, 24, 24});

// Where generated children go when the package does not place them: rows
// down from `top` in one column, or, past eight rows, in two columns of
// even length (a lone row at the top of a second column reads as a stray),
// so that a clip of up to sixteen rows keeps within the 800 x 600 stage.
struct Rows {
  static constexpr double kHeight = 40;      // a 32-unit control and its gap
  static constexpr int kPerColumn = 8;
  int count = 1;
  double top = 0;
  int columns() const { return count > kPerColumn ? 2 : 1; }
  int perColumn() const { return (count + columns() - 1) / columns(); }
  double columnWidth() const { return art::kStageWidth / columns(); }
  stage::Rect row(int index) const;          // the whole row
};
// The i-th of `count` equal boxes after `x` in a row, at most `maxWidth` wide.
stage::Rect slot(const stage::Rect& row, double x, int index, int count, double maxWidth = 150);
// The role an instance name gives a child, and its number without leading
// zeros ("" for a name without one): "ans_02" -> {"Answer", "2"}; a name
// that is a word keeps it: "farm" -> {"farm", ""}.
struct Role {
  std::string word;
  std::string number;
};
Role roleOf(const std::string& name);
// A target's or button's label from its instance name: "ans_2" -> "Answer 2".
std::string roleLabel(const std::string& name);

// The instance name of a child of the clip (`btn_1`, `blink`): one plain
// name, not a path.
std::string readChildName(const format::Node& node);
// The child name under `key` of a block, or `fallback` when it is absent.
std::string readChildName(const format::Node& block, const std::string& key, const std::string& fallback);
// Reads an optional list of names (a single name reads as a list of one).
std::vector<std::string> readNames(const format::Node& node);
// The same for names of children of the clip.
std::vector<std::string> readChildNames(const format::Node& node);
// The entries of a list key, or the block itself as the only entry when the
// key is absent (a one-button clip written on one line).
std::vector<format::Node> entriesOr(const format::Node& block, const std::string& key);
// As Node::allowOnly, for a key set put together at run time.
void allowKeys(const format::Node& node, const std::vector<std::string_view>& allowed);
// The `variant` of a kind: one of `allowed`; `fallback` when the block has
// none and a fallback is given.
std::string readVariant(const format::Node& block, std::initializer_list<std::string_view> allowed,
                        std::string_view fallback = {});
// Adds a handler the builder made; a name given twice is refused at `where`.
void addHandler(stage::Symbol& symbol, const format::Node& where, const std::string& name, stage::Script body);

}  // namespace kit

#pragma once
// What the quiz kinds share: reading their options, moves, rest frames and
// sound, and the generated look of options, marks and faces.
#include <optional>
#include <string>
#include <vector>

#include "kit/mechanics.h"

namespace kit::quiz {

// One option as the block gives it: its button and what it is paired with.
struct Option {
  std::string button;
  format::Node value;
};
std::vector<Option> readOptions(const format::Node& block, std::size_t least, std::size_t most);
// `right`: one of the options' buttons.
std::string readRight(const format::Node& block, const std::vector<Option>& options);
// The place of `button` among the options; their count where it is none.
std::size_t indexOf(const std::vector<Option>& options, const std::string& button);

// A move whose own labels and frames are checked when the package is complete.
Move checkedMove(Clip& clip, const format::Node& node);
// A jump of the clip's own timeline to a label or frame, checked the same way.
stage::Action ownJump(Clip& clip, const format::Node& node);

// The answer file `sound`, played in the form that the variant fixes; a quiz
// that may be silent is silent without one.
struct Sound {
  SoundForm form = SoundForm::None;
  std::string path;
};
Sound readSound(const format::Node& block, SoundForm form, bool required);

// `rests: [K, ...]`: frames whose script stops the clip.
void addRests(Clip& clip);

// ---- the generated look, placed only where the package places nothing ------
// Before a click nothing stands beside the options: every feedback clip rests
// unseen, so that no look tells the answer.

// The k-th option (from 0), with the `words` label or a letter a, b, c...
void placeOption(Clip& clip, const std::string& button, std::size_t k);
// A control above the options (an intro button) or below them (a next button).
void placeControl(Clip& clip, const std::string& button, const std::string& label, bool above, int from = 1);
// The mark that option k of `count` starts: a tick for the right one, a cross
// for a wrong one, beside its option. A verdict that several options share
// (a mark that several start and the quiz's own faces) belongs to none of
// them: it stands under the column of options, clear of the last, and its
// words judge the choice without pointing at an option ("Try again").
void placeMark(Clip& clip, const Move& move, std::size_t k, std::size_t count, bool right, bool shared);
// One of the quiz's own face pair, side by side under its `count` options,
// saying in words what it judges.
void placeFace(Clip& clip, const Move& move, bool happy, std::size_t count);
// Tells checkers that the clip `mark` names is such a shared verdict.
void noteVerdict(stage::BoardMoves& board, const std::string& mark);
// A feedback clip of the quiz's own that the package places rests unseen as
// well: where its class draws on its rest frame, a copy that does not stands
// in its stead.
void keepRestUnseen(Clip& clip, const Move& move);
// What a branch quiz's segment shows beside the option that sent the quiz
// there, over the segment's frames [from, to]: a tick, a cross, or, where no
// option is the right one, the choice without a judgement.
enum class Verdict { Right, Wrong, Taken };
std::string segmentMark(const std::string& button);  // "button_6_mark"
void placeSegmentMark(Clip& clip, const std::string& button, std::size_t k, Verdict verdict, int from, int to);
// The hint clip of an own BlinkHint.
void placeHint(Clip& clip, const BlinkHint& hint);

}  // namespace kit::quiz

#pragma once
// The generated look shared by every builder: one palette, one type scale and
// a few shapes (boxes, labelled buttons, arrows, marks, faces) so that every
// screen reads the same and every control is plainly a control.
#include <cstdint>
#include <string>
#include <vector>

#include "stage/art.h"

namespace art {

using Items = std::vector<stage::ArtItem>;

// The logical stage; a package occupies this area at its own origin.
inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 600;
// The course menu's bar under the package area, so that its Menu button
// never covers a package control; the window shows the whole screen.
inline constexpr double kMenuBarHeight = 40;
inline constexpr double kScreenWidth = kStageWidth;
inline constexpr double kScreenHeight = kStageHeight + kMenuBarHeight;

namespace colour {
inline constexpr std::uint32_t kInk = stage::kTextInk;  // text
inline constexpr std::uint32_t kPaper = 0xfdfbf5;     // slide background
inline constexpr std::uint32_t kControl = 0x2a7de1;   // player controls
inline constexpr std::uint32_t kControlHover = 0x5aa0f0;
inline constexpr std::uint32_t kControlDown = 0x1c5fb0;
inline constexpr std::uint32_t kAccent = 0xf39c12;    // hints, highlights
inline constexpr std::uint32_t kRight = 0x27ae60;
inline constexpr std::uint32_t kWrong = 0xe74c3c;
inline constexpr std::uint32_t kCard = 0xffffff;
inline constexpr std::uint32_t kLine = 0x9aa5b8;
inline constexpr std::uint32_t kWhite = 0xffffff;
inline constexpr std::uint32_t kInactive = 0xe6e9ef;     // a control that does nothing
inline constexpr std::uint32_t kInactiveInk = 0x9aa3b2;  // its caption
}  // namespace colour

stage::ArtItem box(stage::Rect at, std::uint32_t fill, double radius = 0);
stage::ArtItem outlinedBox(stage::Rect at, std::uint32_t fill, std::uint32_t stroke, double radius = 0,
                           double width = 2);
stage::ArtItem text(stage::Rect at, std::string words, double size = 16, std::uint32_t colour = colour::kInk,
                    bool bold = false, bool center = true);

// What a caption reads: "Show", "Show 2"; a card among several of its word
// under one button "Word 2a", "Word 2b", under a button that reads its word
// alone "Word 1", "Word 2".
std::string captionText(const stage::Caption& caption);
// What tells captions apart for a pupil, who reads "again" as "Again": their
// text without capitals.
std::string readAs(std::string text);
// Marks every text of `items` as `caption`, reading as it says.
Items captioned(Items items, const stage::Caption& caption);

// A button's up, over and down looks with its label on top.
Items buttonLooks(stage::Rect at, const std::string& label, std::uint32_t fill = colour::kControl,
                  double size = 16);

enum class Direction { Left, Right };
Items arrow(stage::Rect at, Direction direction, std::uint32_t fill = colour::kControl);
Items tick(stage::Rect at, std::uint32_t colour = colour::kRight);
Items cross(stage::Rect at, std::uint32_t colour = colour::kWrong);
// A smiling face for a right answer, a frowning one for a wrong one.
Items face(stage::Rect at, bool happy);
// A chosen radio button: a ring with a dot, marking a choice without judging it.
Items chosen(stage::Rect at, std::uint32_t colour = colour::kInk);

// Restricts items to frames [from, to].
Items onFrames(Items items, int from, int to);
void append(Items& to, const Items& more);

}  // namespace art

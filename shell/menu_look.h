#pragma once
// The course menu's look: a colour per unit, large coloured tiles for every
// choice, and the bar under the package area with its Menu button.
#include <cstdint>
#include <string>

#include "art/looks.h"

namespace shell::look {

// Each unit's own colour, going round the colour wheel in course order; all
// of them carry white type.
std::uint32_t unitColour(int unit);
inline constexpr std::uint32_t kCoverColour = 0xd35400;
inline constexpr std::uint32_t kLogoColour = 0x8e44ad;
inline constexpr std::uint32_t kGlossaryColour = 0x138d75;

// A large button in one colour, lighter under the pointer and darker when
// pressed, with a big title and an optional smaller caption under it.
art::Items tile(stage::Rect at, std::uint32_t fill, const std::string& title, double titleSize,
                const std::string& caption = {});

// The bar under the package area, on every screen of the menu.
inline constexpr stage::Rect kBar{0, art::kStageHeight, art::kStageWidth, art::kMenuBarHeight};
inline constexpr stage::Rect kMenuButton{0, 0, 112, 32};
inline constexpr double kMenuButtonX = 8;
inline constexpr double kMenuButtonY = art::kStageHeight + 4;
art::Items menuButton();
// A line of text in the bar, beside the Menu button or alone.
stage::ArtItem barText(const std::string& words, bool besideMenuButton);

}  // namespace shell::look

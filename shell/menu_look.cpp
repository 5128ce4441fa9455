/*
 * Works out the menu's colours and builds its tiles, Menu button and bar text, keeping no state
 * between calls. A unit's number becomes a hue, which is converted to a packed colour; a tile then
 * derives its shadow, hover and pressed shades from that single fill.
 */
#include "shell/menu_look.h"

#include <algorithm>
#include <cmath>

namespace shell::look {

namespace {

// Packs the channels as 0xRRGGBB. Clamping first keeps a value slightly outside 0 to 1 from
// spilling into the next channel.
std::uint32_t rgb(double r, double g, double b) {
  auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// The hue must not be negative, or the sector would index before the arrays; fmod brings 360 and
// above back into sectors 0 to 5. Hue 0, saturation 0.68 and lightness 0.45 give c = 0.612, x = 0
// and m = 0.144, which packs to 0xc12525.
std::uint32_t fromHsl(double hue, double saturation, double lightness) {
  const double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
  const double h = std::fmod(hue, 360) / 60;
  const double x = c * (1 - std::fabs(std::fmod(h, 2) - 1));
  const double m = lightness - c / 2;
  const int sector = static_cast<int>(h);
  const double r[] = {c, x, 0, 0, x, c};
  const double g[] = {x, c, c, x, 0, 0};
  const double b[] = {0, 0, x, c, c, x};
  return rgb(r[sector] + m, g[sector] + m, b[sector] + m);
}

// A t of 0 gives a and 1 gives b. Channels are mixed one at a time so that none carries into
// another: 0xff towards 0 at 0.2 gives 204.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  auto channel = [&](int shift) {
    const double from = (a >> shift) & 0xff, to = (b >> shift) & 0xff;
    return static_cast<std::uint32_t>(std::lround(from + (to - from) * t)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

}  // namespace

std::uint32_t unitColour(int unit) {
  // Twenty-five units stand 14.4 degrees apart, from 0 for unit 1 to 345.6 for unit 25, so the
  // last does not repeat the first. Units 4 to 14, at 43.2 to 187.2 degrees, take the darker value
  // below.
  const double hue = (unit - 1) * 360.0 / 25;
  // Yellows and greens read lighter at the same lightness; darken them so
  // that white type stays clear on every tile.
  const double lightness = hue > 35 && hue < 200 ? 0.36 : 0.45;
  return fromHsl(hue, 0.68, lightness);
}

art::Items tile(stage::Rect at, std::uint32_t fill, const std::string& title, double titleSize,
                const std::string& caption) {
  const double radius = std::min(14.0, at.h / 4);
  auto shadow = art::box({at.x, at.y + 4, at.w, at.h}, mix(fill, 0x000000, 0.45), radius);
  shadow.hit = false;
  auto up = art::box(at, fill, radius);
  up.look = stage::ButtonLook::Up;
  auto over = art::box(at, mix(fill, 0xffffff, 0.2), radius);
  over.look = stage::ButtonLook::Over;
  auto down = art::box({at.x, at.y + 2, at.w, at.h}, mix(fill, 0x000000, 0.2), radius);
  down.look = stage::ButtonLook::Down;
  // The shadow comes first so that the faces lie over it. Only the three faces are tied to a
  // button state; the shadow and the texts are not.
  art::Items items{shadow, up, over, down};
  if (caption.empty()) {
    items.push_back(art::text(at, title, titleSize, art::colour::kWhite, true));
  } else {
    // The floor of 14 keeps small captions legible: a title of 24 would give 13.2 and gets 14,
    // while 30 gives 16.5.
    const double captionSize = std::max(14.0, titleSize * 0.55);
    const double titleHeight = at.h * 0.6;
    items.push_back(art::text({at.x, at.y + 4, at.w, titleHeight}, title, titleSize, art::colour::kWhite, true));
    items.push_back(art::text({at.x, at.y + titleHeight, at.w, at.h - titleHeight - 4}, caption, captionSize,
                              art::colour::kWhite));
  }
  return items;
}

art::Items menuButton() { return art::buttonLooks(kMenuButton, "Menu", art::colour::kControl, 18); }

stage::ArtItem barText(const std::string& words, bool besideMenuButton) {
  // Beside the button the text starts at 8 + 112 + 16 = 136, otherwise at 16; the width shrinks to
  // match and leaves 8 free on the right.
  const double x = besideMenuButton ? kMenuButtonX + kMenuButton.w + 16 : 16;
  return art::text({x, kBar.y, kBar.w - x - 8, kBar.h}, words, 18, art::colour::kWhite, true, false);
}

}  // namespace shell::look

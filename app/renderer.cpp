#include "app/renderer.h"

#include <algorithm>
#include <cmath>

#include "art/looks.h"
#include "art/text_layout.h"

namespace app {

namespace {
constexpr std::uint32_t kBars = 0x000000;

SDL_Color colourOf(std::uint32_t rgb) {
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

Points polygonOf(const std::vector<double>& xy) {
  Points out;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) out.push_back({xy[i], xy[i + 1]});
  return out;
}

stage::Rect inset(const stage::Rect& box, double by) {
  return {box.x + by, box.y + by, std::max(0.0, box.w - 2 * by), std::max(0.0, box.h - 2 * by)};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::filesystem::path appFolder)
    : renderer_(renderer), textures_(renderer, std::move(appFolder)) {}

void Renderer::draw(const stage::Instance* top, const Viewport& view) {
  if (view.scale != view_.scale) textures_.forgetTexts();
  view_ = view;
  // The whole output: a size change can reach the window before the renderer
  // has seen it (full screen without a window manager).
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color bars = colourOf(kBars);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect screen{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                        static_cast<int>(std::lround(view.width())), static_cast<int>(std::lround(view.height()))};
  SDL_RenderSetClipRect(renderer_, &screen);
  const SDL_Color paper = colourOf(art::colour::kPaper);
  SDL_SetRenderDrawColor(renderer_, paper.r, paper.g, paper.b, 255);
  SDL_RenderFillRect(renderer_, &screen);
  if (top) drawClip(*top, {0, 0});
}

void Renderer::drawClip(const stage::Instance& clip, Point origin) {
  if (!clip.visible()) return;
  const Point at{origin.x + clip.x(), origin.y + clip.y()};
  for (const auto& item : clip.symbol().art)
    if (clip.shows(item)) drawItem(item, at);
  for (const auto& child : clip.children()) drawClip(*child, at);
}

void Renderer::drawItem(const stage::ArtItem& item, Point origin) {
  switch (item.shape) {
    case stage::Shape::Text:
      return drawText(item, origin);
    case stage::Shape::Image:
      return drawPicture(item, origin);
    default:
      return drawShape(item, origin);
  }
}

int Renderer::segments(double size) const {
  return std::clamp(static_cast<int>(size * view_.scale / 3), 2, 32);
}

// A rect or ellipse strokes inside its box, so that its bounds stay the box;
// a polygon strokes along its edges.
void Renderer::drawShape(const stage::ArtItem& item, Point origin) {
  const double width = item.hasStroke ? std::max(0.0, item.strokeWidth) : 0;
  if (item.shape == stage::Shape::Polygon) {
    const Points outline = polygonOf(item.points);
    if (item.hasFill) fill(triangulate(outline), origin, item.fill);
    if (width > 0) fill(strokeEdges(outline, width), origin, item.stroke);
    return;
  }
  const bool round = item.shape == stage::Shape::Ellipse;
  const int n = round ? 4 * segments(std::max(item.box.w, item.box.h) / 2) : segments(item.radius);
  auto outline = [&](const stage::Rect& box, double radius) {
    return round ? ellipse(box, n) : roundedRect(box, radius, n);
  };
  const Points outer = outline(item.box, item.radius);
  const Points inner = outline(inset(item.box, width), std::max(0.0, item.radius - width));
  if (item.hasFill && round) fill(slices(width > 0 ? inner : outer), origin, item.fill);
  if (item.hasFill && !round) fillBox(roundedBoxFill(inset(item.box, width), item.radius - width, n), origin, item.fill);
  if (width > 0) fill(band(outer, inner), origin, item.stroke);
}

void Renderer::fillBox(const RoundedBoxFill& box, Point origin, std::uint32_t colour) {
  const SDL_Color c = colourOf(colour);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  for (const stage::Rect& band : box.bands) {
    const SDL_Rect rect = wholePixels(band, box.outline, origin);
    SDL_RenderFillRect(renderer_, &rect);
  }
  fill(box.corners, origin, colour);
}

// A band's edges in whole pixels: those on the box's outline to the nearest
// pixel, those that meet a corner's triangles outwards, so that the band
// overlaps them by under a pixel: the software rasterizer's edge rule and a
// rounding of the same edge need not agree, and would leave a seam.
SDL_Rect Renderer::wholePixels(const stage::Rect& band, const stage::Rect& outline, Point origin) const {
  const Point from = view_.toWindow({band.x + origin.x, band.y + origin.y});
  const Point to = view_.toWindow({band.x + band.w + origin.x, band.y + band.h + origin.y});
  const auto edge = [](double at, bool onOutline, double (*outwards)(double)) {
    return static_cast<int>(onOutline ? std::round(at) : outwards(at));
  };
  const int left = edge(from.x, band.x == outline.x, std::floor), top = edge(from.y, band.y == outline.y, std::floor);
  const int right = edge(to.x, band.x + band.w == outline.x + outline.w, std::ceil);
  const int bottom = edge(to.y, band.y + band.h == outline.y + outline.h, std::ceil);
  return {left, top, right - left, bottom - top};
}

void Renderer::fill(const Points& triangles, Point origin, std::uint32_t colour) {
  const SDL_Color c = colourOf(colour);
  vertices_.clear();
  for (const Point& p : triangles) {
    const Point w = view_.toWindow({p.x + origin.x, p.y + origin.y});
    vertices_.push_back({{static_cast<float>(w.x), static_cast<float>(w.y)}, c, {0, 0}});
  }
  if (vertices_.empty()) return;
  // Every triangle by indices of its own: without indices SDL's software
  // renderer takes two neighbouring triangles with a corner in line for a
  // rectangle, and fills the wrong one.
  while (indices_.size() < vertices_.size()) indices_.push_back(static_cast<int>(indices_.size()));
  const int n = static_cast<int>(vertices_.size());
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), n, indices_.data(), n);
}

SDL_FRect Renderer::pixels(const stage::Rect& box, Point origin) const {
  const Point p = view_.toWindow({box.x + origin.x, box.y + origin.y});
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(box.w * view_.scale),
          static_cast<float>(box.h * view_.scale)};
}

// Texts are made at the window's pixel size, so that they stay sharp when
// the screen is scaled, in the lines and type size of their layout; they are
// centred on the box's height. Hinting can draw a line a pixel or two wider
// than its advances: such a text is narrowed into its box.
void Renderer::drawText(const stage::ArtItem& item, Point origin) {
  const art::TextLayout layout = art::layOutText(item);
  const SDL_FRect box = pixels(item.box, origin);
  TextLook look{layout.joined(), static_cast<int>(std::lround(layout.size * view_.scale)), item.bold, item.center,
                item.fill};
  SDL_Texture* texture = textures_.text(look);
  if (!texture) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const float room = item.center ? box.w - static_cast<float>(2 * art::kTextInset * view_.scale) : box.w;
  const float width = std::min(static_cast<float>(w), std::max(room, 1.0F));
  const float x = item.center ? box.x + (box.w - width) / 2 : box.x;
  const SDL_FRect to{std::round(x), std::round(box.y + (box.h - static_cast<float>(h)) / 2), width,
                     static_cast<float>(h)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &to);
}

void Renderer::drawPicture(const stage::ArtItem& item, Point origin) {
  if (SDL_Texture* texture = textures_.picture(item.text)) {
    const SDL_FRect to = pixels(item.box, origin);
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
  }
}

}  // namespace app

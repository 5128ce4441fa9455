#pragma once
// Draws the display tree: every visible clip's generated look for its frame
// (a button's Always items and those of its up, over or down look), then its
// children bottom to top, scaled into the window's viewport.
#include <SDL.h>

#include <filesystem>

#include "app/geometry.h"
#include "app/textures.h"
#include "stage/instance.h"

namespace app {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, std::filesystem::path appFolder);

  // Draws the whole window: bars, the screen's paper and the tree under `top`.
  void draw(const stage::Instance* top, const Viewport& view);

 private:
  void drawClip(const stage::Instance& clip, Point origin);
  void drawItem(const stage::ArtItem& item, Point origin);
  void drawShape(const stage::ArtItem& item, Point origin);
  void drawText(const stage::ArtItem& item, Point origin);
  void drawPicture(const stage::ArtItem& item, Point origin);
  // Triangles in screen units, offset by `origin`.
  void fill(const Points& triangles, Point origin, std::uint32_t colour);
  void fillBox(const RoundedBoxFill& box, Point origin, std::uint32_t colour);
  SDL_FRect pixels(const stage::Rect& box, Point origin) const;
  SDL_Rect wholePixels(const stage::Rect& band, const stage::Rect& outline, Point origin) const;
  int segments(double size) const;

  SDL_Renderer* renderer_;
  Textures textures_;
  Viewport view_;
  std::vector<SDL_Vertex> vertices_;  // kept between draws to spare allocations
  std::vector<int> indices_;          // 0, 1, 2, ...: see fill()
};

}  // namespace app

#include "app/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "art/looks.h"
#include "stage/log.h"

namespace app {

namespace {
// The first window: the screen at its logical size, or smaller to fit the display.
SDL_Point firstSize() {
  double scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    scale = std::min({1.0, 0.9 * usable.w / art::kScreenWidth, 0.9 * usable.h / art::kScreenHeight});
  return {static_cast<int>(art::kScreenWidth * scale), static_cast<int>(art::kScreenHeight * scale)};
}

// A GPU that draws: the kernel offers a render node for it.
bool hasRenderNode() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

// SDL's accelerated renderer where a GPU draws; elsewhere it would be GL over
// a software rasterizer, which maps some 60 MiB and takes a tenth of a second
// to start only to draw these flat shapes no faster than SDL's own software
// renderer. SDL_RENDER_DRIVER in the environment still decides.
SDL_Renderer* createRenderer(SDL_Window* window) {
  // The software renderer draws into the window's own surface (X11 shared
  // memory), never through a GL texture.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Renderer* renderer = nullptr;
  if (hasRenderNode() || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
}  // namespace

Window::Window(bool followRequests) : followRequests_(followRequests) {
  const SDL_Point size = firstSize();
  window_ = SDL_CreateWindow("Orvessa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(SDL_GetError());
  renderer_ = createRenderer(window_);
  if (!renderer_) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error(why);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) stage::log::info(std::string("renderer ") + info.name);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
  SDL_FreeCursor(handCursor_);
  SDL_FreeCursor(arrow_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void Window::command(const std::string& name, const std::string& argument) {
  if (name != "fullscreen" || argument != "true") {
    stage::log::info("host command " + name + " " + argument + " ignored");
    return;
  }
  if (!followRequests_ || chosenByHand_ || fullScreen()) return;
  setFullScreen(true);
}

void Window::leaveFullScreen() {
  if (!fullScreen()) return;
  chosenByHand_ = true;
  setFullScreen(false);
}

void Window::toggleFullScreen() {
  chosenByHand_ = true;
  setFullScreen(!fullScreen());
}

bool Window::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullScreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    stage::log::error(std::string("full screen: ") + SDL_GetError());
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

Viewport Window::pointerViewport() const { return Viewport::fit(width(), height()); }

Viewport Window::drawingViewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Viewport::fit(w, h);
}

void Window::showHand(bool hand) {
  if (hand == hand_) return;
  hand_ = hand;
  SDL_SetCursor(hand ? handCursor_ : arrow_);
}

bool Window::saveDrawing(const std::string& file) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
  if (!surface) return false;
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_BGR24, surface->pixels, surface->pitch) == 0 &&
                  (file.ends_with(".png") ? IMG_SavePNG(surface, file.c_str()) : SDL_SaveBMP(surface, file.c_str())) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace app

#pragma once
// The application window: one resizable window that shows the logical screen
// scaled with its aspect kept, desktop full screen on request, the pointer's
// cursor. It is the host that packages send their commands to.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/geometry.h"
#include "stage/sound.h"

namespace app {

class Window : public stage::Host {
 public:
  // Throws std::runtime_error when no window can be opened (no display).
  // With `followRequests` false (development), packages cannot make it full screen.
  explicit Window(bool followRequests);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // "fullscreen" "true": full screen, unless it is already or the window mode
  // was chosen by hand (Escape, F11); every other command is ignored.
  void command(const std::string& name, const std::string& argument) override;
  // The keys: Escape always leaves full screen, F11 toggles it.
  void leaveFullScreen();
  void toggleFullScreen();
  bool fullScreen() const;

  // Where the screen lies in window coordinates (pointer events) and in the
  // renderer's pixels (drawing); the two differ on high-density displays.
  Viewport pointerViewport() const;
  Viewport drawingViewport() const;
  int width() const;
  int height() const;

  void showHand(bool hand);
  bool showsHand() const { return hand_; }
  // Saves what the renderer has drawn and not yet presented, as BMP (or PNG
  // for a name ending in .png).
  bool saveDrawing(const std::string& file) const;

  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void setFullScreen(bool on);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* handCursor_ = nullptr;
  bool followRequests_;
  bool chosenByHand_ = false;
  bool hand_ = false;
};

}  // namespace app

#pragma once
// Texts and pictures as textures, each made once and kept while it is drawn
// the same way: a text in its lines at one pixel size and colour, a picture by path.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace app {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct TextLook {
  std::string words;
  int pixelSize = 14;
  bool bold = false;
  bool center = true;
  std::uint32_t colour = 0;  // 0xRRGGBB
  auto key() const { return std::tie(words, pixelSize, bold, center, colour); }
  bool operator<(const TextLook& o) const { return key() < o.key(); }
};

class Textures {
 public:
  Textures(SDL_Renderer* renderer, std::filesystem::path appFolder);
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  // Null when the text is empty or no font could be opened.
  SDL_Texture* text(const TextLook& look);
  // Null when the picture is missing or unreadable (said once in the log).
  SDL_Texture* picture(const std::string& path);
  // Texts at other sizes are not drawn again after a resize.
  void forgetTexts() { texts_.clear(); }

 private:
  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  std::filesystem::path appFolder_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<TextLook, Texture> texts_;
  std::map<std::string, Texture> pictures_;
};

}  // namespace app

/*
 * Makes textures from texts and picture files on first request and answers later requests from
 * maps. A failure is stored as a null entry too, so a missing font or picture is not tried again
 * on every frame. The maps own the textures and fonts; callers get plain pointers.
 */
#include "app/textures.h"

#include <SDL_image.h>

#include "stage/log.h"
#include "stage/paths.h"

namespace app {

namespace {
// Debian's fonts-dejavu-core.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kRegular = "DejaVuSans.ttf";
constexpr const char* kBold = "DejaVuSans-Bold.ttf";
// A screen of the course shows a few hundred texts at most; past this the
// cache starts again rather than grow without end.
constexpr std::size_t kMaxTexts = 2000;
}  // namespace

Textures::Textures(SDL_Renderer* renderer, std::filesystem::path appFolder)
    : renderer_(renderer), appFolder_(std::move(appFolder)) {}

// Has to run while the renderer and SDL_ttf are still up, since textures and fonts are released
// through them.
Textures::~Textures() {
  texts_.clear();
  pictures_.clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* Textures::font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string file = std::string(kFontFolder) + (bold ? kBold : kRegular);
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) stage::log::error("font " + file + ": " + TTF_GetError());
  fonts_[key] = font;
  return font;
}

SDL_Texture* Textures::text(const TextLook& look) {
  if (look.words.empty() || look.pixelSize < 1) return nullptr;
  if (auto it = texts_.find(look); it != texts_.end()) return it->second.get();
  // Destroys every text texture handed out so far, so a pointer from text() should be used before
  // the next call and not kept.
  if (texts_.size() >= kMaxTexts) texts_.clear();
  Texture texture;
  if (TTF_Font* f = font(look.pixelSize, look.bold)) {
    // The alignment is a setting of the font, which centred and left-aligned looks of one size and
    // weight share, so it is set before each rendering.
    TTF_SetFontWrappedAlign(f, look.center ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color colour{static_cast<Uint8>(look.colour >> 16), static_cast<Uint8>(look.colour >> 8),
                           static_cast<Uint8>(look.colour), 255};
    // The words come laid out in lines: only their own line breaks wrap.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, look.words.c_str(), colour, 0)) {
      texture.reset(SDL_CreateTextureFromSurface(renderer_, s));
      SDL_FreeSurface(s);
    }
  }
  return (texts_[look] = std::move(texture)).get();
}

SDL_Texture* Textures::picture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
  Texture texture;
  if (auto file = stage::resolveInApp(appFolder_, path)) {
    texture.reset(IMG_LoadTexture(renderer_, file->c_str()));
    if (!texture) stage::log::info("picture " + path + ": " + IMG_GetError());
  }
  // Null is stored as well; unlike texts, pictures have no limit and stay until the destructor.
  return (pictures_[path] = std::move(texture)).get();
}

}  // namespace app

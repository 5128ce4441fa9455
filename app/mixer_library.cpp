/*
 * Loads SDL2_mixer at run time and fills the function pointers by symbol name; a caller checks
 * loaded() before using them.
 */
#include "app/mixer_library.h"

#include <SDL_loadso.h>

namespace app {

template <typename Function>
bool MixerLibrary::bind(Function& function, const char* symbol) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(handle_, symbol));
  if (!function) error_ = SDL_GetError();
  return function != nullptr;
}

MixerLibrary::MixerLibrary(const char* name) {
  handle_ = SDL_LoadObject(name);
  if (!handle_) {
    error_ = SDL_GetError();
    return;
  }
  // The chain stops at the first missing symbol, whose error is kept. Clearing handle_ then makes
  // loaded() false, though pointers bound earlier stay set.
  const bool complete = bind(init, "Mix_Init") && bind(quit, "Mix_Quit") && bind(openAudio, "Mix_OpenAudio") &&
                        bind(closeAudio, "Mix_CloseAudio") && bind(allocateChannels, "Mix_AllocateChannels") &&
                        bind(loadWAV, "Mix_LoadWAV") && bind(freeChunk, "Mix_FreeChunk") &&
                        bind(playChannel, "Mix_PlayChannel") && bind(haltChannel, "Mix_HaltChannel") &&
                        bind(playing, "Mix_Playing") && bind(pause, "Mix_Pause") && bind(resume, "Mix_Resume");
  if (!complete) handle_ = nullptr;
}

}  // namespace app

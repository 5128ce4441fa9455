#pragma once
// SDL2_mixer, loaded when the sound output opens instead of with the program:
// Debian's build of it brings in some forty libraries (MIDI synthesis, tracker
// and lossless decoders, sound servers) that the first frame has no use for.
// The header gives the types; the functions are looked up by name. Once
// loaded, the library stays for the life of the process: libraries it brings
// in keep what they set up when they were loaded, which unloading would lose.
#include <SDL_mixer.h>

#include <string>

namespace app {

class MixerLibrary {
 public:
  // The soname, never a path: the system's loader finds it where the package put it.
  static constexpr const char* kName = "libSDL2_mixer-2.0.so.0";

  // Loads the library through the system's loader (another name only in
  // tests). When it is missing or lacks a function, loaded() is false and
  // error() says why.
  explicit MixerLibrary(const char* name = kName);

  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }

  decltype(&Mix_Init) init = nullptr;
  decltype(&Mix_Quit) quit = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_LoadWAV) loadWAV = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_Pause) pause = nullptr;
  decltype(&Mix_Resume) resume = nullptr;

 private:
  template <typename Function>
  bool bind(Function& function, const char* symbol);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace app

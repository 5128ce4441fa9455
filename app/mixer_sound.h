#pragma once
// The application's sound output over SDL2_mixer. A sound is decoded whole on
// a worker thread, so that play() returns its channel at once and a frame
// never waits for a file; the frame thread starts it when it is ready.
//
// Every sound gets a mixer channel of its own: the pool grows (doubling) as
// more sounds play at once, up to kMaxChannels; a sound past that is silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "stage/sound.h"

namespace app {

class MixerSound : public stage::SoundOutput {
 public:
  static constexpr int kMaxChannels = 1024;

  // Opens the audio device. Without one every sound is silent. `wake` is
  // called on the worker thread when a decoded sound is ready to start.
  MixerSound(std::filesystem::path appFolder, std::function<void()> wake = {});
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  stage::Channel play(const std::string& path) override;
  void stop(stage::Channel channel) override;
  void stopAll() override;
  void pause(stage::Channel channel) override;
  void resume(stage::Channel channel) override;

  // On the frame thread: starts the sounds that are decoded and lets go of
  // those that have ended.
  void update();

  bool open() const { return open_; }
  enum class State { Decoding, Playing, Paused, Ended };
  // Ended for a channel that finished, was stopped, is silent or unknown.
  State state(stage::Channel channel) const;
  // The paths of the sounds that are decoding, playing or paused, oldest first.
  std::vector<std::string> audible() const;

 private:
  struct Playback {
    std::string path;
    Mix_Chunk* chunk = nullptr;  // once decoded
    int mixChannel = -1;         // once started
    bool paused = false;
    std::chrono::steady_clock::time_point asked;
  };
  struct Decoded {
    std::uint64_t id;
    Mix_Chunk* chunk;  // null: missing or not a sound
  };

  void decodeLoop();
  bool start(std::uint64_t id, Playback& playback);
  int freeMixChannel();
  void release(Playback& playback);

  std::filesystem::path appFolder_;
  std::function<void()> wake_;
  bool open_ = false;
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, Playback> playbacks_;  // frame thread only
  std::vector<bool> channelBusy_;                // frame thread only

  std::mutex mutex_;
  std::condition_variable work_;
  std::deque<std::pair<std::uint64_t, std::filesystem::path>> queue_;
  std::vector<Decoded> decoded_;
  bool quitting_ = false;
  std::thread worker_;
};

}  // namespace app

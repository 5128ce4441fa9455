#pragma once
// The application's sound output over SDL2_mixer. One worker thread loads the
// mixer and opens the audio device (off the way to the first frame), then
// decodes each sound whole, so that play() returns its channel at once and a
// frame never waits for a file; the frame thread starts it when it is ready.
// Sounds asked for while the device is still opening wait for it.
//
// Every sound gets a mixer channel of its own: the pool grows (doubling) as
// more sounds play at once, up to kMaxChannels; a sound past that is silent.
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/mixer_library.h"
#include "stage/sound.h"

namespace app {

class MixerSound : public stage::SoundOutput {
 public:
  static constexpr int kMaxChannels = 1024;

  // Opens nothing yet. `wake` is called on the worker thread when the device
  // is open (or found missing) and when a decoded sound is ready to start.
  MixerSound(std::filesystem::path appFolder, std::function<void()> wake = {});
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Starts the worker that loads the mixer and opens the audio device; the
  // program calls it once its first frame is shown. Later calls do nothing.
  void openDevice();

  stage::Channel play(const std::string& path) override;
  void stop(stage::Channel channel) override;
  void stopAll() override;
  void pause(stage::Channel channel) override;
  void resume(stage::Channel channel) override;

  // On the frame thread: takes the device once it is open, starts the sounds
  // that are decoded and lets go of those that have ended.
  void update();

  // Without the mixer library or an audio device every sound is silent.
  enum class Device { Closed, Opening, Open, Silent };
  Device device() const { return device_; }
  enum class State { Decoding, Playing, Paused, Ended };
  // Ended for a channel that finished, was stopped, is silent or unknown.
  State state(stage::Channel channel) const;
  // The sounds that are waiting, decoding, playing or paused, oldest first,
  // as "PATH chN", a paused one as "PATH chN paused".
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

  void work();
  bool openMixer();
  void decodeLoop();
  void closeMixer();
  void takeDevice();
  bool start(std::uint64_t id, Playback& playback);
  int freeMixChannel();
  void release(Playback& playback);

  std::filesystem::path appFolder_;
  std::function<void()> wake_;
  std::uint64_t next_ = 1;
  Device device_ = Device::Closed;               // frame thread only
  std::map<std::uint64_t, Playback> playbacks_;  // frame thread only
  std::vector<bool> channelBusy_;                // frame thread only

  std::mutex mutex_;
  std::condition_variable work_;
  std::unique_ptr<MixerLibrary> mixer_;  // set by the worker before it reports the device open
  Device opened_ = Device::Opening;      // what the worker found
  std::deque<std::pair<std::uint64_t, std::filesystem::path>> queue_;
  std::vector<Decoded> decoded_;
  bool quitting_ = false;
  std::thread worker_;
};

}  // namespace app

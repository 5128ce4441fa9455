#pragma once
// Sound output and host for headless runs and tests: nothing is heard, every
// call is recorded, and a sound "ends" only when the script says so.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "stage/sound.h"
#include "stage/trace.h"

namespace stage {

class RecordingSound : public SoundOutput {
 public:
  enum class State { Playing, Paused, Ended, Stopped, Missing };
  struct Playback {
    std::string path;
    State state = State::Playing;
  };

  // With an application folder, a path whose file is not there is silent.
  explicit RecordingSound(Trace trace = {}, std::filesystem::path appFolder = {});

  Channel play(const std::string& path) override;
  void stop(Channel channel) override;
  void stopAll() override;
  void pause(Channel channel) override;
  void resume(Channel channel) override;

  // Every playing sound reaches its end by itself.
  void endAll();
  const Playback* playback(Channel channel) const;
  // Paths of the sounds audible now, in the order they started.
  std::vector<std::string> audible() const;

 private:
  Trace trace_;
  std::filesystem::path appFolder_;
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, Playback> playbacks_;
};

class RecordingHost : public Host {
 public:
  void command(const std::string& name, const std::string& argument) override {
    commands.push_back(name + " " + argument);
  }
  std::vector<std::string> commands;
};

}  // namespace stage

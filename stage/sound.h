#pragma once
// The one application-wide sound output. Paths are relative to the
// application folder and used byte for byte. A file that is missing or cannot
// be decoded is silent: play still returns a channel, which has simply ended.
#include <string>

#include "stage/value.h"

namespace stage {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual Channel play(const std::string& path) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
  // Timeline-carried sounds: hold where it stands and go on from there. A
  // channel that was stopped (alone or by stopAll) never resumes.
  virtual void pause(Channel channel) = 0;
  virtual void resume(Channel channel) = 0;
};

// Commands a package sends to the application window.
class Host {
 public:
  virtual ~Host() = default;
  virtual void command(const std::string& name, const std::string& argument) = 0;
};

}  // namespace stage

#pragma once
// The diagnostic log on stderr. Nothing of it is shown to the pupil.
#include <string>

namespace stage::log {

enum class Level { Quiet = 0, Error = 1, Info = 2, Debug = 3 };

void setLevel(Level level);
Level level();
void error(const std::string& message);
void info(const std::string& message);
void debug(const std::string& message);

}  // namespace stage::log

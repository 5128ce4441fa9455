/*
 * Drops messages above the current level and prints the others to stderr one at a time under a
 * mutex, while the atomic level can be changed without that lock.
 */
#include "stage/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace stage::log {

namespace {
std::atomic<Level> current{Level::Error};
std::mutex writing;

void write(Level at, const char* tag, const std::string& message) {
  // At Info (2) an error (1) is printed and a debug message (3) ends here.
  if (at > current.load()) return;
  std::lock_guard lock(writing);
  std::fprintf(stderr, "orvessa: %s: %s\n", tag, message.c_str());
}
}  // namespace

void setLevel(Level level) { current = level; }
Level level() { return current.load(); }
void error(const std::string& message) { write(Level::Error, "error", message); }
void info(const std::string& message) { write(Level::Info, "info", message); }
void debug(const std::string& message) { write(Level::Debug, "debug", message); }

}  // namespace stage::log

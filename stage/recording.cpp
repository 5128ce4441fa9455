/*
 * Keeps one Playback per channel and moves it between states in place of making sound. Only
 * playing and paused sounds change state; stopped, ended and missing ones stay as they are.
 * Entries are never erased, so any channel can still be looked up at the end of a run.
 */
#include "stage/recording.h"

#include "stage/paths.h"

namespace stage {

RecordingSound::RecordingSound(Trace trace, std::filesystem::path appFolder)
    : trace_(std::move(trace)), appFolder_(std::move(appFolder)) {}

Channel RecordingSound::play(const std::string& path) {
  Playback playback{path};
  if (!appFolder_.empty()) {
    const auto file = resolveInApp(appFolder_, path);
    std::error_code error;
    // With the error_code form, a file that cannot be examined counts as missing instead of
    // throwing.
    if (!file || !std::filesystem::is_regular_file(*file, error)) {
      playback.state = State::Missing;
      trace_.line("  silent " + path);
    }
  }
  // Ids rise from 1 and are not reused, so the map's order is the order of starting, which
  // audible() relies on. A missing sound takes an id too.
  const Channel channel{next_++};
  playbacks_[channel.id] = playback;
  return channel;
}

void RecordingSound::stop(Channel channel) {
  auto it = playbacks_.find(channel.id);
  if (it == playbacks_.end()) return;
  if (it->second.state == State::Playing || it->second.state == State::Paused) it->second.state = State::Stopped;
}

void RecordingSound::stopAll() {
  for (auto& [id, p] : playbacks_)
    if (p.state == State::Playing || p.state == State::Paused) p.state = State::Stopped;
}

void RecordingSound::pause(Channel channel) {
  auto it = playbacks_.find(channel.id);
  // Returning here keeps the trace to pauses that changed something.
  if (it == playbacks_.end() || it->second.state != State::Playing) return;
  it->second.state = State::Paused;
  trace_.line("  pause ch" + std::to_string(channel.id));
}

void RecordingSound::resume(Channel channel) {
  auto it = playbacks_.find(channel.id);
  if (it == playbacks_.end() || it->second.state != State::Paused) return;
  it->second.state = State::Playing;
  trace_.line("  resume ch" + std::to_string(channel.id));
}

// Paused sounds are left alone, since one that is held cannot reach its end.
void RecordingSound::endAll() {
  for (auto& [id, p] : playbacks_)
    if (p.state == State::Playing) p.state = State::Ended;
}

const RecordingSound::Playback* RecordingSound::playback(Channel channel) const {
  auto it = playbacks_.find(channel.id);
  return it == playbacks_.end() ? nullptr : &it->second;
}

std::vector<std::string> RecordingSound::audible() const {
  std::vector<std::string> out;
  for (const auto& [id, p] : playbacks_)
    if (p.state == State::Playing) out.push_back(p.path + " ch" + std::to_string(id));
  return out;
}

}  // namespace stage

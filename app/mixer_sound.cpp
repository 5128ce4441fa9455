/*
 * Plays sound files with two threads: a worker opens the device and decodes, and the frame thread
 * starts, pauses and stops mixer channels. play() records a playback under a new id and queues its
 * file; the worker turns that into a chunk in decoded_, and update() collects it and starts it.
 * mutex_ guards what both threads touch (queue_, decoded_, opened_, quitting_), while playbacks_,
 * channelBusy_ and device_ are used without it by the frame thread. Sounds asked for before
 * openDevice() wait in the queue.
 */
#include "app/mixer_sound.h"

#include <algorithm>

#include "stage/log.h"
#include "stage/paths.h"

namespace app {

namespace {
constexpr int kFirstChannels = 16;

std::string channelName(std::uint64_t id) { return "ch" + std::to_string(id); }
}  // namespace

MixerSound::MixerSound(std::filesystem::path appFolder, std::function<void()> wake)
    : appFolder_(std::move(appFolder)), wake_(std::move(wake)) {}

void MixerSound::openDevice() {
  if (device_ != Device::Closed) return;
  device_ = Device::Opening;
  worker_ = std::thread([this] { work(); });
}

MixerSound::~MixerSound() {
  // Without a worker the device was never opened, so there is nothing to free.
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
    queue_.clear();
  }
  work_.notify_all();
  // A decode under way is finished first and its chunk lands in decoded_, which is freed below.
  // After the join no lock is needed.
  worker_.join();
  if (!mixer_) return;
  mixer_->haltChannel(-1);
  for (auto& [id, playback] : playbacks_) release(playback);
  for (const auto& d : decoded_) mixer_->freeChunk(d.chunk);
  closeMixer();
}

void MixerSound::work() {
  const bool open = openMixer();
  {
    std::lock_guard lock(mutex_);
    // The result goes into opened_, not device_, so that the frame thread can read device_ without
    // the lock; takeDevice() copies it over.
    opened_ = open ? Device::Open : Device::Silent;
  }
  if (wake_) wake_();
  if (open) decodeLoop();
  SDL_TLSCleanup();  // SDL's error text for this thread, which SDL did not start
}

bool MixerSound::openMixer() {
  auto mixer = std::make_unique<MixerLibrary>();
  if (!mixer->loaded()) {
    stage::log::error("no sound: " + mixer->error());
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    stage::log::error(std::string("no sound: ") + SDL_GetError());
    return false;
  }
  // Not fatal: other formats can still play. Mix_GetError is SDL_GetError under another name in
  // the header, so it needs no looked-up function.
  if ((mixer->init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) stage::log::error(std::string("no MP3 decoder: ") + Mix_GetError());
  // 1024 sample frames at 44100 a second make a buffer of about 23 ms.
  if (mixer->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    stage::log::error(std::string("no sound: ") + Mix_GetError());
    mixer->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Stored only after the device has opened, so a non-null mixer_ means there is a device to
  // close; the destructor relies on this.
  std::lock_guard lock(mutex_);
  mixer_ = std::move(mixer);
  return true;
}

void MixerSound::closeMixer() {
  mixer_->closeAudio();
  mixer_->quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer_.reset();
}

// Decoding never touches a mixer channel, so it runs beside the frame thread.
void MixerSound::decodeLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    work_.wait(lock, [&] { return quitting_ || !queue_.empty(); });
    if (quitting_) break;
    // Copied out, because pop_front() destroys the queue's own entry.
    auto [id, file] = queue_.front();
    queue_.pop_front();
    // Unlocked while decoding, so that play() and stop() on the frame thread do not wait for a
    // long file.
    lock.unlock();
    Mix_Chunk* chunk = mixer_->loadWAV(file.c_str());
    if (!chunk) stage::log::info("sound " + file.string() + " is silent: " + Mix_GetError());
    lock.lock();
    // A failed decode is reported too, as a null chunk, so that update() can drop its playback.
    decoded_.push_back({id, chunk});
    if (wake_) wake_();
  }
}

stage::Channel MixerSound::play(const std::string& path) {
  const std::uint64_t id = next_++;
  const auto file = stage::resolveInApp(appFolder_, path);
  if (device_ == Device::Silent || !file) return {id};  // silent: the channel has ended already
  playbacks_[id] = Playback{path, nullptr, -1, false, std::chrono::steady_clock::now()};
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(id, *file);
  }
  work_.notify_one();
  return {id};
}

// Once the worker has found the device open or missing, the frame thread
// follows; the sounds asked for meanwhile are silent without a device.
void MixerSound::takeDevice() {
  {
    std::lock_guard lock(mutex_);
    if (opened_ == Device::Opening) return;
    device_ = opened_;
  }
  if (device_ == Device::Open) {
    // The index in channelBusy_ is the mixer's channel number, and its size is the number of
    // channels the mixer granted.
    channelBusy_.assign(static_cast<std::size_t>(mixer_->allocateChannels(kFirstChannels)), false);
  } else {
    playbacks_.clear();
  }
}

void MixerSound::update() {
  if (device_ == Device::Opening) takeDevice();
  if (device_ != Device::Open) return;
  // Ended first, so that their channels are free for the sounds starting now.
  for (auto it = playbacks_.begin(); it != playbacks_.end();) {
    Playback& p = it->second;
    // Mix_Playing also counts a paused channel as playing, so paused sounds are not swept away
    // here.
    if (p.mixChannel >= 0 && !mixer_->playing(p.mixChannel)) {
      release(p);
      it = playbacks_.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<Decoded> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapped out under the lock, so the mixer calls below run without holding up the worker.
    ready.swap(decoded_);
  }
  for (const auto& d : ready) {
    auto it = playbacks_.find(d.id);
    if (it == playbacks_.end() || !d.chunk) {  // stopped meanwhile, or silent
      if (d.chunk) mixer_->freeChunk(d.chunk);
      if (it != playbacks_.end()) playbacks_.erase(it);
      continue;
    }
    it->second.chunk = d.chunk;
    // A sound paused while decoding keeps its chunk here, and resume() starts it.
    if (!it->second.paused && !start(d.id, it->second)) stop({d.id});
  }
}

// Gives the lowest free channel, or grows the pool by doubling up to kMaxChannels: with 16 busy it
// asks for 32 and returns 16, the first new one. Returns -1 when the pool is at its limit or did
// not grow.
int MixerSound::freeMixChannel() {
  auto free = std::find(channelBusy_.begin(), channelBusy_.end(), false);
  if (free != channelBusy_.end()) return static_cast<int>(free - channelBusy_.begin());
  const int had = static_cast<int>(channelBusy_.size());
  if (had >= kMaxChannels) return -1;
  channelBusy_.resize(static_cast<std::size_t>(mixer_->allocateChannels(std::min(2 * had, kMaxChannels))), false);
  return static_cast<int>(channelBusy_.size()) > had ? had : -1;
}

bool MixerSound::start(std::uint64_t id, Playback& p) {
  const int channel = freeMixChannel();
  if (channel < 0 || mixer_->playChannel(channel, p.chunk, 0) < 0) {
    stage::log::error("sound " + p.path + " is silent: no free channel");
    return false;
  }
  p.mixChannel = channel;
  channelBusy_[static_cast<std::size_t>(channel)] = true;
  const auto waited = std::chrono::steady_clock::now() - p.asked;
  stage::log::debug("sound " + channelName(id) + " started " +
                    std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(waited).count() / 1000.0) +
                    " ms after play: " + p.path);
  return true;
}

// A channel is started and a chunk decoded only once the device is open.
void MixerSound::release(Playback& p) {
  // Halted before its chunk is freed, as the mixer may still be reading it. The fields are not
  // reset, so callers must drop the playback afterwards.
  if (p.mixChannel >= 0) {
    mixer_->haltChannel(p.mixChannel);
    channelBusy_[static_cast<std::size_t>(p.mixChannel)] = false;
  }
  if (p.chunk) mixer_->freeChunk(p.chunk);
}

void MixerSound::stop(stage::Channel channel) {
  auto it = playbacks_.find(channel.id);
  if (it == playbacks_.end()) return;
  release(it->second);
  playbacks_.erase(it);  // a decode under way is let go when it arrives
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const auto& job) { return job.first == channel.id; });
}

void MixerSound::stopAll() {
  for (auto& [id, p] : playbacks_) release(p);
  playbacks_.clear();
  std::lock_guard lock(mutex_);
  // A file already being decoded is not in the queue; update() frees its chunk when it finds no
  // playback with that id.
  queue_.clear();
}

void MixerSound::pause(stage::Channel channel) {
  auto it = playbacks_.find(channel.id);
  if (it == playbacks_.end() || it->second.paused) return;
  it->second.paused = true;
  // Without a channel yet, the flag alone keeps update() from starting the sound.
  if (it->second.mixChannel >= 0) mixer_->pause(it->second.mixChannel);
}

void MixerSound::resume(stage::Channel channel) {
  auto it = playbacks_.find(channel.id);
  if (it == playbacks_.end() || !it->second.paused) return;
  Playback& p = it->second;
  p.paused = false;
  if (p.mixChannel >= 0) {
    mixer_->resume(p.mixChannel);
  } else if (p.chunk && !start(it->first, p)) {
    stop(channel);
  }
}

MixerSound::State MixerSound::state(stage::Channel channel) const {
  auto it = playbacks_.find(channel.id);
  if (it == playbacks_.end()) return State::Ended;
  const Playback& p = it->second;
  if (p.paused) return State::Paused;
  if (p.mixChannel < 0) return State::Decoding;
  // A sound that has run out counts as ended even before update() removes it.
  return mixer_->playing(p.mixChannel) ? State::Playing : State::Ended;
}

std::vector<std::string> MixerSound::audible() const {
  std::vector<std::string> out;
  for (const auto& [id, p] : playbacks_) {
    const State now = state({id});
    if (now != State::Ended) out.push_back(p.path + " " + channelName(id) + (now == State::Paused ? " paused" : ""));
  }
  return out;
}

}  // namespace app

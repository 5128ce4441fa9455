// The desktop sound output through the real SDL2_mixer backend (the test runs
// with SDL's dummy audio driver, which plays in real time to nowhere).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/mixer_sound.h"

namespace {

using Device = app::MixerSound::Device;
using State = app::MixerSound::State;
constexpr const char* kTune = "snd/Tom's Tune & Co.mp3";  // half a second

// Runs the frame thread's part until `done` holds (or a few seconds pass).
template <typename Done>
bool until(app::MixerSound& sound, Done done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < limit) {
    sound.update();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Opens the device and waits until it is open or found missing.
Device opened(app::MixerSound& sound) {
  sound.openDevice();
  until(sound, [&] { return sound.device() != Device::Opening; });
  return sound.device();
}

class AppSound : public ::testing::Test {
 protected:
  void SetUp() override {
    if (opened(sound) != Device::Open) GTEST_SKIP() << "no audio device";
  }
  bool reaches(stage::Channel channel, State want) {
    return until(sound, [&] { return sound.state(channel) == want; });
  }
  // Gives the decoder time to finish whatever was asked of it.
  void settle() {
    for (int i = 0; i < 100; ++i) {
      sound.update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  app::MixerSound sound{ORVESSA_APP_FIXTURE};
};

// The program opens the device after its first frame: a sound asked for
// before waits for it and plays.
TEST(AppSoundDevice, ASoundAskedBeforeTheDeviceIsOpenPlaysOnceItIs) {
  app::MixerSound sound{ORVESSA_APP_FIXTURE};
  EXPECT_EQ(sound.device(), Device::Closed);
  const auto channel = sound.play(kTune);
  const auto paused = sound.play(kTune);
  sound.pause(paused);
  EXPECT_EQ(sound.state(channel), State::Decoding);
  EXPECT_EQ(sound.audible().size(), 2u);
  if (opened(sound) != Device::Open) GTEST_SKIP() << "no audio device";
  EXPECT_TRUE(until(sound, [&] { return sound.state(channel) == State::Playing; }));
  EXPECT_EQ(sound.state(paused), State::Paused);
  sound.resume(paused);
  EXPECT_TRUE(until(sound, [&] { return sound.state(paused) == State::Playing; }));
}

// No audio device (here: an audio driver that does not exist): the sounds
// asked for before and after are silent, and nothing waits for them.
TEST(AppSoundDevice, WithoutAnAudioDeviceEverySoundIsSilent) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string kept = driver ? driver : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  app::MixerSound sound{ORVESSA_APP_FIXTURE};
  const auto early = sound.play(kTune);
  EXPECT_EQ(opened(sound), Device::Silent);
  driver ? ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1) : ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(sound.state(early), State::Ended);
  const auto late = sound.play(kTune);
  EXPECT_EQ(sound.state(late), State::Ended);
  EXPECT_TRUE(sound.audible().empty());
}

TEST(AppSoundDevice, AMissingMixerLibraryIsSaidByName) {
  const app::MixerLibrary missing("libno-such-mixer.so.0");
  EXPECT_FALSE(missing.loaded());
  EXPECT_NE(missing.error().find("libno-such-mixer.so.0"), std::string::npos) << missing.error();
  const app::MixerLibrary mixer;
  EXPECT_TRUE(mixer.loaded()) << mixer.error();
}

TEST_F(AppSound, PlaysAnMp3ByItsExactPathAndEnds) {
  const auto channel = sound.play(kTune);
  ASSERT_TRUE(channel);
  EXPECT_EQ(sound.state(channel), State::Decoding);  // play() does not wait for the file
  ASSERT_TRUE(reaches(channel, State::Playing));
  EXPECT_EQ(sound.audible(), std::vector<std::string>{std::string(kTune) + " ch1"});
  ASSERT_TRUE(reaches(channel, State::Ended));
  EXPECT_TRUE(sound.audible().empty());
}

TEST_F(AppSound, MissingCorruptMiswrittenAndRefusedFilesAreSilent) {
  for (const char* path : {"snd/missing.mp3", "snd/broken.mp3", "snd/tom's tune & co.mp3", "snd/Tom's Tune  & Co.mp3",
                           "../snd/Tom's Tune & Co.mp3", "/etc/passwd", ""}) {
    const auto channel = sound.play(path);
    EXPECT_TRUE(channel) << path;
    settle();
    EXPECT_EQ(sound.state(channel), State::Ended) << path;
    EXPECT_TRUE(sound.audible().empty()) << path;
  }
}

TEST_F(AppSound, AStoppedChannelNeverSoundsNorResumes) {
  // Stopped while it is still being decoded: it never starts.
  const auto early = sound.play(kTune);
  sound.stop(early);
  settle();
  EXPECT_EQ(sound.state(early), State::Ended);
  // Stopped while it plays; a resume afterwards does nothing.
  const auto late = sound.play(kTune);
  ASSERT_TRUE(reaches(late, State::Playing));
  sound.stop(late);
  EXPECT_EQ(sound.state(late), State::Ended);
  sound.resume(late);
  settle();
  EXPECT_EQ(sound.state(late), State::Ended);
  // Stopping again, or stopping no channel, is harmless.
  sound.stop(late);
  sound.stop({});
  EXPECT_TRUE(sound.audible().empty());
}

// A paused sound is listed as such, a playing one without a mark.
TEST_F(AppSound, PauseHoldsAndResumeGoesOn) {
  const std::vector<std::string> playing{std::string(kTune) + " ch1"}, paused{std::string(kTune) + " ch1 paused"};
  // Paused before its file is decoded: it waits, then starts on resume.
  const auto channel = sound.play(kTune);
  sound.pause(channel);
  settle();
  EXPECT_EQ(sound.state(channel), State::Paused);
  EXPECT_EQ(sound.audible(), paused);
  sound.resume(channel);
  ASSERT_TRUE(reaches(channel, State::Playing));
  EXPECT_EQ(sound.audible(), playing);
  // Paused while it plays: it holds well past its length, then plays on to its end.
  sound.pause(channel);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  sound.update();
  EXPECT_EQ(sound.state(channel), State::Paused);
  EXPECT_EQ(sound.audible(), paused);
  sound.resume(channel);
  EXPECT_EQ(sound.state(channel), State::Playing);
  EXPECT_EQ(sound.audible(), playing);
  EXPECT_TRUE(reaches(channel, State::Ended));
}

TEST_F(AppSound, ManySoundsAtOnceAndStopAll) {
  // More than the first channel pool, held until all are decoded and then
  // started together, so that all of them sound at one moment.
  std::vector<stage::Channel> channels;
  for (int i = 0; i < 40; ++i) {
    channels.push_back(sound.play(kTune));
    sound.pause(channels.back());
  }
  settle();
  for (const auto c : channels) sound.resume(c);
  for (const auto c : channels) EXPECT_EQ(sound.state(c), State::Playing) << c.id;
  EXPECT_EQ(sound.audible().size(), channels.size());
  const auto pending = sound.play(kTune);  // still decoding when every sound stops
  sound.stopAll();
  settle();
  for (const auto c : channels) EXPECT_EQ(sound.state(c), State::Ended);
  EXPECT_EQ(sound.state(pending), State::Ended);
  sound.resume(channels.front());
  EXPECT_EQ(sound.state(channels.front()), State::Ended);
  EXPECT_TRUE(sound.audible().empty());
}

}  // namespace

// The desktop sound output through the real SDL2_mixer backend (the test runs
// with SDL's dummy audio driver, which plays in real time to nowhere).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/mixer_sound.h"

namespace {

using State = app::MixerSound::State;
constexpr const char* kTune = "snd/Tom's Tune & Co.mp3";  // half a second

class AppSound : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!sound.open()) GTEST_SKIP() << "no audio device";
  }
  // Runs the frame thread's part until the channel is in `want` (or a few seconds pass).
  bool reaches(stage::Channel channel, State want) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      sound.update();
      if (sound.state(channel) == want) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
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

TEST_F(AppSound, PauseHoldsAndResumeGoesOn) {
  // Paused before its file is decoded: it waits, then starts on resume.
  const auto channel = sound.play(kTune);
  sound.pause(channel);
  settle();
  EXPECT_EQ(sound.state(channel), State::Paused);
  sound.resume(channel);
  ASSERT_TRUE(reaches(channel, State::Playing));
  // Paused while it plays: it holds well past its length, then plays on to its end.
  sound.pause(channel);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  sound.update();
  EXPECT_EQ(sound.state(channel), State::Paused);
  sound.resume(channel);
  EXPECT_EQ(sound.state(channel), State::Playing);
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

// Runtime figures: reading and starting a large package, and ticking a busy
// stage. Peak memory of the runner on the large package: bench/runner_memory.sh.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "format/build.h"
#include "packages/packages.h"
#include "stage/recording.h"
#include "stage/stage.h"

namespace {

// A deck-sized package in the raw form: `slides` slides of ten frames, each
// with a label, an entry script and a stop, and `clips` clip classes with a
// button and a handler, each placed on its own slide span.
std::string largePackage(int slides, int clips) {
  std::ostringstream y;
  y << "package: bench\nmain: main\nsymbols:\n  main:\n    frames: " << slides * 10 + 7 << "\n    labels: {start: 1";
  for (int s = 1; s <= slides; ++s) y << ", s" << s << ": " << s * 10 - 2;
  y << "}\n    children:\n";
  for (int c = 0; c < clips; ++c) {
    const int slide = c % slides + 1;
    y << "      - {name: clip_" << c << ", symbol: Clip" << c << ", frames: [" << slide * 10 - 2 << ", "
      << slide * 10 + 7 << "], x: " << (c * 20) % 700 << ", y: " << (c * 37) % 500 << "}\n";
  }
  y << "    scripts:\n      1: [stop, {set: {slide_jamping: 0}}]\n";
  for (int s = 1; s <= slides; ++s) {
    y << "      " << s * 10 - 2 << ": [{set: {slide_jamping: " << s << "}}, stop_all_sounds]\n";
    y << "      " << s * 10 - 1 << ": [{play_sound: \"snd/bench s" << s << ".mp3\", channel: myChannel_" << s
      << ", object: amyExternalSound_" << s << "}]\n";
    y << "      " << s * 10 + 7 << ": [stop]\n";
  }
  for (int c = 0; c < clips; ++c) {
    y << "  Clip" << c << ":\n    frames: 20\n    children:\n      - {name: btn, symbol: Btn}\n"
      << "      - {name: ans_1, symbol: Answer}\n    scripts:\n      1: [stop, {listen: click, handler: reveal, on: btn}]\n"
      << "    handlers:\n      reveal: [{goto_and_play: 2, on: ans_1}, {play_sound: snd/answer.mp3}]\n";
  }
  y << "  Btn:\n    kind: button\n    art: [{rect: [0, 0, 80, 30], radius: 6}, {text: Listen, box: [0, 0, 80, 30]}]\n"
    << "  Answer:\n    frames: 12\n    art: [{rect: [0, 40, 120, 30], frames: [2, 12]}]\n    scripts: {1: [stop], 12: [stop]}\n";
  return y.str();
}

void ParseBuildInstantiate(benchmark::State& state) {
  const std::string text = largePackage(40, 30);
  stage::RecordingSound sound;
  stage::RecordingHost host;
  for (auto _ : state) {
    auto package = std::make_shared<const stage::Package>(format::readPackage(text, "bench.yaml", packages::registry()));
    stage::Stage stage(sound, host);
    stage.showPackage(package);
    benchmark::DoNotOptimize(stage.top());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ParseBuildInstantiate)->Unit(benchmark::kMillisecond);

// 500 clips that loop forever, each with a scripted frame on every pass.
void TicksWith500PlayingClips(benchmark::State& state) {
  std::ostringstream y;
  y << "package: busy\nmain: main\nsymbols:\n  main:\n    children:\n";
  for (int c = 0; c < 500; ++c) y << "      - {name: c" << c << ", symbol: Spinner, x: " << c % 800 << "}\n";
  y << "  Spinner:\n    frames: 24\n    art: [{ellipse: [0, 0, 10, 10]}]\n    scripts: {12: [{set: {half: true}}]}\n";
  auto package = std::make_shared<const stage::Package>(format::readPackage(y.str(), "busy.yaml", packages::registry()));
  stage::RecordingSound sound;
  stage::RecordingHost host;
  stage::Stage stage(sound, host);
  stage.showPackage(package);
  for (auto _ : state) stage.tick();
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TicksWith500PlayingClips);

}  // namespace

BENCHMARK_MAIN();

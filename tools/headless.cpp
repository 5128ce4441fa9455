/*
 * Drives one stage from text lines and writes what happens to a single stream. A package goes onto
 * the stage first, by request, by file or ready-made. Each script line is then split into a
 * command and its arguments, and turned into ticks, pointer input or events on a clip found by
 * path. The traces of the stage and the sound output go to the same stream as the replies to
 * commands, so the two interleave in the order they happen. Time moves only on "tick"; no other
 * command advances the stage itself.
 */
#include "tools/headless.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "packages/packages.h"
#include "stage/log.h"

namespace headless {

namespace {
// The trace keeps a reference to the stream, so the stream must outlive the session that holds the
// trace.
stage::Trace traceTo(std::ostream& out) {
  return stage::Trace([&out](std::string_view line) { out << line << '\n'; });
}

std::string describe(const stage::Instance& clip) {
  std::ostringstream s;
  s << "dump " << clip.path() << " frame=" << clip.frame() << " playing=" << (clip.playing() ? "yes" : "no")
    << " visible=" << (clip.visible() ? "yes" : "no") << " x=" << stage::numberText(clip.x())
    << " y=" << stage::numberText(clip.y());
  for (const auto& [name, value] : clip.fields()) s << ' ' << name << '=' << stage::toText(value);
  return s.str();
}
}  // namespace

Course::Course(std::filesystem::path app) : folder(std::move(app)), read(packages::readerFor(folder)) {}

Session::Session(std::filesystem::path appFolder, std::ostream& out) : Session(Course(std::move(appFolder)), &out) {}

Session::Session(const Course& course, std::ostream& out) : Session(course, &out) {}

Session::Session(const Course& course) : Session(course, nullptr) {}

// Without a stream, out_ binds to nowhere_, whose null buffer discards all writes, so the other
// methods need no null test. The stage is given the sound, host and fetcher members, which is why
// stage_ is declared last: it is destroyed before them.
Session::Session(const Course& course, std::ostream* out)
    : out_(out ? *out : nowhere_),
      appFolder_(course.folder),
      sound_(out ? traceTo(*out) : stage::Trace(), appFolder_),
      fetcher_(course.read),
      stage_(std::make_unique<stage::Stage>(sound_, host_, out ? traceTo(*out) : stage::Trace())) {
  stage_->setFetcher(&fetcher_);
  stage_->setWaitForLoads(true);
}

bool Session::openPackage(std::shared_ptr<const stage::Package> package) {
  stage_->showPackage(std::move(package));
  return true;
}

bool Session::openRequest(const std::string& request) {
  // Reads from the application folder directly, not through the course's reader, which serves only
  // the fetcher given to the stage.
  auto result = packages::readerFor(appFolder_)(request);
  if (!result.package) {
    out_ << "0 load-failed " << request << '\n';
    stage::log::error(result.error);
    return false;
  }
  return openPackage(result.package);
}

bool Session::openFile(const std::filesystem::path& file) {
  auto result = packages::readFile(file);
  if (!result.package) {
    out_ << "0 load-failed " << file.string() << '\n';
    stage::log::error(result.error);
    return false;
  }
  return openPackage(result.package);
}

void Session::click(stage::Instance& clip) {
  const auto keep = clip.shared_from_this();  // a handler may drop it
  stage_->dispatch(clip, stage::Event::Press);
  stage_->dispatch(clip, stage::Event::Release);
  stage_->dispatch(clip, stage::Event::Click);
}

bool Session::run(std::istream& script) {
  bool ok = true;
  // runLine stands before "&& ok" so that the lines after a wrong one still run.
  std::string line;
  while (std::getline(script, line)) ok = runLine(line) && ok;
  return ok;
}

bool Session::runLine(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  // Blank lines and comment lines count as right.
  if (!(words >> command) || command[0] == '#') return true;
  auto clipArgument = [&]() -> stage::Instance* {
    std::string path;
    words >> path;
    stage::Instance* clip = stage_->find(path);
    if (!clip) out_ << "! no clip " << path << '\n';
    return clip;
  };
  if (command == "tick") {
    // A bare "tick" leaves the count at 1; "tick 3" runs three.
    int count = 1;
    words >> count;
    for (int i = 0; i < count; ++i) stage_->tick();
    return true;
  }
  if (command == "click") {
    stage::Instance* clip = clipArgument();
    if (!clip) return false;
    click(*clip);
    return true;
  }
  // "click" is taken above: a full press, release and click.
  if (const auto event = stage::eventByName(command)) {
    stage::Instance* clip = clipArgument();
    if (!clip) return false;
    stage_->dispatch(*clip, *event);
    return true;
  }
  if (command == "move") {
    double x = 0, y = 0;
    if (!(words >> x >> y)) {
      out_ << "! move needs x and y\n";
      return false;
    }
    stage_->pointerMove(x, y);
    return true;
  }
  if (command == "down") return stage_->pointerDown(), true;
  if (command == "up") return stage_->pointerUp(), true;
  if (command == "dump") {
    stage::Instance* clip = clipArgument();
    if (!clip) return false;
    out_ << describe(*clip) << '\n';
    return true;
  }
  if (command == "end-sounds") return sound_.endAll(), true;
  if (command == "sounds") {
    // The word is printed even when nothing is audible.
    out_ << "sounds";
    for (const auto& s : sound_.audible()) out_ << " [" << s << ']';
    out_ << '\n';
    return true;
  }
  out_ << "! unknown command " << command << '\n';
  return false;
}

}  // namespace headless

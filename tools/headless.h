#pragma once
// A headless session: one stage with a recording sound output, a recording
// host and loads that complete before the next tick, driven by a script of
// input lines and printing the trace. Used by the runner and by tests.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "stage/fetcher.h"
#include "stage/recording.h"
#include "stage/stage.h"

namespace headless {

// Where a walk runs: the application folder, whose sounds it hears, and how
// its slots read their packages (from the folder, or through reads that
// walks share).
struct Course {
  std::filesystem::path folder;
  stage::PackageReader read;
  explicit Course(std::filesystem::path app);
  Course(std::filesystem::path app, stage::PackageReader reader) : folder(std::move(app)), read(std::move(reader)) {}
};

class Session {
 public:
  Session(std::filesystem::path appFolder, std::ostream& out);
  Session(const Course& course, std::ostream& out);
  // A session without a trace, for walks that look at the stage only.
  explicit Session(const Course& course);

  // Shows a package by request ("Content/<name>") or by file; false when it
  // cannot be read (the reason goes to the diagnostic log and the trace).
  bool openRequest(const std::string& request);
  bool openFile(const std::filesystem::path& file);
  bool openPackage(std::shared_ptr<const stage::Package> package);

  // A full click on a clip as the pointer makes it: press, release, click.
  void click(stage::Instance& clip);

  // Runs script lines; returns false if any line was wrong.
  bool run(std::istream& script);
  bool runLine(const std::string& line);

  stage::Stage& stage() { return *stage_; }
  stage::RecordingSound& sound() { return sound_; }
  stage::RecordingHost& host() { return host_; }

 private:
  Session(const Course& course, std::ostream* out);
  std::ostream nowhere_{nullptr};  // what a session without a trace writes to
  std::ostream& out_;
  std::filesystem::path appFolder_;
  stage::RecordingSound sound_;
  stage::RecordingHost host_;
  stage::PackageFetcher fetcher_;
  std::unique_ptr<stage::Stage> stage_;
};

}  // namespace headless

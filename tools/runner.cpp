// orvessa-run: runs a package headless from a script of input and prints the
// trace of everything it does.
#include <cstring>
#include <fstream>
#include <iostream>

#include "packages/packages.h"
#include "stage/log.h"
#include "tools/headless.h"

namespace {
const char* kUsage =
    "usage: orvessa-run [--app DIR] [-v|-q] (--file FILE | PACKAGE) [SCRIPT|-]\n"
    "  Shows PACKAGE (read as Content/PACKAGE.yaml in the application folder DIR,\n"
    "  default \".\", else as the one file there whose name differs from PACKAGE only\n"
    "  by blanks) or the package FILE, runs the input SCRIPT (default: standard\n"
    "  input) and prints the trace. Script and trace: docs/headless.md.\n";

// Opens the package of the command line; false when it cannot (said on stderr).
bool openPackage(headless::Session& session, const std::filesystem::path& app, const std::string& package,
                 const std::string& file) {
  // A FILE wins over a PACKAGE name: when both are given, the name is not looked up at all.
  if (!file.empty()) return session.openFile(file);
  const auto request = packages::requestFor(app, package);
  if (request.error.empty()) return session.openRequest(request.request);
  std::cerr << "orvessa-run: cannot open package \"" << package << "\": " << request.error << '\n';
  return false;
}
}  // namespace

// Exit status: 0 for help or a run that returns true, 1 when the package does not open or the run
// returns false, 2 for missing arguments or an unreadable script.
int main(int argc, char** argv) {
  std::filesystem::path app = ".";
  std::string package, file, script = "-";
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--app" && i + 1 < argc) {
      // Takes the next argument as the value; an option standing last has none, fails the bound
      // check and falls through to the positional arguments.
      app = argv[++i];
    } else if (a == "--file" && i + 1 < argc) {
      file = argv[++i];
    } else if (a == "-v") {
      stage::log::setLevel(stage::log::Level::Debug);
    } else if (a == "-q") {
      stage::log::setLevel(stage::log::Level::Quiet);
    } else if (positional == 0 && file.empty()) {
      package = a, ++positional;
    } else {
      // Once a package or file is known, any other argument is the script, and the last one wins.
      // Order matters: "--file a.yaml s.txt" runs s.txt, while "s.txt --file a.yaml" takes s.txt
      // as the package and reads standard input.
      script = a;
    }
  }
  if (package.empty() && file.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // The trace goes to standard output, so messages here use standard error.
  headless::Session session(app, std::cout);
  if (!openPackage(session, app, package, file)) return 1;
  bool ok;
  if (script == "-") {
    ok = session.run(std::cin);
  } else {
    std::ifstream in(script);
    if (!in) {
      std::cerr << "orvessa-run: cannot read " << script << '\n';
      return 2;
    }
    ok = session.run(in);
  }
  return ok ? 0 : 1;
}

#pragma once
// A command of the shell run to its end: the tests of the programs' command
// lines.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace command {

// `text` as one word of the shell.
inline std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Run {
  int status;          // the exit status; -1 when the command did not exit
  std::string output;  // stdout and stderr
};

inline Run run(const std::string& line) {
  FILE* pipe = popen((line + " 2>&1").c_str(), "r");
  Run done{-1, {}};
  if (!pipe) return done;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) done.output.append(buffer, n);
  const int status = pclose(pipe);
  done.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return done;
}

}  // namespace command

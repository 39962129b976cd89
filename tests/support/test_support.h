// Helpers shared by the tests: temporary directories, whole-file reads and writes, the entries
// of a directory, captured error reports, and running a built tool as a process. The builders
// of model units are in tests/support/units.h.
#ifndef CORVANE_TESTS_SUPPORT_H
#define CORVANE_TESTS_SUPPORT_H

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/error_box.h"

namespace testing_support {

struct ToolRun {
  int exit_code = -1;  // 128 + the signal when a signal ended it
  std::string out;     // standard output
  std::string err;     // error stream
};

// A fresh directory under the system's temporary directory, removed with its content at the
// end of the scope. Path() ends with "/".
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// The whole content of a file ("" when it cannot be read), and whether it exists.
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
// Writes the bytes exactly as given (no line-end conversion).
void WriteFile(const std::string& path, const std::string& bytes);
// The names of the entries of a directory, sorted, to see what a run left there.
std::vector<std::string> NamesIn(const std::string& directory);

// `text` with every line feed turned into CR LF, as the tools write it.
std::string Crlf(const std::string& text);

// The code-page-932 bytes of a UTF-8 literal.
std::string J(const std::string& utf8);

// Collects the error-box reports made while it lives, instead of printing them.
class CapturedErrorBoxes {
 public:
  CapturedErrorBoxes();
  ~CapturedErrorBoxes();
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
  platform::ErrorBoxSink previous_;
};

// How a tool run is set up beyond its arguments.
struct RunOptions {
  std::string path_prefix;           // put in front of PATH for the run, when given
  int seconds = 0;                   // killed past this time (exit_code -1); 0: no limit
  long long max_file_bytes = -1;     // the largest file the tool may write; -1: no limit
  long long max_address_bytes = -1;  // the tool's address-space limit (ulimit -v); -1: none
  std::string stdin_path = "/dev/null";  // what the tool reads as its standard input
  std::optional<std::string> stdin_text;  // when given, fed to the standard input through a pipe
  // A command that the tool is started through, its words put before the tool's path (found
  // on PATH: "setpriv" with its options, to run the tool as another user); empty: none.
  std::vector<std::string> launcher;
  std::vector<int> closed_descriptors;  // of 0, 1 and 2: the tool starts with these closed
};

// A tool started and not yet waited for, so that a test can act on it while it runs (send a
// signal, look at its open files).
class StartedTool {
 public:
  StartedTool(const std::string& name, const std::vector<std::string>& args,
              const RunOptions& options);
  ~StartedTool();  // kills and reaps a tool that was never waited for
  StartedTool(const StartedTool&) = delete;
  StartedTool& operator=(const StartedTool&) = delete;

  int Pid() const { return pid_; }  // -1 when it could not be started
  // Waits for the end (killing it past the time limit) and returns what it did. Once only.
  ToolRun Wait();

 private:
  TempDir capture_;
  RunOptions options_;
  int pid_ = -1;
  bool waited_ = false;
  std::thread feeder_;  // writes stdin_text into the pipe
};

// Runs the built tool `name` (from $CORVANE_BIN) with `args`, waits, and returns what it did.
ToolRun RunTool(const std::string& name, const std::vector<std::string>& args,
                const RunOptions& options);
// The same with only a PATH prefix.
ToolRun RunTool(const std::string& name, const std::vector<std::string>& args,
                const std::string& path_prefix = "");

// The directory of the built tools, and of the sources (for fixtures): those of the build
// the tests belong to, unless CORVANE_BIN or CORVANE_SOURCE name others.
std::string BinDir();
std::string SourceDir();

}  // namespace testing_support

#endif

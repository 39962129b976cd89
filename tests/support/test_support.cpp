/*
 * Runs built tools as child processes with set arguments, environment, standard streams, signal
 * state and resource limits, and supplies scratch directories and whole-file reads and writes.
 * StartedTool's constructor spawns the child with its output and error streams sent to files in
 * its own TempDir. Wait blocks or polls until the exit and reads those files back into a ToolRun.
 * RunTool is the constructor followed at once by Wait. The destructor kills and reaps a child that
 * was never waited for, and joins the input-feeding thread in every case.
 */
#include "tests/support/test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/encoding.h"

extern char** environ;

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in place, so the string must be writable, and afterwards it
  // holds the created path. If it fails, the test program aborts.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Owner rights are added back first, so a test that took them away cannot block the removal. The
  // error_code overloads report failures instead of throwing, and the failures are ignored.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool FileExists(const std::string& path) {
  return std::filesystem::exists(path);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> NamesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Crlf(const std::string& text) {
  std::string out;
  // Reserves extra room for the inserted carriage returns, assuming about one line per 16 bytes. A
  // "\r\n" already in the text becomes "\r\r\n".
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string J(const std::string& utf8) {
  return platform::Cp932(utf8);
}

CapturedErrorBoxes::CapturedErrorBoxes()
    : previous_(
          platform::SetErrorBoxSink([this](const std::string& text) { texts_.push_back(text); })) {}

CapturedErrorBoxes::~CapturedErrorBoxes() {
  platform::SetErrorBoxSink(previous_);
}

std::string BinDir() {
  const char* dir = std::getenv("CORVANE_BIN");
  // Falls back to the build-time directory only when the variable is unset; an empty value is used
  // as given.
  return dir != nullptr ? dir : CORVANE_BIN_DIR;
}

std::string SourceDir() {
  const char* dir = std::getenv("CORVANE_SOURCE");
  return dir != nullptr ? dir : CORVANE_SOURCE_DIR;
}

ToolRun RunTool(const std::string& name, const std::vector<std::string>& args,
                const std::string& path_prefix) {
  RunOptions options;
  options.path_prefix = path_prefix;
  return RunTool(name, args, options);
}

ToolRun RunTool(const std::string& name, const std::vector<std::string>& args,
                const RunOptions& options) {
  StartedTool tool(name, args, options);
  return tool.Wait();
}

StartedTool::StartedTool(const std::string& name, const std::vector<std::string>& args,
                         const RunOptions& options)
    : options_(options) {
  std::string out_path = capture_ / "out";
  std::string err_path = capture_ / "err";
  std::string program = BinDir() + "/" + name;

  std::vector<std::string> words;
  // The limit is set by a shell that then becomes the tool: set in the test's own process
  // for the spawn, a small limit would fail the spawn itself.
  if (options.max_address_bytes >= 0) {
    // The shell passes the words that follow as "$0" and "$@": the launcher's words if any,
    // otherwise the tool's path, then the arguments. exec then replaces the shell with them. The
    // limit is given in KiB, so 67108864 bytes becomes "ulimit -v 65536".
    words = {"/bin/sh", "-c",
             "ulimit -v " + std::to_string(options.max_address_bytes / 1024) +
                 " && exec \"$0\" \"$@\""};
  }
  words.insert(words.end(), options.launcher.begin(), options.launcher.end());
  words.push_back(program);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of `words`, which stay alive until the spawn below returns.
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_words;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    // Only with a prefix; rfind at position 0 tests whether the entry starts with "PATH=". For
    // example, prefix /tmp/x and PATH=/usr/bin give PATH=/tmp/x:/usr/bin. An environment without
    // PATH gets none added.
    if (!options.path_prefix.empty() && entry.rfind("PATH=", 0) == 0)
      entry = "PATH=" + options.path_prefix + ":" + entry.substr(5);
    env_words.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& word : env_words)
    envp.push_back(word.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  auto closed = [&](int descriptor) {
    const std::vector<int>& list = options.closed_descriptors;
    return std::find(list.begin(), list.end(), descriptor) != list.end();
  };
  int feed[2] = {-1, -1};
  // Standard input is either closed, fed through a pipe, or opened from stdin_path, which is also
  // the fallback when pipe2 fails. Both pipe ends are close-on-exec, so the child keeps only the
  // dup2 copy at 0 and never inherits the write end. The child therefore sees end of file once the
  // feeder closes it.
  if (closed(0)) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else if (options.stdin_text && pipe2(feed, O_CLOEXEC) == 0) {
    posix_spawn_file_actions_adddup2(&actions, feed[0], 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, options.stdin_path.c_str(), O_RDONLY, 0);
  }
  // Output and error go to truncated files in capture_, unless the options close them.
  for (auto [descriptor, path] : {std::pair{1, &out_path}, std::pair{2, &err_path}}) {
    if (closed(descriptor)) {
      posix_spawn_file_actions_addclose(&actions, descriptor);
    } else {
      posix_spawn_file_actions_addopen(&actions, descriptor, path->c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
  }
  // The tool starts with the default action of the signals a test may send or provoke, none of
  // them blocked, also where the test itself was started with some of them ignored.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                            SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS})
    sigaddset(&defaults, signal_number);
  // Real-time signals are reset as well. SIGRTMIN and SIGRTMAX are values known only at run time,
  // hence a loop and not the list above.
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
    sigaddset(&defaults, signal_number);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  // Without these flags the default set and the mask given above would be ignored by the spawn.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  // The file-size limit is inherited by the child; the test's own limit is put back at once.
  struct rlimit own;
  // Only the soft limit is lowered, and the hard limit is kept. It is set on the test's own
  // process just around the spawn, since the child takes it over when created.
  getrlimit(RLIMIT_FSIZE, &own);
  if (options.max_file_bytes >= 0) {
    struct rlimit child = own;
    child.rlim_cur = static_cast<rlim_t>(options.max_file_bytes);
    setrlimit(RLIMIT_FSIZE, &child);
  }
  pid_t child;
  // Found on PATH when it is a launcher's name; the tool's own path is absolute.
  int spawned =
      posix_spawnp(&child, words[0].c_str(), &actions, &attributes, argv.data(), envp.data());
  // Restored right after the spawn, whether or not the spawn succeeded.
  if (options.max_file_bytes >= 0) setrlimit(RLIMIT_FSIZE, &own);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // On failure pid_ stays -1, and Wait then returns exit_code -1 with whatever the capture files
  // hold.
  if (spawned == 0) pid_ = child;
  // feed[0] is set only when the pipe was made. The parent closes its copy of the read end, so the
  // child holds the only one.
  if (feed[0] >= 0) {
    close(feed[0]);
    // A thread of its own, as the tool may read the text only after the pipe's room is full.
    feeder_ = std::thread([fd = feed[1], text = *options.stdin_text] {
      for (size_t done = 0; done < text.size();) {
        ssize_t put = write(fd, text.data() + done, text.size() - done);
        // Stops at the first failed write, for instance once the child no longer reads, and the
        // rest of the text is dropped.
        if (put <= 0) break;
        done += static_cast<size_t>(put);
      }
      close(fd);
    });
  }
}

StartedTool::~StartedTool() {
  // SIGKILL cannot be caught, so the blocking waitpid returns, and reaping the child leaves no
  // zombie behind.
  if (pid_ >= 0 && !waited_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (feeder_.joinable()) feeder_.join();
}

ToolRun StartedTool::Wait() {
  ToolRun run;
  if (pid_ >= 0 && !waited_) {
    waited_ = true;
    // With seconds 0 the deadline is never checked, because waitpid then blocks until the exit.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options_.seconds);
    int status = 0;
    for (;;) {
      // With WNOHANG, waitpid returns 0 while the child runs, so the loop polls every 20 ms until
      // the exit or the deadline.
      pid_t done = waitpid(pid_, &status, options_.seconds > 0 ? WNOHANG : 0);
      if (done == pid_) {
        // For example, exit(3) gives 3, and death by SIGKILL (9) gives 137.
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      // An error from waitpid leaves exit_code at -1.
      if (done < 0) break;
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        run.exit_code = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // Joined before reading. The capture files are read even after a timeout, so they hold what the
  // tool wrote before it was killed.
  if (feeder_.joinable()) feeder_.join();
  run.out = ReadFile(capture_ / "out");
  run.err = ReadFile(capture_ / "err");
  return run;
}

}  // namespace testing_support

// Opening the result page: what the desktop's opener is handed, through a stand-in opener
// that records its arguments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "tests/finishing/project_file.h"
#include "tests/support/test_support.h"

namespace {

using finishing_test::Reports;
using finishing_test::WriteEmptyProject;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunTool;
using testing_support::StartedTool;
using testing_support::TempDir;
using testing_support::WriteFile;

// A directory with an `xdg-open` that writes its SigIgn line into `signals`, then its argument
// count and arguments, one a line, into `record`, renamed into place whole so that a reader
// never sees half of it.
struct StandInOpener {
  explicit StandInOpener(const TempDir& tmp)
      : bin(tmp / "bin"), record(tmp / "record"), signals(tmp / "signals") {
    mkdir(bin.c_str(), 0777);
    WriteFile(bin + "/xdg-open",
              "#!/bin/sh\n"
              "grep '^SigIgn:' /proc/$$/status > '" +
                  signals +
                  "'\n"
                  "{ printf '%s\\n' \"$#\" \"$@\"; } > '" +
                  record + ".part' && mv '" + record + ".part' '" + record + "'\n");
    chmod((bin + "/xdg-open").c_str(), 0755);
  }

  // What the opener recorded, waiting a little for it: the tool does not wait for the opener.
  std::string Recorded() const {
    for (int i = 0; i < 200 && !FileExists(record); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return ReadFile(record);
  }

  std::string bin;
  std::string record;
  std::string signals;
};

// Whether a SigIgn line of /proc/PID/status ("SigIgn:\t" and a hexadecimal mask, bit N-1 for
// signal N) has SIGXFSZ ignored.
bool IgnoresFileSizeSignal(const std::string& sig_ign_line) {
  size_t tab = sig_ign_line.find('\t');
  if (sig_ign_line.rfind("SigIgn:", 0) != 0 || tab == std::string::npos) return false;
  return (std::stoull(sig_ign_line.substr(tab + 1), nullptr, 16) >> (SIGXFSZ - 1)) & 1;
}

// The SigIgn line of a running process, with its line feed.
std::string SigIgnLine(int pid) {
  std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
  size_t start = status.find("\nSigIgn:");
  if (start == std::string::npos) return "";
  size_t end = status.find('\n', start + 1);
  return status.substr(start + 1, end - start);
}

TEST(BrowseResultTool, OpenerGetsThePathWithSlashesAsItsOneArgument) {
  struct Case {
    std::string page;
    std::string handed;
  };
  const std::vector<Case> cases = {
      {"C:\\site\\HTML\\Result.html", "C:/site/HTML/Result.html"},
      {"site/HTML/Result.html", "site/HTML/Result.html"},
      {"out\\my site\\Result.html", "out/my site/Result.html"},
      {"a;touch pwned&&echo $HOME `id`.html", "a;touch pwned&&echo $HOME `id`.html"},
      {"-x.html", "./-x.html"},
      {"missing\\nothing.html", "missing/nothing.html"},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    StandInOpener opener(tmp);
    ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
    auto run = RunTool("CV_BrowseResult", {tmp / "in.txt", tmp / "out.txt", c.page}, opener.bin);
    EXPECT_EQ(run.exit_code, 0) << c.page;
    EXPECT_EQ(Reports(run.err), "") << c.page;
    EXPECT_EQ(opener.Recorded(), "1\n" + c.handed + "\n") << c.page;
    EXPECT_FALSE(FileExists("pwned"));
    EXPECT_NE(ReadFile(tmp / "out.txt").find("PSD_CV_BrowseResult"), std::string::npos);
  }
}

// The tool ignores SIGXFSZ, so that a write past the file-size limit fails instead of ending it;
// the opener is a program of its own and starts with the default action. The input is a FIFO,
// so that the tool is seen ignoring the signal while it waits for its input.
TEST(BrowseResultTool, OpenerStartsWithTheFileSizeSignalAtItsDefault) {
  TempDir tmp;
  StandInOpener opener(tmp);
  ASSERT_TRUE(WriteEmptyProject(tmp / "project.txt"));
  ASSERT_EQ(mkfifo((tmp / "in.fifo").c_str(), 0600), 0);
  RunOptions options;
  options.path_prefix = opener.bin;
  options.seconds = 60;
  StartedTool tool("CV_BrowseResult", {tmp / "in.fifo", tmp / "out.txt", "Result.html"}, options);
  ASSERT_GT(tool.Pid(), 0);
  // Opens once the tool waits in its own open of the input, when the frame has set the signal.
  int fifo = -1;
  for (int i = 0; i < 2400 && fifo < 0; ++i) {
    fifo = open((tmp / "in.fifo").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fifo < 0 && errno == ENXIO) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_GE(fifo, 0) << "the tool never opened its input";
  std::string tool_ignores = SigIgnLine(tool.Pid());
  std::string project = ReadFile(tmp / "project.txt");
  fcntl(fifo, F_SETFL, 0);
  EXPECT_EQ(write(fifo, project.data(), project.size()), static_cast<ssize_t>(project.size()));
  close(fifo);
  auto run = tool.Wait();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(opener.Recorded(), "1\nResult.html\n");
  EXPECT_TRUE(IgnoresFileSizeSignal(tool_ignores)) << "the tool's " << tool_ignores;
  std::string opener_ignores = ReadFile(opener.signals);
  EXPECT_EQ(opener_ignores.rfind("SigIgn:\t", 0), 0u) << opener_ignores;
  EXPECT_FALSE(IgnoresFileSizeSignal(opener_ignores)) << "the opener's " << opener_ignores;
}

TEST(BrowseResultTool, DoesNotWaitForTheViewer) {
  TempDir tmp;
  mkdir((tmp / "bin").c_str(), 0777);
  WriteFile(tmp / "bin/xdg-open", "#!/bin/sh\nexec sleep 5\n");
  chmod((tmp / "bin/xdg-open").c_str(), 0755);
  auto start = std::chrono::steady_clock::now();
  auto run =
      RunTool("CV_BrowseResult", {tmp / "in.txt", tmp / "out.txt", "Result.html"}, tmp / "bin");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

}  // namespace

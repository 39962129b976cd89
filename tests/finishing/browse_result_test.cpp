// Opening the result page: what the desktop's opener is handed, through a stand-in opener
// that records its arguments.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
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
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::WriteFile;

// A directory with an `xdg-open` that writes its argument count and arguments, one a line,
// into `record`, renamed into place whole so that a reader never sees half of it.
struct StandInOpener {
  explicit StandInOpener(const TempDir& tmp) : bin(tmp / "bin"), record(tmp / "record") {
    mkdir(bin.c_str(), 0777);
    WriteFile(bin + "/xdg-open",
              "#!/bin/sh\n"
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
};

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

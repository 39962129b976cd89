// The all-results page tool, run as the built binary on small data files.
#include "resultpages/all_results_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/resultpages/tool_runs.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::Crlf;
using testing_support::Fixture;
using testing_support::J;
using testing_support::ReadFile;
using testing_support::ReportsOf;
using testing_support::RunTool;
using testing_support::TempDir;

// The built binary that RunTool starts; the tool also writes this name before "st:" and "ed:" on
// its standard output.
constexpr char kTool[] = "CV_OutTXTAllResultListHTML";

TEST(AllResultsPage, WholePageAndDataFile) {
  TempDir dir;
  testing_support::WriteFile(dir / "in.txt", Fixture("all_results_input.txt"));
  // A page already stands at the output path, so the whole-file compare below passes only if the
  // run replaces it rather than appending to it.
  testing_support::WriteFile(dir / "Result.html", "an older page\r\n");

  // Arguments in order: the input data file, the data file to write and the page to write.
  auto run = RunTool(kTool, {dir / "in.txt", dir / "out.txt", dir / "Result.html"});

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "CV_OutTXTAllResultListHTML st:\nCV_OutTXTAllResultListHTML ed:\n");
  // ReportsOf drops the rule-list reader's "opened <path>" lines, so the empty string means that
  // nothing else was reported.
  EXPECT_EQ(ReportsOf(run.err), "");
  EXPECT_EQ(ReadFile(dir / "Result.html"), Fixture("all_results_expected.html"));
  EXPECT_EQ(ReadFile(dir / "out.txt"), Fixture("all_results_expected_data.txt"));
}

TEST(AllResultsPage, UnwritablePageIsReportedOnceAndTheRunGoesOn) {
  TempDir dir;
  testing_support::WriteFile(dir / "in.txt", Fixture("all_results_input.txt"));
  std::filesystem::create_directory(dir / "a-directory");
  // Two pages that cannot be written: one under a directory that does not exist, and one whose
  // path is a directory.
  for (std::string page : {dir / "missing/Result.html", dir / "a-directory"}) {
    auto run = RunTool(kTool, {dir / "in.txt", dir / "out.txt", page});
    EXPECT_EQ(run.exit_code, 0) << page;
    // Each run gives one report, yet the exit code is 0 and the data file is written whole, so a
    // failed page does not end the tool.
    EXPECT_EQ(ReportsOf(run.err), "cannot write " + page + "\n");
    EXPECT_EQ(ReadFile(dir / "out.txt"), Fixture("all_results_expected_data.txt")) << page;
  }
  // The tool creates no missing parent directory for the page.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Without units and results the page still has its frame, both fixed links of the side menu
// and the five tables with their headings and header rows.
TEST(AllResultsPage, ProjectWithoutUnits) {
  TempDir dir;
  OutTXT_AllResultList(new cUnitList(), new cUnitList(), dir / "Result.html");
  std::string page = ReadFile(dir / "Result.html");
  // The four part tables share this one table: a row of headings and no rows of units.
  const std::string part_header =
      "<table><tr style=\"background:#ccccff\"><th>KEY</th><th>MODEL</th><th>VALUE</th>"
      "<th>MAKER</th><th>DB_Hit</th><th>Status</th><th>Linked</th></tr></table>";
  const std::string body =
      "<div id = \"mainWrap\">\n<br>\n<br>\n" + J("<h3>【 全チェック結果 】</h3>") +
      "<table><tr style=\"background:#ccccff\"><th>R_CATEGORY</th><th>R_TITLE</th>"
      "<th>R_TARGET</th><th>R_JUDGE</th><th>R_JOTAI</th><th>R_JOTAI_SHOSAI</th>"
      "<th>R_KIKAKU</th></tr></table><br>\n" +
      J("<h3>【 全IC 】</h3>") + part_header + J("<h3>【 全ユニット 】</h3>") + part_header +
      J("<h3>【 全コネクタ 】</h3>") + part_header + J("<h3>【 全発振器 】</h3>") + part_header +
      "<br>\n<br>\n<br>\n<br>\n</div>\n";
  // The body is searched as a substring, so only this part of the page is fixed here and not the
  // page's head.
  EXPECT_NE(page.find(Crlf(body)), std::string::npos) << page;
  EXPECT_NE(page.find(Crlf("<A Href=Result.html Title=\"\">ResultTop</A><br>\n")),
            std::string::npos);
  EXPECT_NE(page.find(Crlf(J("<h3>各オブジェクト</h3>\n") +
                           "<br>\n<A Href=DATA\\ResultAllDeviceTop.html Title=\"\">DeviceTop</A>"
                           "<br>\n<br>\n</div>\n")),
            std::string::npos);
  // After "</html>" the page still ends with a "<br>", and every line ends with CR LF.
  const std::string end = "</body>\r\n</html>\r\n<br>\r\n";
  EXPECT_EQ(page.substr(page.size() - end.size()), end);
}

}  // namespace

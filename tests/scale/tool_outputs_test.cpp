// Every tool, run as a process on a generated board, writes the data file and the result files
// that the straightforward walks give: the reference load, the step (the pin assignment with a
// database connection per lookup), the pass record and the save.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "finishing/add_col_filter.h"
#include "finishing/copy_symbol_images.h"
#include "finishing/make_link_of_object.h"
#include "finishing/make_link_of_symbol.h"
#include "finishing/make_result_dir.h"
#include "finishing/output_css.h"
#include "model/keywords.h"
#include "model/project.h"
#include "platform/file_system.h"
#include "resultpages/all_results_page.h"
#include "resultpages/unit_list_top.h"
#include "tests/reference/load_walks.h"
#include "tests/reference/pin_assign_walks.h"
#include "tests/scale/scale_fixture.h"
#include "tests/support/test_support.h"

namespace {

using scale_test::SameBytes;
using testing_support::ReadFile;

// Where one run writes: the output data file and the tool's own files.
struct RunDir {
  std::string base;  // ends with "/"
  std::string data() const { return base + "out.dat"; }
};

// One parameter of the suite: the tool's name, how to build its extra operands for a run
// directory, the same work done in-process on a reference load, and the files other than the data
// file that both runs must produce.
struct ToolCase {
  const char* tool;
  // The tool's operands for a run that writes below `out`.
  std::function<std::vector<std::string>(const RunDir& out)> operands;
  // The step on the reference-loaded roots, with the same operands.
  std::function<void(const ProjectRoots&, const std::vector<std::string>&)> step;
  // The files besides the data file to compare, relative to the run directory.
  std::vector<std::string> files;
};

// Lets gtest print a case by its tool name rather than by the bytes of the struct.
void PrintTo(const ToolCase& c, std::ostream* os) {
  *os << c.tool;
}

// Both runs take the image directory and the library from the same generated board, so they read
// the same inputs.
std::string Images() {
  return scale_test::MediumBoard().image_dir;
}
std::string Library() {
  return scale_test::MediumBoard().library;
}

// Creates the base directory and then HTML/DATA/IMAGES, parents first. mkdir results are ignored,
// so a directory that already exists does no harm.
void MakeSite(const std::string& base) {
  for (const char* dir : {"", "HTML/", "HTML/DATA/", "HTML/DATA/IMAGES/"})
    mkdir((base + dir).c_str(), 0777);
}

// The images the copy tool must place in the site. Each is compared byte for byte with the
// in-process copy.
const std::vector<std::string> kCopiedImages = {
    "HTML/DATA/IMAGES/A_ic_yoko_40x25.bmp", "HTML/DATA/IMAGES/DirectH.bmp",
    "HTML/DATA/IMAGES/IC_i.bmp", "HTML/DATA/IMAGES/NonConnect.bmp"};

std::vector<ToolCase> Cases() {
  // Cases whose tools take nothing beyond the board and the output data file.
  auto none = [](const RunDir&) { return std::vector<std::string>{}; };
  // operands[0] is the library path, which the reference step uses as the database for every
  // lookup.
  auto pin_assign = [](const ProjectRoots& r, const std::vector<std::string>& operands) {
    reference::PinAssign_ObjectList(r.ObjectList, r.UA, operands[0]);
  };
  return {
      {"CV_PinAssignACycIII",
       [](const RunDir&) { return std::vector<std::string>{Library()}; },
       pin_assign,
       {}},
      {"CV_PinAssign",
       [](const RunDir&) { return std::vector<std::string>{Library()}; },
       pin_assign,
       {}},
      {"CV_OutTXTAllResultListHTML",
       [](const RunDir& d) { return std::vector<std::string>{d.base + "all.html"}; },
       [](const ProjectRoots& r, const std::vector<std::string>& operands) {
         OutTXT_AllResultList(r.UA, r.AllResultList, operands[0]);
       },
       {"all.html"}},
      {"CV_OutTXTUnitListTop",
       [](const RunDir& d) { return std::vector<std::string>{d.base + "top.html"}; },
       [](const ProjectRoots& r, const std::vector<std::string>& operands) {
         OutTXT_ObjectListTop(r.UA, operands[0]);
       },
       {"top.html"}},
      {"CV_AddColFilter", none, [](const ProjectRoots& r, auto&) { AddColFilter(r.UA); }, {}},
      {"CV_CopySymbolImageFile",
       [](const RunDir& d) {
         // Runs once for the tool's directory and once for the walked one, so each run gets its
         // own site tree before copying.
         MakeSite(d.base);
         return std::vector<std::string>{Images(), d.base};
       },
       [](const ProjectRoots&, const std::vector<std::string>& operands) {
         _Copy_SymbolImageFile(operands[0], operands[1]);
       },
       kCopiedImages},
      {"CV_OutputCSS",
       [](const RunDir& d) { return std::vector<std::string>{d.base + "style1.css"}; },
       [](const ProjectRoots&, const std::vector<std::string>& operands) {
         OutputCSS(operands[0]);
       },
       {"style1.css"}},
      {"CV_MakeLinkOfSymbol",
       [](const RunDir&) { return std::vector<std::string>{"..\\IMAGES\\"}; },
       [](const ProjectRoots& r, const std::vector<std::string>& operands) {
         // The link prefix is the same literal for both runs, so the two data files can match byte
         // for byte.
         MakeLinkOfSymbol(r.UA, operands[0]);
       },
       {}},
      {"CV_MakeResultDir",
       [](const RunDir& d) { return std::vector<std::string>{d.base + "site\\"}; },
       [](const ProjectRoots&, const std::vector<std::string>& operands) {
         // The operand ends with a backslash, yet the final check looks for site/HTML/DATA/IMAGES/
         // under the tool's base.
         cPrepResult::_Make_ResultDir(operands[0]);
       },
       {}},
      // Opening the page changes nothing in the model; the stand-in viewer opens nothing.
      {"CV_BrowseResult",
       [](const RunDir& d) { return std::vector<std::string>{d.base + "all.html"}; },
       [](const ProjectRoots&, const std::vector<std::string>&) {},
       {}},
      {"CV_MakeLinkOfObject",
       none,
       [](const ProjectRoots& r, auto&) { MakeLinkOfObject(r.UA); },
       {}},
  };
}

class ScaleToolOutputs : public testing::TestWithParam<ToolCase> {};

// Runs the tool as a process on the board, repeats its work in-process on a reference load, then
// compares the data files and every listed file.
TEST_P(ScaleToolOutputs, AreThoseOfTheWalks) {
  const ToolCase& c = GetParam();
  testing_support::TempDir dir;
  // Each run gets its own subdirectory, because both runs write the same file names.
  RunDir tool{dir / "tool/"};
  RunDir walked{dir / "walked/"};
  mkdir(tool.base.c_str(), 0777);
  mkdir(walked.base.c_str(), 0777);
  const std::string board = scale_test::MediumBoard().data_file;

  // A viewer that opens nothing, for CV_BrowseResult.
  testing_support::WriteFile(dir / "xdg-open", "#!/bin/sh\nexit 0\n");
  // The script becomes executable, and RunTool puts `dir` in front of PATH, so a PATH lookup of
  // xdg-open finds this script first.
  chmod((dir / "xdg-open").c_str(), 0755);
  // Argument order: the board's data file, the output data file, then the case's operands built
  // for the tool directory.
  std::vector<std::string> args = {board, tool.data()};
  for (const std::string& operand : c.operands(tool))
    args.push_back(operand);
  testing_support::ToolRun run = testing_support::RunTool(c.tool, args, dir.Path());
  // A tool that failed leaves nothing worth comparing, so its error stream is shown and the test
  // stops.
  ASSERT_EQ(run.exit_code, 0) << run.err;

  ProjectRoots r = ProjectRoots::MakeEmpty();
  // Loaded by the reference walks rather than the fast loader, so the expected bytes come from the
  // slow path.
  reference::LoadPrjFile(r, board);
  // The operands are built again for the walked directory, so every path in them points under
  // walked/ and not tool/.
  c.step(r, c.operands(walked));
  // Sets the pass mark that the tool's data file is expected to hold, stored under PSD_ followed
  // by the tool's name.
  r.PrjParam->SetData(std::string(kw::prjkey::PSD_) + c.tool, kw::passmark::PASSED);
  ASSERT_TRUE(cPrjCtrl::SavePrjFile(r, walked.data()));

  // The data file is compared for every case, including those that list no files.
  EXPECT_TRUE(SameBytes(ReadFile(tool.data()), ReadFile(walked.data()))) << "the data file";
  for (const std::string& file : c.files) {
    // ASSERT, so a missing expected file stops the test instead of comparing against an empty
    // text.
    ASSERT_TRUE(testing_support::FileExists(walked.base + file)) << file;
    EXPECT_TRUE(SameBytes(ReadFile(tool.base + file), ReadFile(walked.base + file))) << file;
  }
  // Nothing in the created site tree is listed for comparison, so only its existence is checked.
  if (std::string(c.tool) == "CV_MakeResultDir") {
    EXPECT_TRUE(platform::PathExists(tool.base + "site/HTML/DATA/IMAGES/"));
  }
}

// Each test is named after its tool, so a failure names the tool.
INSTANTIATE_TEST_SUITE_P(EveryTool, ScaleToolOutputs, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ToolCase>& info) {
                           return std::string(info.param.tool);
                         });

}  // namespace

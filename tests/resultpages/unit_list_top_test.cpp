// The path-end icons of the pin units and the unit-list top page tool.
#include "resultpages/unit_list_top.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/resultpages/tool_runs.h"
#include "tests/support/test_support.h"
#include "tests/support/units.h"

namespace {

using testing_support::Crlf;
using testing_support::Fixture;
using testing_support::J;
using testing_support::MakeList;
using testing_support::MakeUnit;
using testing_support::ReadFile;
using testing_support::ReportsOf;
using testing_support::RunTool;
using testing_support::TempDir;

// The built binary of the unit-list top page, run by the page tests below.
constexpr char kTool[] = "CV_OutTXTUnitListTop";

// The icon of a pin "U1.3" whose page is "EachDevice_U1.3.html".
std::string Icon(const std::string& bitmap) {
  // The expected icon: the pin's "Linked" as the link, its "KEY" as the title, and the bitmap
  // under both placeholders, left unresolved.
  return "<A Href=EachDevice_U1.3.html Title=\"U1.3\"><img src = \"($DATA_DIR)($IMAGE_DIR)" +
         bitmap + "\"></A>";
}

TEST(PathTermsIcons, KindsOfPathEnds) {
  // R_TERMS is cut at every blank, the text after the last blank included. Each word gives one
  // icon, or, if it holds no known word, the word itself and a blank. So "PU  OPEN" gives the pu
  // icon, a blank for the empty word between the two blanks, then the OPEN icon. A missing R_TERMS
  // reads "NotHit", and an empty one is one empty word. A word holding several known words takes
  // only the first row that fits, so "PU_DirectH" gives DirectH and "PDPU" gives pd.
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
      {"PU XYZ", Icon("pu.bmp") + "XYZ "},
      {std::nullopt, "NotHit "},
      {"NON", "NON "},
      {"", " "},
      {"PU  OPEN", Icon("pu.bmp") + " " + Icon("OPEN.bmp")},
      {"DirectH DirectL PD PU PATHCAP NonConnect",
       Icon("DirectH.bmp") + Icon("DirectL.bmp") + Icon("pd.bmp") + Icon("pu.bmp") +
           Icon("pathcap.bmp") + Icon("NonConnect.bmp")},
      {"i-IC io-IC o-IC", Icon("IC_i.bmp") + Icon("IC_io.bmp") + Icon("IC_o.bmp")},
      {"x-IC x-D x-Q x-U x-CN OPEN", Icon("IC_x.bmp") + Icon("D_x.bmp") + Icon("Q_x.bmp") +
                                         Icon("U_x.bmp") + Icon("CN_x.bmp") + Icon("OPEN.bmp")},
      // Containment, in row order.
      {"_L_i-IC _LCR_i-IC", Icon("IC_i.bmp") + Icon("IC_i.bmp")},
      {"_C_io-IC", Icon("IC_io.bmp")},
      {"_R_o-IC", Icon("IC_o.bmp")},
      {"NearPU", Icon("pu.bmp")},
      {"io-", "io- "},
      {"PU_DirectH", Icon("DirectH.bmp")},
      {"PDPU", Icon("pd.bmp")},
      {"o-CN", Icon("CN_x.bmp")},
      {"pu Open", "pu Open "},  // case-sensitive
      {"A B", "A B "},
  };
  for (const auto& [terms, icons] : cases) {
    cUnit* pin = MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1.3"}, {"Linked", "EachDevice_U1.3.html"}});
    // R_TERMS is set only when present, so the missing case reads a datum the unit does not hold.
    if (terms) pin->SetData("R_TERMS", *terms);
    MakePathTermsIcons(pin);
    EXPECT_EQ(pin->GetData("PATH_TERMS"), icons) << terms.value_or("(none)");
  }
}

// Without "KEY" and "Linked", both the href and the title read "NotHit"; a placeholder in "Linked"
// is copied into the href as it is stored.
TEST(PathTermsIcons, LinkAndTitleAsStored) {
  cUnit* pin = MakeUnit({{"TYPE", "Pin"}, {"R_TERMS", "PU"}});
  MakePathTermsIcons(pin);
  EXPECT_EQ(pin->GetData("PATH_TERMS"),
            "<A Href=NotHit Title=\"NotHit\"><img src = \"($DATA_DIR)($IMAGE_DIR)pu.bmp\"></A>");
  cUnit* linked = MakeUnit(
      {{"TYPE", "Pin"}, {"KEY", "U2.1"}, {"Linked", "($DATA_DIR)U2.1.html"}, {"R_TERMS", "OPEN"}});
  MakePathTermsIcons(linked);
  EXPECT_EQ(linked->GetData("PATH_TERMS"),
            "<A Href=($DATA_DIR)U2.1.html Title=\"U2.1\"><img src = "
            "\"($DATA_DIR)($IMAGE_DIR)OPEN.bmp\"></A>");
}

// Only units whose TYPE is "Pin" get icons: a part keeps its own PATH_TERMS, and a net gains no
// datum.
TEST(PathTermsIcons, OnlyPinUnitsAndEachRunAnew) {
  cUnit* part = MakeUnit({{"TYPE", "Ref"}, {"R_TERMS", "PU"}, {"PATH_TERMS", "keep"}});
  cUnit* net = MakeUnit({{"TYPE", "Net"}, {"R_TERMS", "PU"}});
  cUnit* pin = MakeUnit({{"TYPE", "Pin"}, {"PATH_TERMS", "old"}, {"R_TERMS", "A"}});
  MakePathTermsIconsAll(MakeList({part, net, pin}));
  EXPECT_EQ(part->GetData("PATH_TERMS"), "keep");
  EXPECT_EQ(net->GetData("PATH_TERMS"), "NotHit");
  EXPECT_EQ(net->count, 2);
  // Replaced in place, and the same again on a second run.
  EXPECT_EQ(pin->count, 3);
  // first->next holds TYPE, the first datum given, so PATH_TERMS still stands second: it is
  // overwritten where it stood instead of being added at the end.
  EXPECT_EQ(pin->first->next->cat, "TYPE");
  EXPECT_EQ(pin->first->next->next->cat, "PATH_TERMS");
  EXPECT_EQ(pin->GetData("PATH_TERMS"), "A ");
  // A second run builds the icons again from R_TERMS, not from the old PATH_TERMS, and adds no
  // datum.
  MakePathTermsIconsAll(MakeList({pin}));
  EXPECT_EQ(pin->GetData("PATH_TERMS"), "A ");
  EXPECT_EQ(pin->count, 3);
}

TEST(UnitListTopPage, WholePageAndDataFile) {
  TempDir dir;
  testing_support::WriteFile(dir / "in.txt", Fixture("unit_list_top_input.txt"));

  // Arguments in order: the input data file, the data file to write and the page to write.
  auto run = RunTool(kTool, {dir / "in.txt", dir / "out.txt", dir / "ResultAllDeviceTop.html"});

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "CV_OutTXTUnitListTop st:\nCV_OutTXTUnitListTop ed:\n");
  EXPECT_EQ(ReportsOf(run.err), "");
  EXPECT_EQ(ReadFile(dir / "ResultAllDeviceTop.html"), Fixture("unit_list_top_expected.html"));
  EXPECT_EQ(ReadFile(dir / "out.txt"), Fixture("unit_list_top_expected_data.txt"));

  // Again on its own output: the same icons, the same page.
  auto again = RunTool(kTool, {dir / "out.txt", dir / "out.txt", dir / "again.html"});
  EXPECT_EQ(again.exit_code, 0);
  EXPECT_EQ(ReadFile(dir / "again.html"), Fixture("unit_list_top_expected.html"));
  EXPECT_EQ(ReadFile(dir / "out.txt"), Fixture("unit_list_top_expected_data.txt"));
}

TEST(UnitListTopPage, UnwritablePageStillSavesTheIcons) {
  TempDir dir;
  testing_support::WriteFile(dir / "in.txt", Fixture("unit_list_top_input.txt"));
  // The page's directory does not exist, yet the data file is still written with the icons and the
  // tool ends with 0.
  std::string page = dir / "no-such-dir/ResultAllDeviceTop.html";
  auto run = RunTool(kTool, {dir / "in.txt", dir / "out.txt", page});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReportsOf(run.err), "cannot write " + page + "\n");
  EXPECT_EQ(ReadFile(dir / "out.txt"), Fixture("unit_list_top_expected_data.txt"));
}

TEST(UnitListTopPage, EmptyUnitArray) {
  TempDir dir;
  // Called in-process with an empty list, the page still holds the status table's headings and the
  // DeviceTop link of the side menu.
  OutTXT_ObjectListTop(new cUnitList(), dir / "top.html");
  std::string page = ReadFile(dir / "top.html");
  EXPECT_NE(
      page.find(Crlf("<div id = \"mainWrap\">\n<br>\n<br>\n" + J("<h3>【 全ステータス 】</h3>") +
                     "<table><tr style=\"background:#ccccff\"><th>KEY</th><th>MODEL</th>"
                     "<th>VALUE</th><th>MAKER</th><th>DB_Hit</th><th>NAME</th>"
                     "<th>stLOGIC</th><th>PowStatus</th><th>Linked</th></tr></table>"
                     "<br>\n<br>\n</div>\n")),
      std::string::npos)
      << page;
  EXPECT_NE(page.find(Crlf("<A Href=ResultAllDeviceTop.html Title=\"\">DeviceTop</A><br>\n"
                           "<br>\n</div>\n")),
            std::string::npos);
}

}  // namespace

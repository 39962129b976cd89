// The symbol bitmap of every part, pin and net unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finishing/make_link_of_symbol.h"
#include "tests/finishing/project_file.h"
#include "tests/support/test_support.h"
#include "tests/support/units.h"

namespace {

using finishing_test::ProjectFile;
using finishing_test::Reports;
using testing_support::MakeUnit;
using testing_support::RunTool;
using testing_support::TempDir;

// One row of the symbol table: the pairs MakeUnit builds the unit from, the bitmap name expected
// after the prefix in SymbolFile, and the text expected in SymbolWidth.
struct SymbolCase {
  testing_support::Pairs data;
  const char* bitmap;
  const char* width;
};

// The rows pin how the bitmap is chosen. For a Ref unit only RTYPE counts, matched with exact
// case: "ic", "D" or no RTYPE at all fall back to the xxx bitmap, and an IOTYPE changes nothing.
// For a Pin unit only IOTYPE counts, also with exact case: "NC", "in" or no IOTYPE give the plain
// bitmap. A Net unit gets one bitmap whatever else it holds. In these rows Ref and Net units get
// width 40 and Pin units get width 20.
const std::vector<SymbolCase> kSymbolCases = {
    {{{"TYPE", "Ref"}, {"RTYPE", "R"}}, "A_res_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"RTYPE", "C"}}, "A_cap_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"RTYPE", "L"}}, "A_ind_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"RTYPE", "IC"}}, "A_ic_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"RTYPE", "CN"}}, "A_cn_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"RTYPE", "Q"}}, "A_tr_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"RTYPE", "D"}}, "A_xxx_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"RTYPE", "ic"}}, "A_xxx_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}}, "A_xxx_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Ref"}, {"IOTYPE", "In"}, {"RTYPE", "C"}}, "A_cap_yoko_40x25.bmp", "40"},
    {{{"TYPE", "Pin"}, {"IOTYPE", "In"}}, "A_tansi_yoko_hidari_20x25.bmp", "20"},
    {{{"TYPE", "Pin"}, {"IOTYPE", "IO"}}, "A_tansi_yoko_migihidari_20x25.bmp", "20"},
    {{{"TYPE", "Pin"}, {"IOTYPE", "Out"}}, "A_tansi_yoko_migi_20x25.bmp", "20"},
    {{{"TYPE", "Pin"}, {"IOTYPE", "NC"}}, "A_tansi_yoko_20x25.bmp", "20"},
    {{{"TYPE", "Pin"}, {"IOTYPE", "in"}}, "A_tansi_yoko_20x25.bmp", "20"},
    {{{"TYPE", "Pin"}, {"RTYPE", "R"}}, "A_tansi_yoko_20x25.bmp", "20"},
    {{{"TYPE", "Net"}}, "A_net_hidari_migi_40x25.bmp", "40"},
    {{{"TYPE", "Net"}, {"RTYPE", "R"}, {"IOTYPE", "In"}}, "A_net_hidari_migi_40x25.bmp", "40"},
};

// Starts at first->next: the expected strings in these tests begin with the unit's first pair, so
// the node at first holds none of them. Each pair is written as "cat=val " with a trailing space,
// and the tests compare whole strings in that form.
std::string Describe(const cUnit* unit) {
  std::string text;
  for (const cInfo* info = unit->first->next; info != nullptr; info = info->next)
    text += info->cat + "=" + info->val + " ";
  return text;
}

// SCOPED_TRACE is placed after SetSymbolFile, so a failing row prints its pairs together with what
// the call added. The ASSERT returns from the whole test, so no later rows are checked after a
// wrong count.
TEST(SymbolLink, EveryRowOfTheSymbolTable) {
  for (const SymbolCase& c : kSymbolCases) {
    cUnit* unit = MakeUnit(c.data);
    SetSymbolFile(unit, "($IMAGE_DIR)");
    SCOPED_TRACE(Describe(unit));
    // Exactly two entries are added, and they are appended: SymbolFile is second to last and
    // SymbolWidth is last. For the two-pair resistor row the count is 2 + 2 = 4.
    ASSERT_EQ(unit->count, static_cast<int>(c.data.size()) + 2);
    EXPECT_EQ(unit->last->prev->cat, "SymbolFile");
    // The value is the prefix followed directly by the bitmap name, e.g.
    // "($IMAGE_DIR)A_res_yoko_40x25.bmp".
    EXPECT_EQ(unit->last->prev->val, std::string("($IMAGE_DIR)") + c.bitmap);
    EXPECT_EQ(unit->last->cat, "SymbolWidth");
    EXPECT_EQ(unit->last->val, c.width);
  }
}

// Only the exact TYPE values Ref, Pin and Net are handled. "NULL", "Term", a lower-case "ref", a
// unit without TYPE and an empty unit all keep their count, so nothing is added to them.
TEST(SymbolLink, UnitsOfOtherTypesAreLeftAlone) {
  const std::vector<std::vector<std::pair<std::string, std::string>>> others = {
      {{"TYPE", "NULL"}}, {{"KEY", "U1"}}, {{"TYPE", "Term"}}, {{"TYPE", "ref"}}, {}};
  for (const auto& data : others) {
    cUnit* unit = MakeUnit(data);
    SetSymbolFile(unit, "img/");
    EXPECT_EQ(unit->count, static_cast<int>(data.size())) << Describe(unit);
  }
}

// The prefix is joined without inserting a separator. An empty prefix gives the bare name, "img"
// gives "imgA_…", and a trailing backslash is kept as given.
TEST(SymbolLink, PrefixIsGluedWithoutASeparator) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "A_net_hidari_migi_40x25.bmp"},
      {"img", "imgA_net_hidari_migi_40x25.bmp"},
      {"($DATA_DIR)IMAGES\\", "($DATA_DIR)IMAGES\\A_net_hidari_migi_40x25.bmp"},
  };
  for (const auto& [prefix, expected] : cases) {
    cUnit* unit = MakeUnit({{"TYPE", "Net"}});
    SetSymbolFile(unit, prefix);
    EXPECT_EQ(unit->GetData("SymbolFile"), expected);
  }
}

// The first run appends SymbolFile and SymbolWidth, and KEY is set after them. The second run
// rewrites the two existing entries where they stand instead of appending new ones. So KEY stays
// last, there is still one SymbolFile, and it carries the "second/" prefix.
TEST(SymbolLink, SecondRunReplacesInPlace) {
  cUnitList list;
  cUnit* unit = MakeUnit({{"TYPE", "Pin"}, {"IOTYPE", "Out"}});
  list.Add(unit);
  MakeLinkOfSymbol(&list, "first/");
  unit->SetData("KEY", "U1.3");
  MakeLinkOfSymbol(&list, "second/");
  EXPECT_EQ(Describe(unit),
            "TYPE=Pin IOTYPE=Out SymbolFile=second/A_tansi_yoko_migi_20x25.bmp "
            "SymbolWidth=20 KEY=U1.3 ");
}

// MakeLinkOfSymbol hands every unit of the list, in order, to the same choice as SetSymbolFile.
// The Rule unit gets no entry, and GetData on a category the unit lacks returns "NotHit".
TEST(SymbolLink, WalksTheWholeList) {
  cUnitList list;
  list.Add(MakeUnit({{"TYPE", "Ref"}, {"RTYPE", "R"}}));
  list.Add(MakeUnit({{"TYPE", "Rule"}}));
  list.Add(MakeUnit({{"TYPE", "Net"}}));
  MakeLinkOfSymbol(&list, "p/");
  std::vector<std::string> files;
  for (cUnit* unit : list)
    files.push_back(unit->GetData("SymbolFile"));
  EXPECT_EQ(files, (std::vector<std::string>{"p/A_res_yoko_40x25.bmp", "NotHit",
                                             "p/A_net_hidari_migi_40x25.bmp"}));
}

// Runs the built tool as a process with the arguments input, output and prefix. One unit of each
// handled type, plus a Term unit, checks the choice end to end through the data file.
TEST(MakeLinkOfSymbolTool, UnitsOfTheDataFileGetTheirBitmaps) {
  TempDir tmp;
  ProjectFile project;
  project.AddUnit({{"TYPE", "Ref"}, {"KEY", "U1"}, {"RTYPE", "IC"}});
  project.AddUnit({{"TYPE", "Pin"}, {"KEY", "U1.1"}, {"DEVKEY", "U1"}, {"IOTYPE", "IO"}});
  project.AddUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  project.AddUnit({{"TYPE", "Term"}, {"KEY", "T1"}});
  ASSERT_TRUE(project.Save(tmp / "in.txt"));

  auto run =
      RunTool("CV_MakeLinkOfSymbol", {tmp / "in.txt", tmp / "out.txt", "($DATA_DIR)IMAGES\\"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // An empty result from Reports on stderr means the run produced no error reports.
  EXPECT_EQ(Reports(run.err), "");

  ProjectFile out = ProjectFile::Load(tmp / "out.txt");
  struct Expected {
    const char* key;
    const char* file;
    const char* width;
  };
  const std::vector<Expected> expected = {
      {"U1", "($DATA_DIR)IMAGES\\A_ic_yoko_40x25.bmp", "40"},
      {"U1.1", "($DATA_DIR)IMAGES\\A_tansi_yoko_migihidari_20x25.bmp", "20"},
      {"N1", "($DATA_DIR)IMAGES\\A_net_hidari_migi_40x25.bmp", "40"},
      {"T1", "NotHit", "NotHit"},
  };
  for (const Expected& e : expected) {
    // Units are found again by KEY in the saved file. The Term unit has neither entry, so both
    // reads give "NotHit".
    cUnit* unit = out.UA->SearchUnit("KEY", e.key);
    EXPECT_EQ(unit->GetData("SymbolFile"), e.file) << e.key;
    EXPECT_EQ(unit->GetData("SymbolWidth"), e.width) << e.key;
  }
  // The frame records its pass under "PSD_" followed by the tool name.
  EXPECT_EQ(out.PrjParam->GetData("PSD_CV_MakeLinkOfSymbol"), "PASSED");
}

}  // namespace

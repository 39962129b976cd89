// The unit sections of the data file: [PP_] (one unit) and the unit lists [FL_], [UL_] and
// [ARL]; their lines byte for byte, the write modes, the reader's line grammar, and round trips.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/section_file.h"
#include "model/unit_sections.h"
#include "tests/model/model_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using model_fixtures::CaptureConsole;
using model_fixtures::Console;
using model_fixtures::Data;
using model_fixtures::DataOf;
using testing_support::CapturedErrorBoxes;
using testing_support::Crlf;
using testing_support::J;
using testing_support::MakeList;
using testing_support::MakeUnit;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::UnitsOf;
using testing_support::WriteFile;

// Collects DataOf for each unit in list order, so comparing the result also checks how many units
// came back and in which order.
std::vector<Data> DataOfList(const cUnitList* list) {
  std::vector<Data> data;
  for (cUnit* u : *list)
    data.push_back(DataOf(u));
  return data;
}

// ---- Writing ----

TEST(cUnit2FileText, OneLinePerDatumWithNonForEmptyTexts) {
  cUnit u;
  u.SetData("TYPE", "Pin");
  u.SetData("EMPTYVAL", "");
  u.SetActData("EMPTYVAL", "");
  u.SetData("", "v");
  u.SetActData("A", "x");
  // Each datum becomes one line, numbered by InfoNumber from 0 in the order it was set. An empty
  // category, value or act is written as NON. A value or act that was never set is written as
  // NotHit, as the datum "A", set only through SetActData, shows.
  EXPECT_EQ(cUnit2File::Text(&u, "[PP_]"),
            "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
            "[PP_]UnitACT:NON,InfoNumber:1,ACT:NON,CAT:EMPTYVAL,VAL:NON,;\n"
            "[PP_]UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:NON,VAL:v,;\n"
            "[PP_]UnitACT:NON,InfoNumber:3,ACT:x,CAT:A,VAL:NotHit,;\n");
}

TEST(cUnit2FileText, TheUnitActStandsInEveryLineAndAUnitWithoutDataGivesNothing) {
  cUnit u;
  u.act = "UA";
  u.SetData("K", "v");
  u.SetData("L", "w");
  EXPECT_EQ(cUnit2File::Text(&u, "[PP_]"),
            "[PP_]UnitACT:UA,InfoNumber:0,ACT:NotHit,CAT:K,VAL:v,;\n"
            "[PP_]UnitACT:UA,InfoNumber:1,ACT:NotHit,CAT:L,VAL:w,;\n");
  // A unit without data writes no line at all, not even one that carries only its UnitACT.
  cUnit empty;
  EXPECT_EQ(cUnit2File::Text(&empty, "[PP_]"), "");
}

TEST(cUL2FileText, UnitsAreNumberedInListOrderAndEmptyUnitsStillTakeANumber) {
  cUnitList* list =
      MakeList({MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}}), new cUnit, MakeUnit({{"KEY", "U2"}})});
  // The empty second unit writes no line but still uses number 1, so the third unit is written as
  // UnitNumber:2. The overload at the next call writes one unit under the number it is given.
  EXPECT_EQ(cUL2File::Text(list, "[UL_]"),
            "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
            "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
            "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U2,;\n");
  EXPECT_EQ(cUL2File::Text(MakeUnit({{"TYPE", "Pin"}}), 3, "[UL_]"),
            "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n");
  EXPECT_EQ(cUL2File::Text(new cUnitList, "[ARL]"), "");
}

TEST(SectionSave, AddAppendsAndEveryOtherModeWritesANewFile) {
  const std::string line = "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:K,VAL:v,;\r\n";
  cUnit* u = MakeUnit({{"K", "v"}});
  struct Case {
    std::string mode;
    std::string expected;
  };
  // Only the exact text "add" keeps the old content and appends to it. A different case, a
  // trailing blank, the empty mode and "new" all replace the file. Every section ends with one
  // extra CR LF after its lines.
  const std::vector<Case> cases = {
      {"add", "old\r\n" + line + "\r\n"},
      {"Add", line + "\r\n"},
      {"add ", line + "\r\n"},
      {"", line + "\r\n"},
      {"new", line + "\r\n"},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    WriteFile(tmp / "prj.txt", "old\r\n");
    cUnit2File::Save(u, "[PP_]", tmp / "prj.txt", c.mode);
    EXPECT_EQ(ReadFile(tmp / "prj.txt"), c.expected) << "mode [" << c.mode << "]";
  }
}

// An empty list writes only the closing empty line. A list holding one empty unit writes the same
// thing, because that unit has no data to put on a line.
TEST(SectionSave, AddCreatesAMissingFileAndAnEmptySectionIsOneEmptyLine) {
  TempDir tmp;
  cUL2File::Save(new cUnitList, "[FL_]", tmp / "prj.txt", "add");
  EXPECT_EQ(ReadFile(tmp / "prj.txt"), "\r\n");
  cUL2File::Save(MakeList({new cUnit}), "[ARL]", tmp / "prj.txt", "add");
  EXPECT_EQ(ReadFile(tmp / "prj.txt"), "\r\n\r\n");
}

// An added unit array is written in pieces as it is rendered; the pieces must join to the
// list's text, also across a unit that a piece boundary would cut.
TEST(SectionSave, AnAddedUnitArrayLargerThanAPieceIsItsTextWhole) {
  cUnitList* list = new cUnitList;
  for (int i = 0; i < 3000; ++i)
    list->Add(MakeUnit({{"TYPE", "Pin"}, {"KEY", "U" + std::to_string(i) + "-1"}, {"NAME", ""}}));
  std::string text = cUL2File::Text(list, "[UL_]");
  // 3u << 16 is 196608 bytes; the assert makes sure the rendered text is larger than that before
  // the save is checked.
  ASSERT_GT(text.size(), 3u << 16);
  TempDir tmp;
  WriteFile(tmp / "prj.txt", "old\r\n");
  EXPECT_TRUE(cUL2File::Save(list, "[UL_]", tmp / "prj.txt", "add"));
  // The file holds the old line, then the rendered text with CR LF line ends, then the closing
  // empty line.
  EXPECT_EQ(ReadFile(tmp / "prj.txt"), "old\r\n" + Crlf(text + "\n"));
}

// Three saves into a directory that does not exist, two appending and one rewriting. None of them
// shows an error box or writes to the error stream, and none creates the directory.
TEST(SectionSave, AFileThatCannotBeOpenedIsPassedOverWithoutAReport) {
  TempDir tmp;
  CapturedErrorBoxes boxes;
  Console console = CaptureConsole([&] {
    cUnit2File::Save(MakeUnit({{"K", "v"}}), "[PP_]", tmp / "missing/prj.txt", "add");
    cUL2File::Save(MakeList({MakeUnit({{"K", "v"}})}), "[UL_]", tmp / "missing/prj.txt", "");
    cUL2File::Save(MakeList({MakeUnit({{"K", "v"}})}), "[UL_]", tmp / "missing/prj.txt", "add");
  });
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(console.err, "");
  EXPECT_FALSE(testing_support::FileExists(tmp / "missing"));
}

// ---- Reading ----

TEST(cUnit2FileLoad, TakesOnlyLinesThatBeginWithTheTagAndHoldMore) {
  // A line counts only when its first bytes are exactly "[PP_]", so a leading blank, a leading
  // character, lower case and another tag are all skipped. The bare tag and "[PP_];" give no
  // datum. The final line has no line end and is still read.
  TempDir tmp;
  WriteFile(tmp / "prj.txt",
            Crlf("\n"
                 "[PP_]\n"
                 " [PP_]UnitACT:NON,InfoNumber:0,ACT:a,CAT:Blank,VAL:before,;\n"
                 "x[PP_]UnitACT:NON,InfoNumber:0,ACT:a,CAT:Char,VAL:before,;\n"
                 "[pp_]UnitACT:NON,InfoNumber:0,ACT:a,CAT:Lower,VAL:case,;\n"
                 "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:a,CAT:Other,VAL:tag,;\n"
                 "[PP_]UnitACT:NON,InfoNumber:0,ACT:a1,CAT:K1,VAL:v1,;\n"
                 "[PP_];\n") +
                "[PP_]UnitACT:NON,InfoNumber:1,ACT:a2,CAT:K2,VAL:v2,;");
  cUnit* u = cUnit2File::Load("[PP_]", tmp / "prj.txt");
  EXPECT_EQ(DataOf(u), (Data{{"K1", "v1", "a1"}, {"K2", "v2", "a2"}}));
  // The reader does not restore the unit act, so GetUnitACT comes back empty.
  EXPECT_EQ(u->GetUnitACT(), "");
}

TEST(cUnit2FileLoad, CutsItemsAtCommasAndEachItemAtItsFirstColon) {
  struct Case {
    std::string line;  // after the tag
    Data data;
  };
  // In "CAT :K,VAL,;" the blank in the key is ignored, so the key reads as CAT. "VAL" has no colon
  // and is passed over, so the datum keeps an empty value and an empty act.
  const std::vector<Case> cases = {
      // A value may hold ":" (a drive letter), but not ",".
      {"ACT:NON,CAT:FILEPATH,VAL:C:\\a\\b.net,;", {{"FILEPATH", "C:\\a\\b.net", "NON"}}},
      {"ACT:a,CAT:NAME,VAL:x,y,;", {{"NAME", "x", "a"}}},
      // Blanks and tabs in a key are ignored; tabs in a value are lost, blanks kept.
      {" A C T :a, C\tAT\t:NAME,\tV A L: p\tq ,;", {{"NAME", " pq ", "a"}}},
      // An item without ":" and unknown keys are passed over; a later item wins.
      {"junk,CAT:K,FOO:bar,VAL:1,VAL:2,ACT:x,;", {{"K", "2", "x"}}},
      // Without a "," after it, the last text is no item.
      {"CAT:K,VAL:v;", {{"K", "", ""}}},
      // "NON" stays the text it is.
      {"ACT:NON,CAT:NON,VAL:NON,;", {{"NON", "NON", "NON"}}},
      // Without a category, or with an empty one, no datum.
      {"ACT:a,VAL:v,;", {}},
      {"ACT:a,CAT:,VAL:v,;", {}},
      {"CAT :K,VAL,;", {{"K", "", ""}}},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    WriteFile(tmp / "prj.txt", "[PP_]" + c.line + "\r\n");
    EXPECT_EQ(DataOf(cUnit2File::Load("[PP_]", tmp / "prj.txt")), c.data) << c.line;
  }
}

TEST(cUnit2FileLoad, ACategoryMetAgainTakesTheLaterValueAndActInItsFirstPlace) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf("[PP_]ACT:a,CAT:PSD_A,VAL:NOPASS,;\n"
                                  "[PP_]ACT:b,CAT:PSD_B,VAL:PASSED,;\n"
                                  "[PP_]ACT:c,CAT:PSD_A,VAL:PASSED,;\n"));
  // The third line replaces both the value and the act of PSD_A but keeps it in first place, ahead
  // of PSD_B.
  EXPECT_EQ(DataOf(cUnit2File::Load("[PP_]", tmp / "prj.txt")),
            (Data{{"PSD_A", "PASSED", "c"}, {"PSD_B", "PASSED", "b"}}));
}

TEST(cUnit2FileLoad, TakesLoneLineFeedsAndKeepsBytesAsTheyAre) {
  TempDir tmp;
  std::string value = J("抵抗　10k");
  WriteFile(tmp / "prj.txt", "[PP_]ACT:a,CAT:K,VAL:" + value + ",;\n[PP_]ACT:b,CAT:L,VAL:w,;\n");
  // LF-only line ends are accepted, and the multibyte value comes back byte for byte.
  EXPECT_EQ(DataOf(cUnit2File::Load("[PP_]", tmp / "prj.txt")),
            (Data{{"K", value, "a"}, {"L", "w", "b"}}));
}

TEST(SectionLoad, AMissingFileIsReportedOnTheErrorStreamAndGivesEmptyObjects) {
  TempDir tmp;
  CapturedErrorBoxes boxes;
  cUnit* unit = nullptr;
  cUnitList* list = nullptr;
  Console console = CaptureConsole([&] {
    unit = cUnit2File::Load("[PP_]", tmp / "none.txt");
    list = cUL2File::Load("[UL_]", tmp / "none.txt");
  });
  // Each reader writes one line to the error stream and returns an empty, non-null object; no
  // error box is shown.
  EXPECT_EQ(console.err, "cUnit2File失敗\ncUL2File失敗\n");
  EXPECT_EQ(console.out, "");
  EXPECT_TRUE(boxes.Texts().empty());
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->count, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, 0);
}

TEST(SectionLoad, ADirectoryDoesNotOpenAsAFile) {
  TempDir tmp;
  Console console =
      CaptureConsole([&] { EXPECT_EQ(cUL2File::Load("[UL_]", tmp.Path())->count, 0); });
  EXPECT_EQ(console.err, "cUL2File失敗\n");
}

TEST(cUL2FileLoad, EveryChangeOfNumberClosesAUnitAndNumbersAreNotMerged) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf("[UL_]UnitNumber:0,ACT:a,CAT:KEY,VAL:A,;\n"
                                  "[UL_]UnitNumber:0,ACT:a,CAT:TYPE,VAL:Ref,;\n"
                                  "[PP_]ACT:a,CAT:KEY,VAL:not mine,;\n"
                                  "[UL_]UnitNumber:1,ACT:b,CAT:KEY,VAL:B,;\n"
                                  "[UL_]UnitNumber:0,ACT:c,CAT:KEY,VAL:C,;\n"));
  // A new unit starts whenever UnitNumber differs from the one on the line before. The later 0
  // therefore opens a third unit rather than joining the first. The [PP_] line in between is
  // skipped and does not close a unit.
  EXPECT_EQ(
      DataOfList(cUL2File::Load("[UL_]", tmp / "prj.txt")),
      (std::vector<Data>{
          {{"KEY", "A", "a"}, {"TYPE", "Ref", "a"}}, {{"KEY", "B", "b"}}, {{"KEY", "C", "c"}}}));
}

TEST(cUL2FileLoad, AFirstNumberOtherThanZeroGivesAnEmptyFirstUnit) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf("[FL_]UnitNumber:1,ACT:a,CAT:KEY,VAL:B,;\n"));
  // Starting at number 1 puts one empty unit in front of the unit that carries number 1.
  EXPECT_EQ(DataOfList(cUL2File::Load("[FL_]", tmp / "prj.txt")),
            (std::vector<Data>{{}, {{"KEY", "B", "a"}}}));
}

TEST(cUL2FileLoad, NumbersReadAsAStreamReadsAnInt) {
  struct Case {
    std::string second_number;
    size_t units;
  };
  // The first line carries 7; a second line with the same number joins its unit.
  const std::vector<Case> cases = {{" 7", 2}, {"+7", 2}, {"7x", 2},         {"07", 2},
                                   {"8", 3},  {"-7", 3}, {"2147483647", 3}, {"-2147483648", 3}};
  for (const Case& c : cases) {
    TempDir tmp;
    WriteFile(tmp / "prj.txt", Crlf("[UL_]UnitNumber:7,ACT:a,CAT:KEY,VAL:A,;\n"
                                    "[UL_]UnitNumber:" +
                                    c.second_number + ",ACT:a,CAT:TYPE,VAL:Ref,;\n"));
    EXPECT_EQ(UnitsOf(cUL2File::Load("[UL_]", tmp / "prj.txt")).size(), c.units) << c.second_number;
  }
}

TEST(cUL2FileLoad, ANumberThatIsNoNumberOrOutOfRangeLosesTheWholeSection) {
  for (const std::string number :
       {"x", "", " ", "-", "2147483648", "-2147483649", "99999999999999999999"}) {
    TempDir tmp;
    WriteFile(tmp / "prj.txt", Crlf("[UL_]UnitNumber:0,ACT:a,CAT:KEY,VAL:A,;\n"
                                    "[UL_]UnitNumber:" +
                                    number + ",ACT:a,CAT:KEY,VAL:B,;\n"));
    CapturedErrorBoxes boxes;
    // Each bad number makes the reader drop the whole section. It returns an empty list, not one
    // that holds unit A, and shows exactly one error box.
    cUnitList* list = cUL2File::Load("[UL_]", tmp / "prj.txt");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 0) << "[" << number << "]";
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"[cCon2File::Text(cUnit *u)] *** error  異常発生\n"})
        << "[" << number << "]";
  }
}

// Beside its neutral result the reader notes what it lost, for the controller's load; a
// section read whole, and a missing file, note nothing.
TEST(cUL2FileLoad, ALostSectionIsNotedWithItsLineAndTheItemAtFault) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf("\n"
                                  "[UL_]UnitNumber:0,ACT:a,CAT:KEY,VAL:A,;\n"
                                  "[PP_]CAT:K,VAL:v,;\n"
                                  "[UL_]UnitNumber:O4,ACT:a,CAT:KEY,VAL:B,;\n"));
  CapturedErrorBoxes boxes;
  TakeSectionLoss();
  EXPECT_EQ(cUL2File::Load("[UL_]", tmp / "prj.txt")->count, 0);
  std::optional<SectionLoss> loss = TakeSectionLoss();
  ASSERT_TRUE(loss);
  EXPECT_EQ(loss->Describe(), "[UL_] line 4: UnitNumber:O4 is no number of int range");

  // A section that is absent, a section read whole and a missing file note no loss, so after these
  // three reads nothing is left to take.
  EXPECT_EQ(cUL2File::Load("[FL_]", tmp / "prj.txt")->count, 0);
  EXPECT_EQ(cUnit2File::Load("[PP_]", tmp / "prj.txt")->count, 1);
  CaptureConsole([&] { cUL2File::Load("[UL_]", tmp / "none.txt"); });
  EXPECT_FALSE(TakeSectionLoss());
}

TEST(cUL2FileLoad, ALineWithoutItemsStillOpensTheSection) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf("[ARL];\n"));
  // "[ARL];" holds more than the tag, so it opens one empty unit; the bare tag line is skipped and
  // gives no unit.
  EXPECT_EQ(DataOfList(cUL2File::Load("[ARL]", tmp / "prj.txt")), (std::vector<Data>{{}}));
  WriteFile(tmp / "prj.txt", Crlf("[ARL]\n"));
  EXPECT_EQ(cUL2File::Load("[ARL]", tmp / "prj.txt")->count, 0);
}

// ---- Round trips ----

// Saves with the mode "add" into a file that holds one empty line, as the controller does,
// and reads the section back.
template <typename Save, typename Load>
auto RoundTrip(Save&& save, Load&& load) {
  // Every call gets a fresh temporary directory, so one round trip never reads another's file.
  TempDir tmp;
  std::string path = tmp / "prj.txt";
  WriteFile(path, "\r\n");
  save(path);
  return load(path);
}

TEST(RoundTrip, ProjectParametersComeBackWithNonForEmptyTextsAndNoUnitAct) {
  cUnit u;
  u.act = "lost";
  u.SetData("PSD_CV_A", "PASSED");
  u.SetData("Editor", "");
  u.SetActData("Editor", "");
  u.SetData("Path", "C:\\prj\\a b.txt");
  u.SetActData("Path", "act");
  cUnit* back = RoundTrip([&](const std::string& p) { cUnit2File::Save(&u, "[PP_]", p, "add"); },
                          [](const std::string& p) { return cUnit2File::Load("[PP_]", p); });
  // The empty value and act come back as the text NON, the act that was never set comes back as
  // NotHit, and the blank in the path is kept.
  EXPECT_EQ(DataOf(back), (Data{{"PSD_CV_A", "PASSED", "NotHit"},
                                {"Editor", "NON", "NON"},
                                {"Path", "C:\\prj\\a b.txt", "act"}}));
  EXPECT_EQ(back->GetUnitACT(), "");
}

TEST(RoundTrip, UnitListsComeBackUnitForUnit) {
  struct Case {
    const char* tag;
    std::vector<Data> units;
  };
  const std::vector<Case> cases = {
      {"[FL_]", {{{"FTYPE", "NET", "NotHit"}, {"FILEPATH", "C:\\d\\a.net", "NotHit"}}}},
      {"[ARL]", {{{"R_JUDGE", "NG", "x"}}}},
      {"[UL_]",
       {{{"TYPE", "Ref", "NotHit"}, {"KEY", "U1", "NotHit"}},
        {{"TYPE", "Pin", "NotHit"}, {"KEY", "U1-1", "NotHit"}, {"DEVKEY", "U1", "NotHit"}},
        {{"TYPE", "Net", "a"}},
        {{"KEY", "N2", "NotHit"}}}},
      {"[UL_]", {}},
  };
  for (const Case& c : cases) {
    cUnitList list;
    for (const Data& data : c.units) {
      // Each datum sets its act explicitly, so every expected act, NotHit included, is exactly
      // what was stored. The empty [UL_] case writes only the closing line and reads back no unit.
      cUnit* u = new cUnit;
      for (const auto& [cat, val, act] : data) {
        u->SetData(cat, val);
        u->SetActData(cat, act);
      }
      list.Add(u);
    }
    cUnitList* back =
        RoundTrip([&](const std::string& p) { cUL2File::Save(&list, c.tag, p, "add"); },
                  [&](const std::string& p) { return cUL2File::Load(c.tag, p); });
    EXPECT_EQ(DataOfList(back), c.units) << c.tag;
  }
}

TEST(RoundTrip, UnitsWithoutDataComeBackOnlyAsTheFirstUnit) {
  struct Case {
    std::vector<cUnit*> units;
    std::vector<Data> back;
  };
  // A lone empty unit writes no line and comes back as no unit. A unit B written as number 1
  // brings back an empty unit 0 in front of it. The empty unit in the middle disappears, because C
  // keeps its number 2 and simply follows A.
  const std::vector<Case> cases = {
      {{new cUnit}, {}},
      {{new cUnit, MakeUnit({{"KEY", "B"}})}, {{}, {{"KEY", "B", "NotHit"}}}},
      {{MakeUnit({{"KEY", "A"}}), new cUnit, MakeUnit({{"KEY", "C"}})},
       {{{"KEY", "A", "NotHit"}}, {{"KEY", "C", "NotHit"}}}},
  };
  for (const Case& c : cases) {
    cUnitList* list = MakeList(c.units);
    cUnitList* back =
        RoundTrip([&](const std::string& p) { cUL2File::Save(list, "[UL_]", p, "add"); },
                  [&](const std::string& p) { return cUL2File::Load("[UL_]", p); });
    EXPECT_EQ(DataOfList(back), c.back);
  }
}

TEST(RoundTrip, ASectionLargerThanTheReadBufferComesBackWhole) {
  // Lines of every length cross the reader's buffer boundaries, CR LF split included.
  cUnitList list;
  std::vector<Data> expected;
  for (int i = 0; i < 3000; ++i) {
    // Value lengths run from 0 to 96 as i % 97, so line ends fall at many different offsets.
    // Length-0 values are written as NON and come back as NON.
    std::string value(static_cast<size_t>(i % 97), static_cast<char>('a' + i % 26));
    cUnit* u = MakeUnit({{"KEY", "U" + std::to_string(i)}, {"VALUE", value}});
    list.Add(u);
    expected.push_back(Data{{"KEY", "U" + std::to_string(i), "NotHit"},
                            {"VALUE", value.empty() ? "NON" : value, "NotHit"}});
  }
  cUnitList* back =
      RoundTrip([&](const std::string& p) { cUL2File::Save(&list, "[UL_]", p, "add"); },
                [&](const std::string& p) { return cUL2File::Load("[UL_]", p); });
  EXPECT_EQ(DataOfList(back), expected);
}

}  // namespace

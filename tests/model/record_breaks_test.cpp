// Bytes that would break a record of the data file: a CR or LF starts a new line for the next
// reader and a "," starts an item, so a value holding one would forge data that no tool
// wrote. Every writer puts a blank in place of each such byte, reports the value once, and
// writes everything else as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/link_sections.h"
#include "model/unit_sections.h"
#include "tests/support/test_support.h"
#include "tests/support/units.h"

namespace {

using testing_support::MakeList;
using testing_support::MakeUnit;
using testing_support::CapturedErrorBoxes;
using testing_support::TempDir;
using testing_support::WriteFile;

std::string Report(const std::string& section, const std::string& where, const std::string& item) {
  return section + " " + where + ": " + item +
         " held CR, LF or \",\", written as a blank each\n";
}

struct BreakCase {
  const char* name;
  std::function<std::string()> render;
  std::string text;
  std::vector<std::string> reports;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << c.name;
}

class RecordBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(RecordBreaks, AreWrittenAsBlanksAndReportedOncePerValue) {
  CapturedErrorBoxes boxes;
  EXPECT_EQ(GetParam().render(), GetParam().text);
  EXPECT_EQ(boxes.Texts(), GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(
    EverySection, RecordBreaks,
    testing::Values(
        // The forgery of a parts-library value: today's reader would end the datum at the ","
        // and take "INJECTED" for the "KEY" of a unit of its own.
        BreakCase{"CommaInAValue",
                  [] {
                    return cUL2File::Text(
                        MakeList({MakeUnit({{"KEY", "U1"},
                                          {"NOTE", "VCC,UnitNumber:1,CAT:KEY,VAL:INJECTED"}})}),
                        "[UL_]");
                  },
                  "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
                  "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:NOTE,"
                  "VAL:VCC UnitNumber:1 CAT:KEY VAL:INJECTED,;\n",
                  {Report("[UL_]", "KEY U1, CAT NOTE", "VAL")}},
        BreakCase{"LineEndsInACategoryAndAnAct",
                  [] {
                    cUnit* u = MakeUnit({{"KEY", "U1"}, {"A\r\nB", "v"}});
                    u->SetActData("A\r\nB", "x\ny");
                    return cUL2File::Text(MakeList({u}), "[ARL]");
                  },
                  "[ARL]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
                  "[ARL]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:x y,CAT:A  B,VAL:v,;\n",
                  // The report names the category as it is written, so it stays one line.
                  {Report("[ARL]", "KEY U1, CAT A  B", "ACT"), Report("[ARL]", "KEY U1, CAT A  B", "CAT")}},
        // The unit act stands in every line of the unit but is one value: one report.
        BreakCase{"TheUnitActOfProjectParameters",
                  [] {
                    cUnit u;
                    u.act = "a,b";
                    u.SetData("P", "1");
                    u.SetData("Q", "2");
                    return cUnit2File::Text(&u, "[PP_]");
                  },
                  "[PP_]UnitACT:a b,InfoNumber:0,ACT:NotHit,CAT:P,VAL:1,;\n"
                  "[PP_]UnitACT:a b,InfoNumber:1,ACT:NotHit,CAT:Q,VAL:2,;\n",
                  {Report("[PP_]", "KEY NotHit", "UnitACT")}},
        BreakCase{"ARuleValue",
                  [] {
                    cULList rules;
                    rules.Add(MakeList({MakeUnit({{"KEY", "R"}, {"RULE", "x\ny"}})}));
                    return cULL2File::Text(&rules, "[RL_]");
                  },
                  "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,"
                  "VAL:R,;\n"
                  "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:RULE,"
                  "VAL:x y,;\n",
                  {Report("[RL_]", "KEY R, CAT RULE", "VAL")}},
        // Both keys of a connection come from outside; the bound ends repeat a unit's "KEY".
        BreakCase{"ConnectionKeys",
                  [] {
                    cConList list;
                    list.Add(nullptr, nullptr, "P,1", "N\n1");
                    list.first->next->A = MakeUnit({{"KEY", "P,1"}});
                    list.first->next->B = MakeUnit({{"KEY", "N1"}});
                    return cCon2File::Text(&list, "[CL_]");
                  },
                  "[CL_]KEY_A:P 1,KEY_B:N 1,CON_A:P 1,CON_B:N1,AGAIN:false,;\n",
                  {Report("[CL_]", "connection", "KEY_A"), Report("[CL_]", "connection", "KEY_B"),
                   Report("[CL_]", "connection", "CON_A")}},
        BreakCase{"PathKeys",
                  [] {
                    cULList paths;
                    paths.Add(MakeList({MakeUnit({{"KEY", "A"}}), MakeUnit({{"KEY", "B,C"}})}));
                    return cPath2File::Text(&paths, "[PL_]");
                  },
                  "[PL_]PLKEY:A,PLKEY:B C,;\n", {Report("[PL_]", "path", "PLKEY")}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the next tool reads of a blanked value: the one datum, and no unit of the forged key.
TEST(RecordBreaks, ReadBackAsTheOneDatumTheyWere) {
  TempDir tmp;
  cUnitList* list =
      MakeList({MakeUnit({{"KEY", "U1"}, {"NOTE", "VCC,UnitNumber:1,CAT:KEY,VAL:INJECTED\nX"}})});
  CapturedErrorBoxes boxes;
  WriteFile(tmp / "f.dat", cUL2File::Text(list, "[UL_]"));
  cUnitList* read = cUL2File::Load("[UL_]", tmp / "f.dat");
  ASSERT_EQ(read->count, 1);
  cUnit* u = read->first->next->unit;
  EXPECT_EQ(u->GetData("KEY"), "U1");
  EXPECT_EQ(u->GetData("NOTE"), "VCC UnitNumber:1 CAT:KEY VAL:INJECTED X");
  EXPECT_EQ(boxes.Texts().size(), 1u);
}

}  // namespace

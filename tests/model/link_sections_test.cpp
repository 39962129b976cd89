// The linked sections of the data file: connections [CL_], paths [PL_] and rules [RL_]; their
// lines byte for byte, what the readers make of them, and round trips.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "model/link_sections.h"
#include "model/section_file.h"
#include "tests/model/model_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using model_fixtures::CaptureConsole;
using model_fixtures::Console;
using model_fixtures::Data;
using model_fixtures::DataOf;
using model_fixtures::ListsOf;
using testing_support::CapturedErrorBoxes;
using testing_support::Crlf;
using testing_support::KeysOf;
using testing_support::MakeList;
using testing_support::MakeUnit;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The exact text the error box shows whenever the rule reader's load fails, whether the file is
// missing, cannot be read or holds a number out of range. It is compared byte for byte, so any
// change to the reader's report must be made here too.
const std::string kReadFailure = "[cCon2File::Text(cUnit *u)] *** error  異常発生\n";

// A comparable view of one connection: its two keys, whether each end is bound to a unit, and its
// again flag. It lets a whole list be checked with one EXPECT_EQ.
struct ConView {
  std::string keyA, keyB;
  bool bound_a, bound_b, again;
  bool operator==(const ConView& o) const {
    return std::tie(keyA, keyB, bound_a, bound_b, again) ==
           std::tie(o.keyA, o.keyB, o.bound_a, o.bound_b, o.again);
  }
};

// Lets gtest print a mismatched view. The three flags print as digits run together, so "100" means
// end A bound, end B unbound, again false.
std::ostream& operator<<(std::ostream& out, const ConView& c) {
  return out << "{" << c.keyA << ", " << c.keyB << ", " << c.bound_a << c.bound_b << c.again << "}";
}

// Follows the list's own order, so comparisons against ConsOf check the order of the connections
// as well as their contents.
std::vector<ConView> ConsOf(const cConList* list) {
  std::vector<ConView> cons;
  for (cCon* c : *list)
    cons.push_back({c->keyA, c->keyB, c->A != nullptr, c->B != nullptr, c->again});
  return cons;
}

// Writes the text with CRLF line ends to prj.txt in the temporary directory. A second call in the
// same TempDir overwrites that file.
std::string FileWith(const TempDir& tmp, const std::string& text) {
  std::string path = tmp / "prj.txt";
  WriteFile(path, Crlf(text));
  return path;
}

// ---- Connections ----

TEST(Bool2String, WritesTrueAndFalse) {
  EXPECT_EQ(Bool2String(true), "true");
  EXPECT_EQ(Bool2String(false), "false");
}

// Five connections are added, and the expected lines come out in the order they were added.
TEST(cCon2FileText, WritesBoundEndsByTheirKeyAndSkipsAnEmptyKeyA) {
  cUnit* part_pin = MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1-1"}});
  cUnit* net = MakeUnit({{"KEY", "N1"}});
  cUnit* keyless = MakeUnit({{"TYPE", "NULL"}});
  cConList list;
  list.Add(nullptr, nullptr, "U1-1", "N1");
  list.Add(nullptr, nullptr, "K1", "K2");
  list.Add(nullptr, nullptr, "", "N1");
  list.Add(nullptr, nullptr, "U9", "");
  list.Add(nullptr, nullptr, "again", "N1");
  // The next of list.first is the first connection added, U1-1 to N1, as the first expected line
  // shows: it is the only one with both CON_A and CON_B.
  cCon* c = list.first->next;
  c->A = part_pin;
  c->B = net;
  // Three steps on from the first connection is the fourth, U9 to an empty key; its next is the
  // fifth, whose again flag is set.
  c = c->next->next->next;
  c->A = keyless;
  c->next->again = true;
  // An unbound end writes no CON_ item. A bound end writes its unit's KEY, and a unit without one
  // writes NotHit. The third connection has an empty KEY_A and writes no line at all, while an
  // empty KEY_B is still written.
  EXPECT_EQ(cCon2File::Text(&list, "[CL_]"),
            "[CL_]KEY_A:U1-1,KEY_B:N1,CON_A:U1-1,CON_B:N1,AGAIN:false,;\n"
            "[CL_]KEY_A:K1,KEY_B:K2,AGAIN:false,;\n"
            "[CL_]KEY_A:U9,KEY_B:,CON_A:NotHit,AGAIN:false,;\n"
            "[CL_]KEY_A:again,KEY_B:N1,AGAIN:true,;\n");
  // An empty list gives an empty string, not even the section tag.
  EXPECT_EQ(cCon2File::Text(new cConList, "[CL_]"), "");
}

TEST(_1Gyo2Con, ReadsTheKeysAndTheFlagAndPassesOverTheRest) {
  struct Case {
    std::string text;
    std::string keyA, keyB;
    bool again;
  };
  // The last item of a name wins, so KEY_A becomes a2 and AGAIN becomes false. Only the exact text
  // true sets the flag, so True gives false. Blanks around a name and a value are trimmed, but
  // those inside a value are kept. A value is split at its first colon only. An item is taken only
  // when a comma follows it, so the KEY_B in "KEY_B:b;" is lost.
  const std::vector<Case> cases = {
      {"KEY_A:a,KEY_B:b,CON_A:x,CON_B:y,AGAIN:true,;", "a", "b", true},
      {"AGAIN:True,KEY_B:b,KEY_A:a,;", "a", "b", false},
      {"KEY_A:a,KEY_A:a2,AGAIN:true,AGAIN:false,;", "a2", "", false},
      {" KEY_A\t:\ta b,KEY_B:C:\\x,;", "a b", "C:\\x", false},
      {"KEY_A,KEY_B:b,;", "", "b", false},
      {"KEY_A:a,KEY_B:b;", "a", "", false},
      {";", "", "", false},
  };
  // Each parsed line gives a connection with both ends unbound; the keys are resolved to units
  // elsewhere.
  for (const Case& c : cases) {
    cCon* con = _1Gyo2Con(c.text);
    EXPECT_EQ(con->keyA, c.keyA) << c.text;
    EXPECT_EQ(con->keyB, c.keyB) << c.text;
    EXPECT_EQ(con->again, c.again) << c.text;
    EXPECT_EQ(con->A, nullptr);
    EXPECT_EQ(con->B, nullptr);
  }
}

TEST(cCon2FileLoad, OneUnboundConnectionPerLineWithTheFlagFalse) {
  TempDir tmp;
  std::string path = FileWith(tmp,
                              "\n[CL_]KEY_A:U1-1,KEY_B:N1,CON_A:U1-1,CON_B:N1,AGAIN:true,;\n"
                              "[UL_]UnitNumber:0,ACT:a,CAT:KEY,VAL:A,;\n"
                              "[CL_]KEY_A:U2-1,KEY_B:N1,AGAIN:false,;\n"
                              "[CL_];\n"
                              "[CL_]KEY_B:N2,;\n");
  // Only the [CL_] lines are read: the [UL_] line and the leading blank line are passed over, and
  // CON_A and CON_B are ignored.
  cConList* list = cCon2File::Load("[CL_]", path);
  // The again flag comes back false even where the line says AGAIN:true. The bare "[CL_];" line
  // still gives a connection with both keys empty.
  EXPECT_EQ(ConsOf(list), (std::vector<ConView>{{"U1-1", "N1", false, false, false},
                                                {"U2-1", "N1", false, false, false},
                                                {"", "", false, false, false},
                                                {"", "N2", false, false, false}}));
  // Written back, the lines without a KEY_A are gone and the flag is false.
  EXPECT_EQ(cCon2File::Text(list, "[CL_]"),
            "[CL_]KEY_A:U1-1,KEY_B:N1,AGAIN:false,;\n"
            "[CL_]KEY_A:U2-1,KEY_B:N1,AGAIN:false,;\n");
}

TEST(cCon2FileLoad, AMissingFileIsReportedOnTheErrorStream) {
  TempDir tmp;
  cConList* list = nullptr;
  // A missing file writes one line to the error stream and yields an empty list, never a null one.
  Console console = CaptureConsole([&] { list = cCon2File::Load("[CL_]", tmp / "none.txt"); });
  EXPECT_EQ(console.err, "cCon2File失敗\n");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, 0);
}

TEST(cCon2FileSave, RoundTripKeepsTheKeysInOrder) {
  TempDir tmp;
  std::string path = FileWith(tmp, "\n");
  cConList list;
  list.Add(nullptr, nullptr, "A1", "B1");
  list.Add(nullptr, nullptr, "A2", "B:2");
  // With "add", the section lands after the file's one blank line and a blank line follows it, all
  // with CRLF line ends.
  cCon2File::Save(&list, "[CL_]", path, "add");
  EXPECT_EQ(ReadFile(path), Crlf("\n"
                                 "[CL_]KEY_A:A1,KEY_B:B1,AGAIN:false,;\n"
                                 "[CL_]KEY_A:A2,KEY_B:B:2,AGAIN:false,;\n"
                                 "\n"));
  // B:2 comes back whole because a value is split only at its first colon.
  EXPECT_EQ(ConsOf(cCon2File::Load("[CL_]", path)),
            (std::vector<ConView>{{"A1", "B1", false, false, false},
                                  {"A2", "B:2", false, false, false}}));
}

// ---- Paths ----

TEST(cPath2FileText, OneLinePerPathWithTheKeyOfEveryUnit) {
  cUnit* u1 = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnit* n1 = MakeUnit({{"KEY", "N1"}});
  cUnit* keyless = MakeUnit({{"TYPE", "Pin"}});
  cUnit* empty_key = MakeUnit({{"KEY", ""}});
  cULList paths;
  paths.Add(MakeList({u1, n1, u1}));
  paths.Add(MakeList({}));
  paths.Add(MakeList({keyless, empty_key}));
  // Every unit's key is written in path order, repeats included. An empty path writes only its tag
  // and the closing semicolon. A unit without a KEY writes NotHit, and an empty key writes
  // "PLKEY:" with nothing after it.
  EXPECT_EQ(cPath2File::Text(&paths, "[PL_]"),
            "[PL_]PLKEY:U1,PLKEY:N1,PLKEY:U1,;\n"
            "[PL_];\n"
            "[PL_]PLKEY:NotHit,PLKEY:,;\n");
  // The per-unit helper gives one item, ending in its comma.
  EXPECT_EQ(cPath2File::_text(n1), "PLKEY:N1,");
  EXPECT_EQ(cPath2File::Text(new cULList, "[PL_]"), "");
}

// Each key is looked up in UA, and the first unit holding it decides the outcome.
TEST(cPath2FileLoad, ResolvesEveryKeyToTheFirstUnitOfTheArray) {
  cUnit* u1 = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnit* u1_twin = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnit* n1 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  cUnit* null_typed = MakeUnit({{"TYPE", "NULL"}, {"KEY", "X"}});
  cUnit* x_after = MakeUnit({{"TYPE", "Pin"}, {"KEY", "X"}});
  cUnit* empty_key = MakeUnit({{"TYPE", "Pin"}, {"KEY", ""}});
  // X is held first by a unit of TYPE NULL, so x_after is never reached. The empty key matches
  // empty_key. No unit lacks a KEY and none is keyed NotHit, so NotHit matches nothing.
  cUnitList* UA = MakeList({u1, u1_twin, n1, null_typed, x_after, empty_key});
  TempDir tmp;
  std::string path = FileWith(tmp,
                              "[PL_]PLKEY:U1,PLKEY:N1,PLKEY:U1,;\n"
                              "[PL_]PLKEY:missing,PLKEY:gone,;\n"
                              "[PL_];\n"
                              "[PL_]PLKEY:X,PLKEY:missing,PLKEY:N1,;\n"
                              "[PL_]OTHER:U1,PLKEY:,PLKEY:NotHit,;\n"
                              "[PL_]PLKEY:N1;\n");
  // Line by line: U1 resolves to u1, never u1_twin. The missing/gone line and the bare line give
  // no path. X and missing are dropped and only N1 is left. OTHER is ignored. "PLKEY:N1;" has no
  // comma after its item, so nothing is read and no path results.
  cULList* paths = cPath2File::Load(UA, "[PL_]", path);
  // A key that occurs twice resolves to the first unit; a key found only on a unit of TYPE
  // "NULL" and a key found nowhere leave no trace; a path left empty is no path.
  EXPECT_EQ(ListsOf(paths), (std::vector<std::vector<cUnit*>>{{u1, n1, u1}, {n1}, {empty_key}}));
}

// NotHit resolves to whichever comes first in the array: a unit with no KEY, or one keyed NotHit
// literally. With neither present it is dropped and only A remains.
TEST(cPath2FileLoad, NotHitMeetsTheFirstUnitWithoutKeyOrWithThatVeryKey) {
  cUnit* a = MakeUnit({{"TYPE", "Ref"}, {"KEY", "A"}});
  cUnit* keyless = MakeUnit({{"TYPE", "Pin"}});
  cUnit* literal = MakeUnit({{"TYPE", "Pin"}, {"KEY", "NotHit"}});
  TempDir tmp;
  std::string path = FileWith(tmp, "[PL_]PLKEY:A,PLKEY:NotHit,;\n");
  EXPECT_EQ(ListsOf(cPath2File::Load(MakeList({a, keyless, literal}), "[PL_]", path)),
            (std::vector<std::vector<cUnit*>>{{a, keyless}}));
  EXPECT_EQ(ListsOf(cPath2File::Load(MakeList({a, literal, keyless}), "[PL_]", path)),
            (std::vector<std::vector<cUnit*>>{{a, literal}}));
  EXPECT_EQ(ListsOf(cPath2File::Load(MakeList({a}), "[PL_]", path)),
            (std::vector<std::vector<cUnit*>>{{a}}));
}

TEST(cPath2FileLoad, AMissingFileIsReportedOnTheErrorStream) {
  TempDir tmp;
  cULList* paths = nullptr;
  Console console =
      CaptureConsole([&] { paths = cPath2File::Load(new cUnitList, "[PL_]", tmp / "none.txt"); });
  EXPECT_EQ(console.err, "cPath2File失敗\n");
  ASSERT_NE(paths, nullptr);
  EXPECT_EQ(paths->count, 0);
}

TEST(cPath2FileSave, RoundTripGivesTheSameUnits) {
  cUnit* u1 = MakeUnit({{"KEY", "U1"}});
  cUnit* p1 = MakeUnit({{"KEY", "U1-1"}});
  cUnit* n1 = MakeUnit({{"KEY", "N1"}});
  cUnitList* UA = MakeList({u1, p1, n1});
  cULList paths;
  paths.Add(MakeList({u1, p1, n1}));
  paths.Add(MakeList({n1, p1}));
  TempDir tmp;
  std::string path = FileWith(tmp, "\n");
  cPath2File::Save(&paths, "[PL_]", path, "add");
  EXPECT_EQ(ReadFile(path), Crlf("\n"
                                 "[PL_]PLKEY:U1,PLKEY:U1-1,PLKEY:N1,;\n"
                                 "[PL_]PLKEY:N1,PLKEY:U1-1,;\n"
                                 "\n"));
  // Keys resolved against UA give back the very same unit pointers as the original paths.
  EXPECT_EQ(ListsOf(cPath2File::Load(UA, "[PL_]", path)), ListsOf(&paths));
}

// ---- Rules ----

std::vector<std::vector<Data>> RulesData(const cULList* rules) {
  // Each rule becomes a list of its units' data, in rule and unit order, so whole sections compare
  // with one EXPECT_EQ.
  std::vector<std::vector<Data>> result;
  for (cUnitList* rule : *rules) {
    std::vector<Data> units;
    for (cUnit* u : *rule)
      units.push_back(DataOf(u));
    result.push_back(units);
  }
  return result;
}

// An empty inner vector becomes an empty rule; the order of the rules is kept.
cULList* MakeRules(const std::vector<std::vector<cUnit*>>& rules) {
  cULList* list = new cULList;
  for (const std::vector<cUnit*>& rule : rules)
    list->Add(MakeList(rule));
  return list;
}

TEST(cULL2FileText, CountsTheUnitsOverTheWholeSection) {
  cULList* rules = MakeRules({{MakeUnit({{"R_TITLE", "t0"}, {"R_TARGET", "IC"}})},
                              {MakeUnit({{"R_TITLE", "t1"}})},
                              {MakeUnit({{"R_TITLE", "t2"}}), MakeUnit({{"", ""}})}});
  // UnitNumber counts units across the whole section, from 0 to 3 here. ULNumber is the rule's
  // index, and InfoNumber is the datum's place within its unit, so t0's unit writes two lines that
  // share UnitNumber 0. An unset datum ACT writes NotHit. An empty unit act writes UnitACT NON,
  // and an empty CAT or VAL writes NON.
  EXPECT_EQ(cULL2File::Text(rules, "[RL_]"),
            "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:R_TITLE,"
            "VAL:t0,;\n"
            "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:R_TARGET,"
            "VAL:IC,;\n"
            "[RL_]UnitNumber:1,ULNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:R_TITLE,"
            "VAL:t1,;\n"
            "[RL_]UnitNumber:2,ULNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:R_TITLE,"
            "VAL:t2,;\n"
            "[RL_]UnitNumber:3,ULNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:NON,"
            "VAL:NON,;\n");
  cUnit act_unit;
  act_unit.act = "ua";
  act_unit.SetData("K", "v");
  // This overload writes one unit with the rule number 4 and unit number 9 it is given, and the
  // unit's own act as UnitACT.
  EXPECT_EQ(cULL2File::Text(&act_unit, 4, 9, "[RL_]"),
            "[RL_]UnitNumber:9,ULNumber:4,UnitACT:ua,InfoNumber:0,ACT:NotHit,CAT:K,VAL:v,;\n");
}

// Saves the rules after one empty line, as the controller does, and reads them back.
cULList* RulesRoundTrip(cULList* rules) {
  TempDir tmp;
  std::string path = FileWith(tmp, "\n");
  cULL2File::Save(rules, "[RL_]", path, "add");
  cULList* back = nullptr;
  // Load writes an "opened" line to the error stream; it is captured here so it does not reach the
  // test output.
  CaptureConsole([&] { back = cULL2File::Load("[RL_]", path); });
  return back;
}

TEST(cULL2FileRoundTrip, RulesWhoseUnitsHoldDataComeBackUnchanged) {
  const std::vector<std::vector<std::vector<cUnit*>>> cases = {
      // A single-unit rule followed by another rule.
      {{MakeUnit({{"R_TITLE", "a"}})}, {MakeUnit({{"R_TITLE", "b"}})}},
      {{MakeUnit({{"R_TITLE", "a"}})},
       {MakeUnit({{"R_TITLE", "b"}}), MakeUnit({{"R_TITLE", "c"}})},
       {MakeUnit({{"R_TITLE", "d"}})}},
      // A single rule, of one unit and of several.
      {{MakeUnit({{"R_TITLE", "only"}, {"R_TARGET", "IC"}})}},
      {{MakeUnit({{"A", "1"}}), MakeUnit({{"B", "2"}}), MakeUnit({{"C", "3"}})}},
      // Empty texts come back as "NON".
      {{MakeUnit({{"R_SETUMEI", ""}, {"", "x"}})}, {MakeUnit({{"R_KIKAKU", "C:\\a b"}})}},
  };
  for (const auto& rules : cases) {
    cULList* original = MakeRules(rules);
    std::vector<std::vector<Data>> expected = RulesData(original);
    for (auto& rule : expected)
      for (Data& unit : rule)
        for (auto& [cat, val, act] : unit) {
          // Load gives back NON where the text was empty, so the expected data is rewritten the
          // same way. The NotHit acts are left as they are.
          if (cat.empty()) cat = "NON";
          if (val.empty()) val = "NON";
        }
    EXPECT_EQ(RulesData(RulesRoundTrip(original)), expected);
  }
}

TEST(cULL2FileRoundTrip, AnEmptyRuleComesBackOnlyAsTheFirstRule) {
  struct Case {
    std::vector<std::vector<cUnit*>> rules;
    std::vector<std::vector<Data>> back;
  };
  // An empty rule writes no line. A leading empty rule still comes back, because the first written
  // unit carries rule number 1. One in the middle or at the end, or a section holding only an
  // empty rule, is lost.
  const std::vector<Case> cases = {
      {{{}, {MakeUnit({{"K", "a"}})}}, {{}, {{{"K", "a", "NotHit"}}}}},
      {{{MakeUnit({{"K", "a"}})}, {}, {MakeUnit({{"K", "b"}})}},
       {{{{"K", "a", "NotHit"}}}, {{{"K", "b", "NotHit"}}}}},
      {{{MakeUnit({{"K", "a"}})}, {}}, {{{{"K", "a", "NotHit"}}}}},
      {{{}}, {}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RulesData(RulesRoundTrip(MakeRules(c.rules))), c.back);
}

TEST(cULL2FileLoad, HandlesTheNumberItemsInTheirOrderOnTheLine) {
  TempDir tmp;
  // With the rule number first, the unit before it is closed into the next rule.
  std::string path = FileWith(tmp,
                              "[RL_]UnitNumber:0,ULNumber:0,ACT:a,CAT:K,VAL:A,;\n"
                              "[RL_]ULNumber:1,UnitNumber:1,ACT:b,CAT:K,VAL:B,;\n");
  cULList* rules = nullptr;
  CaptureConsole([&] { rules = cULL2File::Load("[RL_]", path); });
  // The rule number is read before the unit number on the second line. The first rule comes back
  // empty, and both units land in the second.
  EXPECT_EQ(RulesData(rules),
            (std::vector<std::vector<Data>>{{}, {{{"K", "A", "a"}}, {{"K", "B", "b"}}}}));
}

TEST(cULL2FileLoad, SameNumbersJoinOneUnitAndRuleNumbersAreNotMerged) {
  TempDir tmp;
  std::string path = FileWith(tmp,
                              "[RL_]UnitNumber:0,ULNumber:0,ACT:a,CAT:K,VAL:A,;\n"
                              "[RL_]UnitNumber:0,ULNumber:0,ACT:a,CAT:L,VAL:A2,;\n"
                              "[RL_]UnitNumber:1,ULNumber:1,ACT:b,CAT:K,VAL:B,;\n"
                              "[RL_]UnitNumber:2,ULNumber:0,ACT:c,CAT:K,VAL:C,;\n");
  cULList* rules = nullptr;
  CaptureConsole([&] { rules = cULL2File::Load("[RL_]", path); });
  // The two lines with UnitNumber 0 and ULNumber 0 merge into one unit with two data. ULNumber 0
  // after rule 1 starts a third rule rather than rejoining the first.
  EXPECT_EQ(RulesData(rules),
            (std::vector<std::vector<Data>>{
                {{{"K", "A", "a"}, {"L", "A2", "a"}}}, {{{"K", "B", "b"}}}, {{{"K", "C", "c"}}}}));
}

TEST(cULL2FileLoad, AnExistingFileIsLoggedAsOpenedAtEveryRead) {
  TempDir tmp;
  std::string path = FileWith(tmp, "[RL_]UnitNumber:0,ULNumber:0,ACT:a,CAT:K,VAL:A,;\n");
  Console console = CaptureConsole([&] {
    cULL2File::Load("[RL_]", path);
    cULL2File::Load("[RL_]", path);
  });
  // Each call writes its own "opened" line to the error stream and writes nothing to standard
  // output.
  EXPECT_EQ(console.err, "opened " + path + "\nopened " + path + "\n");
  EXPECT_EQ(console.out, "");
}

TEST(cULL2FileLoad, AMissingFileEndsInTheReadersErrorReport) {
  TempDir tmp;
  CapturedErrorBoxes boxes;
  cULList* rules = nullptr;
  Console console = CaptureConsole([&] { rules = cULL2File::Load("[RL_]", tmp / "none.txt"); });
  // Unlike the connection and path readers, a missing file here ends in an error box and writes
  // nothing to either stream.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kReadFailure});
  EXPECT_EQ(console.err, "");
  EXPECT_EQ(console.out, "");
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->count, 0);
}

// The file is read once, so a file that opens but cannot be read (a directory) fails the check
// itself: there is no second open to fail.
TEST(cULL2FileLoad, AFileThatOpensButCannotBeReadFailsTheCheck) {
  TempDir tmp;
  CapturedErrorBoxes boxes;
  cULList* rules = nullptr;
  // The temporary directory itself is passed as the file to read.
  Console console = CaptureConsole([&] { rules = cULL2File::Load("[RL_]", tmp.Path()); });
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kReadFailure});
  EXPECT_EQ(console.err, "");
  EXPECT_EQ(console.out, "");
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->count, 0);
}

TEST(cULL2FileLoad, ANumberThatIsNoNumberLosesTheWholeSection) {
  // x is no number, and 2147483648 is one past the largest int. Either one loses the whole
  // section, including the good first line.
  for (const std::string line : {"[RL_]UnitNumber:0,ULNumber:x,ACT:a,CAT:K,VAL:B,;",
                                 "[RL_]UnitNumber:2147483648,ULNumber:0,ACT:a,CAT:K,VAL:B,;"}) {
    TempDir tmp;
    std::string path =
        FileWith(tmp, "[RL_]UnitNumber:0,ULNumber:0,ACT:a,CAT:K,VAL:A,;\n" + line + "\n");
    CapturedErrorBoxes boxes;
    cULList* rules = nullptr;
    CaptureConsole([&] { rules = cULL2File::Load("[RL_]", path); });
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kReadFailure}) << line;
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->count, 0) << line;
  }
}

// The rule reader's failed check on a missing file keeps its report, and notes no loss: a
// missing file is an empty project.
TEST(cULL2FileLoad, ALostSectionIsNotedWithItsLineAndTheItemAtFault) {
  TempDir tmp;
  std::string path = FileWith(tmp,
                              "[RL_]UnitNumber:0,ULNumber:0,ACT:a,CAT:K,VAL:A,;\n"
                              "[RL_]UnitNumber:1,ULNumber:2147483648,ACT:a,CAT:K,VAL:B,;\n");
  CapturedErrorBoxes boxes;
  // Taking any loss left by earlier code first means the take below sees only this load's loss.
  TakeSectionLoss();
  CaptureConsole([&] { cULL2File::Load("[RL_]", path); });
  std::optional<SectionLoss> loss = TakeSectionLoss();
  ASSERT_TRUE(loss);
  // The report gives the section tag, the line number counted from 1, and the item that failed to
  // parse.
  EXPECT_EQ(loss->Describe(), "[RL_] line 2: ULNumber:2147483648 is no number of int range");

  CaptureConsole([&] { cULL2File::Load("[RL_]", tmp / "none.txt"); });
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{kReadFailure, kReadFailure}));
  // The missing file shows a second error box but records no loss, so the take finds nothing.
  EXPECT_FALSE(TakeSectionLoss());
}

TEST(OpenInFile, LogsAnOpenedFileAndThrowsForAMissingOne) {
  TempDir tmp;
  std::string path = FileWith(tmp, "x\n");
  // An existing file is logged as opened on the error stream.
  Console console = CaptureConsole([&] { OpenInFile(platform::InputFile(path)); });
  EXPECT_EQ(console.err, "opened " + path + "\n");
  try {
    OpenInFile(platform::InputFile(tmp / "none.txt"));
    ADD_FAILURE() << "no error for a missing file";
  } catch (const std::system_error& error) {
    // The system_error message names the path after "failed to open ".
    EXPECT_NE(std::string(error.what()).find("failed to open " + tmp / "none.txt"),
              std::string::npos);
  }
}

}  // namespace

// The parts-library lookups: the pin form, the part form and the library that is not there.
#include "pinassign/parts_library.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <ostream>
#include <string>

#include "tests/pinassign/library_fixture.h"
#include "tests/support/test_support.h"

namespace {

using pinassign_test::Data;
using pinassign_test::DataOf;
using pinassign_test::kLibrarySchema;
using pinassign_test::MakeLibrary;
using pinassign_test::MakeUnit;
using testing_support::TempDir;

// Twelve values for the twelve column keys, BANK to VOLT.
const std::string kFullColumns =
    "'1', 'VB1', 'IO_A1', 'DIFFIO', 'DATA0', 'DQ1', 'DQ2', 'DQ3', 'IO', 'SIG', 'L', '3.3V'";
const std::string kNullColumns =
    "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL";

// The SQL that adds a lib_ic_pin row with all twelve columns.
std::string PinRow(const std::string& pmodel, const std::string& pin, const std::string& columns) {
  return "INSERT INTO lib_ic_pin VALUES ('" + pmodel + "', '" + pin + "', " + columns + ");\n";
}

// What a pin unit holding only MODEL and PIN holds after a row with kFullColumns.
Data FullyCopied(const std::string& model, const std::string& pin) {
  return {{"MODEL", model},      {"PIN", pin},           {"BANK", "1"},
          {"stDBHIT", "OK"},     {"VREFB_GROUP", "VB1"}, {"NAME", "IO_A1"},
          {"OP_FUNC", "DIFFIO"}, {"CFG_FUNC", "DATA0"},  {"DQSX8X9", "DQ1"},
          {"DQSX16X18", "DQ2"},  {"DQSX32X36", "DQ3"},   {"IOTYPE", "IO"},
          {"SIG", "SIG"},        {"LOGIC", "L"}};
}

class PartsLibraryTest : public ::testing::Test {
 protected:
  // A library of the test schema holding `rows` (SQL statements).
  std::string Library(const std::string& rows) {
    std::string path = dir_ / "parts.db";
    MakeLibrary(path, std::string(kLibrarySchema) + rows);
    return path;
  }

  TempDir dir_;
};

TEST_F(PartsLibraryTest, PinFormFindsTheModelContainedInUmodelAndTheExactPin) {
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n" + PinRow("C16", "A1", kFullColumns) +
      PinRow("C16", "B1", "'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X'"));
  struct Case {
    std::string model;
    std::string pin;
    bool found;
  };
  const std::vector<Case> cases = {
      {"EP3C16F484C8", "A1", true},
      {"EP3C16", "A1", true},
      {"F484", "A1", true},
      {"ep3c16f484c8", "A1", true},  // LIKE ignores the case of ASCII letters
      {"", "A1", true},
      {"EP3C16F484C8X", "A1", false},
      {"EP3C25", "A1", false},
      {"EP3C16", "a1", false},  // the pin name is compared exactly
      {"EP3C16", "A", false},
      {"EP3C16", "A1 ", false},
  };
  for (const Case& c : cases) {
    cUnit* pin = MakeUnit({{"MODEL", c.model}, {"PIN", c.pin}});
    Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, library);
    Data untouched = {{"MODEL", c.model}, {"PIN", c.pin}};
    EXPECT_EQ(DataOf(pin), c.found ? FullyCopied(c.model, c.pin) : untouched)
        << "model '" << c.model << "' pin '" << c.pin << "'";
  }
}

TEST_F(PartsLibraryTest, PinFormLetsLaterRowsWinAndNullColumnsKeepWhatWasThere) {
  // EP3C16 is contained in both design models, so the pin has one row from each.
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16-A', 'CA');\n"
      "INSERT INTO lib_u2c VALUES ('EP3C16-B', 'CB');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK, NAME, LOGIC, VOLT)"
      " VALUES ('CA', 'A1', '1', 'first', 'L', '3.3V');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK, SIG, VOLT)"
      " VALUES ('CB', 'A1', '2', 'second', '1.2V');\n"
      "INSERT INTO lib_u2c VALUES ('EP3C40', 'CN');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN) VALUES ('CN', 'A1');\n");

  cUnit* pin =
      MakeUnit({{"MODEL", "EP3C16"}, {"PIN", "A1"}, {"NAME", "design"}, {"VREFB_GROUP", "design"}});
  Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, library);
  EXPECT_EQ(DataOf(pin), (Data{{"MODEL", "EP3C16"},
                               {"PIN", "A1"},
                               {"NAME", "first"},
                               {"VREFB_GROUP", "design"},
                               {"BANK", "2"},
                               {"stDBHIT", "OK"},
                               {"LOGIC", "L"},
                               {"SIG", "second"}}));

  // A row whose columns are all NULL changes nothing, not even "stDBHIT".
  cUnit* bare = MakeUnit({{"MODEL", "EP3C40"}, {"PIN", "A1"}});
  Add_Lib2RefUnit(bare, ACycIII_PinColumnKeys, library);
  EXPECT_EQ(DataOf(bare), (Data{{"MODEL", "EP3C40"}, {"PIN", "A1"}}));
}

TEST_F(PartsLibraryTest, PinFormLooksUpMissingDataAsNotHit) {
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('xNotHitx', 'CN');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('CN', 'NotHit', '5');\n");
  cUnit* pin = MakeUnit({{"TYPE", "Pin"}});
  Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, library);
  EXPECT_EQ(DataOf(pin), (Data{{"TYPE", "Pin"}, {"BANK", "5"}, {"stDBHIT", "OK"}}));
}

TEST_F(PartsLibraryTest, ModelAndPinTextsAreValuesNotStatementText) {
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C''16\"Q', 'CQ');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('CQ', 'A''1', '7');\n"
      "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '1');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'B1', '2');\n"
      "INSERT INTO lib_u2c VALUES ('LIKE%_\\', 'CL');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('CL', 'L1', '9');\n");

  struct Case {
    std::string model;
    std::string pin;
    std::string bank;  // "NotHit": no row
  };
  const std::vector<Case> cases = {
      {"EP3C'16\"Q", "A'1", "7"},
      {"'16\"", "A'1", "7"},
      {"EP3C16' OR '1'='1", "A1", "NotHit"},
      {"EP3C16", "A1' OR '1'='1", "NotHit"},
      {"EP3C16%' --", "A1", "NotHit"},
      // A model is outside input: "%" and "_" in it match only themselves, and so does the
      // escape character "\".
      {"LIKE%_\\", "L1", "9"},
      {"L%", "L1", "NotHit"},
      {"%", "A1", "NotHit"},
      {"EP3C_6", "A1", "NotHit"},
      {"_", "A1", "NotHit"},
      {"E\\P3C16", "A1", "NotHit"},
      {"\\", "L1", "9"},
      {"_\\", "L1", "9"},
  };
  for (const Case& c : cases) {
    cUnit* pin = MakeUnit({{"MODEL", c.model}, {"PIN", c.pin}});
    Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, library);
    EXPECT_EQ(pin->GetData("BANK"), c.bank) << "model '" << c.model << "' pin '" << c.pin << "'";
  }
}

// The part unit of the part-form tests, and an object that gathers `pins`.
cObject* Part(const std::string& model, const std::vector<cUnit*>& pins) {
  cObject* part = new cObject;
  part->unit = MakeUnit({{"TYPE", "Ref"},
                         {"KEY", "U1"},
                         {"RTYPE", "IC"},
                         {"REFNUM", "1"},
                         {"REF", "U"},
                         {"MODEL", model},
                         {"IMP", "1"},
                         {"VALUE", "FPGA"}});
  for (cUnit* pin : pins)
    part->units->Add(pin);
  return part;
}

// The data that Make_PinUnit gives a pin of Part(model); the part has no "MAKER".
Data MadePin(const std::string& model, const std::string& pin) {
  return {{"KEY", "U1." + pin}, {"DEVKEY", "U1"}, {"TYPE", "Pin"},  {"RTYPE", "IC"},
          {"REFNUM", "1"},      {"REF", "U"},     {"PIN", pin},     {"MODEL", model},
          {"MAKER", "NotHit"},  {"IMP", "1"},     {"VALUE", "FPGA"}};
}

Data Plus(Data data, const Data& more) {
  data.insert(data.end(), more.begin(), more.end());
  return data;
}

std::vector<Data> DataOfAll(const cUnitList& list) {
  std::vector<Data> all;
  for (cUnit* unit : list)
    all.push_back(DataOf(unit));
  return all;
}

TEST(MakePinUnit, BuildsThePinUnitOfALibraryPin) {
  cObject* part = Part("EP3C16", {});
  EXPECT_EQ(DataOf(Make_PinUnit(part->unit, "A1")), MadePin("EP3C16", "A1"));
}

TEST_F(PartsLibraryTest, PartFormAddsTheLibraryPinsThatTheDesignLacks) {
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
      "INSERT INTO lib_u2c VALUES ('EP3C16F484C8-ALT', 'ALT');\n" +
      PinRow("C16", "A1", kFullColumns) + PinRow("C16", "B1", kFullColumns) +
      "INSERT INTO lib_ic_pin (PMODEL, PIN, VREFB_GROUP, NAME, VOLT)"
      " VALUES ('C16', 'C1', 'VB2', 'IO_C1', '2.5V');\n" +
      PinRow("C16", "D1", kNullColumns) + PinRow("ALT", "Z9", kFullColumns));

  cUnit* designed_b1 = MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", "U1"}, {"PIN", "B1"}});
  cObject* part = Part("EP3C16F484C8", {designed_b1});
  cUnitList UA;
  UA.Add(part->unit);
  UA.Add(designed_b1);

  Add_Lib2RefUnit(part, &UA, ACycIII_PinColumnKeys, library);

  const Data made_a1 = MadePin("EP3C16F484C8", "A1");
  const std::vector<Data> expected = {
      DataOf(part->unit),
      {{"TYPE", "Pin"}, {"DEVKEY", "U1"}, {"PIN", "B1"}},  // the design's pin stays as it was
      Plus(made_a1, {{"BANK", "1"},
                     {"R_TERMS", "NonConnect"},
                     {"stDBHIT", "OK"},
                     {"VREFB_GROUP", "VB1"},
                     {"NAME", "IO_A1"},
                     {"OP_FUNC", "DIFFIO"},
                     {"CFG_FUNC", "DATA0"},
                     {"DQSX8X9", "DQ1"},
                     {"DQSX16X18", "DQ2"},
                     {"DQSX32X36", "DQ3"},
                     {"IOTYPE", "IO"},
                     {"SIG", "SIG"},
                     {"LOGIC", "L"}}),
      Plus(MadePin("EP3C16F484C8", "C1"), {{"VREFB_GROUP", "VB2"},
                                           {"R_TERMS", "NonConnect"},
                                           {"stDBHIT", "OK"},
                                           {"NAME", "IO_C1"}}),
      MadePin("EP3C16F484C8", "D1"),  // no column present: no "R_TERMS", no "stDBHIT"
  };
  EXPECT_EQ(DataOfAll(UA), expected);
  EXPECT_EQ(part->units->count, 1) << "new pins go to the unit array only";
}

TEST_F(PartsLibraryTest, PartFormRequiresTheExactModel) {
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
      "INSERT INTO lib_u2c VALUES ('EP3C16F484C8-ALT', 'ALT');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '1');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('ALT', 'Z9', '9');\n"
      "INSERT INTO lib_u2c VALUES ('EP3C''x\"%', 'CQ');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('CQ', 'P''1', '3');\n");
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"EP3C16F484C8", {"U1.A1"}}, {"EP3C16F484C8-ALT", {"U1.Z9"}},
      {"ep3c16f484c8", {}},        {"EP3C16", {}},
      {"EP3C16F484C%", {}},        {"EP3C'x\"%", {"U1.P'1"}},
  };
  for (const auto& [model, keys] : cases) {
    cUnitList UA;
    Add_Lib2RefUnit(Part(model, {}), &UA, ACycIII_PinColumnKeys, library);
    std::vector<std::string> added;
    for (cUnit* unit : UA)
      added.push_back(unit->GetData("KEY"));
    EXPECT_EQ(added, keys) << model;
  }
}

TEST_F(PartsLibraryTest, PartFormAddsAPinOncePerRowAndPassesOverRowsWithoutPin) {
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '1');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', NULL, '3');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '2');\n");
  cUnitList UA;
  Add_Lib2RefUnit(Part("EP3C16", {}), &UA, ACycIII_PinColumnKeys, library);
  std::vector<std::pair<std::string, std::string>> added;
  for (cUnit* unit : UA)
    added.emplace_back(unit->GetData("KEY"), unit->GetData("BANK"));
  EXPECT_EQ(added, (Data{{"U1.A1", "1"}, {"U1.A1", "2"}}));
}

// Runs both lookups on `library` and returns what they wrote on standard output.
std::string LookUpBoth(const std::string& library, cUnit* pin, cObject* part, cUnitList* UA) {
  testing::internal::CaptureStdout();
  Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, library);
  Add_Lib2RefUnit(part, UA, ACycIII_PinColumnKeys, library);
  return testing::internal::GetCapturedStdout();
}

TEST_F(PartsLibraryTest, ALibraryThatCannotBeReadChangesNothing) {
  std::string missing = dir_ / "no-such-library.db";
  std::string empty_file = dir_ / "empty.db";
  testing_support::WriteFile(empty_file, "");
  std::string not_a_database = dir_ / "text.db";
  testing_support::WriteFile(not_a_database, "hello\n");
  std::string without_volt = dir_ / "old-layout.db";
  MakeLibrary(without_volt,
              "CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);\n"
              "CREATE TABLE lib_ic_pin (PMODEL TEXT, PIN TEXT, BANK TEXT);\n"
              "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
              "INSERT INTO lib_ic_pin VALUES ('C16', 'A1', '1');\n");

  struct Case {
    std::string library;
    std::string line;  // once for each lookup, with SQLite's text of what failed
  };
  const std::vector<Case> cases = {
      {missing, "エラーメッセージ: unable to open database file\n"},
      // A directory, and the empty path, which names the working directory.
      {dir_.Path(), "エラーメッセージ: " + dir_.Path() + " is a directory, not a regular file\n"},
      {"", "エラーメッセージ: ./ is a directory, not a regular file\n"},
      {empty_file, "エラーメッセージ: no such table: lib_ic_pin\n"},
      {not_a_database, "エラーメッセージ: file is not a database\n"},
      {without_volt, "エラーメッセージ: no such column: VREFB_GROUP\n"},
  };
  for (const Case& c : cases) {
    cUnit* pin = MakeUnit({{"TYPE", "Pin"}, {"MODEL", "EP3C16"}, {"PIN", "A1"}});
    cUnitList UA;
    std::string out = LookUpBoth(c.library, pin, Part("EP3C16", {}), &UA);
    EXPECT_EQ(out, c.line + c.line) << c.library;
    EXPECT_EQ(DataOf(pin), (Data{{"TYPE", "Pin"}, {"MODEL", "EP3C16"}, {"PIN", "A1"}}));
    EXPECT_EQ(UA.count, 0) << c.library;
  }
  EXPECT_FALSE(testing_support::FileExists(missing)) << "the lookup must not create a library";
}

TEST_F(PartsLibraryTest, TheLibraryPathIsAFileName) {
  // Backslashes are directory separators, as everywhere in the system.
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '1');\n");
  std::string backslashed = library;
  for (char& c : backslashed)
    if (c == '/') c = '\\';
  cUnit* pin = MakeUnit({{"MODEL", "EP3C16"}, {"PIN", "A1"}});
  Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, backslashed);
  EXPECT_EQ(pin->GetData("BANK"), "1");

  // Names that SQLite would read as more than a file name (a URI, a database in memory) name
  // that file in the working directory.
  for (const std::string name : {"file:parts.db?mode=memory", ":memory:"}) {
    MakeLibrary(dir_ / name,
                std::string(kLibrarySchema) +
                    "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
                    "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '2');\n");
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
    cUnit* named = MakeUnit({{"MODEL", "EP3C16"}, {"PIN", "A1"}});
    testing::internal::CaptureStdout();
    Add_Lib2RefUnit(named, ACycIII_PinColumnKeys, name);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(chdir(previous), 0);
    free(previous);
    EXPECT_EQ(out, "") << name;
    EXPECT_EQ(named->GetData("BANK"), "2") << name;
  }
}

}  // namespace

namespace {

// One run answers a lookup it made before from memory; each answer must be what a lookup of
// its own connection gets, also for a lookup with more rows than are kept.
TEST_F(PartsLibraryTest, ARunAnswersEveryRepeatedLookupAsAConnectionOfItsOwn) {
  std::string many_models;
  for (int i = 0; i < 300; ++i)
    many_models += "INSERT INTO lib_u2c VALUES ('WIDE-" + std::to_string(i) + "', 'W');\n";
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n" + PinRow("C16", "A1", kFullColumns) +
      PinRow("C16", "B1", kNullColumns) + many_models +
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('W', 'A1', '7');\n");
  const std::vector<std::pair<std::string, std::string>> lookups = {
      {"EP3C16", "A1"}, {"EP3C16", "B1"}, {"EP3C25", "A1"}, {"WIDE", "A1"}, {"", "A1"}};

  LibraryRun run(library);
  for (int round = 0; round < 3; ++round) {
    for (const auto& [model, pin_name] : lookups) {
      cUnit* shared = MakeUnit({{"MODEL", model}, {"PIN", pin_name}});
      cUnit* own = MakeUnit({{"MODEL", model}, {"PIN", pin_name}});
      Add_Lib2RefUnit(shared, ACycIII_PinColumnKeys, run);
      Add_Lib2RefUnit(own, ACycIII_PinColumnKeys, library);
      EXPECT_EQ(DataOf(shared), DataOf(own)) << model << " " << pin_name << " round " << round;
    }
    for (const std::string model : {"EP3C16", "EP3C25"}) {
      cUnitList shared_UA, own_UA;
      Add_Lib2RefUnit(Part(model, {}), &shared_UA, ACycIII_PinColumnKeys, run);
      Add_Lib2RefUnit(Part(model, {}), &own_UA, ACycIII_PinColumnKeys, library);
      EXPECT_EQ(DataOfAll(shared_UA), DataOfAll(own_UA)) << model << " round " << round;
    }
  }
}

}  // namespace

namespace {

// A lock is no fault of the library: a lookup refused while another connection writes it is
// made again by the next lookup of the run, which gets the rows. The lock comes first before
// any statement was prepared (preparing is refused), then again when both are (stepping is).
TEST_F(PartsLibraryTest, ALookupRefusedForALockIsMadeAgainOnceTheLockIsGone) {
  std::string library = Library(
      "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
      "INSERT INTO lib_u2c VALUES ('EP3C40', 'C40');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '1');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'B1', '2');\n"
      "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C40', 'A1', '4');\n");
  const std::string locked = "エラーメッセージ: database is locked\n";
  struct Case {
    bool locked;
    std::string model;
    std::string out;
    std::string bank;                // of the pin A1; "NotHit": no row
    std::vector<std::string> added;  // the new pins' "KEY" and "BANK"
  };
  const std::vector<Case> cases = {
      {true, "EP3C16", locked + locked, "NotHit", {}},
      {false, "EP3C16", "", "1", {"U1.A1 1", "U1.B1 2"}},
      {true, "EP3C40", locked + locked, "NotHit", {}},
      {false, "EP3C40", "", "4", {"U1.A1 4"}},
  };
  LibraryRun run(library);
  for (const Case& c : cases) {
    sqlite3* writer = nullptr;
    if (c.locked) {
      ASSERT_EQ(sqlite3_open(library.c_str(), &writer), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    cUnit* pin = MakeUnit({{"MODEL", c.model}, {"PIN", "A1"}});
    cUnitList UA;
    testing::internal::CaptureStdout();
    Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, run);
    Add_Lib2RefUnit(Part(c.model, {}), &UA, ACycIII_PinColumnKeys, run);
    std::string out = testing::internal::GetCapturedStdout();
    if (writer != nullptr) {
      sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr);
      sqlite3_close(writer);
    }
    std::vector<std::string> added;
    for (cUnit* unit : UA)
      added.push_back(unit->GetData("KEY") + " " + unit->GetData("BANK"));
    EXPECT_EQ(out, c.out) << c.model << (c.locked ? " locked" : "");
    EXPECT_EQ(pin->GetData("BANK"), c.bank) << c.model << (c.locked ? " locked" : "");
    EXPECT_EQ(added, c.added) << c.model << (c.locked ? " locked" : "");
  }
}

// Reading the schema is part of the first query's work: a library of many tables is read as
// a small one is, not taken for a query without end.
TEST_F(PartsLibraryTest, ALibraryOfManyTablesIsRead) {
  std::string tables;
  for (int i = 0; i < 300; ++i)
    tables += "CREATE TABLE lib_extra_" + std::to_string(i) + " (A TEXT, B TEXT, C TEXT);\n";
  std::string library =
      Library(tables +
              "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
              "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '1');\n");
  cUnit* pin = MakeUnit({{"MODEL", "EP3C16"}, {"PIN", "A1"}});
  cUnitList UA;
  std::string out = LookUpBoth(library, pin, Part("EP3C16", {}), &UA);
  EXPECT_EQ(out, "");
  EXPECT_EQ(pin->GetData("BANK"), "1");
  EXPECT_EQ(UA.count, 1);
}

// The query budget at its edges: 2·10⁷ SQLite steps for any library, and 16 more for each
// byte of it (its pages, and its log's bytes on disk). Each library's lib_ic_pin is a view of
// counted rows, so its lookup takes the steps the case names; the pin looked up is the last
// row. Every lookup named fits its budget, though not the base alone, nor one of a size
// taken before the library could be read.
struct BudgetCase {
  const char* name;
  long long steps;         // the work of the pin's lookup
  int extra_tables;        // besides the two
  long long filler_bytes;  // of a blob that makes the library large
  bool locked_at_first;    // another connection writes the library at the run's first lookup
};

void PrintTo(const BudgetCase& c, std::ostream* out) {
  *out << c.name;
}

// The steps that a lookup takes for a row of the view (SQLite 3.40).
constexpr long long kStepsPerViewRow = 19;

// The library of `c`: lib_u2c maps EP3C16 to C16, whose pins are the rows of the view.
std::string BudgetLibrarySql(const BudgetCase& c) {
  std::string sql =
      "BEGIN;\n"
      "CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);\n"
      "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
      "CREATE VIEW lib_ic_pin AS WITH RECURSIVE n(i) AS\n"
      "  (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(c.steps / kStepsPerViewRow) +
      ")\n"
      "  SELECT 'C16' AS PMODEL, 'P' || i AS PIN, '1' AS BANK, NULL AS VREFB_GROUP,\n"
      "  NULL AS NAME, NULL AS OP_FUNC, NULL AS CFG_FUNC, NULL AS DQSX8X9, NULL AS DQSX16X18,\n"
      "  NULL AS DQSX32X36, NULL AS IOTYPE, NULL AS SIG, NULL AS LOGIC, NULL AS VOLT FROM n;\n";
  for (int i = 0; i < c.extra_tables; ++i)
    sql += "CREATE TABLE lib_extra_" + std::to_string(i) + " (A TEXT, B TEXT, C TEXT);\n";
  if (c.filler_bytes > 0)
    sql += "CREATE TABLE lib_filler (B BLOB);\nINSERT INTO lib_filler VALUES (zeroblob(" +
           std::to_string(c.filler_bytes) + "));\n";
  return sql + "COMMIT;\n";
}

int CountCheck(void* checks) {
  ++*static_cast<long long*>(checks);
  return 0;
}

// The steps of reading `pin`'s bank out of the view, as the pin lookup reads it.
long long StepsOfThePinRead(const std::string& library, const std::string& pin) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(library.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  long long checks = 0;
  sqlite3_progress_handler(db, 1000, CountCheck, &checks);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT BANK FROM lib_ic_pin WHERE PIN = ?1", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, pin.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(statement) == SQLITE_ROW) {
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return checks * 1000;
}

class LibraryBudget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(LibraryBudget, ALookupWithinTheBudgetIsRead) {
  const BudgetCase& c = GetParam();
  TempDir dir;
  const std::string library = dir / "parts.db";
  MakeLibrary(library, BudgetLibrarySql(c));
  const std::string last_pin = "P" + std::to_string(c.steps / kStepsPerViewRow);
  ASSERT_NEAR(StepsOfThePinRead(library, last_pin), c.steps, c.steps / 10)
      << "the view no longer takes the steps the case names";

  LibraryRun run(library);
  if (c.locked_at_first) {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(library.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    cUnit* refused = MakeUnit({{"MODEL", "EP3C16"}, {"PIN", last_pin}});
    testing::internal::CaptureStdout();
    Add_Lib2RefUnit(refused, ACycIII_PinColumnKeys, run);
    std::string out = testing::internal::GetCapturedStdout();
    sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    ASSERT_EQ(out, "エラーメッセージ: database is locked\n");
  }
  cUnit* pin = MakeUnit({{"MODEL", "EP3C16"}, {"PIN", last_pin}});
  testing::internal::CaptureStdout();
  Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, run);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(pin->GetData("BANK"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, LibraryBudget,
    ::testing::Values(
        // A quarter of the base, with next to nothing of its own size.
        BudgetCase{"SmallLibraryOfFiveMillionSteps", 5000000, 0, 0, false},
        // Eight steps a byte of 4 MB: half of what its size allows, beyond the base.
        BudgetCase{"FourMegabytesAtEightStepsAByte", 32000000, 0, 4000000, false},
        // The same library written by another connection at the first lookup, which finds no
        // size: the lookups after the lock still get the budget of the size.
        BudgetCase{"FourMegabytesLockedAtTheFirstLookup", 32000000, 0, 4000000, true},
        // 2000 tables, each a page (8 MB), whose schema the first lookup reads: it is read
        // within the base before the size is taken, and the lookup gets the budget of the size.
        BudgetCase{"ThousandsOfTablesAtTheFirstLookup", 30000000, 2000, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a pin-form lookup through a run of its own while SQLite may take no more than `room`
// bytes of heap beyond what it holds now (`room` > 0: a limit of 0 is none); true when it left
// with std::bad_alloc.
bool LookUpWithin(sqlite3_int64 room, const std::string& library, cUnit* pin) {
  const sqlite3_int64 previous = sqlite3_hard_heap_limit64(sqlite3_memory_used() + room);
  bool out_of_memory = false;
  try {
    LibraryRun run(library);
    Add_Lib2RefUnit(pin, ACycIII_PinColumnKeys, run);
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  }
  sqlite3_hard_heap_limit64(previous);
  return out_of_memory;
}

// SQLite running out of memory inside a lookup leaves it as std::bad_alloc, which the frame
// turns into "out of memory" and exit 1: a lookup that went on would save its pin without the
// columns, as if the library had none. The heap room is stepped up from nothing to where the
// lookup first succeeds, finely over the last page of it, so that the memory runs out in
// turn in the open, in finding the budget, in preparing, in stepping and in reading the
// columns (numbers, which SQLite turns into text as they are read): every lookup either
// leaves with nothing written, or does the whole lookup.
TEST_F(PartsLibraryTest, OutOfMemoryInsideALookupLeavesItAsBadAlloc) {
  std::string library = dir_ / "numbers.db";
  MakeLibrary(
      library,
      "CREATE TABLE lib_u2c (UMODEL, CMODEL);\n"
      "CREATE TABLE lib_ic_pin (PMODEL, PIN, BANK, VREFB_GROUP, NAME, OP_FUNC, CFG_FUNC,\n"
      "  DQSX8X9, DQSX16X18, DQSX32X36, IOTYPE, SIG, LOGIC, VOLT);\n"
      "INSERT INTO lib_u2c VALUES ('EP3C16', 'C16');\n"
      "INSERT INTO lib_ic_pin VALUES ('C16', 'A1', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11.5, 12);\n");
  const Data whole = {{"MODEL", "EP3C16"}, {"PIN", "A1"},        {"BANK", "1"},
                      {"stDBHIT", "OK"},   {"VREFB_GROUP", "2"}, {"NAME", "3"},
                      {"OP_FUNC", "4"},    {"CFG_FUNC", "5"},    {"DQSX8X9", "6"},
                      {"DQSX16X18", "7"},  {"DQSX32X36", "8"},   {"IOTYPE", "9"},
                      {"SIG", "10"},       {"LOGIC", "11.5"}};
  constexpr sqlite3_int64 kCoarse = 4096;
  sqlite3_int64 enough = 8;
  while (LookUpWithin(enough, library, MakeUnit({{"MODEL", "EP3C16"}, {"PIN", "A1"}}))) {
    enough += kCoarse;
    ASSERT_LT(enough, 64 << 20) << "a lookup that never has memory enough";
  }
  ASSERT_GT(enough, 8) << "the lookup took no memory of SQLite's heap";
  int out_of_memory = 0;
  for (sqlite3_int64 room = std::max<sqlite3_int64>(8, enough - kCoarse); room <= enough;
       room += 8) {
    cUnit* pin = MakeUnit({{"MODEL", "EP3C16"}, {"PIN", "A1"}});
    testing::internal::CaptureStdout();
    bool left = LookUpWithin(room, library, pin);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "room " << room;
    if (left) {
      ++out_of_memory;
    } else {
      EXPECT_EQ(DataOf(pin), whole) << "room " << room;
    }
  }
  EXPECT_GT(out_of_memory, 0);
}

}  // namespace

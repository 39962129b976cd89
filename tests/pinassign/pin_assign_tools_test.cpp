// The two pin-assignment tools, run as processes on a data file and a parts library.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/pinassign/library_fixture.h"
#include "tests/support/test_support.h"

namespace {

using pinassign_test::kLibrarySchema;
using pinassign_test::MakeLibrary;
using testing_support::Crlf;
using testing_support::FileExists;
using testing_support::J;
using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::WriteFile;

// An FPGA U1 with its pin A1, and a regulator U2 that is not looked up.
const char kInput[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_MakeResultDir,VAL:PASSED,;\n"
    "\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:RTYPE,VAL:IC,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:IMP,VAL:1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1.A1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:PIN,VAL:A1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U2,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:MODEL,VAL:LM317,;\n"
    "\n";

// The library knows A1 and B1 of the FPGA, and a pin of the regulator.
std::string LibrarySql() {
  // The FPGA model maps to C16 and LM317 to REG. A1 carries a bank, name, I/O type and voltage,
  // and B1 a bank and voltage. The regulator's pin in bank 9 must never show in the output, since
  // U2 is not looked up.
  return std::string(kLibrarySchema) +
         "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
         "INSERT INTO lib_u2c VALUES ('LM317', 'REG');\n"
         "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK, NAME, IOTYPE, VOLT) VALUES ('C16', 'A1', '1', "
         "'" +
         J("電源") +
         "', 'IO', '3.3V');\n"
         "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK, VOLT) VALUES ('C16', 'B1', '2', '2.5V');\n"
         "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('REG', '1', '9');\n";
}

// The output of CV_PinAssignACycIII on kInput and LibrarySql().
std::string ExpectedOutput() {
  // Compared with kInput, a PASSED record for the tool follows the earlier one, and U1 gains
  // ObjectType and stDBHIT. A1 gains stDBHIT, BANK, NAME and IOTYPE but not VOLT, and U2 gains
  // only ObjectType. B1, which the design lacks, is appended as unit 3 with NotHit fields, IMP 1,
  // R_TERMS NonConnect, bank 2 and stDBHIT.
  return Crlf(
      "\n"
      "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_MakeResultDir,VAL:PASSED,;\n"
      "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_PinAssignACycIII,VAL:PASSED,;\n"
      "\n"
      "\n"
      "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
      "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
      "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:RTYPE,VAL:IC,;\n"
      "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
      "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:IMP,VAL:1,;\n"
      "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:5,ACT:NotHit,CAT:ObjectType,VAL:Part,;\n"
      "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:6,ACT:NotHit,CAT:stDBHIT,VAL:OK,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1.A1,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:PIN,VAL:A1,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:5,ACT:NotHit,CAT:stDBHIT,VAL:OK,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:6,ACT:NotHit,CAT:BANK,VAL:1,;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:7,ACT:NotHit,CAT:NAME,VAL:" +
      J("電源") +
      ",;\n"
      "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:8,ACT:NotHit,CAT:IOTYPE,VAL:IO,;\n"
      "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
      "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U2,;\n"
      "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:MODEL,VAL:LM317,;\n"
      "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:ObjectType,VAL:Part,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1.B1,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:RTYPE,VAL:IC,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:REFNUM,VAL:NotHit,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:5,ACT:NotHit,CAT:REF,VAL:NotHit,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:6,ACT:NotHit,CAT:PIN,VAL:B1,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:7,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:8,ACT:NotHit,CAT:MAKER,VAL:NotHit,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:9,ACT:NotHit,CAT:IMP,VAL:1,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:10,ACT:NotHit,CAT:VALUE,VAL:NotHit,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:11,ACT:NotHit,CAT:BANK,VAL:2,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:12,ACT:NotHit,CAT:R_TERMS,VAL:NonConnect,;\n"
      "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:13,ACT:NotHit,CAT:stDBHIT,VAL:OK,;\n"
      "\n"
      "\n"
      "\n"
      "\n"
      "\n");
}

// `text` with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes past the inserted text, so a `to` that contains `from` is not rewritten
  // again. Replacing PSD_CV_PinAssignACycIII by itself, as the first tool's pass does, finds the
  // one occurrence and stops.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Before each test, the fixture writes kInput through Crlf as the input and builds the library
// from LibrarySql, both inside a temporary directory owned by that test.
class PinAssignToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(input_, Crlf(kInput));
    MakeLibrary(library_, LibrarySql());
  }

  // This member is declared before input_ and library_, whose initialisers read it. Members are
  // initialised in declaration order, so moving it below them would build the paths from an unmade
  // directory.
  TempDir dir_;
  std::string input_ = dir_ / "in.txt";
  std::string library_ = dir_ / "parts.db";
};

TEST_F(PinAssignToolsTest, BothToolsFillThePinsFromTheLibraryAlike) {
  // Both tools run on the same input and library, and each writes to an output file of its own.
  for (const std::string tool : {"CV_PinAssignACycIII", "CV_PinAssign"}) {
    std::string output = dir_ / (tool + ".txt");
    // The operands are input, output and library, in that order.
    testing_support::ToolRun run = RunTool(tool, {input_, output, library_});
    EXPECT_EQ(run.exit_code, 0) << tool << "\n" << run.err;
    // When the library opens, a tool prints only its start and end lines.
    EXPECT_EQ(run.out, tool + " st:\n" + tool + " ed:\n");
    // The two outputs differ in their pass records only.
    EXPECT_EQ(ReadFile(output),
              ReplaceAll(ExpectedOutput(), "PSD_CV_PinAssignACycIII", "PSD_" + tool))
        << tool;
  }
}

// A library reached through a link, here one in another directory naming it relatively, is
// read as the file itself: a look at what the path names must follow the link.
TEST_F(PinAssignToolsTest, ALibraryReachedThroughALinkIsReadAsTheFileItself) {
  std::filesystem::create_directory(dir_ / "links");
  const std::string link = dir_ / "links/parts.db";
  // The link's text is relative to the links directory, not to the working directory, so only a
  // path resolved from the link's own place reaches parts.db.
  std::filesystem::create_symlink("../parts.db", link);
  for (const std::string tool : {"CV_PinAssignACycIII", "CV_PinAssign"}) {
    std::string direct_output = dir_ / (tool + "-direct.txt");
    std::string linked_output = dir_ / (tool + "-linked.txt");
    // The same input is run once with the library's own path and once through the link.
    testing_support::ToolRun direct = RunTool(tool, {input_, direct_output, library_});
    testing_support::ToolRun linked = RunTool(tool, {input_, linked_output, link});
    EXPECT_EQ(direct.out, tool + " st:\n" + tool + " ed:\n");
    EXPECT_EQ(linked.exit_code, 0) << tool << "\n" << linked.err;
    EXPECT_EQ(linked.out, direct.out);
    EXPECT_EQ(ReadFile(direct_output),
              ReplaceAll(ExpectedOutput(), "PSD_CV_PinAssignACycIII", "PSD_" + tool));
    // The output of the linked run must equal the direct one byte for byte.
    EXPECT_EQ(ReadFile(linked_output), ReadFile(direct_output)) << tool;
  }
}

TEST_F(PinAssignToolsTest, AMissingLibraryIsReportedAndTheRunStillPasses) {
  std::string missing = dir_ / "mistyped.db";
  std::string output = dir_ / "out.txt";
  // Only CV_PinAssign is run in this case.
  testing_support::ToolRun run = RunTool("CV_PinAssign", {input_, output, missing});
  EXPECT_EQ(run.exit_code, 0);
  const std::string line = "エラーメッセージ: unable to open database file\n";
  // There are two error lines, one for U1 and one for its pin A1; U2 is not looked up.
  EXPECT_EQ(run.out, "CV_PinAssign st:\n" + line + line + "CV_PinAssign ed:\n");
  // Failing to open the library does not create it.
  EXPECT_FALSE(FileExists(missing));
  std::string saved = ReadFile(output);
  // The pass record still reads PASSED even though no library was read.
  EXPECT_NE(saved.find(Crlf("CAT:PSD_CV_PinAssign,VAL:PASSED,;\n")), std::string::npos);
  // The stDBHIT at InfoNumber 5 is A1's, after its five fields; U1's lands at 6, behind
  // ObjectType.
  EXPECT_NE(saved.find(Crlf("InfoNumber:5,ACT:NotHit,CAT:stDBHIT,VAL:OK,;\n")), std::string::npos);
  // No BANK appears anywhere, so A1 got no bank and B1 was not appended.
  EXPECT_EQ(saved.find("BANK"), std::string::npos);
}

TEST_F(PinAssignToolsTest, TheLibraryOperandIsRequired) {
  std::string output = dir_ / "out.txt";
  for (const std::string tool : {"CV_PinAssignACycIII", "CV_PinAssign"}) {
    // Without the library operand, each tool exits with code 2, names the operand in its error
    // output and writes no output file.
    testing_support::ToolRun run = RunTool(tool, {input_, output});
    EXPECT_EQ(run.exit_code, 2) << tool;
    EXPECT_NE(run.err.find("parts-library"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(output));
  }
}

}  // namespace

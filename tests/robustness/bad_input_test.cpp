// Input data files that no earlier tool would write: an empty file, binary bytes
// with NUL, bytes that are no CP932, a line of 10 MB, a million lines of one section, and a
// number item that is no number. A built tool is run as a process on each: it ends normally
// with the result the data file's rules give (values pass byte for byte, lines of no section
// are passed over), and in seconds, never in time that grows with the square of the input; a
// section that cannot be read whole ends the run and leaves the file as it was. A hang is
// caught by the timeout of the test, not by measuring. Last, a tool started with standard
// streams closed writes the same data file as with them open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/robustness/bounded_run.h"
#include "tests/support/test_support.h"

namespace {

using robustness::RunBounded;
using testing_support::Crlf;
using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

// The tool of these runs: its step reads the "KEY" of every unit and adds "Linked" =
// "EachDevice_" + key + ".html", so the bytes of a key reach a new datum as well.
const char kTool[] = "CV_MakeLinkOfObject";
const std::string kPassRecord =
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_MakeLinkOfObject,VAL:PASSED,;\n";

// The saved file: the empty first line, then each section's lines and its empty line, in the
// fixed order [PP_], [FL_], [UL_], [CL_], [PL_], [RL_], [ARL]; line feeds as CR LF.
std::string SavedFile(const std::string& ul_lines, const std::string& pp_lines = kPassRecord) {
  return Crlf("\n" + pp_lines + "\n" + "\n" + ul_lines + "\n" + "\n" + "\n" + "\n" + "\n");
}

std::string UnitLine(int unit, int info, const std::string& act, const std::string& cat,
                     const std::string& val) {
  return "[UL_]UnitNumber:" + std::to_string(unit) +
         ",UnitACT:NON,InfoNumber:" + std::to_string(info) + ",ACT:" + act + ",CAT:" + cat +
         ",VAL:" + val + ",;\n";
}

// The saved lines of a unit whose only datum is its "KEY", after the step.
std::string KeyUnitLines(int unit, const std::string& act, const std::string& key) {
  return UnitLine(unit, 0, act, "KEY", key) +
         UnitLine(unit, 1, "NotHit", "Linked", "EachDevice_" + key + ".html");
}

ToolRun RunOn(const TempDir& tmp, const std::string& input) {
  return RunBounded(kTool, {input, tmp / "out.dat"});
}

// ---- Files that hold no data ----

TEST(BadInput, AnEmptyFileGivesTheEmptyModelWithoutAReport) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", "");

  ToolRun run = RunOn(tmp, tmp / "in.dat");

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "out.dat"), SavedFile(""));
  EXPECT_EQ(run.err.find("失敗"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Error:"), std::string::npos) << run.err;
}

// ---- Bytes the tools never write ----

struct BytesCase {
  const char* name;
  std::string input;
  std::string ul_lines;       // the saved [UL_] lines
  size_t blanked_values = 0;  // values reported for a CR, LF or "," written as a blank
};

// Names the case in the test list, instead of its bytes.
void PrintTo(const BytesCase& c, std::ostream* out) {
  *out << c.name;
}

class StrangeBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(StrangeBytes, PassThroughByteForByteOrArePassedOver) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", GetParam().input);

  ToolRun run = RunOn(tmp, tmp / "in.dat");

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "out.dat"), SavedFile(GetParam().ul_lines));
  // The only reports are of the blanks written for line ends inside values.
  size_t reports = 0;
  for (size_t at = run.err.find("Error:"); at != std::string::npos;
       at = run.err.find("Error:", at + 1)) {
    EXPECT_NE(run.err.find("held CR, LF or", at), std::string::npos) << run.err;
    ++reports;
  }
  EXPECT_EQ(reports, GetParam().blanked_values) << run.err;
}

std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b)
    if (b != '\n' && b != ',') bytes += static_cast<char>(b);
  return bytes;
}

const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Bytes, StrangeBytes,
    ::testing::Values(
        // A NUL inside a key and an act, junk with NUL between the lines, a tag after a NUL.
        BytesCase{"NulBytes",
                  "\x01\x02" + kNul + "\xff\n" + kNul + "[UL_]UnitNumber:0,CAT:KEY,VAL:lost,;\n" +
                      "[UL_]UnitNumber:0,ACT:a" + kNul + "b,CAT:KEY,VAL:U" + kNul + "1,;\n" + kNul +
                      kNul + kNul + "\n",
                  KeyUnitLines(0, "a" + kNul + "b", "U" + kNul + "1")},
        // Every byte but the line feed and the comma, in one key; the tab is the one byte
        // that a value loses, a CR at the line end is part of the line end, and the CR
        // inside the key is written as a blank (written raw, it could end the record).
        BytesCase{"EveryByte", "[UL_]UnitNumber:0,CAT:KEY,VAL:" + AllBytes() + ",;\r\n",
                  [] {
                    std::string key = AllBytes();
                    key.erase(key.find('\t'), 1);
                    key[key.find('\r')] = ' ';
                    return KeyUnitLines(0, "NON", key);
                  }(),
                  2},
        // No CP932: a lead byte before a blank, before the comma and at the end of the file,
        // bytes that no CP932 text holds, and a trail byte that is a backslash.
        BytesCase{"NotCp932",
                  "[UL_]UnitNumber:0,ACT:\x81 ,CAT:KEY,VAL:\x80\xa0\xfd\xfe\xff\x81,;\n"
                  "[UL_]UnitNumber:1,CAT:\x95\\,VAL:\x82,;\n"
                  "[UL_]UnitNumber:2,CAT:KEY,VAL:\x81,",
                  KeyUnitLines(0, "\x81 ", "\x80\xa0\xfd\xfe\xff\x81") +
                      UnitLine(1, 0, "NON", "\x95\\", "\x82") +
                      UnitLine(1, 1, "NotHit", "Linked", "EachDevice_NotHit.html") +
                      KeyUnitLines(2, "NON", "\x81")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Long lines ----

TEST(LongLine, AValueOfTenMegabytesPassesWhole) {
  TempDir tmp;
  const std::string key(10 << 20, 'k');
  WriteFile(tmp / "in.dat", "[UL_]UnitNumber:0,CAT:KEY,VAL:" + key + ",;\r\n");

  ToolRun run = RunOn(tmp, tmp / "in.dat");

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(ReadFile(tmp / "out.dat") == SavedFile(KeyUnitLines(0, "NON", key)));
}

TEST(LongLine, TenMegabytesOfItemsInOneLineGiveTheirLastDatum) {
  TempDir tmp;
  std::string line = "[UL_]UnitNumber:0,";
  for (int i = 0; line.size() < (10u << 20); ++i)
    line += "CAT:KEY,VAL:" + std::to_string(i) + ",noise,:,";
  WriteFile(tmp / "in.dat", line + "CAT:KEY,VAL:last,;\r\n");

  ToolRun run = RunOn(tmp, tmp / "in.dat");

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "out.dat"), SavedFile(KeyUnitLines(0, "NON", "last")));
}

TEST(LongLine, TenMegabytesWithoutALineEndOrATagArePassedOver) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", std::string(10 << 20, '['));

  ToolRun run = RunOn(tmp, tmp / "in.dat");

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "out.dat"), SavedFile(""));
}

// ---- A million lines of one section ----

struct MillionCase {
  const char* name;
  // The input line of number i, without its line end.
  std::function<std::string(int)> line;
  const char* tag;  // of the section whose lines are counted in the output
  long saved_lines;
  const char* last_line;  // the last saved line of that section, without its line end
};

// Names the case in the test list, instead of its bytes.
void PrintTo(const MillionCase& c, std::ostream* out) {
  *out << c.name;
}

class MillionLines : public ::testing::TestWithParam<MillionCase> {};

constexpr int kMillion = 1000000;

TEST_P(MillionLines, AreReadAndWrittenBackWhole) {
  const MillionCase& c = GetParam();
  TempDir tmp;
  {
    std::string input =
        "[UL_]UnitNumber:0,CAT:KEY,VAL:A,;\r\n[UL_]UnitNumber:1,CAT:KEY,VAL:B,;\r\n";
    input.reserve(100 << 20);
    for (int i = 0; i < kMillion; ++i)
      input += c.line(i) + "\r\n";
    WriteFile(tmp / "in.dat", input);
  }

  ToolRun run = RunOn(tmp, tmp / "in.dat");

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err.find("Error:"), std::string::npos) << run.err.substr(0, 2000);
  const std::string output = ReadFile(tmp / "out.dat");
  long lines = 0;
  std::string last;
  for (size_t start = 0; start < output.size();) {
    size_t end = output.find("\r\n", start);
    if (end == std::string::npos) end = output.size();
    if (output.compare(start, 5, c.tag) == 0) {
      ++lines;
      last.assign(output, start, end - start);
    }
    start = end + 2;
  }
  EXPECT_EQ(lines, c.saved_lines);
  EXPECT_EQ(last, c.last_line);
}

std::string N(int i) {
  return std::to_string(i);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, MillionLines,
    ::testing::Values(
        // One project parameter per line, all different: one unit of a million data.
        MillionCase{"ProjectParameters",
                    [](int i) { return "[PP_]CAT:P" + N(i) + ",VAL:" + N(i) + ",;"; }, "[PP_]",
                    kMillion + 1,
                    "[PP_]UnitACT:NON,InfoNumber:1000000,ACT:NotHit,CAT:PSD_CV_MakeLinkOfObject,"
                    "VAL:PASSED,;"},
        MillionCase{"DataOfOneUnit",
                    [](int i) { return "[UL_]UnitNumber:1,CAT:D" + N(i) + ",VAL:" + N(i) + ",;"; },
                    "[UL_]", kMillion + 4,
                    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1000001,ACT:NotHit,CAT:Linked,"
                    "VAL:EachDevice_B.html,;"},
        MillionCase{
            "Units",
            [](int i) { return "[UL_]UnitNumber:" + N(i + 2) + ",CAT:KEY,VAL:K" + N(i) + ",;"; },
            "[UL_]", 2 * (kMillion + 2),
            "[UL_]UnitNumber:1000001,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:Linked,"
            "VAL:EachDevice_K999999.html,;"},
        MillionCase{"Connections",
                    [](int i) { return "[CL_]KEY_A:A,KEY_B:C" + N(i) + ",AGAIN:true,;"; }, "[CL_]",
                    kMillion, "[CL_]KEY_A:A,KEY_B:C999999,CON_A:A,CON_B:NotHit,AGAIN:false,;"},
        MillionCase{"Paths", [](int i) { return "[PL_]PLKEY:A,PLKEY:B,PLKEY:X" + N(i) + ",;"; },
                    "[PL_]", kMillion, "[PL_]PLKEY:A,PLKEY:B,;"},
        MillionCase{"Rules",
                    [](int i) {
                      return "[RL_]UnitNumber:" + N(i) + ",ULNumber:" + N(i) +
                             ",CAT:R,VAL:" + N(i) + ",;";
                    },
                    "[RL_]", kMillion,
                    "[RL_]UnitNumber:999999,ULNumber:999999,UnitACT:NON,InfoNumber:0,ACT:NON,"
                    "CAT:R,VAL:999999,;"},
        // The same datum a million times: the last value stays.
        MillionCase{"OneDatumAgainAndAgain",
                    [](int i) { return "[ARL]UnitNumber:0,CAT:R_JUDGE,VAL:" + N(i) + ",;"; },
                    "[ARL]", 1,
                    "[ARL]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NON,CAT:R_JUDGE,"
                    "VAL:999999,;"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A number item that is no number ----

// A project with two lines in each section that has them, numbered by line in the file.
const std::vector<std::string> kProjectLines = {
    "",
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:NAME,VAL:board,;",
    "",
    "[FL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:FILEPATH,VAL:a.bmp,;",
    "[FL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:FILEPATH,VAL:b.bmp,;",  // 5
    "",
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;",
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U2,;",  // 8
    "",
    "[CL_]KEY_A:U1,KEY_B:U2,CON_A:U1,CON_B:U2,AGAIN:false,;",
    "",
    "[PL_]PLKEY:U1,PLKEY:U2,;",
    "",
    "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RTYPE,VAL:X,;",
    "[RL_]UnitNumber:1,ULNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RTYPE,VAL:Y,;",  // 15
    "",
    "[ARL]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RESULT,VAL:OK,;",
    "[ARL]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RESULT,VAL:NG,;",  // 18
    "",
};

// The project with line `number` (from 1) replaced by `line`, line ends CR LF.
std::string ProjectWith(int number, const std::string& line) {
  std::string text;
  for (size_t i = 0; i < kProjectLines.size(); ++i)
    text += (static_cast<int>(i) + 1 == number ? line : kProjectLines[i]) + "\r\n";
  return text;
}

// Where a number item goes bad: the second line of a section, around the number.
struct NumberPlace {
  const char* name;
  int line;
  const char* tag;
  const char* key;
  std::string before, after;  // the line's text around the number
  bool rules_checked;         // the rule reader ran before, and logged "opened <path>"
};

const NumberPlace kNumberPlaces[] = {
    {"FileList", 5, "[FL_]", "UnitNumber",
     "[FL_]UnitNumber:", ",UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:FILEPATH,VAL:b.bmp,;", false},
    {"Units", 8, "[UL_]", "UnitNumber",
     "[UL_]UnitNumber:", ",UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U2,;", false},
    {"RuleUnit", 15, "[RL_]", "UnitNumber",
     "[RL_]UnitNumber:", ",ULNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RTYPE,VAL:Y,;", true},
    {"Rule", 15, "[RL_]", "ULNumber",
     "[RL_]UnitNumber:1,ULNumber:", ",UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RTYPE,VAL:Y,;", true},
    {"AllResults", 18, "[ARL]", "UnitNumber",
     "[ARL]UnitNumber:", ",UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RESULT,VAL:NG,;", true},
};

void PrintTo(const NumberPlace& c, std::ostream* out) {
  *out << c.name;
}

class BadNumber : public ::testing::TestWithParam<std::tuple<NumberPlace, std::string>> {};

// Run in place: a run that saved the reader's empty section would replace the file with a
// project that has lost it.
TEST_P(BadNumber, EndsTheRunAndLeavesTheFileAsItWas) {
  const auto& [place, number] = GetParam();
  TempDir tmp;
  const std::string path = tmp / "in.dat";
  const std::string input = ProjectWith(place.line, place.before + number + place.after);
  WriteFile(path, input);

  ToolRun run = RunBounded(kTool, {path, path});

  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, std::string(kTool) + " st:\n");
  const std::string report = "Error: cannot read " + path + ": " + place.tag + " line " +
                             std::to_string(place.line) + ": " + place.key + ":" + number +
                             " is no number of int range; nothing is saved\n";
  EXPECT_EQ(run.err, (place.rules_checked ? "opened " + path + "\n" : std::string()) +
                         "Error: [cCon2File::Text(cUnit *u)] *** error  異常発生\n" + report);
  EXPECT_TRUE(ReadFile(path) == input) << "the file was changed";
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"in.dat"});
}

INSTANTIATE_TEST_SUITE_P(Sections, BadNumber,
                         ::testing::Combine(::testing::ValuesIn(kNumberPlaces),
                                            ::testing::Values(std::string("O4"),
                                                              std::string("2147483648"))),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param)[0] == 'O' ? "NoNumber" : "OutOfInt");
                         });

// ---- Closed standard streams ----

// A key holding a CR: the save reports its blank twice, in "KEY" and in the "Linked" name.
const std::string kBlankedKey = "[UL_]UnitNumber:0,CAT:KEY,VAL:a\rb,;\r\n";

struct ClosedCase {
  const char* name;
  std::vector<int> closed;
};

void PrintTo(const ClosedCase& c, std::ostream* out) {
  *out << c.name;
}

class ClosedStreams : public ::testing::TestWithParam<ClosedCase> {};

// A file the tool opens takes the lowest free descriptor: with 2 closed, the save's temporary
// would be the error stream, and the save's reports would be written into the data file.
TEST_P(ClosedStreams, LeaveTheDataFileAsItIsWithTheStreamsOpen) {
  const std::vector<int>& closed = GetParam().closed;
  auto is_closed = [&](int descriptor) {
    return std::find(closed.begin(), closed.end(), descriptor) != closed.end();
  };
  TempDir tmp;
  WriteFile(tmp / "in.dat", kBlankedKey);
  RunOptions options;
  options.seconds = 60;
  ToolRun open = RunTool(kTool, {tmp / "in.dat", tmp / "open.dat"}, options);
  ASSERT_EQ(open.exit_code, 0);
  ASSERT_NE(open.err.find("held CR, LF or"), std::string::npos) << open.err;

  options.closed_descriptors = closed;
  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "closed.dat"}, options);

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "closed.dat"), SavedFile(KeyUnitLines(0, "NON", "a b")));
  EXPECT_EQ(ReadFile(tmp / "closed.dat"), ReadFile(tmp / "open.dat"));
  if (!is_closed(1)) {
    EXPECT_EQ(run.out, open.out);
  }
  if (!is_closed(2)) {
    EXPECT_EQ(run.err, open.err);
  }
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"closed.dat", "in.dat", "open.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Descriptors, ClosedStreams,
                         ::testing::Values(ClosedCase{"Input", {0}}, ClosedCase{"Output", {1}},
                                           ClosedCase{"Error", {2}},
                                           ClosedCase{"AllThree", {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where /dev/null cannot be opened (an empty tmpfs over /dev, in a mount namespace of the
// run's own), a tool started with a stream closed would hand that descriptor to the first file
// it opens: it reads and writes nothing, reports and ends.
TEST(ClosedStreams, WithoutDevNullNothingIsReadOrWritten) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", kBlankedKey);
  RunOptions options;
  options.seconds = 60;
  options.closed_descriptors = {1};
  options.launcher = {"unshare",
                      "--mount",
                      "--propagation",
                      "private",
                      "sh",
                      "-c",
                      "mount -t tmpfs tmpfs /dev && echo mounted >&2 && exec \"$@\"",
                      "sh"};

  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "out.dat"}, options);

  const std::string mounted = "mounted\n";
  if (run.err.compare(0, mounted.size(), mounted) != 0)
    GTEST_SKIP() << "no tmpfs can be mounted over /dev here: " << run.err;
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, mounted +
                         "Error: cannot open /dev/null on a closed standard stream: No such file "
                         "or directory; nothing is read or written\n");
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"in.dat"});
}

}  // namespace

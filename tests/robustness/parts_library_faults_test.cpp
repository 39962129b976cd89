// Parts libraries that cannot serve a lookup: a file that is no database, an empty file, a
// missing file, a database without one of the tables or columns, a database that another
// process holds locked, a damaged one, one whose tables are views that never end (also with a
// sparse tail that makes the file look large), a write-ahead-log library in a directory that
// cannot be written, and paths that name no regular file (a named pipe, a socket, a directory,
// a device, a named pipe beside the database, or beside the file that a link names).
// CV_PinAssignACycIII (and for the paths that name no file CV_PinAssign too) is run as a
// process on a design whose part is looked up: every lookup that fails writes its error line,
// the tool ends normally, the design comes back with no datum lost and none invented, and the
// library is not touched.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/robustness/bounded_run.h"
#include "tests/support/test_support.h"

namespace {

using robustness::Limits;
using robustness::RunBounded;
using testing_support::Crlf;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

const char kTool[] = "CV_PinAssignACycIII";

// An FPGA U1 (a model of the family, so it is looked up) with its pin A1.
const char kDesign[] =
    "\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1.A1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:PIN,VAL:A1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n";

// The design after a run of `tool` in which no lookup found anything: the part has its object
// type, the part and its pin carry the "stDBHIT" that the step sets before any lookup, the pass
// record is added; no library column came in and no pin was added.
std::string UnchangedDesign(const std::string& tool = kTool) {
  return "\n"
         "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_" +
         tool +
         ",VAL:PASSED,;\n"
         "\n"
         "\n"
         "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
         "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
         "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
         "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:ObjectType,VAL:Part,;\n"
         "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:stDBHIT,VAL:OK,;\n"
         "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
         "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1.A1,;\n"
         "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
         "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:PIN,VAL:A1,;\n"
         "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"
         "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:5,ACT:NotHit,CAT:stDBHIT,VAL:OK,;\n"
         "\n"
         "\n"
         "\n"
         "\n"
         "\n";
}

const char kU2c[] = "CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);\n";
const char kIcPin[] =
    "CREATE TABLE lib_ic_pin (PMODEL TEXT, PIN TEXT, BANK TEXT, VREFB_GROUP TEXT, NAME TEXT,\n"
    "  OP_FUNC TEXT, CFG_FUNC TEXT, DQSX8X9 TEXT, DQSX16X18 TEXT, DQSX32X36 TEXT, IOTYPE TEXT,\n"
    "  SIG TEXT, LOGIC TEXT, VOLT TEXT);\n";
// Rows that would give the pin A1 a bank and add the pin B1, were the library readable.
const char kRows[] =
    "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
    "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'A1', '1');\n"
    "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'B1', '2');\n";

// What `tool` writes on standard output when the first `lines` of its lookups write the error
// line with `message`.
std::string FailedLookups(const std::string& message, int lines, const std::string& tool = kTool) {
  std::string out = tool + " st:\n";
  for (int i = 0; i < lines; ++i)
    out += "エラーメッセージ: " + message + "\n";
  return out + tool + " ed:\n";
}

// The same when each of the two lookups fails with `message`.
std::string TwoFailedLookups(const std::string& message, const std::string& tool = kTool) {
  return FailedLookups(message, 2, tool);
}

// Runs `sql` in a new database at `path`; `prepare` first acts on the connection.
void MakeDatabase(const std::string& path, const std::string& sql,
                  const std::function<void(sqlite3*)>& prepare = nullptr) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  if (prepare) prepare(db);
  char* error = nullptr;
  int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(result, SQLITE_OK) << message;
}

// lib_ic_pin as a view whose rows never end; lib_u2c maps the design's model to its rows.
const char kEndlessPins[] =
    "CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);\n"
    "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
    "CREATE VIEW lib_ic_pin AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)\n"
    "  SELECT 'C16' AS PMODEL, 'P' || i AS PIN, '1' AS BANK, NULL AS VREFB_GROUP, NULL AS NAME,\n"
    "  NULL AS OP_FUNC, NULL AS CFG_FUNC, NULL AS DQSX8X9, NULL AS DQSX16X18, NULL AS DQSX32X36,\n"
    "  NULL AS IOTYPE, NULL AS SIG, NULL AS LOGIC, NULL AS VOLT FROM n;\n";

struct LibraryCase {
  const char* name;
  // Makes the library at the path; the run sees it as it is then.
  std::function<void(const std::string& path)> make;
  // SQLite's text of the failure, in the error line of each lookup.
  const char* message;
  // The lookups that write it: after an interruption the library is given up.
  int lines = 2;
};

// Names the case in the test list, instead of its bytes.
void PrintTo(const LibraryCase& c, std::ostream* out) {
  *out << c.name;
}

class BadLibrary : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(BadLibrary, TheDesignComesBackUnchangedAndTheLibraryUntouched) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", Crlf(kDesign));
  const std::string library = tmp / "library.db";
  GetParam().make(library);
  const bool existed = FileExists(library);
  const std::string before = ReadFile(library);

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "out.dat", library});

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, FailedLookups(GetParam().message, GetParam().lines));
  EXPECT_EQ(ReadFile(tmp / "out.dat"), Crlf(UnchangedDesign()));
  EXPECT_EQ(run.err.find("Error:"), std::string::npos) << run.err;
  EXPECT_EQ(FileExists(library), existed);
  EXPECT_TRUE(ReadFile(library) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, BadLibrary,
    ::testing::Values(
        LibraryCase{"NotADatabase",
                    [](const std::string& path) {
                      std::string text;
                      for (int i = 0; i < 200; ++i)
                        text += "PMODEL,PIN,BANK\nC16,A1,1\n";
                      WriteFile(path, text);
                    },
                    "file is not a database"},
        LibraryCase{"EmptyFile", [](const std::string& path) { WriteFile(path, ""); },
                    "no such table: lib_ic_pin"},
        LibraryCase{"Missing", [](const std::string&) {}, "unable to open database file"},
        LibraryCase{"WithoutTheModelTable",
                    [](const std::string& path) {
                      MakeDatabase(path, std::string(kIcPin) +
                                             "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) "
                                             "VALUES ('C16', 'A1', '1');\n");
                    },
                    "no such table: lib_u2c"},
        LibraryCase{"WithoutThePinTable",
                    [](const std::string& path) {
                      MakeDatabase(path,
                                   std::string(kU2c) +
                                       "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n");
                    },
                    "no such table: lib_ic_pin"},
        LibraryCase{"WithoutAColumn",
                    [](const std::string& path) {
                      MakeDatabase(path, std::string(kU2c) +
                                             "CREATE TABLE lib_ic_pin (PMODEL TEXT, PIN TEXT, "
                                             "BANK TEXT);\n"
                                             "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
                                             "INSERT INTO lib_ic_pin VALUES ('C16', 'A1', '1');\n");
                    },
                    "no such column: VREFB_GROUP"},
        // The first page is a real database header; everything after it is overwritten.
        LibraryCase{"Damaged",
                    [](const std::string& path) {
                      std::string sql = std::string(kU2c) + kIcPin + kRows;
                      for (int i = 0; i < 300; ++i)
                        sql += "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('X', 'P" +
                               std::to_string(i) + "', '" + std::string(100, 'b') + "');\n";
                      MakeDatabase(path, sql);
                      std::string bytes = ReadFile(path);
                      ASSERT_GT(bytes.size(), 4096u);
                      for (size_t i = 4096; i < bytes.size(); ++i)
                        bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
                      WriteFile(path, bytes);
                    },
                    "database disk image is malformed"},
        // Views whose rows never end: the first query is interrupted, and the part's lookup
        // after it reads nothing more.
        LibraryCase{"EndlessPinTable",
                    [](const std::string& path) { MakeDatabase(path, kEndlessPins); },
                    "interrupted", 1},
        LibraryCase{"EndlessModelTable",
                    [](const std::string& path) {
                      MakeDatabase(path, std::string(kIcPin) +
                                             "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) "
                                             "VALUES ('C16', 'A1', '1');\n"
                                             "CREATE VIEW lib_u2c AS WITH RECURSIVE n(i) AS "
                                             "(SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                             "SELECT 'EP3C16F484C8' AS UMODEL, 'C16' AS CMODEL "
                                             "FROM n;\n");
                    },
                    "interrupted", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Another process writes the library and holds it locked for the whole run: every lookup is
// refused at once, none waits.
TEST(LockedLibrary, EveryLookupIsRefusedAndTheToolEnds) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", Crlf(kDesign));
  const std::string library = tmp / "library.db";
  MakeDatabase(library, std::string(kU2c) + kIcPin + kRows);
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(library.c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; UPDATE lib_ic_pin SET BANK = '7';", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "out.dat", library});

  sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, TwoFailedLookups("database is locked"));
  EXPECT_EQ(ReadFile(tmp / "out.dat"), Crlf(UnchangedDesign()));
  EXPECT_EQ(run.err.find("Error:"), std::string::npos) << run.err;
}

// The first bytes of the file at `path`.
std::string Head(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

// An endless library, as it was made or with a sparse tail that makes the database, or the
// write-ahead log that holds all of it, look `apparent_bytes` large (nothing of which SQLite
// reads: the database still has its two pages).
struct EndlessCase {
  const char* name;
  bool in_log;               // every commit only in the log
  long long apparent_bytes;  // 0: as made
};

void PrintTo(const EndlessCase& c, std::ostream* out) {
  *out << c.name;
}

class EndlessLibrary : public ::testing::TestWithParam<EndlessCase> {};

// Two parts of one model, four lookups: the first query runs out of its budget, which the
// database's pages and the log's bytes on disk set, not the files' apparent size; it is reported,
// and the library is given up: the three lookups after it write nothing and wait for nothing. The
// hang guard is far below what the budget of the apparent size took (about 100 s a lookup).
TEST_P(EndlessLibrary, OneInterruptedQueryIsReportedAndTheRestOfTheRunReadsNoMore) {
  std::string design = kDesign;
  for (const char* line :
       {"[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n",
        "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U2,;\n",
        "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n",
        "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n",
        "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U2.A1,;\n",
        "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U2,;\n",
        "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:PIN,VAL:A1,;\n",
        "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:4,ACT:NotHit,CAT:MODEL,VAL:EP3C16F484C8,;\n"})
    design += line;
  TempDir tmp;
  WriteFile(tmp / "in.dat", Crlf(design));
  const std::string endless = tmp / "endless.db";
  const bool in_log = GetParam().in_log;
  MakeDatabase(endless, kEndlessPins, [in_log](sqlite3* db) {
    if (!in_log) return;
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", 0, 0, 0);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  });
  const std::string grown = in_log ? endless + "-wal" : endless;
  const std::string pages = ReadFile(grown);
  ASSERT_GE(pages.size(), 8192u);
  const long long apparent_bytes = GetParam().apparent_bytes;
  if (apparent_bytes > 0) {
    const int truncated = truncate(grown.c_str(), apparent_bytes);
    if (truncated != 0 && errno == EFBIG) GTEST_SKIP() << "no file so large can be made here";
    ASSERT_EQ(truncated, 0);
  }
  const long long size_before = static_cast<long long>(std::filesystem::file_size(grown));
  // What the step makes of the design when the library holds no row for it.
  const std::string rowless = tmp / "rowless.db";
  MakeDatabase(rowless, std::string(kU2c) + kIcPin);
  ToolRun expected = RunBounded(kTool, {tmp / "in.dat", tmp / "expected.dat", rowless});
  ASSERT_EQ(expected.exit_code, 0) << expected.err;

  Limits guard;
  guard.seconds = 120;
  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "out.dat", endless}, guard);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, FailedLookups("interrupted", 1));
  EXPECT_EQ(ReadFile(tmp / "out.dat"), ReadFile(tmp / "expected.dat"));
  EXPECT_EQ(static_cast<long long>(std::filesystem::file_size(grown)), size_before);
  EXPECT_TRUE(Head(grown, pages.size()) == pages);
}

INSTANTIATE_TEST_SUITE_P(Libraries, EndlessLibrary,
                         ::testing::Values(EndlessCase{"AsMade", false, 0},
                                           EndlessCase{"WithASparseTail", false, 256LL << 20},
                                           EndlessCase{"WithASparseLog", true, 256LL << 20},
                                           EndlessCase{"WithATerabyteSparseLog", true, 1LL << 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// A path that names no regular file: SQLite's read-only open of a named pipe waits for a
// writer for ever (so does its look at a rollback journal that is one), and a socket, a
// device or a directory holds no database. `make` makes it at the library path and returns
// false where it cannot be made here; `companion` is the suffix of the file that is no file,
// "" for the library itself.
struct NonFileCase {
  const char* name;
  std::function<bool(const std::string& path)> make;
  const char* kind;
  const char* companion;
};

void PrintTo(const NonFileCase& c, std::ostream* out) {
  *out << c.name;
}

bool MakeFifo(const std::string& path) {
  return mkfifo(path.c_str(), 0644) == 0;
}

// A socket bound at the path; the bound name outlives the socket, as a file until removed.
bool MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  path.copy(address.sun_path, path.size());
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  if (fd >= 0) close(fd);
  return bound;
}

class NonFileLibrary : public ::testing::TestWithParam<std::tuple<std::string, NonFileCase>> {};

// Both tools end at once, every lookup reports what the path names (the library counts as one
// that did not open, which each lookup opens anew), and the design comes back unchanged.
TEST_P(NonFileLibrary, EveryLookupReportsItAndNoToolWaits) {
  const std::string tool = std::get<0>(GetParam());
  const NonFileCase& c = std::get<1>(GetParam());
  TempDir tmp;
  WriteFile(tmp / "in.dat", Crlf(kDesign));
  const std::string library = tmp / "library.db";
  if (!c.make(library)) GTEST_SKIP() << c.name << " cannot be made here";
  // The name of the file that is none, as SQLite names the files beside the database: after
  // the path it opened, links resolved.
  const std::string odd =
      *c.companion == '\0' ? library : std::filesystem::canonical(library).string() + c.companion;
  struct stat before;
  ASSERT_EQ(stat(odd.c_str(), &before), 0);

  Limits guard;
  guard.seconds = 120;
  ToolRun run = RunBounded(tool, {tmp / "in.dat", tmp / "out.dat", library}, guard);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, TwoFailedLookups(odd + " is " + c.kind + ", not a regular file", tool));
  EXPECT_EQ(ReadFile(tmp / "out.dat"), Crlf(UnchangedDesign(tool)));
  EXPECT_EQ(run.err.find("Error:"), std::string::npos) << run.err;
  struct stat after;
  ASSERT_EQ(stat(odd.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

INSTANTIATE_TEST_SUITE_P(Libraries, NonFileLibrary,
                         ::testing::Combine(
                             ::testing::Values(std::string("CV_PinAssignACycIII"),
                                               std::string("CV_PinAssign")),
                             ::testing::Values(
                                 NonFileCase{"NamedPipe", MakeFifo, "a named pipe", ""},
                                 NonFileCase{"Socket", MakeSocket, "a socket", ""},
                                 NonFileCase{"Directory",
                                             [](const std::string& path) {
                                               return std::filesystem::create_directory(path);
                                             },
                                             "a directory", ""},
                                 // A node of the zero device of the test's own; not
                                 // where nodes cannot be made.
                                 NonFileCase{"Device",
                                             [](const std::string& path) {
                                               return mknod(path.c_str(), S_IFCHR | 0444,
                                                            makedev(1, 5)) == 0;
                                             },
                                             "a device", ""},
                                 // A readable library whose rollback journal is a
                                 // named pipe: the first read would open it to see
                                 // whether it must be rolled back.
                                 NonFileCase{"NamedPipeJournal",
                                             [](const std::string& path) {
                                               MakeDatabase(path,
                                                            std::string(kU2c) + kIcPin + kRows);
                                               return MakeFifo(path + "-journal");
                                             },
                                             "a named pipe", "-journal"},
                                 // A write-ahead-log library whose log is a named
                                 // pipe, read as an empty log.
                                 NonFileCase{
                                     "NamedPipeLog",
                                     [](const std::string& path) {
                                       MakeDatabase(path, std::string(kU2c) + kIcPin + kRows,
                                                    [](sqlite3* db) {
                                                      sqlite3_exec(db, "PRAGMA journal_mode=WAL;",
                                                                   0, 0, 0);
                                                    });
                                       return MakeFifo(path + "-wal");
                                     },
                                     "a named pipe", "-wal"},
                                 // A link into another directory, to a readable library whose
                                 // rollback journal is a named pipe beside it: SQLite looks for
                                 // the journal beside the file, not beside the link.
                                 NonFileCase{
                                     "NamedPipeJournalOfALinkedLibrary",
                                     [](const std::string& path) {
                                       const std::filesystem::path real =
                                           std::filesystem::path(path).parent_path() /
                                           "elsewhere/parts.sqlite";
                                       std::filesystem::create_directory(real.parent_path());
                                       MakeDatabase(real, std::string(kU2c) + kIcPin + kRows);
                                       std::filesystem::create_symlink("elsewhere/parts.sqlite",
                                                                       path);
                                       return MakeFifo(real.string() + "-journal");
                                     },
                                     "a named pipe", "-journal"})),
                         [](const auto& info) {
                           return std::string(std::get<1>(info.param).name) + "_" +
                                  std::get<0>(info.param);
                         });

// Makes a directory that neither this process nor the tools it starts can write: for root, who
// may write anywhere, a read-only bind mount in a mount namespace of the test's own (nothing is
// seen outside the test); for anyone else the mode 0555.
class UnwritableDirectory {
 public:
  explicit UnwritableDirectory(const std::string& dir) : dir_(dir) {
    if (geteuid() != 0) {
      made_ = chmod(dir_.c_str(), 0555) == 0;
      return;
    }
    mounted_ = PrivateMounts() && mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    made_ = mounted_ &&
            mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~UnwritableDirectory() {
    if (mounted_) {
      umount2(dir_.c_str(), MNT_DETACH);
    } else {
      chmod(dir_.c_str(), 0755);
    }
  }
  UnwritableDirectory(const UnwritableDirectory&) = delete;
  UnwritableDirectory& operator=(const UnwritableDirectory&) = delete;

  bool Made() const { return made_; }

 private:
  static bool PrivateMounts() {
    static const bool done = [] {
      if (unshare(CLONE_NEWNS) != 0) return false;
      return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return done;
  }

  std::string dir_;
  bool mounted_ = false;
  bool made_ = false;
};

// A library in write-ahead-log mode is read through its "-shm" index, which a reader must make
// when it is missing. In a directory that cannot be written that fails, and each lookup says
// so. With the index and the log there, the lookups read the library, the log's commits too:
// never a stale database.
TEST(WalLibrary, InADirectoryThatCannotBeWrittenIsReportedOrReadWhole) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", Crlf(kDesign));
  std::filesystem::create_directory(tmp / "lib");
  const std::string closed = tmp / "lib/closed.db";  // its log folded in and removed
  MakeDatabase(closed, std::string(kU2c) + kIcPin + kRows,
               [](sqlite3* db) { sqlite3_exec(db, "PRAGMA journal_mode=WAL;", 0, 0, 0); });
  // Every commit only in the log: the writer closes without folding it into the database.
  const std::string logged = tmp / "lib/logged.db";
  MakeDatabase(logged, std::string(kU2c) + kIcPin + kRows, [](sqlite3* db) {
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", 0, 0, 0);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  });
  ASSERT_FALSE(FileExists(closed + "-shm"));
  ASSERT_TRUE(FileExists(logged + "-shm"));
  ASSERT_TRUE(FileExists(logged + "-wal"));
  // What the lookups make of the same rows in an ordinary library.
  const std::string plain = tmp / "plain.db";
  MakeDatabase(plain, std::string(kU2c) + kIcPin + kRows);
  ToolRun expected = RunBounded(kTool, {tmp / "in.dat", tmp / "expected.dat", plain});
  ASSERT_EQ(expected.exit_code, 0) << expected.err;
  ASSERT_NE(ReadFile(tmp / "expected.dat"), Crlf(UnchangedDesign()));
  const std::string closed_before = ReadFile(closed);
  const std::string logged_before = ReadFile(logged);

  UnwritableDirectory unwritable(tmp / "lib");
  if (!unwritable.Made()) GTEST_SKIP() << "no directory can be made unwritable here";
  ToolRun refused = RunBounded(kTool, {tmp / "in.dat", tmp / "refused.dat", closed});
  ToolRun read = RunBounded(kTool, {tmp / "in.dat", tmp / "read.dat", logged});

  EXPECT_EQ(refused.exit_code, 0) << refused.err;
  EXPECT_EQ(refused.out, TwoFailedLookups("unable to open database file"));
  EXPECT_EQ(ReadFile(tmp / "refused.dat"), Crlf(UnchangedDesign()));
  EXPECT_EQ(read.exit_code, 0) << read.err;
  EXPECT_EQ(read.out, expected.out);
  EXPECT_EQ(ReadFile(tmp / "read.dat"), ReadFile(tmp / "expected.dat"));
  EXPECT_TRUE(ReadFile(closed) == closed_before);
  EXPECT_TRUE(ReadFile(logged) == logged_before);
}

}  // namespace

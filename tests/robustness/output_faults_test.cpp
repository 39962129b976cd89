// The output data file where the file system refuses it: a full disk, a disk without a free
// inode, a read-only disk, a device that cannot take the bytes, a missing directory, a
// directory at the output path, and a file-size limit. A built tool is run as a process each
// time: it ends with exit code 1 and the save's report, the earlier file stays byte for byte,
// and nothing is left beside it. Then the saves that must not fail or leave anything: one
// killed by a signal while it writes or inside its commit, legal targets that are hard to
// replace (a name of 255 bytes, a write-only file of another user, a dangling symbolic link, a
// FIFO), pages that go out in one write, the owners, rights and ACLs a save keeps or gives, file
// systems that refuse mode changes, and the names of descriptors and of closed streams.
//
// The disks are small tmpfs mounts, and the FUSE mount a bindfs, in a mount namespace of the
// test's own, so nothing is seen outside the test and nothing stays mounted when it ends. Where
// mounting is not allowed the disk cases are skipped; the device and directory cases always
// run. Where a case depends on the kind of temporary, it runs with the unnamed one that this
// machine's file systems offer and, through failing_calls, with the named one of file systems
// that lack it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bench/board_generator.h"
#include "tests/robustness/bounded_run.h"
#include "tests/support/test_support.h"

namespace {

using robustness::RunBounded;
using testing_support::Crlf;
using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunTool;
using testing_support::StartedTool;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

const char kTool[] = "CV_MakeLinkOfObject";
const char kSaveReport[] = "Error: [cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n";

// The data file that an earlier run left, which a failed save must not touch.
const std::string kEarlier =
    Crlf("\n[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n\n");

// An input whose output fits in the save's first buffer.
const std::string kSmallInput =
    Crlf("\n[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U0,;\n\n");

// An input whose output is some 200 KB: more than the small disks can take.
std::string LargeInput() {
  std::string text = "\n";
  for (int i = 0; i < 2000; ++i)
    text += "[UL_]UnitNumber:" + std::to_string(i) +
            ",UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U" + std::to_string(i) + ",;\n";
  return Crlf(text);
}

// The specified report of a failed save, then the line that says where and why.
void ExpectRefusedSave(const ToolRun& run, const std::string& output, const std::string& why) {
  EXPECT_EQ(run.exit_code, 1);
  const std::string report = kSaveReport + ("Error: cannot write " + output + ": " + why + "\n");
  EXPECT_NE(run.err.find(report), std::string::npos) << run.err;
  EXPECT_NE(run.out.find(std::string(kTool) + " ed:"), std::string::npos) << run.out;
}

// Makes the test's mounts invisible to the rest of the machine. False where that is not
// allowed (no privilege, or a sandbox without mount namespaces).
bool PrivateMounts() {
  static const bool done = [] {
    if (unshare(CLONE_NEWNS) != 0) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  return done;
}

// A tmpfs of its own at `dir` for the life of the object.
class SmallDisk {
 public:
  SmallDisk(const std::string& dir, const std::string& options) : dir_(dir) {
    std::filesystem::create_directory(dir_);
    mounted_ = PrivateMounts() && mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }

  // Leaves `free_bytes` (rounded to whole blocks) free, taken by a filler file.
  void FillLeaving(size_t free_bytes) {
    struct statvfs disk;
    ASSERT_EQ(statvfs(dir_.c_str(), &disk), 0);
    size_t available = static_cast<size_t>(disk.f_bavail) * disk.f_bsize;
    ASSERT_GT(available, free_bytes);
    std::FILE* filler = std::fopen((dir_ + "/filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    std::vector<char> block(disk.f_bsize, 'f');
    for (size_t left = available - free_bytes; left >= block.size(); left -= block.size())
      ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), filler), block.size());
    ASSERT_EQ(std::fclose(filler), 0);
  }

  void MakeReadOnly() {
    ASSERT_EQ(mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
  }

 private:
  std::string dir_;
  bool mounted_ = false;
};

#define SKIP_UNLESS_MOUNTED(disk) \
  if (!(disk).Mounted()) GTEST_SKIP() << "tmpfs cannot be mounted here"

// ---- Full and read-only disks ----

struct DiskCase {
  const char* name;
  const char* options;   // of the tmpfs
  long free_after_fill;  // bytes left free by a filler file, or -1 for no filler
  bool read_only;        // remounted read-only before the run
  const char* why;       // the reason the save gives
};

// Names the case in the test list, instead of its bytes.
void PrintTo(const DiskCase& c, std::ostream* out) {
  *out << c.name;
}

class FullDisk : public ::testing::TestWithParam<DiskCase> {};

TEST_P(FullDisk, TheToolEndsWithOneAndTheEarlierFileStays) {
  const DiskCase& c = GetParam();
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());
  SmallDisk disk(tmp / "disk", c.options);
  SKIP_UNLESS_MOUNTED(disk);
  WriteFile(tmp / "disk/out.dat", kEarlier);
  if (c.free_after_fill >= 0) disk.FillLeaving(static_cast<size_t>(c.free_after_fill));
  if (c.read_only) disk.MakeReadOnly();
  std::vector<std::string> names = NamesIn(tmp / "disk");

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "disk/out.dat"});

  ExpectRefusedSave(run, tmp / "disk/out.dat", c.why);
  EXPECT_EQ(ReadFile(tmp / "disk/out.dat"), kEarlier);
  EXPECT_EQ(NamesIn(tmp / "disk"), names);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FullDisk,
    ::testing::Values(
        DiskCase{"NoByteFree", "size=1m", 0, false, "No space left on device"},
        DiskCase{"RoomForPartOfTheFile", "size=1m", 64 * 1024, false, "No space left on device"},
        DiskCase{"NoInodeFree", "size=1m,nr_inodes=2", -1, false, "No space left on device"},
        DiskCase{"ReadOnly", "size=1m", -1, true, "Read-only file system"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A device that takes no byte ----

class FullDevice : public ::testing::TestWithParam<bool> {};

// A node of the "full" device (every write fails with ENOSPC) in the test's own directory,
// so that no fault of the saver can ever replace the machine's /dev/full. A large output fails
// at a write while it is written; a small one, held whole until the end, at the commit.
TEST_P(FullDevice, TheToolEndsWithOneAndTheDeviceStaysADevice) {
  const bool large = GetParam();
  TempDir tmp;
  WriteFile(tmp / "in.dat", large ? LargeInput() : kSmallInput);
  const std::string device = tmp / "full";
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", device});

  ExpectRefusedSave(run, device, "No space left on device");
  struct stat info;
  ASSERT_EQ(stat(device.c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(info.st_rdev, makedev(1, 7));
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"full", "in.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, FullDevice, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Large" : "Small"; });

// ---- Directories ----

TEST(UnwritableDirectory, AMissingDirectoryMakesNothing) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "missing/out.dat"});

  ExpectRefusedSave(run, tmp / "missing/out.dat", "No such file or directory");
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"in.dat"});
}

TEST(UnwritableDirectory, ADirectoryAtTheOutputPathStaysWithItsContent) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());
  std::filesystem::create_directory(tmp / "out.dat");
  WriteFile(tmp / "out.dat/inside", kEarlier);

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "out.dat"});

  ExpectRefusedSave(run, tmp / "out.dat", "Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "out.dat"));
  EXPECT_EQ(ReadFile(tmp / "out.dat/inside"), kEarlier);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.dat"}));
  EXPECT_EQ(NamesIn(tmp / "out.dat"), std::vector<std::string>{"inside"});
}

// The same file as input and output on a full disk: it was read whole, and it stays whole.
TEST(FullDiskInPlace, AFileThatIsBothInputAndOutputStays) {
  TempDir tmp;
  SmallDisk disk(tmp / "disk", "size=1m");
  SKIP_UNLESS_MOUNTED(disk);
  const std::string input = LargeInput();
  WriteFile(tmp / "disk/project.dat", input);
  disk.FillLeaving(0);

  ToolRun run = RunBounded(kTool, {tmp / "disk/project.dat", tmp / "disk/project.dat"});

  ExpectRefusedSave(run, tmp / "disk/project.dat", "No space left on device");
  EXPECT_EQ(ReadFile(tmp / "disk/project.dat"), input);
  EXPECT_EQ(NamesIn(tmp / "disk"), (std::vector<std::string>{"filler", "project.dat"}));
}

// ---- The kind of temporary ----

enum class Temporary { kUnnamed, kNamed };

const char* NameOf(Temporary kind) {
  return kind == Temporary::kUnnamed ? "Unnamed" : "Named";
}

void PrintTo(Temporary kind, std::ostream* out) {
  *out << NameOf(kind);
}

// What the tool is started through to get the temporary of `kind`, with the further failing
// calls `failures` (options of failing_calls).
std::vector<std::string> LauncherFor(Temporary kind,
                                     const std::vector<std::string>& failures = {}) {
  if (kind == Temporary::kUnnamed && failures.empty()) return {};
  std::vector<std::string> launcher = {CORVANE_FAILING_CALLS};
  if (kind == Temporary::kNamed) launcher.push_back("--no-tmpfile");
  launcher.insert(launcher.end(), failures.begin(), failures.end());
  return launcher;
}

// Whether failing_calls can take the unnamed temporary away here (a seccomp filter).
bool NamedTemporaryReachable() {
  static const bool reachable = [] {
    RunOptions options;
    options.seconds = 60;
    options.launcher = LauncherFor(Temporary::kNamed);
    return RunTool(kTool, {}, options).exit_code == 2;  // the tool's usage line
  }();
  return reachable;
}

#define SKIP_UNLESS_REACHABLE(kind)                                   \
  if ((kind) == Temporary::kNamed && !NamedTemporaryReachable())      \
  GTEST_SKIP() << "no seccomp filter here: the named temporary that " \
                  "file systems without O_TMPFILE get cannot be reached"

RunOptions Bounded(Temporary kind = Temporary::kUnnamed,
                   const std::vector<std::string>& failures = {}) {
  RunOptions options;
  options.seconds = 300;
  options.max_file_bytes = 1LL << 30;
  options.launcher = LauncherFor(kind, failures);
  return options;
}

// What the tool writes for `input` to an ordinary new file.
std::string OrdinaryOutput(const std::string& input) {
  TempDir tmp;
  ToolRun run = RunBounded(kTool, {input, tmp / "out.dat"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return ReadFile(tmp / "out.dat");
}

// ---- A file-size limit ----

class FileSizeLimit : public ::testing::TestWithParam<Temporary> {};

// The limit is far below the output: the first write past it must fail the save, not end the
// tool by SIGXFSZ with its temporary left.
TEST_P(FileSizeLimit, FailsTheSaveWhichKeepsTheEarlierFile) {
  SKIP_UNLESS_REACHABLE(GetParam());
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());
  WriteFile(tmp / "out.dat", kEarlier);
  RunOptions options = Bounded(GetParam());
  options.max_file_bytes = 64 * 1024;

  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "out.dat"}, options);

  ExpectRefusedSave(run, tmp / "out.dat", "File too large");
  EXPECT_EQ(ReadFile(tmp / "out.dat"), kEarlier);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Temporaries, FileSizeLimit,
                         ::testing::Values(Temporary::kUnnamed, Temporary::kNamed),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// ---- A save killed while it writes ----

// The data file of a generated board of `parts` parts, made once for each size.
const std::string& BoardOfParts(int parts) {
  static TempDir dir;
  static std::map<int, std::string> made;
  auto [entry, is_new] = made.try_emplace(parts);
  if (is_new) {
    std::filesystem::create_directory(dir / std::to_string(parts));
    BoardSpec spec;
    spec.parts = parts;
    entry->second = GenerateBoard(spec, dir / (std::to_string(parts) + "/")).data_file;
  }
  return entry->second;
}

// A board whose save lasts long enough to be caught at it (some 30 MB).
const std::string& SlowBoard() {
  return BoardOfParts(3000);
}

// Whether the process holds an open file in `dir` (absolute, with its last "/") that has no
// name: an unnamed temporary, or a named one already removed.
bool HoldsUnnamedFileIn(int pid, const std::string& dir) {
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd/";
  std::vector<std::string> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(fds, error), end; !error && it != end;
       it.increment(error))
    entries.push_back(it->path().string());
  const std::string deleted = " (deleted)";
  for (const std::string& entry : entries) {
    char target[PATH_MAX];
    ssize_t size = readlink(entry.c_str(), target, sizeof target);
    if (size <= 0) continue;
    std::string link(target, static_cast<size_t>(size));
    if (link.rfind(dir, 0) == 0 && link.size() > deleted.size() &&
        link.compare(link.size() - deleted.size(), deleted.size(), deleted) == 0)
      return true;
  }
  return false;
}

// Whether the process has ended (and waits to be reaped).
bool Ended(int pid) {
  std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  size_t close = stat.rfind(") ");
  return close == std::string::npos || stat[close + 2] == 'Z';
}

// Waits until the tool has begun to write its output into `dir`, which held `before`: a new
// name there, or an open file of the tool's in it without a name. False when it ended first.
bool WaitForTheSave(int pid, const std::string& dir, const std::vector<std::string>& before) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  while (std::chrono::steady_clock::now() < deadline) {
    if (NamesIn(dir) != before || HoldsUnnamedFileIn(pid, dir)) return true;
    if (Ended(pid)) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

struct KillCase {
  const char* name;
  int signal_number;
  Temporary kind;
};

void PrintTo(const KillCase& c, std::ostream* out) {
  *out << c.name;
}

class KilledSave : public ::testing::TestWithParam<KillCase> {};

// The new names in `dir` that were not in `before`.
std::vector<std::string> NewNames(const std::string& dir, const std::vector<std::string>& before) {
  std::vector<std::string> added;
  for (const std::string& name : NamesIn(dir))
    if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
  return added;
}

// Core files are not made: a signal whose default action dumps one would leave it behind.
void NoCoreFiles() {
  struct rlimit none = {0, 0};
  ASSERT_EQ(setrlimit(RLIMIT_CORE, &none), 0);
}

// The tool ends by the signal, as a killed process does, and leaves the directory as it was. A
// named temporary can be read by its owner only while it is written: 0600, or 0400 for the
// instant in which the save sees whether the file system keeps the modes it is given.
TEST_P(KilledSave, LeavesOnlyTheEarlierFileByteForByte) {
  const KillCase& c = GetParam();
  SKIP_UNLESS_REACHABLE(c.kind);
  NoCoreFiles();
  const std::string& board = SlowBoard();
  TempDir tmp;
  char real[PATH_MAX];
  ASSERT_NE(realpath(tmp.Path().c_str(), real), nullptr);
  const std::string dir = std::string(real) + "/";
  WriteFile(tmp / "out.dat", kEarlier);
  ASSERT_EQ(chmod((tmp / "out.dat").c_str(), 0644), 0);
  const std::vector<std::string> before = NamesIn(tmp.Path());

  StartedTool tool(kTool, {board, tmp / "out.dat"}, Bounded(c.kind));
  ASSERT_GT(tool.Pid(), 0);
  bool caught = WaitForTheSave(tool.Pid(), dir, before);
  std::vector<mode_t> temporary_modes;
  for (const std::string& name : NewNames(dir, before)) {
    struct stat info;
    if (stat((dir + name).c_str(), &info) == 0) temporary_modes.push_back(info.st_mode & 07777);
  }
  if (caught) kill(tool.Pid(), c.signal_number);
  ToolRun run = tool.Wait();

  ASSERT_TRUE(caught) << "the run ended before its save was caught, exit " << run.exit_code << "\n"
                      << run.err;
  EXPECT_EQ(run.exit_code, 128 + c.signal_number) << run.err;
  EXPECT_EQ(NamesIn(tmp.Path()), before);
  EXPECT_EQ(ReadFile(tmp / "out.dat"), kEarlier);
  for (mode_t mode : temporary_modes)
    EXPECT_TRUE(mode == 0600 || mode == 0400) << std::oct << mode;
  if (c.kind == Temporary::kNamed) {
    EXPECT_EQ(temporary_modes.size(), 1u);
  }
}

// A killed process can remove nothing: only a temporary that never had a name leaves nothing.
// A named one is removed on every signal whose default action ends the process.
INSTANTIATE_TEST_SUITE_P(Signals, KilledSave,
                         ::testing::Values(KillCase{"TermUnnamed", SIGTERM, Temporary::kUnnamed},
                                           KillCase{"IntUnnamed", SIGINT, Temporary::kUnnamed},
                                           KillCase{"HupUnnamed", SIGHUP, Temporary::kUnnamed},
                                           KillCase{"KillUnnamed", SIGKILL, Temporary::kUnnamed},
                                           KillCase{"TermNamed", SIGTERM, Temporary::kNamed},
                                           KillCase{"IntNamed", SIGINT, Temporary::kNamed},
                                           KillCase{"HupNamed", SIGHUP, Temporary::kNamed},
                                           KillCase{"QuitNamed", SIGQUIT, Temporary::kNamed},
                                           KillCase{"AlrmNamed", SIGALRM, Temporary::kNamed},
                                           KillCase{"Usr1Named", SIGUSR1, Temporary::kNamed},
                                           KillCase{"Usr2Named", SIGUSR2, Temporary::kNamed},
                                           KillCase{"PipeNamed", SIGPIPE, Temporary::kNamed},
                                           KillCase{"XcpuNamed", SIGXCPU, Temporary::kNamed},
                                           KillCase{"VtalrmNamed", SIGVTALRM, Temporary::kNamed},
                                           KillCase{"ProfNamed", SIGPROF, Temporary::kNamed},
                                           KillCase{"RtminNamed", SIGRTMIN, Temporary::kNamed},
                                           KillCase{"RtmaxNamed", SIGRTMAX, Temporary::kNamed},
                                           KillCase{"SysNamed", SIGSYS, Temporary::kNamed}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LandingCase {
  const char* name;
  int signal_number;
  bool under_nohup;  // started with SIGHUP ignored
};

void PrintTo(const LandingCase& c, std::ostream* out) {
  *out << c.name;
}

class SignalDuringTheSave : public ::testing::TestWithParam<LandingCase> {};

// A signal that does not end the process by default (a window change, a child's end, a
// continue, urgent data), or a hang-up that the tool was started to ignore, as under nohup, is
// no reason to give up the save: it goes on and lands.
TEST_P(SignalDuringTheSave, ThatEndsNothingLetsTheNamedSaveLand) {
  const LandingCase& c = GetParam();
  SKIP_UNLESS_REACHABLE(Temporary::kNamed);
  const std::string& board = SlowBoard();
  TempDir tmp;
  const std::string expected = OrdinaryOutput(board);
  char real[PATH_MAX];
  ASSERT_NE(realpath(tmp.Path().c_str(), real), nullptr);
  const std::string dir = std::string(real) + "/";
  WriteFile(tmp / "out.dat", kEarlier);
  const std::vector<std::string> before = NamesIn(tmp.Path());
  RunOptions options = Bounded(Temporary::kNamed);
  if (c.under_nohup) options.launcher.insert(options.launcher.begin(), "nohup");

  StartedTool tool(kTool, {board, tmp / "out.dat"}, options);
  ASSERT_GT(tool.Pid(), 0);
  bool caught = WaitForTheSave(tool.Pid(), dir, before);
  if (caught) kill(tool.Pid(), c.signal_number);
  ToolRun run = tool.Wait();

  ASSERT_TRUE(caught) << "the run ended before its save was caught\n" << run.err;
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(ReadFile(tmp / "out.dat") == expected);
  EXPECT_EQ(NamesIn(tmp.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringTheSave,
                         ::testing::Values(LandingCase{"HupUnderNohup", SIGHUP, true},
                                           LandingCase{"Winch", SIGWINCH, false},
                                           LandingCase{"Chld", SIGCHLD, false},
                                           LandingCase{"Cont", SIGCONT, false},
                                           LandingCase{"Urg", SIGURG, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Legal targets that are hard to replace ----

// Runs the test in `dir` while it lives, so that a tool's argument can be a bare name.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir) {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here) != nullptr) previous_ = here;
    EXPECT_EQ(chdir(dir.c_str()), 0);
  }
  ~InDirectory() {
    if (!previous_.empty()) {
      EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::string previous_;
};

struct NameCase {
  size_t length;
  Temporary kind;
};

class LongOutputName : public ::testing::TestWithParam<NameCase> {};

// Every name up to the longest a file may have, also where the temporary's name would be
// longer.
TEST_P(LongOutputName, ReplacesTheFileLikeAnyOther) {
  const NameCase& c = GetParam();
  SKIP_UNLESS_REACHABLE(c.kind);
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  const std::string name(c.length, 'n');
  WriteFile(tmp / name, kEarlier);

  ToolRun run;
  {
    InDirectory inside(tmp.Path());
    run = RunTool(kTool, {tmp / "in.dat", name}, Bounded(c.kind));
  }

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadFile(tmp / name), expected);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", name}));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongOutputName,
    ::testing::Values(NameCase{245, Temporary::kUnnamed}, NameCase{250, Temporary::kUnnamed},
                      NameCase{255, Temporary::kUnnamed}, NameCase{245, Temporary::kNamed},
                      NameCase{250, Temporary::kNamed}, NameCase{255, Temporary::kNamed}),
    [](const auto& info) {
      return std::string(NameOf(info.param.kind)) + std::to_string(info.param.length);
    });

constexpr uid_t kNobody = 65534;  // and its group 65534

// The tool run as user 65534, of group 65534 and the further groups `groups` (setpriv's
// option), for the cases whose caller is not root.
RunOptions AsNobody(RunOptions options, const char* groups = "--clear-groups") {
  options.launcher.insert(options.launcher.begin(),
                          {"setpriv", "--reuid=65534", "--regid=65534", groups});
  return options;
}

// Whether a test of another user can run here: as root, with setpriv, the tool started as the
// run of `kind` starts it (the user must reach the tool through every directory above it).
bool NobodyReachable(Temporary kind) {
  auto probe = [](Temporary probed) {
    return geteuid() == 0 && RunTool(kTool, {}, AsNobody(Bounded(probed))).exit_code == 2;
  };
  static const bool unnamed = probe(Temporary::kUnnamed);
  static const bool named = probe(Temporary::kNamed);
  return kind == Temporary::kUnnamed ? unnamed : named;
}

#define SKIP_UNLESS_NOBODY_REACHABLE(kind) \
  if (!NobodyReachable(kind)) GTEST_SKIP() << "the tool cannot be run as user 65534 here"

#define SKIP_UNLESS_ROOT() \
  if (geteuid() != 0) GTEST_SKIP() << "the owners of the test's files are set by root"

// Owner and mode of a file of the test's.
void Own(const std::string& path, uid_t owner, gid_t group, mode_t mode) {
  ASSERT_EQ(chown(path.c_str(), owner, group), 0) << path;
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

class WriteOnlyTarget : public ::testing::TestWithParam<Temporary> {};

// A file of mode 0200 that its owner, not root, may write and not read: the saved file is
// flushed through the descriptor it was written by, and keeps the mode and the owner.
TEST_P(WriteOnlyTarget, OfAnotherUserIsReplacedAndStaysWriteOnly) {
  SKIP_UNLESS_REACHABLE(GetParam());
  SKIP_UNLESS_NOBODY_REACHABLE(GetParam());
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  WriteFile(tmp / "out.dat", kEarlier);
  Own(tmp.Path(), kNobody, kNobody, 0755);
  Own(tmp / "in.dat", 0, 0, 0644);
  Own(tmp / "out.dat", kNobody, kNobody, 0200);

  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "out.dat"}, AsNobody(Bounded(GetParam())));

  EXPECT_EQ(run.exit_code, 0) << run.err;
  struct stat info;
  ASSERT_EQ(stat((tmp / "out.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0200u);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(ReadFile(tmp / "out.dat"), expected);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Temporaries, WriteOnlyTarget,
                         ::testing::Values(Temporary::kUnnamed, Temporary::kNamed),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

struct LinkCase {
  const char* name;
  // Each link and what it names; a leading "@" stands for the test's directory.
  std::vector<std::pair<std::string, std::string>> links;
  const char* target;   // the output argument
  const char* written;  // the file that must get the output
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

class DanglingLink : public ::testing::TestWithParam<LinkCase> {};

// The output goes to the file that the last link names, which is made; every link stays.
TEST_P(DanglingLink, WritesTheFileTheLinkNamesAndKeepsTheLink) {
  const LinkCase& c = GetParam();
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  std::filesystem::create_directory(tmp / "sub");
  auto in_test = [&](const std::string& text) {
    return text[0] == '@' ? tmp.Path() + text.substr(1) : text;
  };
  for (const auto& [link, names] : c.links)
    ASSERT_EQ(symlink(in_test(names).c_str(), (tmp / link).c_str()), 0) << link;

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / c.target});

  EXPECT_EQ(run.exit_code, 0) << run.err;
  for (const auto& [link, names] : c.links) {
    std::error_code error;
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / link)) << link;
    EXPECT_EQ(std::filesystem::read_symlink(tmp / link, error).string(), in_test(names)) << link;
  }
  EXPECT_EQ(ReadFile(tmp / c.written), expected);
  std::vector<std::string> made = {"in.dat", "sub"};
  for (const auto& [link, names] : c.links)
    made.push_back(link);
  made.push_back(c.written);
  std::vector<std::string> found = NamesIn(tmp.Path());
  for (const std::string& name : NamesIn(tmp / "sub"))
    found.push_back("sub/" + name);
  std::sort(made.begin(), made.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, made);
}

INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLink,
    ::testing::Values(
        LinkCase{"Relative", {{"out.dat", "real.dat"}}, "out.dat", "real.dat"},
        LinkCase{"Absolute", {{"out.dat", "@real.dat"}}, "out.dat", "real.dat"},
        LinkCase{"IntoADirectory", {{"out.dat", "sub/real.dat"}}, "out.dat", "sub/real.dat"},
        LinkCase{"FromADirectory", {{"sub/out.dat", "../real.dat"}}, "sub/out.dat", "real.dat"},
        LinkCase{"Chain",
                 {{"out.dat", "middle.dat"}, {"middle.dat", "real.dat"}},
                 "out.dat",
                 "real.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO as the output: the reader gets the whole file through one open, as it would be saved
// to a file, and the FIFO stays. The opens for writing are counted by inotify, as a reader
// sees the end of the file between two of them only when it comes to read just then.
TEST(FifoOutput, AReaderGetsTheWholeFileThroughOneOpen) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());  // more than a pipe holds
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  const std::string fifo = tmp / "out.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // The opens are watched too, so that two closes are never one event: inotify merges events
  // that follow each other unread when they are alike.
  ASSERT_GE(inotify_add_watch(watch, fifo.c_str(), IN_OPEN | IN_CLOSE_WRITE), 0);
  std::string got;
  std::atomic<bool> opened{false};
  std::thread reader([&] {
    int descriptor = open(fifo.c_str(), O_RDONLY);
    opened = true;
    if (descriptor < 0) return;
    char buffer[1 << 16];
    ssize_t size;
    while ((size = read(descriptor, buffer, sizeof buffer)) > 0)
      got.append(buffer, static_cast<size_t>(size));
    close(descriptor);
  });
  RunOptions options = Bounded();
  options.seconds = 30;  // a tool that opens the FIFO again can wait for a reader for ever

  ToolRun run = RunTool(kTool, {tmp / "in.dat", fifo}, options);
  if (!opened) {  // a reader still waiting for a writer is let go
    int release = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (release >= 0) close(release);
  }
  reader.join();
  int closed_after_writing = 0;
  alignas(struct inotify_event) char events[4096];
  for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;)
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
      if (event->mask & IN_CLOSE_WRITE) ++closed_after_writing;
      at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
    }
  close(watch);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(closed_after_writing, 1);
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
  struct stat info;
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.fifo"}));
}

// ---- Pages in one write ----

// A board whose pages are some hundred kilobytes.
const std::string& PageBoard() {
  return BoardOfParts(300);
}

std::vector<std::string> Traced(const std::string& log) {
  return {"strace", "-f", "-qq", "-y", "-e", "trace=write", "-o", log};
}

// Whether strace is installed and may trace here.
bool StraceWorks() {
  static const bool works = [] {
    RunOptions options;
    options.seconds = 60;
    options.launcher = Traced("/dev/null");
    return RunTool(kTool, {}, options).exit_code == 2;  // the tool's usage line
  }();
  return works;
}

struct PageCase {
  const char* tool;
  const char* file;
  size_t at_least;  // bytes of the file
};

void PrintTo(const PageCase& c, std::ostream* out) {
  *out << c.tool;
}

class PageWrite : public ::testing::TestWithParam<PageCase> {};

// The whole text, line ends converted, is handed to the system by one write call; strace -y
// names the file of each write.
TEST_P(PageWrite, TheWholeFileGoesOutInOneWriteCall) {
  const PageCase& c = GetParam();
  if (!StraceWorks()) GTEST_SKIP() << "strace is not installed or may not trace here";
  TempDir tmp;
  char real[PATH_MAX];
  ASSERT_NE(realpath(tmp.Path().c_str(), real), nullptr);
  const std::string page = std::string(real) + "/" + c.file;
  RunOptions options = Bounded();
  options.launcher = Traced(tmp / "strace.log");

  ToolRun run = RunTool(c.tool, {PageBoard(), tmp / "out.dat", page}, options);

  ASSERT_EQ(run.exit_code, 0) << run.err;
  const size_t size = ReadFile(page).size();
  EXPECT_GE(size, c.at_least);
  std::vector<std::string> writes;
  std::istringstream log(ReadFile(tmp / "strace.log"));
  for (std::string line; std::getline(log, line);)
    if (line.find("write(") != std::string::npos &&
        line.find("<" + page + ">") != std::string::npos)
      writes.push_back(line.substr(line.rfind("= ") + 2));
  EXPECT_EQ(writes, std::vector<std::string>{std::to_string(size)});
}

INSTANTIATE_TEST_SUITE_P(Pages, PageWrite,
                         ::testing::Values(PageCase{"CV_OutTXTUnitListTop", "top.html", 200 * 1024},
                                           PageCase{"CV_OutTXTAllResultListHTML", "all.html",
                                                    30 * 1024},
                                           PageCase{"CV_OutputCSS", "style1.css", 1024}),
                         [](const auto& info) { return std::string(info.param.tool); });

// ---- Owners, rights and links of the target ----

enum class Caller { kRoot, kNobody, kNobodyInGroup100 };

struct OwnerCase {
  const char* name;
  Caller caller;
  uid_t dir_owner;  // of the directory that holds the file (mode 0755)
  uid_t owner;      // of the earlier file, and its group (the same number) and mode
  gid_t group;
  mode_t mode;
  uid_t owner_after;  // of the saved file
  gid_t group_after;
  mode_t mode_after;
  Temporary kind = Temporary::kUnnamed;
};

void PrintTo(const OwnerCase& c, std::ostream* out) {
  *out << c.name << NameOf(c.kind);
}

// Each case with both kinds of temporary.
std::vector<OwnerCase> WithBothTemporaries(std::vector<OwnerCase> cases) {
  const size_t count = cases.size();
  for (size_t i = 0; i < count; ++i) {
    cases[i].kind = Temporary::kUnnamed;
    cases.push_back(cases[i]);
    cases.back().kind = Temporary::kNamed;
  }
  return cases;
}

class ReplacedOwner : public ::testing::TestWithParam<OwnerCase> {};

// Root saving a user's file in place leaves it the user's; a caller who may not give the owner
// gives no set-user-ID or set-group-ID bit of another owner's to its own file, but keeps the
// group it is in, and the set-ID bits of its own file (a write clears them: the mode is given
// after the last one).
TEST_P(ReplacedOwner, TheSavedFileKeepsWhatTheCallerMayKeep) {
  const OwnerCase& c = GetParam();
  SKIP_UNLESS_REACHABLE(c.kind);
  SKIP_UNLESS_ROOT();
  if (c.caller != Caller::kRoot) {
    SKIP_UNLESS_NOBODY_REACHABLE(c.kind);
  }
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  Own(tmp.Path(), 0, 0, 0755);
  Own(tmp / "in.dat", 0, 0, 0644);
  std::filesystem::create_directory(tmp / "dir");
  Own(tmp / "dir", c.dir_owner, c.dir_owner, 0755);
  WriteFile(tmp / "dir/out.dat", kEarlier);
  Own(tmp / "dir/out.dat", c.owner, c.group, c.mode);
  RunOptions options = Bounded(c.kind);
  if (c.caller == Caller::kNobody) options = AsNobody(options);
  if (c.caller == Caller::kNobodyInGroup100) options = AsNobody(options, "--groups=100");

  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "dir/out.dat"}, options);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  struct stat info;
  ASSERT_EQ(stat((tmp / "dir/out.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, c.owner_after);
  EXPECT_EQ(info.st_gid, c.group_after);
  EXPECT_EQ(info.st_mode & 07777, c.mode_after);
  EXPECT_EQ(ReadFile(tmp / "dir/out.dat"), expected);
  EXPECT_EQ(NamesIn(tmp / "dir"), std::vector<std::string>{"out.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Owners, ReplacedOwner,
    ::testing::ValuesIn(WithBothTemporaries({
        {"AUsersPrivateFileSavedByRoot", Caller::kRoot, 0, kNobody, kNobody, 0600, kNobody, kNobody,
         0600},
        {"AGroupSharedFileSavedByRoot", Caller::kRoot, 0, 0, 100, 0660, 0, 100, 0660},
        {"AUsersSetIdFileSavedByRoot", Caller::kRoot, 0, kNobody, kNobody, 06777, kNobody, kNobody,
         06777},
        {"RootsSetIdFileSavedByAUser", Caller::kNobody, kNobody, 0, 0, 06777, kNobody, kNobody,
         0777},
        {"RootsGroupFileSavedByAMemberOfTheGroup", Caller::kNobodyInGroup100, kNobody, 0, 100, 0660,
         kNobody, 100, 0660},
        {"AUsersOwnSetUidFile", Caller::kNobody, kNobody, kNobody, kNobody, 04755, kNobody, kNobody,
         04755},
        {"AUsersOwnSetGidFile", Caller::kNobody, kNobody, kNobody, kNobody, 02775, kNobody, kNobody,
         02775},
    })),
    [](const auto& info) { return info.param.name + std::string(NameOf(info.param.kind)); });

struct RightsCase {
  const char* name;
  bool as_nobody;         // the caller: user 65534, or root
  uid_t directory_owner;  // of the directory (mode 0755) that holds the earlier file
  uid_t owner;            // of the earlier file
  mode_t mode;
  const char* why;  // of the refused save; nullptr when the file is saved
};

void PrintTo(const RightsCase& c, std::ostream* out) {
  *out << c.name;
}

class TargetRights : public ::testing::TestWithParam<RightsCase> {};

// A rename needs only the directory's rights: the file's own decide, as for cp. A directory
// that takes no temporary is named as what refused the save, whatever the file allows.
TEST_P(TargetRights, AFileTheCallerMayNotWriteIsNotReplaced) {
  const RightsCase& c = GetParam();
  SKIP_UNLESS_ROOT();
  for (Temporary kind : {Temporary::kUnnamed, Temporary::kNamed}) {
    if (kind == Temporary::kNamed && !NamedTemporaryReachable()) continue;
    if (c.as_nobody && !NobodyReachable(kind)) continue;
    SCOPED_TRACE(NameOf(kind));
    TempDir tmp;
    WriteFile(tmp / "in.dat", kSmallInput);
    const std::string expected = OrdinaryOutput(tmp / "in.dat");
    Own(tmp.Path(), kNobody, kNobody, 0755);
    Own(tmp / "in.dat", 0, 0, 0644);
    std::filesystem::create_directory(tmp / "dir");
    WriteFile(tmp / "dir/out.dat", kEarlier);
    Own(tmp / "dir", c.directory_owner, c.directory_owner, 0755);
    Own(tmp / "dir/out.dat", c.owner, c.owner, c.mode);
    const RunOptions options = c.as_nobody ? AsNobody(Bounded(kind)) : Bounded(kind);

    ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "dir/out.dat"}, options);

    if (c.why) {
      ExpectRefusedSave(run, tmp / "dir/out.dat", c.why);
      EXPECT_EQ(ReadFile(tmp / "dir/out.dat"), kEarlier);
    } else {
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(ReadFile(tmp / "dir/out.dat"), expected);
    }
    struct stat info;
    ASSERT_EQ(stat((tmp / "dir/out.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(NamesIn(tmp / "dir"), std::vector<std::string>{"out.dat"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rights, TargetRights,
    ::testing::Values(RightsCase{"ReadOnlyFileOfTheCaller", true, kNobody, kNobody, 0444,
                                 "Permission denied"},
                      RightsCase{"AnotherUsersFileInTheCallersDirectory", true, kNobody, 0, 0644,
                                 "Permission denied"},
                      RightsCase{"CallersFileInADirectoryOfRoots", true, 0, kNobody, 0644,
                                 "cannot make a file in its directory: Permission denied"},
                      RightsCase{"ReadOnlyFileSavedByRoot", false, kNobody, 0, 0444, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the caller may write in a sticky directory, of another user: the rename is refused
// after the whole file was written, and the temporary goes.
TEST(RenameRefused, InAStickyDirectoryTheEarlierFileStaysAndNothingIsLeft) {
  SKIP_UNLESS_NOBODY_REACHABLE(Temporary::kUnnamed);
  for (Temporary kind : {Temporary::kUnnamed, Temporary::kNamed}) {
    if (!NobodyReachable(kind)) continue;
    SCOPED_TRACE(NameOf(kind));
    TempDir tmp;
    WriteFile(tmp / "in.dat", kSmallInput);
    Own(tmp.Path(), 0, 0, 0755);
    Own(tmp / "in.dat", 0, 0, 0644);
    std::filesystem::create_directory(tmp / "shared");
    Own(tmp / "shared", 0, 0, 01777);
    WriteFile(tmp / "shared/out.dat", kEarlier);
    Own(tmp / "shared/out.dat", 0, 0, 0666);

    ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "shared/out.dat"}, AsNobody(Bounded(kind)));

    ExpectRefusedSave(run, tmp / "shared/out.dat", "Operation not permitted");
    EXPECT_EQ(ReadFile(tmp / "shared/out.dat"), kEarlier);
    EXPECT_EQ(NamesIn(tmp / "shared"), std::vector<std::string>{"out.dat"});
  }
}

// A disk that loses the write: the flush before the rename fails, and nothing replaces the file.
TEST(FailingFsync, TheEarlierFileStaysAndNothingIsLeftBesideIt) {
  for (Temporary kind : {Temporary::kUnnamed, Temporary::kNamed}) {
    if (!NamedTemporaryReachable()) GTEST_SKIP() << "no seccomp filter here";
    SCOPED_TRACE(NameOf(kind));
    TempDir tmp;
    WriteFile(tmp / "in.dat", LargeInput());
    WriteFile(tmp / "out.dat", kEarlier);
    ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "out.dat"}, Bounded(kind, {"--eio-fsync"}));

    ExpectRefusedSave(run, tmp / "out.dat", "Input/output error");
    EXPECT_EQ(ReadFile(tmp / "out.dat"), kEarlier);
    EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.dat"}));
  }
}

struct DescriptorCase {
  const char* name;
  const char* redirection;  // of the shell that starts the tool, with LOG for the file
  const char* output;       // the output argument
  const char* console;      // what the tool's own lines put around the data file in the log
  bool deleted;             // the log is removed before the tool starts
  bool overwrites = false;  // opened at its start, not appended to; then longer than the output
};

void PrintTo(const DescriptorCase& c, std::ostream* out) {
  *out << c.name;
}

class DescriptorName : public ::testing::TestWithParam<DescriptorCase> {};

// `TOOL in /dev/stdout >> run.log`: the data file is appended to the log through the
// descriptor, where a new open of the name would replace the log, or make "run.log (deleted)".
// A file opened at its start (`3<> p.dat`) is cut where the data file ends, so that a shorter
// one keeps no tail of the longer one it overwrote.
TEST_P(DescriptorName, IsWrittenThroughTheDescriptorItNames) {
  const DescriptorCase& c = GetParam();
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  const std::string earlier =
      c.overwrites ? std::string(64 * 1024, 'x') + "\n" : "an earlier line of the log\n";
  WriteFile(tmp / "run.log", earlier);
  struct stat before;
  ASSERT_EQ(stat((tmp / "run.log").c_str(), &before), 0);
  std::string script = std::string("exec ") + c.redirection + "'" + tmp / "run.log" + "'";
  if (c.deleted) script += " && rm '" + tmp / "run.log" + "'";
  // PID in the output stands for the tool's process, the shell's that execs it.
  script += " && case \"$3\" in *PID*) set -- \"$1\" \"$2\" \"${3%%PID*}$$${3#*PID}\";; esac";
  RunOptions options = Bounded();
  options.launcher = {"sh", "-c", script + " && exec \"$@\"", "sh"};

  ToolRun run = RunTool(kTool, {tmp / "in.dat", c.output}, options);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  if (c.deleted) {
    EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"in.dat"});
    return;
  }
  std::string around = c.console;
  for (size_t at; (at = around.find("TOOL")) != std::string::npos;)
    around.replace(at, 4, kTool);
  for (size_t at; (at = around.find("INPUT")) != std::string::npos;)
    around.replace(at, 5, tmp / "in.dat");
  const size_t mark = around.find('|');
  EXPECT_EQ(ReadFile(tmp / "run.log"), (c.overwrites ? "" : earlier) + around.substr(0, mark) +
                                           expected + around.substr(mark + 1));
  struct stat after;
  ASSERT_EQ(stat((tmp / "run.log").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "run.log"}));
}

// In the console column "|" stands for the data file, TOOL for the tool and INPUT for the input.
INSTANTIATE_TEST_SUITE_P(
    Names, DescriptorName,
    ::testing::Values(
        DescriptorCase{"DevStdout", "1>>", "/dev/stdout", "TOOL st:\n|TOOL ed:\n", false},
        DescriptorCase{"DevStderr", "2>>", "/dev/stderr", "opened INPUT\n|", false},
        DescriptorCase{"DevFd", "3>>", "/dev/fd/3", "|", false},
        DescriptorCase{"ProcSelfFd", "3>>", "/proc/self/fd/3", "|", false},
        DescriptorCase{"DevStdoutOfADeletedFile", "1>>", "/dev/stdout", "|", true},
        DescriptorCase{"DevFdOfADeletedFile", "3>>", "/dev/fd/3", "|", true},
        DescriptorCase{"ProcPidFd", "3>>", "/proc/PID/fd/3", "|", false},
        DescriptorCase{"ProcThreadSelfFd", "3>>", "/proc/thread-self/fd/3", "|", false},
        DescriptorCase{"ProcSelfTaskFd", "3>>", "/proc/self/task/PID/fd/3", "|", false},
        DescriptorCase{"DevFdOpenedToReadAndWrite", "3<>", "/dev/fd/3", "|", false, true},
        DescriptorCase{"DevStdoutOpenedToReadAndWrite", "1<>", "/dev/stdout",
                       "TOOL st:\n|TOOL ed:\n", false, true},
        DescriptorCase{"DevStdoutTruncated", "1>", "/dev/stdout", "TOOL st:\n|TOOL ed:\n", false,
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlantedCase {
  const char* name;
  uid_t dir_owner;  // of the directory that holds the link
  mode_t dir_mode;
  uid_t link_owner;
  bool through_a_link_of_the_caller;  // the output is the caller's link to the planted one
  bool refused;
};

void PrintTo(const PlantedCase& c, std::ostream* out) {
  *out << c.name;
}

class PlantedLink : public ::testing::TestWithParam<PlantedCase> {};

// A link that another user put in a shared directory, naming a file of root's: root's tool
// follows it only where the kernel's rule for opens would.
TEST_P(PlantedLink, InAStickyWorldWritableDirectoryIsFollowedOnlyAsTheKernelWould) {
  const PlantedCase& c = GetParam();
  SKIP_UNLESS_ROOT();
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  WriteFile(tmp / "victim.dat", kEarlier);
  std::filesystem::create_directory(tmp / "shared");
  Own(tmp / "shared", c.dir_owner, c.dir_owner, c.dir_mode);
  const std::string planted = tmp / "shared/out.dat";
  ASSERT_EQ(symlink((tmp / "victim.dat").c_str(), planted.c_str()), 0);
  ASSERT_EQ(lchown(planted.c_str(), c.link_owner, c.link_owner), 0);
  std::string output = planted;
  if (c.through_a_link_of_the_caller) {
    output = tmp / "out.dat";
    ASSERT_EQ(symlink(planted.c_str(), output.c_str()), 0);
  }

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", output});

  if (c.refused) {
    ExpectRefusedSave(run, output,
                      "a symbolic link in a sticky directory that others may write, owned "
                      "neither by the caller nor by the directory's owner");
    EXPECT_EQ(ReadFile(tmp / "victim.dat"), kEarlier);
  } else {
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(ReadFile(tmp / "victim.dat"), expected);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(planted));
  EXPECT_EQ(NamesIn(tmp / "shared"), std::vector<std::string>{"out.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLink,
    ::testing::Values(
        PlantedCase{"AnotherUsersLink", 0, 01777, kNobody, false, true},
        PlantedCase{"AnotherUsersLinkBehindTheCallersOwn", 0, 01777, kNobody, true, true},
        PlantedCase{"TheCallersOwnLink", 0, 01777, 0, false, false},
        PlantedCase{"TheDirectoryOwnersLink", kNobody, 01777, kNobody, false, false},
        PlantedCase{"InAStickyDirectoryOnlyItsOwnerWrites", 0, 01755, kNobody, false, false},
        PlantedCase{"InAWorldWritableDirectoryWithoutTheStickyBit", 0, 0777, kNobody, false,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Descriptors under /proc, and closed streams ----

// Another process's descriptor under /proc (the shell's in `TOOL in /proc/$$/fd/1 | wc -c`)
// that names a pipe: the link is the kernel's and is opened as it stands; its text,
// "pipe:[...]", is no path to follow.
TEST(ProcLink, OfAnotherProcessNamingAPipeIsWrittenThroughAnOpenOfTheLink) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const std::string output = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(ends[1]);

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", output});
  close(ends[1]);
  std::string got;
  char buffer[4096];
  for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<size_t>(size));
  close(ends[0]);

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(got, expected);
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"in.dat"});
}

struct ClosedNameCase {
  const char* name;
  int closed;          // the standard stream closed when the tool starts
  const char* input;   // the input argument; "" for the test's in.dat
  const char* output;  // the output argument; "" for the test's out.dat
  const char* report;  // the last report line, "" where the error stream is the closed one
};

void PrintTo(const ClosedNameCase& c, std::ostream* out) {
  *out << c.name;
}

class ClosedStreamName : public ::testing::TestWithParam<ClosedNameCase> {};

// The name of a stream that was closed at the start would reach the /dev/null that the tool
// opened in its place: the data file would go nowhere, or an empty project would be saved
// over the output. It fails as a write to or a read from a closed stream fails.
TEST_P(ClosedStreamName, IsNoOutputAndNoInput) {
  const ClosedNameCase& c = GetParam();
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  WriteFile(tmp / "out.dat", kEarlier);
  RunOptions options = Bounded();
  options.closed_descriptors = {c.closed};

  ToolRun run = RunTool(
      kTool,
      {*c.input != '\0' ? c.input : tmp / "in.dat", *c.output != '\0' ? c.output : tmp / "out.dat"},
      options);

  EXPECT_EQ(run.exit_code, 1) << run.err;
  const std::string report = c.report;
  if (!report.empty()) {
    EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), report.size())), report)
        << run.err;
  }
  EXPECT_EQ(ReadFile(tmp / "out.dat"), kEarlier);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.dat"}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ClosedStreamName,
    ::testing::Values(ClosedNameCase{"DevStdoutAsOutput", 1, "", "/dev/stdout",
                                     "Error: cannot write /dev/stdout: Bad file descriptor\n"},
                      ClosedNameCase{"ProcSelfFdAsOutput", 1, "", "/proc/self/fd/1",
                                     "Error: cannot write /proc/self/fd/1: Bad file descriptor\n"},
                      ClosedNameCase{"DevStderrAsOutput", 2, "", "/dev/stderr", ""},
                      ClosedNameCase{"DevStdinAsInput", 0, "/dev/stdin", "",
                                     "Error: cannot read /dev/stdin: Bad file descriptor\n"},
                      ClosedNameCase{"DevFdAsInput", 0, "/dev/fd/0", "",
                                     "Error: cannot read /dev/fd/0: Bad file descriptor\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- File systems that refuse mode changes ----

// The umask of the test, and so of the tools it starts, while it lives.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

// How a file system that holds no Unix modes answers a mode change: FAT through FUSE with
// ENOSYS, bindfs --chmod-deny with EPERM, bindfs --chmod-ignore with done while nothing changes.
struct ModeChange {
  const char* name;
  std::string option;  // of failing_calls, or of bindfs, that makes a file system answer so
};

void PrintTo(const ModeChange& c, std::ostream* out) {
  *out << c.name;
}

const ModeChange kModeChanges[] = {
    {"Enosys", "--refuse-chmod=" + std::to_string(ENOSYS)},
    {"Eperm", "--refuse-chmod=" + std::to_string(EPERM)},
    {"Ignored", "--ignore-chmod"},
};

class RefusedModeChange : public ::testing::TestWithParam<std::tuple<ModeChange, bool, Temporary>> {
};

// Such a file system takes the save, in place or to a new file, and a replaced file keeps its
// mode where the file system keeps the mode a file is made with.
TEST_P(RefusedModeChange, FailsNoSave) {
  const auto [change, replaces, kind] = GetParam();
  if (!NamedTemporaryReachable()) GTEST_SKIP() << "no seccomp filter here";
  ScopedUmask mask(022);
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  if (replaces) {
    WriteFile(tmp / "out.dat", kEarlier);
    ASSERT_EQ(chmod((tmp / "out.dat").c_str(), 0644), 0);
  }
  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "out.dat"}, Bounded(kind, {change.option}));

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadFile(tmp / "out.dat"), expected);
  struct stat info;
  ASSERT_EQ(stat((tmp / "out.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedModeChange,
                         ::testing::Combine(::testing::ValuesIn(kModeChanges), ::testing::Bool(),
                                            ::testing::Values(Temporary::kUnnamed,
                                                              Temporary::kNamed)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "InPlace" : "NewFile") +
                                  NameOf(std::get<2>(info.param));
                         });

class BindfsModeChange : public ::testing::TestWithParam<ModeChange> {};

// The same on a real FUSE mount, a bindfs with the option of the case over a directory of the
// test's, mounted in the test's own mount namespace: what lands in the directory below is what
// the tool left.
TEST_P(BindfsModeChange, FailsNoSave) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  std::filesystem::create_directory(tmp / "below");
  std::filesystem::create_directory(tmp / "mount");
  WriteFile(tmp / "below/out.dat", kEarlier);
  ASSERT_EQ(chmod((tmp / "below/out.dat").c_str(), 0644), 0);
  const std::string command = "bindfs " + GetParam().option + " '" + tmp / "below" + "' '" +
                              tmp / "mount" + "' >/dev/null 2>&1";
  if (!PrivateMounts() || std::system(command.c_str()) != 0)
    GTEST_SKIP() << "bindfs cannot mount here (no bindfs, no /dev/fuse or no mount namespace)";
  ToolRun in_place, new_file;
  {
    ScopedUmask mask(022);
    in_place = RunBounded(kTool, {tmp / "in.dat", tmp / "mount/out.dat"});
    new_file = RunBounded(kTool, {tmp / "in.dat", tmp / "mount/new.dat"});
  }
  umount2((tmp / "mount").c_str(), MNT_DETACH);

  EXPECT_EQ(in_place.exit_code, 0) << in_place.err;
  EXPECT_EQ(new_file.exit_code, 0) << new_file.err;
  for (const char* name : {"out.dat", "new.dat"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadFile(tmp / "below/" + name), expected);
    struct stat info;
    ASSERT_EQ(stat((tmp / "below/" + name).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
  }
  EXPECT_EQ(NamesIn(tmp / "below"), (std::vector<std::string>{"new.dat", "out.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Mounts, BindfsModeChange,
                         ::testing::Values(ModeChange{"DeniesChmod", "--chmod-deny"},
                                           ModeChange{"IgnoresChmod", "--chmod-ignore"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- ACLs ----

// An entry of an ACL in the kernel's form (system.posix_acl_access and _default).
struct AclEntry {
  uint16_t tag;
  uint16_t permissions;
  uint32_t id;
};

constexpr uint16_t kAclUserObj = 0x01, kAclUser = 0x02, kAclGroupObj = 0x04, kAclMask = 0x10,
                   kAclOther = 0x20;
constexpr uint32_t kAclNoId = 0xffffffff;
constexpr char kAccessAcl[] = "system.posix_acl_access";
constexpr char kDefaultAcl[] = "system.posix_acl_default";

// u::rw-, u:65534:rw-, g::rw-, m::rw-, o::r--, as `setfacl -m u:nobody:rw,g::rw,o::r` leaves
// a file of mode 0664.
const std::vector<AclEntry> kNobodyMayWrite = {{kAclUserObj, 6, kAclNoId},
                                               {kAclUser, 6, kNobody},
                                               {kAclGroupObj, 6, kAclNoId},
                                               {kAclMask, 6, kAclNoId},
                                               {kAclOther, 4, kAclNoId}};

// The attribute's value: version 2, then each entry, little-endian, in the order of tags.
std::string AclValue(const std::vector<AclEntry>& entries) {
  std::string value;
  auto put = [&](uint32_t word, int bytes) {
    for (int i = 0; i < bytes; ++i)
      value += static_cast<char>(word >> (8 * i));
  };
  put(2, 4);
  for (const AclEntry& entry : entries) {
    put(entry.tag, 2);
    put(entry.permissions, 2);
    put(entry.id, 4);
  }
  return value;
}

// The ACL attribute `name` of the file at `path`; "" when it has none.
std::string AclOf(const std::string& path, const char* name) {
  char value[1024];
  ssize_t size = getxattr(path.c_str(), name, value, sizeof value);
  return size > 0 ? std::string(value, static_cast<size_t>(size)) : std::string();
}

struct AclCase {
  const char* name;
  bool default_acl;  // the directory has kNobodyMayWrite as its default ACL
  bool replaces;     // an earlier out.dat is there, made before the default ACL
  bool access_acl;   // the earlier file has kNobodyMayWrite as its ACL
};

void PrintTo(const AclCase& c, std::ostream* out) {
  *out << c.name;
}

class Acls : public ::testing::TestWithParam<std::tuple<AclCase, Temporary>> {};

// A new output gets what the kernel gives any new file there, the default ACL where one
// stands (the umask then counts for nothing), so that the users it names may write the next
// run's output; a replaced file keeps its own ACL, or its lack of one.
TEST_P(Acls, AreThoseOfAFileMadeThereOrOfTheFileReplaced) {
  const auto& [c, kind] = GetParam();
  SKIP_UNLESS_REACHABLE(kind);
  ScopedUmask mask(022);
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  std::filesystem::create_directory(tmp / "dir");
  const std::string output = tmp / "dir/out.dat";
  if (c.replaces) {
    WriteFile(output, kEarlier);
    ASSERT_EQ(chmod(output.c_str(), 0664), 0);
  }
  const std::string acl = AclValue(kNobodyMayWrite);
  if (c.access_acl && setxattr(output.c_str(), kAccessAcl, acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "no ACLs here: " << std::strerror(errno);
  if (c.default_acl && setxattr((tmp / "dir").c_str(), kDefaultAcl, acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "no ACLs here: " << std::strerror(errno);
  // What the kernel gives a file that the shell makes there, or what the earlier file has.
  const std::string reference = c.replaces ? output : tmp / "dir/shell.dat";
  if (!c.replaces) {
    const int made = open(reference.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(made, 0) << std::strerror(errno);
    close(made);
  }
  struct stat wanted;
  ASSERT_EQ(stat(reference.c_str(), &wanted), 0);
  const std::string wanted_acl = AclOf(reference, kAccessAcl);

  ToolRun run = RunTool(kTool, {tmp / "in.dat", output}, Bounded(kind));

  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadFile(output), expected);
  struct stat info;
  ASSERT_EQ(stat(output.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, wanted.st_mode & 07777);
  EXPECT_EQ(AclOf(output, kAccessAcl), wanted_acl);
  EXPECT_EQ(wanted_acl.empty(), c.replaces ? !c.access_acl : !c.default_acl);  // the fixture
}

INSTANTIATE_TEST_SUITE_P(
    Acls, Acls,
    ::testing::Combine(
        ::testing::Values(AclCase{"NewFileUnderADefaultAcl", true, false, false},
                          AclCase{"NewFileWithoutAcl", false, false, false},
                          AclCase{"ReplacedFileWithAnAcl", false, true, true},
                          AclCase{"ReplacedFileWithAnAclUnderADefaultAcl", true, true, true},
                          AclCase{"ReplacedFileWithoutAclUnderADefaultAcl", true, true, false}),
        ::testing::Values(Temporary::kUnnamed, Temporary::kNamed)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param));
    });

// ---- A signal inside the commit ----

// From the link of the unnamed temporary to the rename over the target, the temporary has a
// name that no handler knows: a signal that comes then waits for the rename, and the process
// ends by it with the new file in place and nothing beside it. strace sends it as the link is
// made.
TEST(SignalInTheCommit, WaitsForTheRenameAndLeavesNoNamedTemporary) {
  if (!StraceWorks()) GTEST_SKIP() << "strace is not installed or may not trace here";
  TempDir tmp;
  WriteFile(tmp / "in.dat", kSmallInput);
  const std::string expected = OrdinaryOutput(tmp / "in.dat");
  WriteFile(tmp / "out.dat", kEarlier);
  RunOptions options = Bounded();
  options.launcher = {"strace",       "-f",        "-qq",
                      "-o",           "/dev/null", "-e",
                      "trace=linkat", "-e",        "inject=linkat:signal=SIGTERM:when=1"};

  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "out.dat"}, options);

  EXPECT_EQ(run.exit_code, 128 + SIGTERM) << run.err;
  EXPECT_EQ(ReadFile(tmp / "out.dat"), expected);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.dat", "out.dat"}));
}

}  // namespace

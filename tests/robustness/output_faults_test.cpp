// The output data file where the file system refuses it: a full disk, a disk without a free
// inode, a read-only disk, a device that cannot take the bytes, a missing directory and a
// directory at the output path. A built tool is run as a process each time: it ends with exit
// code 1 and the save's report, the earlier file stays byte for byte, and nothing is left
// beside it.
//
// The disks are small tmpfs mounts in a mount namespace of the test's own, so nothing is seen
// outside the test and nothing stays mounted when it ends. Where mounting is not allowed the
// disk cases are skipped; the device and directory cases always run.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/robustness/bounded_run.h"
#include "tests/support/test_support.h"

namespace {

using robustness::RunBounded;
using testing_support::Crlf;
using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

const char kTool[] = "CV_MakeLinkOfObject";
const char kSaveReport[] = "Error: [cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n";

// The data file that an earlier run left, which a failed save must not touch.
const std::string kEarlier =
    Crlf("\n[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n\n");

// An input whose output is some 200 KB: more than the small disks can take.
std::string LargeInput() {
  std::string text = "\n";
  for (int i = 0; i < 2000; ++i)
    text += "[UL_]UnitNumber:" + std::to_string(i) +
            ",UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U" + std::to_string(i) + ",;\n";
  return Crlf(text);
}

void ExpectRefusedSave(const ToolRun& run) {
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find(kSaveReport), std::string::npos) << run.err;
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

  ExpectRefusedSave(run);
  EXPECT_EQ(ReadFile(tmp / "disk/out.dat"), kEarlier);
  EXPECT_EQ(NamesIn(tmp / "disk"), names);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FullDisk,
    ::testing::Values(DiskCase{"NoByteFree", "size=1m", 0, false},
                      DiskCase{"RoomForPartOfTheFile", "size=1m", 64 * 1024, false},
                      DiskCase{"NoInodeFree", "size=1m,nr_inodes=2", -1, false},
                      DiskCase{"ReadOnly", "size=1m", -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A device that takes no byte ----

// A node of the "full" device (every write fails with ENOSPC) in the test's own directory,
// so that no fault of the saver can ever replace the machine's /dev/full.
TEST(FullDevice, TheToolEndsWithOneAndTheDeviceStaysADevice) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());
  const std::string device = tmp / "full";
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", device});

  ExpectRefusedSave(run);
  struct stat info;
  ASSERT_EQ(stat(device.c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(info.st_rdev, makedev(1, 7));
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"full", "in.dat"}));
}

// ---- Directories ----

TEST(UnwritableDirectory, AMissingDirectoryMakesNothing) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "missing/out.dat"});

  ExpectRefusedSave(run);
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"in.dat"});
}

TEST(UnwritableDirectory, ADirectoryAtTheOutputPathStaysWithItsContent) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", LargeInput());
  std::filesystem::create_directory(tmp / "out.dat");
  WriteFile(tmp / "out.dat/inside", kEarlier);

  ToolRun run = RunBounded(kTool, {tmp / "in.dat", tmp / "out.dat"});

  ExpectRefusedSave(run);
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

  ExpectRefusedSave(run);
  EXPECT_EQ(ReadFile(tmp / "disk/project.dat"), input);
  EXPECT_EQ(NamesIn(tmp / "disk"), (std::vector<std::string>{"filler", "project.dat"}));
}

}  // namespace

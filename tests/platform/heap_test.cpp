// Asking for huge pages changes nothing that a program can see of its memory, and never makes
// an allocation fail that would succeed without it. Every case runs in a child process, which
// sets its limit on itself and exits 0 when every allocation succeeded: the call takes its
// region once per process, and a test process holding one would hand it to every later child.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/heap.h"
#include "tests/support/test_support.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_ADDRESS_SANITIZER() \
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here"
#else
#define SKIP_UNDER_ADDRESS_SANITIZER() (void)0
#endif

// The exit code of `body` run in a child process: 0 when it returned true.
int InChild(const std::function<bool()>& body) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) _exit(body() ? 0 : 1);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Whether `total` bytes can be had in blocks of `block` bytes (not touched beyond what malloc
// writes itself); the blocks are kept until the child ends.
bool AllocateInBlocks(size_t total, size_t block) {
  for (size_t got = 0; got < total; got += block)
    if (std::malloc(block) == nullptr) return false;
  return true;
}

// The same in private writable mappings of the run's own, outside the heap (as a file's, a
// thread stack's or a library's are): they count against a limit of address space or of data
// alike.
bool MapInBlocks(size_t total, size_t block) {
  for (size_t got = 0; got < total; got += block)
    if (mmap(nullptr, block, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) ==
        MAP_FAILED)
      return false;
  return true;
}

size_t AddressSpaceBytes() {
  unsigned long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
  std::fclose(statm);
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

constexpr size_t kMiB = size_t{1} << 20;

TEST(PreferHugePages, AllocationsOfEverySizeStillWorkAndHoldTheirBytes) {
  int code = InChild([] {
    platform::PreferHugePages();
    platform::PreferHugePages();  // a second call is harmless
    const size_t sizes[] = {1, 100, size_t{1} << 16, size_t{1} << 24, size_t{40} << 20};
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t size : sizes) {
      blocks.emplace_back(new char[size]);
      std::memset(blocks.back().get(), static_cast<int>(size & 0xff), size);
    }
    std::vector<std::string> many(100000, std::string(40, 'k'));
    bool held = many.back() == std::string(40, 'k');
    size_t i = 0;
    for (size_t size : sizes) {
      const char* block = blocks[i++].get();
      held = held && block[0] == static_cast<char>(size & 0xff) &&
             block[size - 1] == static_cast<char>(size & 0xff);
    }
    return held;
  });
  EXPECT_EQ(code, 0);
}

// A limit on address space or on data, set before the call, leaves the run the room it has
// without the call. 900000 KiB (`ulimit -v 900000`) cannot hold the region; 1.5 GiB could, but
// the region's untouched part would count against the limit and crowd out what the run maps
// outside the heap.
TEST(PreferHugePages, UnderALimitTheHeapHasTheRoomItHasWithoutTheCall) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  struct Blocks {
    size_t total;
    size_t block;
    bool mapped;  // mapped by the run itself instead of taken from malloc
  };
  struct Case {
    const char* name;
    int resource;
    rlim_t kib;
    std::vector<Blocks> run;  // what the run allocates, in order
  };
  const std::vector<Blocks> heap_run = {{300 * kMiB, 64 << 10, false},
                                        {200 * kMiB, 4 * kMiB, false}};
  const std::vector<Blocks> mapping_run = {{300 * kMiB, 64 << 10, false},
                                           {900 * kMiB, 4 * kMiB, true}};
  const std::vector<Case> cases = {
      {"address space, 900000 KiB", RLIMIT_AS, 900000, heap_run},
      {"data, 900000 KiB", RLIMIT_DATA, 900000, heap_run},
      {"address space, 1.5 GiB", RLIMIT_AS, 1536 * 1024, mapping_run},
      {"data, 1.5 GiB", RLIMIT_DATA, 1536 * 1024, mapping_run},
  };
  for (const Case& c : cases) {
    int code = InChild([&] {
      struct rlimit limit {};
      getrlimit(c.resource, &limit);
      limit.rlim_cur = c.kib * 1024;
      if (setrlimit(c.resource, &limit) != 0) return false;
      platform::PreferHugePages();
      for (const Blocks& blocks : c.run) {
        bool had = blocks.mapped ? MapInBlocks(blocks.total, blocks.block)
                                 : AllocateInBlocks(blocks.total, blocks.block);
        if (!had) return false;
      }
      return true;
    });
    EXPECT_EQ(code, 0) << c.name;
  }
}

// Where the kernel commits every mapping (overcommit mode 2), the untouched part of a region
// would count against the commit limit: the call takes none. The mode is read in a mount
// namespace of the child's own, with a file of the test's over the kernel's setting.
TEST(PreferHugePages, UnderStrictOvercommitTheCallTakesNoRegion) {
  constexpr int kCannotMount = 77;
  testing_support::TempDir tmp;
  const std::string mode = tmp / "overcommit_memory";
  testing_support::WriteFile(mode, "2\n");
  const char* setting = "/proc/sys/vm/overcommit_memory";
  int code = InChild([&] {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(mode.c_str(), setting, nullptr, MS_BIND, nullptr) != 0)
      _exit(kCannotMount);
    if (testing_support::ReadFile(setting) != "2\n") return false;
    size_t before = AddressSpaceBytes();
    platform::PreferHugePages();
    size_t after = AddressSpaceBytes();
    return before != 0 && after < before + 256 * kMiB;
  });
  if (code == kCannotMount) GTEST_SKIP() << "no mount namespace to be had here";
  EXPECT_EQ(code, 0);
}

// A limit set after the call (or memory running short later) finds a heap that grows by what
// each request lacks, whether or not the call took its region: a heap that outgrows the
// region asks for no second one.
TEST(PreferHugePages, BeyondItsRegionTheHeapGrowsByWhatARequestLacks) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  int code = InChild([] {
    size_t before = AddressSpaceBytes();
    platform::PreferHugePages();
    size_t after = AddressSpaceBytes();
    if (before == 0 || after < before) return false;
    struct rlimit limit {};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = after + 256 * kMiB;
    if (setrlimit(RLIMIT_AS, &limit) != 0) return false;
    // Blocks just below the mmap threshold come from the heap: the region, then beyond it.
    return AllocateInBlocks(after - before + 200 * kMiB, 31 * kMiB);
  });
  EXPECT_EQ(code, 0);
}

}  // namespace

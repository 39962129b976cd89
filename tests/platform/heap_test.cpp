// Asking for huge pages changes nothing that a program can see of its memory, and never makes
// an allocation fail that would succeed without it. The cases under a limit run in a child
// process, which sets the limit on itself and exits 0 when every allocation succeeded.
#include <gtest/gtest.h>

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

namespace {

TEST(PreferHugePages, AllocationsOfEverySizeStillWorkAndHoldTheirBytes) {
  platform::PreferHugePages();
  platform::PreferHugePages();  // a second call is harmless
  const size_t sizes[] = {1, 100, size_t{1} << 16, size_t{1} << 24, size_t{40} << 20};
  std::vector<std::unique_ptr<char[]>> blocks;
  for (size_t size : sizes) {
    blocks.emplace_back(new char[size]);
    std::memset(blocks.back().get(), static_cast<int>(size & 0xff), size);
  }
  std::vector<std::string> many(100000, std::string(40, 'k'));
  size_t i = 0;
  for (size_t size : sizes) {
    const char* block = blocks[i++].get();
    EXPECT_EQ(block[0], static_cast<char>(size & 0xff));
    EXPECT_EQ(block[size - 1], static_cast<char>(size & 0xff));
  }
  EXPECT_EQ(many.back(), std::string(40, 'k'));
}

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

size_t AddressSpaceBytes() {
  unsigned long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
  std::fclose(statm);
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

constexpr size_t kMiB = size_t{1} << 20;

// A limit of 900000 KiB, as `ulimit -v 900000` sets, on address space or on data: a run that
// needs a third of it has room to spare.
TEST(PreferHugePages, UnderALimitTheHeapHasTheRoomItHasWithoutTheCall) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  struct Case {
    const char* name;
    int resource;
  };
  for (const Case& c : {Case{"address space", RLIMIT_AS}, Case{"data", RLIMIT_DATA}}) {
    int code = InChild([&] {
      struct rlimit limit {};
      getrlimit(c.resource, &limit);
      limit.rlim_cur = rlim_t{900000} * 1024;
      if (setrlimit(c.resource, &limit) != 0) return false;
      platform::PreferHugePages();
      return AllocateInBlocks(300 * kMiB, 64 << 10) && AllocateInBlocks(200 * kMiB, 4 * kMiB);
    });
    EXPECT_EQ(code, 0) << c.name;
  }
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

#include "platform/heap.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Whether address space that the run may never touch costs nothing: no limit of address space
// or data is set, and the kernel does not count every mapping against a commit limit
// (overcommit mode 2). Otherwise the untouched part of a region would crowd out memory that
// the run needs, and a run that fits without the region could fail with it.
bool UnusedAddressSpaceIsFree() {
  const int limited[] = {RLIMIT_AS, RLIMIT_DATA};
  for (int resource : limited) {
    struct rlimit limit {};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return false;
  }
  std::FILE* mode = std::fopen("/proc/sys/vm/overcommit_memory", "r");
  if (mode == nullptr) return true;  // no such setting to read: the kernel's default holds
  bool strict = std::fgetc(mode) == '2';
  std::fclose(mode);
  return !strict;
}

}  // namespace

void PreferHugePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  static bool asked = false;  // a second call would find the region taken and undo the first
  if (asked || !UnusedAddressSpaceIsFree()) return;
  asked = true;
  constexpr size_t kRegion = size_t{1} << 30;
  constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  constexpr int kLargest = 32 << 20;  // the largest mmap threshold glibc takes
  constexpr int kFirst = 128 << 10;   // glibc's first top pad, mmap and trim thresholds
  // Blocks up to the threshold come from the heap, and so from the advised region too; the
  // model's node blocks are larger than glibc's first threshold.
  mallopt(M_MMAP_THRESHOLD, kLargest);
  // A heap trimmed at each large free would hand the region back and grow again unadvised.
  mallopt(M_TRIM_THRESHOLD, -1);
  // glibc grows its heap by what a request lacks plus the top pad. The pad is large for this
  // one growth only, which puts the heap of a whole run in one region, advised once; later
  // growth asks for what it needs, so a heap that outgrows the region goes on in ordinary
  // pages and a region that could not be had leaves nothing behind.
  mallopt(M_TOP_PAD, static_cast<int>(kRegion));
  char* before = static_cast<char*>(sbrk(0));
  // More than the heap has free, so it grows. Volatile: the pair must not be optimized away.
  void* volatile probe = std::malloc(kLargest / 2);
  char* after = static_cast<char*>(sbrk(0));
  std::free(probe);
  mallopt(M_TOP_PAD, kFirst);
  if (before == reinterpret_cast<char*>(-1) || after - before < static_cast<ptrdiff_t>(kRegion)) {
    // The heap did not grow as asked (another allocator, or no room): glibc's settings back.
    mallopt(M_MMAP_THRESHOLD, kFirst);
    mallopt(M_TRIM_THRESHOLD, kFirst);
    return;
  }
  uintptr_t start = (reinterpret_cast<uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
  uintptr_t end = reinterpret_cast<uintptr_t>(after);
  if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace platform

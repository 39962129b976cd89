#include "platform/heap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void PreferHugePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  // glibc grows its heap with brk by what a request lacks plus the top pad. One large pad
  // puts the heap of a whole run in one region, advised once; a heap that outgrows it goes
  // on in ordinary pages. The region is address space only until it is touched.
  constexpr size_t kRegion = size_t{1} << 30;
  constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  constexpr int kLargest = 32 << 20;  // the largest mmap threshold glibc takes
  mallopt(M_TOP_PAD, static_cast<int>(kRegion));
  // Blocks up to the threshold come from the heap, and so from the advised region too.
  mallopt(M_MMAP_THRESHOLD, kLargest);
  char* before = static_cast<char*>(sbrk(0));
  // More than the heap has free, so it grows. Volatile: the pair must not be optimized away.
  void* volatile probe = std::malloc(kLargest / 2);
  char* after = static_cast<char*>(sbrk(0));
  std::free(probe);
  if (before == reinterpret_cast<char*>(-1) || after - before < static_cast<ptrdiff_t>(kRegion))
    return;  // the heap did not grow as asked (another allocator, or no room): leave it
  uintptr_t start = (reinterpret_cast<uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
  uintptr_t end = reinterpret_cast<uintptr_t>(after);
  if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace platform

#include "model/node_arena.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_NODE_EACH_ON_ITS_OWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_NODE_EACH_ON_ITS_OWN 1
#endif
#endif

#if defined(CORVANE_NODE_EACH_ON_ITS_OWN)

void* AllocateModelNode(std::size_t size) {
  return ::operator new(size);
}

void ReleaseModelNode(void* node) noexcept {
  ::operator delete(node);
}

#else

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kAlignment = alignof(void*);  // no node holds more than pointers need

struct Block {
  char* next = nullptr;
  char* end = nullptr;
};

// One block per thread: the tools have one thread, and a test that runs others stays sound.
thread_local Block current;

}  // namespace

void* AllocateModelNode(std::size_t size) {
  static_assert(alignof(std::max_align_t) % kAlignment == 0);
  size = (size + kAlignment - 1) & ~(kAlignment - 1);
  if (size > kBlockBytes / 64) return ::operator new(size);  // no node is this large
  if (static_cast<std::size_t>(current.end - current.next) < size) {
    current.next = static_cast<char*>(::operator new(kBlockBytes));
    current.end = current.next + kBlockBytes;
  }
  void* node = current.next;
  current.next += size;
  return node;
}

void ReleaseModelNode(void*) noexcept {
  // Nodes live until the process ends. Only a node whose constructor threw comes back here,
  // and its room is not worth taking back.
}

#endif

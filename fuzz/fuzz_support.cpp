/*
 * Replaces the global operator new and delete. While a RecordedAllocations lives, every block
 * handed out is kept in a malloc-backed set, and each block given back is dropped from it; the
 * destructor then frees whatever the set still holds. Prepare silences the console streams and the
 * error boxes. It also makes a per-process scratch directory under /dev/shm or the system
 * temporary directory, removed at exit. Prepare must run before recording starts, so that its own
 * allocations stay out of the set.
 */
#include "fuzz/fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <streambuf>

#include <boost/unordered/unordered_flat_set.hpp>

#include "platform/error_box.h"

namespace fuzz {

namespace {

class NullBuffer : public std::streambuf {
 protected:
  // Returning a non-EOF value tells the stream each character was written, so the silenced streams
  // never enter a failed state.
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Gives memory from malloc, so that recording a block never allocates through operator new
// again.
template <typename T>
struct MallocAllocator {
  using value_type = T;
  MallocAllocator() = default;
  template <typename U>
  MallocAllocator(const MallocAllocator<U>&) {}
  T* allocate(size_t n) {
    void* room = std::malloc(n * sizeof(T));
    // Aborts instead of throwing, since it is reached from the noexcept AllocateOrNull through
    // blocks.insert.
    if (room == nullptr) std::abort();
    return static_cast<T*>(room);
  }
  void deallocate(T* room, size_t) { std::free(room); }
  template <typename U>
  bool operator==(const MallocAllocator<U>&) const {
    return true;
  }
  template <typename U>
  bool operator!=(const MallocAllocator<U>&) const {
    return false;
  }
};

// The blocks allocated while a RecordedAllocations lives.
using BlockSet = boost::unordered_flat_set<void*, boost::hash<void*>, std::equal_to<void*>,
                                           MallocAllocator<void*>>;

BlockSet blocks;
bool recording = false;

void* AllocateOrNull(size_t size) noexcept {
  // A zero-byte request still gets a distinct, non-null block, as operator new must give.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr && recording) blocks.insert(block);
  return block;
}

void* Allocate(size_t size) {
  void* block = AllocateOrNull(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  // Dropping the block from the set keeps the destructor from freeing it a second time.
  if (recording) blocks.erase(block);
  std::free(block);
}

std::string scratch_dir;

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_dir, ignored);
}

void MakeScratch() {
  struct stat info;
  std::string base = stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode)
                         ? "/dev/shm"
                         : std::filesystem::temp_directory_path().string();
  std::string pattern = base + "/corvane-fuzz-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so pattern then names the directory it made.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  scratch_dir = pattern + "/";
  std::atexit(RemoveScratch);
}

}  // namespace

// Set up before anything is recorded, so that nothing here is given back with a model.
void Prepare() {
  static NullBuffer nowhere;
  std::cout.rdbuf(&nowhere);
  std::cerr.rdbuf(&nowhere);
  std::clog.rdbuf(&nowhere);
  platform::SetErrorBoxSink([](const std::string&) {});
  MakeScratch();
}

const std::string& ScratchDir() {
  return scratch_dir;
}

RecordedAllocations::RecordedAllocations() {
  recording = true;
}

RecordedAllocations::~RecordedAllocations() {
  // Frees with std::free directly, so no destructor runs and Release never touches the set during
  // the walk.
  recording = false;
  for (void* block : blocks)
    std::free(block);
  blocks.clear();
}

}  // namespace fuzz

// Every allocation of the target goes through here, so that it can be recorded.
void* operator new(size_t size) {
  return fuzz::Allocate(size);
}
void* operator new[](size_t size) {
  return fuzz::Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return fuzz::AllocateOrNull(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return fuzz::AllocateOrNull(size);
}
void operator delete(void* block) noexcept {
  fuzz::Release(block);
}
void operator delete[](void* block) noexcept {
  fuzz::Release(block);
}
void operator delete(void* block, size_t) noexcept {
  fuzz::Release(block);
}
void operator delete[](void* block, size_t) noexcept {
  fuzz::Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  fuzz::Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  fuzz::Release(block);
}

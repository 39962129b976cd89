#include "fuzz/fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <streambuf>

#include "platform/error_box.h"

namespace fuzz {

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The blocks allocated while a RecordedAllocations lives: an open-addressing set of pointers
// that allocates with malloc, so that recording a block never allocates through operator new again.
class BlockSet {
 public:
  void Insert(void* block) {
    if ((count_ + 1) * 2 > capacity_) Grow();
    size_t i = Slot(block);
    while (slots_[i] != nullptr)
      i = (i + 1) & (capacity_ - 1);
    slots_[i] = block;
    ++count_;
  }

  // Removes the block when it is recorded (linear probing, backward-shift deletion).
  void Erase(void* block) {
    if (count_ == 0) return;
    size_t i = Slot(block);
    while (slots_[i] != block) {
      if (slots_[i] == nullptr) return;
      i = (i + 1) & (capacity_ - 1);
    }
    slots_[i] = nullptr;
    --count_;
    for (size_t j = (i + 1) & (capacity_ - 1); slots_[j] != nullptr;
         j = (j + 1) & (capacity_ - 1)) {
      size_t home = Slot(slots_[j]);
      // The entry at j may move into the hole at i when its home is not in (i, j].
      bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
      if (stays) continue;
      slots_[i] = slots_[j];
      slots_[j] = nullptr;
      i = j;
    }
  }

  // Frees every recorded block and empties the set.
  void FreeAll() {
    for (size_t i = 0; i < capacity_; ++i) {
      if (slots_[i] != nullptr) std::free(slots_[i]);
      slots_[i] = nullptr;
    }
    count_ = 0;
  }

 private:
  size_t Slot(void* block) const {
    uintptr_t bits = reinterpret_cast<uintptr_t>(block);
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ull;
    return (bits >> 20) & (capacity_ - 1);
  }

  void Grow() {
    void** old = slots_;
    size_t old_capacity = capacity_;
    capacity_ = capacity_ == 0 ? 1024 : capacity_ * 2;
    slots_ = static_cast<void**>(std::calloc(capacity_, sizeof(void*)));
    if (slots_ == nullptr) std::abort();
    count_ = 0;
    for (size_t i = 0; i < old_capacity; ++i)
      if (old[i] != nullptr) Insert(old[i]);
    std::free(old);
  }

  void** slots_ = nullptr;
  size_t capacity_ = 0;
  size_t count_ = 0;
};

BlockSet blocks;
bool recording = false;

void* AllocateOrNull(size_t size) noexcept {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr && recording) blocks.Insert(block);
  return block;
}

void* Allocate(size_t size) {
  void* block = AllocateOrNull(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  if (recording) blocks.Erase(block);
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
  recording = false;
  blocks.FreeAll();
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

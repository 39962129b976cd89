// Asking for huge pages changes nothing that a program can see of its memory.
#include <gtest/gtest.h>

#include <cstring>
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

}  // namespace

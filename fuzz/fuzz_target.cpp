// The libFuzzer entry of every fuzz target; CORVANE_FUZZ_CHECK names the check it runs
// (fuzz/checks.h). A broken property stops the process with its text, and the fuzzer keeps
// the input as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/checks.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

// The data file goes through files, in the scratch directory of this process.
std::string CheckDataFileInScratch(const std::string& bytes) {
  return CheckDataFile(bytes, ScratchDir());
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RecordedAllocations allocations;
  std::string broken =
      fuzz::CORVANE_FUZZ_CHECK(std::string(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "broken property: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

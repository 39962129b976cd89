// What the fuzz targets need around their checks: a quiet console, a scratch directory in
// memory, and a way to give back the model that one input built.
#ifndef CORVANE_FUZZ_FUZZ_SUPPORT_H
#define CORVANE_FUZZ_FUZZ_SUPPORT_H

#include <string>

namespace fuzz {

// Called once, from LLVMFuzzerInitialize: sends the error boxes and the console streams of the
// library to nowhere (a run of millions of inputs is not slowed by their lines; the fuzzer's
// own reports are not affected) and makes the scratch directory.
void Prepare();

// A directory for the files of one target process, in memory where /dev/shm exists; removed
// when the process ends. Ends with "/".
const std::string& ScratchDir();

// The model is never freed, by design: a tool builds it once and the process ends. A fuzz
// target builds one per input, so every allocation made while a RecordedAllocations lives is
// recorded, and whatever is still allocated when it ends is given back, without destructors.
// Declare it before anything that must outlive it is destroyed (first in the target's body).
// Memory stays with the sanitizer's allocator, so use after the end is still reported.
class RecordedAllocations {
 public:
  RecordedAllocations();
  ~RecordedAllocations();
  RecordedAllocations(const RecordedAllocations&) = delete;
  RecordedAllocations& operator=(const RecordedAllocations&) = delete;
};

}  // namespace fuzz

#endif

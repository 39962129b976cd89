// Runs a built tool as a process that cannot outlive its test: past the time limit it is
// killed (a hang is a failure of the test, not a process left running), and it may write no
// file larger than a limit (a tool that copies an endless source cannot fill the disk).
#ifndef CORVANE_TESTS_ROBUSTNESS_BOUNDED_RUN_H
#define CORVANE_TESTS_ROBUSTNESS_BOUNDED_RUN_H

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace robustness {

struct Limits {
  int seconds = 300;                     // generous: only a hang comes near it
  long long max_file_bytes = 1LL << 30;  // the largest file the tool may write
};

// As testing_support::RunTool; exit_code is -1 when the tool was killed at the time limit.
testing_support::ToolRun RunBounded(const std::string& name, const std::vector<std::string>& args,
                                    Limits limits = Limits());

}  // namespace robustness

#endif

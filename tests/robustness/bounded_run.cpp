/*
 * Runs a named tool under the caller's Limits by copying its time and file-size caps into
 * RunOptions for testing_support::RunTool.
 */
#include "tests/robustness/bounded_run.h"

namespace robustness {

testing_support::ToolRun RunBounded(const std::string& name, const std::vector<std::string>& args,
                                    Limits limits) {
  testing_support::RunOptions options;
  options.seconds = limits.seconds;
  options.max_file_bytes = limits.max_file_bytes;
  return testing_support::RunTool(name, args, options);
}

}  // namespace robustness

/*
 * Checks the process arguments, then runs one step tool between loading and saving the project
 * data file. Out-of-memory anywhere in the run becomes one report and exit code 1.
 */
#include "model/frame.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

#include "model/keywords.h"
#include "model/project.h"
#include "platform/ending_signals.h"
#include "platform/error_box.h"
#include "platform/heap.h"
#include "platform/standard_streams.h"

namespace {

// The original converted each argument into a buffer of 256 bytes.
constexpr size_t kMaxArgumentBytes = 255;

void PrintUsage(const StepTool& tool) {
  std::cerr << "usage: " << tool.name << " input-data-file output-data-file";
  for (const char* operand : tool.operands)
    std::cerr << ' ' << operand;
  std::cerr << "  (each argument at most " << kMaxArgumentBytes << " bytes)" << std::endl;
}

// The frame after the arguments are checked: create, load, step, record, save.
int RunSteps(const StepTool& tool, const std::string& input, const std::string& output,
             const std::vector<std::string>& operands) {
  ProjectRoots roots = ProjectRoots::MakeEmpty();
  std::cout << tool.name << " st:" << std::endl;
  // An input that exists but cannot be read is no empty project: nothing is saved over it.
  if (!cPrjCtrl::LoadPrjFile(roots, input)) return 1;
  tool.step(roots, operands);
  roots.PrjParam->SetData(std::string(kw::prjkey::PSD_) + tool.name, kw::passmark::PASSED);
  bool saved = cPrjCtrl::SavePrjFile(roots, output);
  std::cout << tool.name << " ed:" << std::endl;
  return saved ? 0 : 1;
}

// If building the error box text itself runs out of memory, a fixed message goes to stderr
// instead, which needs no new string.
void ReportOutOfMemory(const std::string& output) {
  try {
    platform::ShowErrorBox("out of memory: the run ends and " + output + " is not written\n");
  } catch (const std::bad_alloc&) {
    std::fputs("Error: out of memory: the run ends and the output is not written\n", stderr);
    std::fflush(stderr);
  }
}

}  // namespace

int RunStepTool(const StepTool& tool, int argc, char** argv) {
  if (!platform::OpenClosedStandardStreams()) {
    platform::ShowErrorBox(std::string("cannot open /dev/null on a closed standard stream: ") +
                           std::strerror(errno) + "; nothing is read or written\n");
    return 1;
  }
  size_t needed = 2 + tool.operands.size();
  // Testing argc < 1 first keeps argc - 1 from going negative. With one operand, needed is 3, so
  // argc must be at least 4; further arguments are ignored.
  if (argc < 1 || static_cast<size_t>(argc - 1) < needed) {
    PrintUsage(tool);
    return 2;
  }
  // Only the arguments that are used are length-checked; any extra argument past `needed` may be
  // longer.
  for (size_t i = 1; i <= needed; ++i) {
    if (std::strlen(argv[i]) > kMaxArgumentBytes) {
      PrintUsage(tool);
      return 2;
    }
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  // The operands are argv[3] through argv[needed]: with needed = 3 that is argv[3] alone, and with
  // no operands the range is empty.
  const std::vector<std::string> operands(argv + 3, argv + 1 + needed);
  platform::PreferHugePages();
  platform::IgnoreFileSizeSignal();

  // Only std::bad_alloc is caught here; by the time the handler runs, the roots built in RunSteps
  // are already destroyed.
  try {
    return RunSteps(tool, input, output, operands);
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory(output);
    return 1;
  }
}

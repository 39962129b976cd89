// The step-tool frame that every deliverable runs around its one step.
//
// In this order: open /dev/null on any standard stream that is closed (so that no file the
// tool opens can take its place), check the arguments, create the model roots, write
// "<tool> st:", load the input data file, run the step, record "PSD_<tool>" = "PASSED" in the
// project parameters (whatever the step did), save to the output data file, write
// "<tool> ed:".
//
// Exit codes: 0 after a run; 2 when an argument is missing or longer than 255 bytes (one
// usage line, nothing read or written); 1 when the output data file could not be written
// (the earlier file stays as it was), and when the run ended early without saving: the input
// exists but cannot be read, a section of it cannot be read whole, or memory ran out anywhere
// in the run (one report, no " ed:"); also when a closed standard stream could not be given
// /dev/null (nothing read or written).
#ifndef CORVANE_MODEL_FRAME_H
#define CORVANE_MODEL_FRAME_H

#include <functional>
#include <string>
#include <vector>

#include "model/project.h"

// A step: the loaded roots and the tool's own operands (the arguments after the two data
// files), in command-line order.
using StepFunction =
    std::function<void(const ProjectRoots& roots, const std::vector<std::string>& operands)>;

struct StepTool {
  const char* name;                   // the tool name, as in "PSD_" + name
  std::vector<const char*> operands;  // names of the operands for the usage line
  StepFunction step;
};

// Runs the frame for `tool` with the process arguments and returns the exit code.
int RunStepTool(const StepTool& tool, int argc, char** argv);

#endif

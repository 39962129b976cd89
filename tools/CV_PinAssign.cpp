// CV_PinAssign: the Cyclone III pin assignment under its general tool name.
#include "model/frame.h"
#include "pinassign/pin_assign.h"

int main(int argc, char** argv) {
  return RunStepTool(PinAssignTool("CV_PinAssign"), argc, argv);
}

// CV_PinAssignACycIII: fills the pin units of the Cyclone III parts from the parts library
// and adds the pins that only the library knows.
#include "model/frame.h"
#include "pinassign/pin_assign.h"

int main(int argc, char** argv) {
  return RunStepTool(PinAssignTool("CV_PinAssignACycIII"), argc, argv);
}

// CV_BrowseResult: opens a page of the result site in the desktop's viewer, without waiting.
#include "finishing/browse_result.h"
#include "model/frame.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_BrowseResult",
                      {"page-file"},
                      [](const ProjectRoots&, const std::vector<std::string>& operands) {
                        BrowseResult(operands[0]);
                      }},
                     argc, argv);
}

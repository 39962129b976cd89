// CV_OutputCSS: writes the style sheet of the result site.
#include "finishing/output_css.h"
#include "model/frame.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_OutputCSS",
                      {"style-sheet-file"},
                      [](const ProjectRoots&, const std::vector<std::string>& operands) {
                        OutputCSS(operands[0]);
                      }},
                     argc, argv);
}

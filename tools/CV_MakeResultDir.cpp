// CV_MakeResultDir: makes the directory tree of the result site under a base directory.
#include "finishing/make_result_dir.h"
#include "model/frame.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_MakeResultDir",
                      {"result-base-directory"},
                      [](const ProjectRoots&, const std::vector<std::string>& operands) {
                        cPrepResult::_Make_ResultDir(operands[0]);
                      }},
                     argc, argv);
}

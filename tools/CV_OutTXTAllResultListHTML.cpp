// CV_OutTXTAllResultListHTML: writes the all-results page, the top page of the result site.
#include "model/frame.h"
#include "resultpages/all_results_page.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_OutTXTAllResultListHTML",
                      {"page-file"},
                      [](const ProjectRoots& roots, const std::vector<std::string>& operands) {
                        OutTXT_AllResultList(roots.UA, roots.AllResultList, operands[0]);
                      }},
                     argc, argv);
}

// CV_OutTXTUnitListTop: gives every pin unit its path-end icons and writes the unit-list top
// page of the result site.
#include "model/frame.h"
#include "resultpages/unit_list_top.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_OutTXTUnitListTop",
                      {"page-file"},
                      [](const ProjectRoots& roots, const std::vector<std::string>& operands) {
                        OutTXT_ObjectListTop(roots.UA, operands[0]);
                      }},
                     argc, argv);
}

// CV_AddColFilter: attaches the column-filter lists to the pin, part and net units.
#include "finishing/add_col_filter.h"
#include "model/frame.h"

int main(int argc, char** argv) {
  return RunStepTool(
      {"CV_AddColFilter",
       {},
       [](const ProjectRoots& roots, const std::vector<std::string>&) { AddColFilter(roots.UA); }},
      argc, argv);
}

// CV_MakeLinkOfObject: gives every unit of the unit array the file name of its own page.
#include "finishing/make_link_of_object.h"
#include "model/frame.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_MakeLinkOfObject",
                      {},
                      [](const ProjectRoots& roots, const std::vector<std::string>&) {
                        MakeLinkOfObject(roots.UA);
                      }},
                     argc, argv);
}

// CV_MakeLinkOfSymbol: gives every part, pin and net unit its symbol bitmap and width.
#include "finishing/make_link_of_symbol.h"
#include "model/frame.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_MakeLinkOfSymbol",
                      {"bitmap-path-prefix"},
                      [](const ProjectRoots& roots, const std::vector<std::string>& operands) {
                        MakeLinkOfSymbol(roots.UA, operands[0]);
                      }},
                     argc, argv);
}

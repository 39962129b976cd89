// CV_CopySymbolImageFile: copies every file below the symbol-image directory, flattened, into
// the image directory of the result site.
#include "finishing/copy_symbol_images.h"
#include "model/frame.h"

int main(int argc, char** argv) {
  return RunStepTool({"CV_CopySymbolImageFile",
                      {"symbol-image-directory", "result-base-directory"},
                      [](const ProjectRoots&, const std::vector<std::string>& operands) {
                        _Copy_SymbolImageFile(operands[0], operands[1]);
                      }},
                     argc, argv);
}

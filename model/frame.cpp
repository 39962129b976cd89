#include "model/frame.h"

#include <cstring>
#include <iostream>

#include "model/keywords.h"
#include "model/project.h"
#include "platform/heap.h"
#include "platform/text_file.h"

namespace {

// The original converted each argument into a buffer of 256 bytes.
constexpr size_t kMaxArgumentBytes = 255;

void PrintUsage(const StepTool& tool) {
  std::cerr << "usage: " << tool.name << " input-data-file output-data-file";
  for (const char* operand : tool.operands)
    std::cerr << ' ' << operand;
  std::cerr << "  (each argument at most " << kMaxArgumentBytes << " bytes)" << std::endl;
}

}  // namespace

int RunStepTool(const StepTool& tool, int argc, char** argv) {
  size_t needed = 2 + tool.operands.size();
  if (argc < 1 || static_cast<size_t>(argc - 1) < needed) {
    PrintUsage(tool);
    return 2;
  }
  for (size_t i = 1; i <= needed; ++i) {
    if (std::strlen(argv[i]) > kMaxArgumentBytes) {
      PrintUsage(tool);
      return 2;
    }
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  const std::vector<std::string> operands(argv + 3, argv + 1 + needed);
  platform::PreferHugePages();
  platform::IgnoreFileSizeSignal();

  ProjectRoots roots;
  roots.PrjParam = new cUnit;
  roots.FileList = new cUnitList;
  roots.UA = new cUnitList;
  roots.CA = new cConList;
  roots.PathList = new cULList;
  roots.RuleList = new cULList;
  roots.ObjectList = new cObjectList;
  roots.AllResultList = new cUnitList;

  std::cout << tool.name << " st:" << std::endl;
  cPrjCtrl::LoadPrjFile(roots.UA, roots.CA, roots.PrjParam, roots.FileList, roots.ObjectList,
                        roots.PathList, roots.RuleList, roots.AllResultList, input);
  tool.step(roots, operands);
  roots.PrjParam->SetData(std::string(kw::prjkey::PSD_) + tool.name, kw::passmark::PASSED);
  bool saved =
      cPrjCtrl::SavePrjFile(roots.UA, roots.CA, roots.PrjParam, roots.FileList, roots.ObjectList,
                            roots.PathList, roots.RuleList, roots.AllResultList, output);
  std::cout << tool.name << " ed:" << std::endl;
  return saved ? 0 : 1;
}

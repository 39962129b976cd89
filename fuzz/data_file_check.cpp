// The data file at its fixed point.
//
// The first load may report failures (a "UnitNumber" that is no number loses its section) and
// the first save may normalise: an empty unit in the middle of a list is dropped and the
// numbers close up, tabs leave the values, an empty text comes back as "NON", a connection
// without its first key is not written. A file that the saver wrote must load without a report,
// and saving what it loaded must give the same bytes again.
#include <cstdio>

#include "fuzz/checks.h"
#include "model/guard.h"
#include "model/project.h"

namespace fuzz {

namespace {

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  char buffer[1 << 14];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

// One link of the chain: a fresh model loaded from `input` and saved to `output`, as a tool
// with an empty step does it.
bool LoadAndSave(const std::string& input, const std::string& output) {
  cUnit* PrjParam = new cUnit;
  cUnitList* FileList = new cUnitList;
  cUnitList* UA = new cUnitList;
  cConList* CA = new cConList;
  cULList* PathList = new cULList;
  cULList* RuleList = new cULList;
  cObjectList* ObjectList = new cObjectList;
  cUnitList* AllResultList = new cUnitList;
  cPrjCtrl::LoadPrjFile(UA, CA, PrjParam, FileList, ObjectList, PathList, RuleList, AllResultList,
                        input);
  return cPrjCtrl::SavePrjFile(UA, CA, PrjParam, FileList, ObjectList, PathList, RuleList,
                               AllResultList, output);
}

}  // namespace

std::string CheckDataFile(const std::string& bytes, const std::string& dir) {
  const std::string input = dir + "input.dat";
  const std::string first = dir + "first.dat";
  const std::string second = dir + "second.dat";
  const std::string third = dir + "third.dat";
  if (!WriteBytes(input, bytes)) return "the input file could not be written";

  if (!LoadAndSave(input, first)) return "the first save failed";
  int failures = ReportedFailures();
  if (!LoadAndSave(first, second)) return "the second save failed";
  if (!LoadAndSave(second, third)) return "the third save failed";
  if (ReportedFailures() != failures) return "a file that the saver wrote reported a failure";
  if (ReadBytes(second) != ReadBytes(third)) return "the third save differs from the second";
  return "";
}

}  // namespace fuzz

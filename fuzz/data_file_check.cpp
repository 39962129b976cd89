// The data file at its fixed point.
//
// The first load may find a section that it cannot read whole (a "UnitNumber" that is no
// number), which ends the chain there as it ends a tool's run. Otherwise the first save may
// normalise: an empty unit in the middle of a list is dropped and the numbers close up, tabs
// leave the values, an empty text comes back as "NON", a connection without its first key is
// not written. A file that the saver wrote must load without a report, and saving what it
// loaded must give the same bytes again.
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

// What one link of the chain came to.
enum class Link { kSaved, kNotRead, kNotSaved };

// One link of the chain: a fresh model loaded from `input` and saved to `output`, as a tool
// with an empty step does it. A load that could not read a section whole saves nothing.
Link LoadAndSave(const std::string& input, const std::string& output) {
  ProjectRoots roots = ProjectRoots::MakeEmpty();
  if (!cPrjCtrl::LoadPrjFile(roots, input)) return Link::kNotRead;
  return cPrjCtrl::SavePrjFile(roots, output) ? Link::kSaved : Link::kNotSaved;
}

}  // namespace

std::string CheckDataFile(const std::string& bytes, const std::string& dir) {
  const std::string input = dir + "input.dat";
  const std::string first = dir + "first.dat";
  const std::string second = dir + "second.dat";
  const std::string third = dir + "third.dat";
  if (!WriteBytes(input, bytes)) return "the input file could not be written";

  switch (LoadAndSave(input, first)) {
    case Link::kSaved:
      break;
    case Link::kNotRead:
      return "";  // the run ends there, as a tool's would
    case Link::kNotSaved:
      return "the first save failed";
  }
  int failures = ReportedFailures();
  if (LoadAndSave(first, second) != Link::kSaved) return "the second load or save failed";
  if (LoadAndSave(second, third) != Link::kSaved) return "the third load or save failed";
  if (ReportedFailures() != failures) return "a file that the saver wrote reported a failure";
  if (ReadBytes(second) != ReadBytes(third)) return "the third save differs from the second";
  return "";
}

}  // namespace fuzz

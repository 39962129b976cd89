// A project for the tool runs of the finishing tests: the model roots, written to a data file
// before a tool runs and read back from its output.
#ifndef CORVANE_TESTS_FINISHING_PROJECT_FILE_H
#define CORVANE_TESTS_FINISHING_PROJECT_FILE_H

#include <string>

#include "model/object.h"
#include "model/project.h"
#include "model/unit.h"
#include "tests/support/units.h"

namespace finishing_test {

struct ProjectFile : ProjectRoots {
  ProjectFile() : ProjectRoots(ProjectRoots::MakeEmpty()) {}

  // Appends a unit of the unit array with the given data, in order.
  cUnit* AddUnit(const testing_support::Pairs& data) {
    cUnit* unit = testing_support::MakeUnit(data);
    UA->Add(unit);
    return unit;
  }
  bool Save(const std::string& path) { return cPrjCtrl::SavePrjFile(*this, path); }
  static ProjectFile Load(const std::string& path) {
    ProjectFile project;
    cPrjCtrl::LoadPrjFile(project, path);
    return project;
  }
};

// Writes the data file of an empty project, the input of a tool run that needs no units.
inline bool WriteEmptyProject(const std::string& path) {
  return ProjectFile().Save(path);
}

// The lines of a tool's error stream that report something: all but the rule reader's
// "opened <path>" lines, which every load writes.
inline std::string Reports(const std::string& err) {
  std::string reports;
  size_t from = 0;
  while (from < err.size()) {
    size_t end = err.find('\n', from);
    end = end == std::string::npos ? err.size() : end + 1;
    if (err.compare(from, 7, "opened ") != 0) reports.append(err, from, end - from);
    from = end;
  }
  return reports;
}

}  // namespace finishing_test

#endif

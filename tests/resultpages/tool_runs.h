// What the page-tool tests share: the fixture files and the error stream of a tool run.
#ifndef CORVANE_TESTS_RESULTPAGES_TOOL_RUNS_H
#define CORVANE_TESTS_RESULTPAGES_TOOL_RUNS_H

#include <string>

#include "tests/support/test_support.h"

namespace testing_support {

// The bytes of a fixture file of tests/resultpages/fixtures (code page 932, CR LF). The
// build gives the directory as RESULTPAGES_FIXTURES.
inline std::string Fixture(const std::string& name) {
  return ReadFile(std::string(RESULTPAGES_FIXTURES) + "/" + name);
}

// The error stream without the "opened <path>" lines that the rule-list reader logs.
inline std::string ReportsOf(const std::string& err) {
  std::string reports;
  size_t start = 0;
  while (start < err.size()) {
    size_t end = err.find('\n', start);
    end = end == std::string::npos ? err.size() : end + 1;
    std::string line = err.substr(start, end - start);
    if (line.rfind("opened ", 0) != 0) reports += line;
    start = end;
  }
  return reports;
}

}  // namespace testing_support

#endif

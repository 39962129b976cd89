// Views of the model for the model tests beside those of tests/support/units.h: the data of a
// unit with their acts, the lists of a list of lists, the console of a call, the roots of a
// project loaded and saved, and a file-size limit for a save that runs out of room.
#ifndef CORVANE_TESTS_MODEL_FIXTURES_H
#define CORVANE_TESTS_MODEL_FIXTURES_H

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "model/object.h"
#include "model/project.h"
#include "model/unit.h"
#include "tests/support/units.h"

namespace model_fixtures {

// One datum as (cat, val, act), in the order of the unit's data.
using Datum = std::tuple<std::string, std::string, std::string>;
using Data = std::vector<Datum>;

inline Data DataOf(const cUnit* u) {
  Data data;
  for (const cInfo* info = u->first->next; info != nullptr; info = info->next)
    data.emplace_back(info->cat, info->val, info->act);
  return data;
}

inline std::vector<std::vector<cUnit*>> ListsOf(const cULList* lists) {
  std::vector<std::vector<cUnit*>> result;
  for (cUnitList* list : *lists)
    result.push_back(testing_support::UnitsOf(list));
  return result;
}

// What a call wrote on standard output and the error stream (the log stream included).
struct Console {
  std::string out;
  std::string err;
};

template <typename Body>
Console CaptureConsole(Body&& body) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  body();
  std::cout.flush();
  std::cerr.flush();
  std::clog.flush();
  Console console;
  console.err = testing::internal::GetCapturedStderr();
  console.out = testing::internal::GetCapturedStdout();
  return console;
}

// The model roots of a project, created empty, loaded and saved through the controller.
struct Roots : ProjectRoots {
  Roots() : ProjectRoots(ProjectRoots::MakeEmpty()) {}

  // The console of the load; whether it read the file whole is kept in `loaded`.
  Console Load(const std::string& path) {
    return CaptureConsole([&] { loaded = cPrjCtrl::LoadPrjFile(*this, path); });
  }
  bool Save(const std::string& path) { return cPrjCtrl::SavePrjFile(*this, path); }

  bool loaded = false;
};

// Runs `body` while no file may grow beyond `bytes`: a write past it fails instead of
// killing the process; a tool started meanwhile inherits both. Root ignores permission bits,
// so this is how a save runs out of room in the tests.
template <typename Body>
void WithFileSizeLimit(rlim_t bytes, Body&& body) {
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  struct rlimit limited = saved;
  limited.rlim_cur = bytes;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  body();
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);
}

}  // namespace model_fixtures

#endif

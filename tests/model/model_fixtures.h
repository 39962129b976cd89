// Small builders and views of the model for the tests: units from (category, value) pairs,
// the data of a unit and the units of a list as vectors, and the console of a call.
#ifndef CORVANE_TESTS_MODEL_FIXTURES_H
#define CORVANE_TESTS_MODEL_FIXTURES_H

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <iostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/unit.h"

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

// A new unit with the data set in this order (each act "NotHit", as SetData leaves it).
inline cUnit* MakeUnit(const std::vector<std::pair<std::string, std::string>>& data) {
  cUnit* u = new cUnit;
  for (const auto& [cat, val] : data)
    u->SetData(cat, val);
  return u;
}

inline std::vector<cUnit*> UnitsOf(const cUnitList* list) {
  std::vector<cUnit*> units;
  for (cUnit* u : *list)
    units.push_back(u);
  return units;
}

inline std::vector<std::vector<cUnit*>> ListsOf(const cULList* lists) {
  std::vector<std::vector<cUnit*>> result;
  for (cUnitList* list : *lists)
    result.push_back(UnitsOf(list));
  return result;
}

// The "KEY" of every unit of a list, for short comparisons.
inline std::vector<std::string> KeysOf(const cUnitList* list) {
  std::vector<std::string> keys;
  for (cUnit* u : *list)
    keys.push_back(u->GetData("KEY"));
  return keys;
}

inline cUnitList* MakeList(const std::vector<cUnit*>& units) {
  cUnitList* list = new cUnitList;
  for (cUnit* u : units)
    list->Add(u);
  return list;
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

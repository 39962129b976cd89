// Fixtures of the pin-assignment tests: parts libraries built from SQL text, and units written
// and read as (category, value) lists.
#ifndef CORVANE_TESTS_PINASSIGN_LIBRARY_FIXTURE_H
#define CORVANE_TESTS_PINASSIGN_LIBRARY_FIXTURE_H

#include <string>

#include "model/unit.h"
#include "tests/support/units.h"

namespace pinassign_test {

// The two tables of a test library: lib_u2c maps design models (UMODEL) to library models
// (CMODEL); lib_ic_pin holds one row per pin: PMODEL, PIN and the twelve column keys.
extern const char kLibrarySchema[];

// Creates the database file at `path` and runs `sql` in it (the schema is not added).
void MakeLibrary(const std::string& path, const std::string& sql);

// Units written and read as (category, value) lists, through the test support's builders.
using Data = testing_support::Pairs;
using testing_support::MakeUnit;
inline Data DataOf(const cUnit* unit) {
  return testing_support::PairsOf(unit);
}

}  // namespace pinassign_test

#endif

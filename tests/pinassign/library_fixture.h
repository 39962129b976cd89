// Fixtures of the pin-assignment tests: parts libraries built from SQL text, and units written
// and read as (category, value) lists.
#ifndef CORVANE_TESTS_PINASSIGN_LIBRARY_FIXTURE_H
#define CORVANE_TESTS_PINASSIGN_LIBRARY_FIXTURE_H

#include <string>
#include <utility>
#include <vector>

#include "model/unit.h"

namespace pinassign_test {

// The two tables of a test library: lib_u2c maps design models (UMODEL) to library models
// (CMODEL); lib_ic_pin holds one row per pin: PMODEL, PIN and the twelve column keys.
extern const char kLibrarySchema[];

// Creates the database file at `path` and runs `sql` in it (the schema is not added).
void MakeLibrary(const std::string& path, const std::string& sql);

using Data = std::vector<std::pair<std::string, std::string>>;

// A new unit with these data, in this order.
cUnit* MakeUnit(const Data& data);

// The data of `unit`, in order.
Data DataOf(const cUnit* unit);

}  // namespace pinassign_test

#endif

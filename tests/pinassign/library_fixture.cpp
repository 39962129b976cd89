/*
 * Builds the SQLite parts libraries for the pin-assignment tests: the shared schema text, and a
 * helper that runs SQL in a database file and fails the test on any error.
 */
#include "tests/pinassign/library_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pinassign_test {

const char kLibrarySchema[] =
    "CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);\n"
    "CREATE TABLE lib_ic_pin (PMODEL TEXT, PIN TEXT, BANK TEXT, VREFB_GROUP TEXT, NAME TEXT,\n"
    "  OP_FUNC TEXT, CFG_FUNC TEXT, DQSX8X9 TEXT, DQSX16X18 TEXT, DQSX32X36 TEXT, IOTYPE TEXT,\n"
    "  SIG TEXT, LOGIC TEXT, VOLT TEXT);\n";

void MakeLibrary(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK) << path;
  char* error = nullptr;
  int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // Copied before sqlite3_free releases the text.
  std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  // Checked only after closing, because a failed ASSERT returns at once and would leave the
  // connection open.
  ASSERT_EQ(result, SQLITE_OK) << message << "\n" << sql;
}

}  // namespace pinassign_test

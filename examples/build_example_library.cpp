// build_example_library: builds the example's parts-library database from its SQL text, so
// that no SQLite shell is needed on the machine.
//
//   build_example_library SQL_FILE DATABASE_FILE
//
// An earlier database at DATABASE_FILE is replaced: the SQL creates its tables afresh.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: build_example_library SQL_FILE DATABASE_FILE\n");
    return 2;
  }
  const char* sql_path = argv[1];
  const char* db_path = argv[2];

  std::ifstream sql_file(sql_path, std::ios::binary);
  if (!sql_file) {
    std::fprintf(stderr, "build_example_library: cannot read %s\n", sql_path);
    return 1;
  }
  std::ostringstream sql;
  sql << sql_file.rdbuf();

  std::remove(db_path);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(db_path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  char* message = nullptr;
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::fprintf(stderr, "build_example_library: %s: %s\n", db_path,
                 message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    sqlite3_close(db);
    std::remove(db_path);
    return 1;
  }
  return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}

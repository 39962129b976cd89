// A read-only connection to the parts-library database, an SQLite file outside this system.
//
// Each lookup opens its own connection and closes it when done. A connection keeps nothing of
// the queries it ran, so a run could hold one connection (and its prepared statements) for all
// of its lookups and get the same rows.
#ifndef CORVANE_PINASSIGN_LIBRARY_CONNECTION_H
#define CORVANE_PINASSIGN_LIBRARY_CONNECTION_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

class LibraryConnection {
 public:
  // One result row: the text of each selected column, nullopt for NULL.
  using Row = std::vector<std::optional<std::string>>;

  // Opens the database at `path` for reading only, so that a mistyped path never leaves a new
  // empty database behind. When it does not open, the line "エラーメッセージ: " + SQLite's
  // error text goes to standard output, and every query on the connection yields no row.
  explicit LibraryConnection(const std::string& path);
  ~LibraryConnection();
  LibraryConnection(const LibraryConnection&) = delete;
  LibraryConnection& operator=(const LibraryConnection&) = delete;

  // Prepares `sql`, binds `texts` as text to its parameters ?1, ?2, ... and hands every result
  // row to `on_row`, in the order SQLite returns them. A statement that does not prepare, or
  // stepping that ends in an error, is traced as "エラー処理:" + the result code; the rows
  // handed on before the error keep their effect. The statement is finalised in every case.
  void ForEachRow(const std::string& sql, const std::vector<std::string>& texts,
                  const std::function<void(const Row&)>& on_row);

 private:
  sqlite3* db_ = nullptr;
  int open_result_;
};

#endif

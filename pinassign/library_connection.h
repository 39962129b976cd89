// A read-only connection to the parts-library database, an SQLite file outside this system.
//
// A connection keeps the prepared statements of the queries it ran and the rows of each query
// that ended well, so one connection (LibraryRun) serves all the lookups of a pin-assignment
// run and gets the rows a connection of each lookup's own would get, in the same order: on a
// large board, opening the library, reading its pages again and preparing the statements for
// every pin cost more than all the rest of the step, and the many pins of one model and pin
// name would each scan the pin table again. The library is opened read-only and read as it is
// at the run's start.
//
// A lookup that fails (the library does not open, a statement does not prepare, stepping ends
// in an error) writes the line "エラーメッセージ: " + SQLite's error text to standard output
// and yields what it read before the failure; the run goes on. A library path, or a file that
// SQLite opens beside it ("-journal", "-wal", "-shm"), that names a named pipe, a socket, a
// device or a directory is not opened, since opening or reading it could wait for ever; its
// line says so ("<path> is a named pipe, not a regular file"), and the library counts as one
// that did not open.
//
// A query that runs past a generous budget of work (a view that recurses without end) is
// interrupted and fails so, with SQLite's text "interrupted". The budget grows with the pages
// the database holds and the bytes its log has on disk, never with a file's apparent size, as
// a sparse file holds nothing to read. An interrupted library is given up for the run: every
// later lookup on the connection writes nothing to standard output (its trace has the code of
// the interruption), changes nothing and reads nothing, since each would only run out of its
// budget again, and every pin is a lookup.
#ifndef CORVANE_PINASSIGN_LIBRARY_CONNECTION_H
#define CORVANE_PINASSIGN_LIBRARY_CONNECTION_H

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class LibraryConnection {
 public:
  // One result row: the text of each selected column, nullopt for NULL.
  using Row = std::vector<std::optional<std::string>>;

  // Opens the database file at `path` for reading only, so that a mistyped path never leaves a
  // new empty database behind; a path is always the name of a file, whatever SQLite would read
  // into it (":memory:", "file:..."). When it does not open, or it or a file beside it is no
  // regular file, its error line is written, and every query on the connection yields no row.
  explicit LibraryConnection(const std::string& path);
  ~LibraryConnection();
  LibraryConnection(const LibraryConnection&) = delete;
  LibraryConnection& operator=(const LibraryConnection&) = delete;

  bool IsOpen() const;

  // Prepares `sql` (once per connection: a statement is kept and reset for its next use),
  // binds `texts` as text to its parameters ?1, ?2, ... and hands every result row to
  // `on_row`, in the order SQLite returns them. A statement that does not prepare, or stepping
  // that ends in an error, writes its error line and is traced as "エラー処理:" + the result
  // code; the rows handed on before the error keep their effect. The same query with the same
  // texts again gets the rows of the first time from memory, when that one ended well and did
  // not have many rows. After a query was interrupted, it only traces the interruption.
  void ForEachRow(const std::string& sql, const std::vector<std::string>& texts,
                  const std::function<void(const Row&)>& on_row);

 private:
  // The rows of a query that ended well, by the query and its texts.
  using Answer = std::vector<Row>;

  // The statement of `sql`, prepared at its first use and kept; null, after its error line,
  // when it does not prepare.
  sqlite3_stmt* Prepared(const std::string& sql);
  // Binds `texts` to ?1, ?2, ...; false after the error line of a failed bind.
  bool Bind(sqlite3_stmt* statement, const std::vector<std::string>& texts);
  // Steps through the rows within what is left of the query budget, handing each to `on_row`,
  // and puts the first rows into `answer`. True when the query ended well and had few enough
  // rows to keep.
  bool Step(sqlite3_stmt* statement, const std::function<void(const Row&)>& on_row, Answer& answer);
  // A failure of preparing, binding or stepping: its error line, and its code to the trace.
  // Throws std::bad_alloc when SQLite ran out of memory; an interruption gives the library up.
  void Fail(int result);
  // The budget of a query, preparing included, in looks of the progress handler, from what the
  // database holds; found once, at the first query that can read the library.
  long long ChecksPerQuery();

  sqlite3* db_ = nullptr;
  int open_result_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::unordered_map<std::string, Answer> answers_;
  // The query budget in looks of the progress handler (0 until it is found), and what is left
  // of it for the query that runs.
  long long checks_per_query_ = 0;
  long long checks_left_ = 0;
  // A query ran out of its budget: the library is given up.
  bool interrupted_ = false;
};

// The library connection of a run of lookups, opened at the first lookup and kept. A library
// that did not open (one that names no regular file too) is opened anew at every lookup, as a
// connection of each lookup's own would be, so that every lookup reports its own error line.
class LibraryRun {
 public:
  explicit LibraryRun(const std::string& path) : path_(path) {}

  // The connection for the next lookup.
  LibraryConnection& ForLookup();

 private:
  std::string path_;
  std::unique_ptr<LibraryConnection> connection_;
};

#endif

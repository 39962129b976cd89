#include "pinassign/library_connection.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>

#include "model/strings.h"
#include "platform/file_system.h"

namespace {

void TraceResult(int code) {
  TraceLog("エラー処理:" + Int2String(code));
}

// The line of a lookup that failed, with SQLite's own text of the failure.
void WriteErrorLine(const std::string& message) {
  std::cout << "エラーメッセージ: " << message << "\n" << std::flush;
}

// SQLite reads some names as more than a file name: ":memory:" is a database in memory, ""
// a temporary one, and a name that begins with "file:" is a URI whose query may change how
// the file is opened. A path is only ever a path here: "./" before a relative one keeps it
// the name of a file.
std::string PlainFileName(const std::string& path) {
  std::string native = platform::NativePath(path);
  if (native.empty() || native[0] != '/') native = "./" + native;
  return native;
}

// The work one query may do before it is taken for one that never ends (a view that recurses
// without end), in SQLite's virtual-machine steps. A lookup that reads every row of a library
// without indexes takes up to about one step per byte of it, and a lookup in the benchmark's
// library fewer than ten thousand; each byte of the database (and of its write-ahead log)
// allows sixteen, and the base, under a second of stepping, is for the small libraries.
constexpr long long kBaseSteps = 20000000;
constexpr long long kStepsPerLibraryByte = 16;
// Steps between two looks at the budget.
constexpr int kStepsPerCheck = 1000;

// The bytes of the file at `path` that are on disk: a sparse hole holds nothing SQLite reads.
long long AllocatedBytes(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  return std::min<long long>(status.st_size, static_cast<long long>(status.st_blocks) * 512);
}

// What `path` names when that is neither a regular file nor nothing: SQLite's open of a named
// pipe waits for a writer, and a device or a socket is no database either.
const char* NonFileKind(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return nullptr;
  if (S_ISFIFO(status.st_mode)) return "a named pipe";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISDIR(status.st_mode)) return "a directory";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  return "something else";
}

// True, after its error line, when `path` names something that is no regular file.
bool ReportedAsNoFile(const std::string& path) {
  const char* kind = NonFileKind(path);
  if (kind == nullptr) return false;
  WriteErrorLine(path + " is " + kind + ", not a regular file");
  return true;
}

// The files that SQLite opens beside the database: the rollback journal, which the first read
// opens when it is there, and the write-ahead log with its index.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// The progress handler: a nonzero result interrupts the query.
int OnProgress(void* checks_left) {
  return --*static_cast<long long*>(checks_left) < 0;
}

// The rows of a query beyond which they are not kept: a lookup that matches much of the
// library is rare, and keeping it for every pin could hold the library many times over.
constexpr size_t kKeptRowsAtMost = 256;

// The statement and its texts as one key; each part carries its length, as a text may hold
// any byte.
std::string AnswerKey(const std::string& sql, const std::vector<std::string>& texts) {
  std::string key = Int2String(static_cast<int>(sql.size())) + ":" + sql;
  for (const std::string& text : texts)
    key += Int2String(static_cast<int>(text.size())) + ":" + text;
  return key;
}

}  // namespace

LibraryConnection::LibraryConnection(const std::string& path) {
  const std::string file_name = PlainFileName(path);
  // A library that names no regular file counts as one that did not open.
  open_result_ = SQLITE_CANTOPEN;
  if (ReportedAsNoFile(file_name)) return;
  open_result_ = sqlite3_open_v2(file_name.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (open_result_ != SQLITE_OK) {
    if (open_result_ == SQLITE_NOMEM) throw std::bad_alloc();
    WriteErrorLine(sqlite3_errmsg(db_));
    return;
  }
  // SQLite names the files beside the database after the path it opened, links resolved.
  const std::string opened = sqlite3_db_filename(db_, "main");
  for (const char* suffix : kCompanionSuffixes) {
    if (ReportedAsNoFile(opened + suffix)) {
      open_result_ = SQLITE_CANTOPEN;
      return;
    }
  }
  sqlite3_progress_handler(db_, kStepsPerCheck, OnProgress, &checks_left_);
}

LibraryConnection::~LibraryConnection() {
  for (auto& entry : statements_)
    sqlite3_finalize(entry.second);
  sqlite3_close(db_);
}

bool LibraryConnection::IsOpen() const {
  return open_result_ == SQLITE_OK;
}

LibraryConnection& LibraryRun::ForLookup() {
  if (!connection_ || !connection_->IsOpen())
    connection_ = std::make_unique<LibraryConnection>(path_);
  return *connection_;
}

void LibraryConnection::ForEachRow(const std::string& sql, const std::vector<std::string>& texts,
                                   const std::function<void(const Row&)>& on_row) {
  // A connection that did not open takes no statement: it fails as preparing would. Its error
  // line was written when it was opened.
  if (open_result_ != SQLITE_OK) {
    TraceResult(open_result_);
    return;
  }
  // The line of the interrupted query told that the library could not be read.
  if (interrupted_) {
    TraceResult(SQLITE_INTERRUPT);
    return;
  }
  std::string answer_key = AnswerKey(sql, texts);
  if (auto answer = answers_.find(answer_key); answer != answers_.end()) {
    for (const Row& row : answer->second)
      on_row(row);
    return;
  }
  // Preparing is work of the query too: it reads the schema first, which may be large.
  checks_left_ = ChecksPerQuery();
  sqlite3_stmt* statement = Prepared(sql);
  if (statement == nullptr) return;
  // Made ready for the next use however this one ends; a reset also ends the read.
  struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
  } reset{statement};
  if (!Bind(statement, texts)) return;
  Answer answer;
  // A failure (a lock held for a while) may pass, so its query is run again next time.
  if (Step(statement, on_row, answer)) answers_.emplace(std::move(answer_key), std::move(answer));
}

void LibraryConnection::Fail(int result) {
  // Memory that runs out inside SQLite ends the run as it does anywhere else: a lookup taken
  // for one without rows would be saved as the design.
  if (result == SQLITE_NOMEM) throw std::bad_alloc();
  if (result == SQLITE_INTERRUPT) interrupted_ = true;
  WriteErrorLine(sqlite3_errmsg(db_));
  TraceResult(result);
}

sqlite3_stmt* LibraryConnection::Prepared(const std::string& sql) {
  if (auto kept = statements_.find(sql); kept != statements_.end()) return kept->second;
  sqlite3_stmt* prepared = nullptr;
  int result = sqlite3_prepare_v2(db_, sql.c_str(), -1, &prepared, nullptr);
  if (result != SQLITE_OK) {
    Fail(result);
    sqlite3_finalize(prepared);
    return nullptr;
  }
  return statements_.emplace(sql, prepared).first->second;
}

bool LibraryConnection::Bind(sqlite3_stmt* statement, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    int result = sqlite3_bind_text(statement, static_cast<int>(i + 1), texts[i].data(),
                                   static_cast<int>(texts[i].size()), SQLITE_TRANSIENT);
    if (result != SQLITE_OK) {
      Fail(result);
      return false;
    }
  }
  return true;
}

long long LibraryConnection::ChecksPerQuery() {
  if (checks_per_query_ > 0) return checks_per_query_;
  // The pages as SQLite counts them for the open database, the log's included; a library
  // that cannot be read now (locked, or no database) gets the base, and its query fails. The
  // two pragmas run within the base.
  const long long base = kBaseSteps / kStepsPerCheck;
  long long pages = -1;
  long long page_bytes = -1;
  checks_left_ = base;
  for (auto [pragma, value] :
       {std::pair{"PRAGMA page_count", &pages}, std::pair{"PRAGMA page_size", &page_bytes}}) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db_, pragma, -1, &statement, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    if (result == SQLITE_ROW) *value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    if (result == SQLITE_NOMEM) throw std::bad_alloc();
  }
  if (pages < 0 || page_bytes < 0) return base;
  const char* log = sqlite3_filename_wal(sqlite3_db_filename(db_, "main"));
  long long bytes = pages * page_bytes + AllocatedBytes(log);
  checks_per_query_ = base + kStepsPerLibraryByte * bytes / kStepsPerCheck;
  return checks_per_query_;
}

bool LibraryConnection::Step(sqlite3_stmt* statement, const std::function<void(const Row&)>& on_row,
                             Answer& answer) {
  bool keep = true;
  Row row;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    int columns = sqlite3_column_count(statement);
    row.assign(columns, std::nullopt);
    for (int column = 0; column < columns; ++column) {
      const unsigned char* text = sqlite3_column_text(statement, column);
      if (text != nullptr)
        row[column].emplace(reinterpret_cast<const char*>(text),
                            sqlite3_column_bytes(statement, column));
    }
    if (keep && answer.size() < kKeptRowsAtMost) {
      answer.push_back(row);
    } else if (keep) {
      keep = false;
      answer.clear();
    }
    on_row(row);
  }
  if (result != SQLITE_DONE) Fail(result);
  return keep && result == SQLITE_DONE;
}

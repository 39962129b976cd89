#include "pinassign/library_connection.h"

#include <sqlite3.h>

#include <iostream>
#include <memory>

#include "model/strings.h"
#include "platform/file_system.h"

namespace {

struct StatementCloser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

void TraceResult(int code) {
  TraceLog("エラー処理:" + Int2String(code));
}

// SQLite reads a file name that begins with "file:" as a URI whose query may change how the
// file is opened. A path is only ever a path here: "./" keeps such a relative name a file name.
std::string PlainFileName(const std::string& path) {
  std::string native = platform::NativePath(path);
  if (native.compare(0, 5, "file:") == 0) native = "./" + native;
  return native;
}

}  // namespace

LibraryConnection::LibraryConnection(const std::string& path) {
  open_result_ = sqlite3_open_v2(PlainFileName(path).c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (open_result_ != SQLITE_OK)
    std::cout << "エラーメッセージ: " << sqlite3_errmsg(db_) << "\n" << std::flush;
}

LibraryConnection::~LibraryConnection() {
  sqlite3_close(db_);
}

void LibraryConnection::ForEachRow(const std::string& sql, const std::vector<std::string>& texts,
                                   const std::function<void(const Row&)>& on_row) {
  // A connection that did not open takes no statement: it fails as preparing would.
  if (open_result_ != SQLITE_OK) {
    TraceResult(open_result_);
    return;
  }
  sqlite3_stmt* prepared = nullptr;
  int result = sqlite3_prepare_v2(db_, sql.c_str(), -1, &prepared, nullptr);
  Statement statement(prepared);
  if (result != SQLITE_OK) {
    TraceResult(result);
    return;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    result = sqlite3_bind_text(statement.get(), static_cast<int>(i + 1), texts[i].data(),
                               static_cast<int>(texts[i].size()), SQLITE_TRANSIENT);
    if (result != SQLITE_OK) {
      TraceResult(result);
      return;
    }
  }
  Row row;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    int columns = sqlite3_column_count(statement.get());
    row.assign(columns, std::nullopt);
    for (int column = 0; column < columns; ++column) {
      const unsigned char* text = sqlite3_column_text(statement.get(), column);
      if (text != nullptr)
        row[column].emplace(reinterpret_cast<const char*>(text),
                            sqlite3_column_bytes(statement.get(), column));
    }
    on_row(row);
  }
  if (result != SQLITE_DONE) TraceResult(result);
}

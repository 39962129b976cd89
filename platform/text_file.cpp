#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include <cstring>

#include "platform/file_system.h"

namespace platform {

namespace {

// Writes `text` with every LF as CR LF, converted in pieces of a fixed size: a large section
// costs neither a converted copy of its own nor a write call per line.
bool WriteWithCrLf(std::FILE* file, std::string_view text) {
  constexpr size_t kPiece = 1 << 16;
  std::string piece;
  piece.reserve(kPiece + 2);
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t stop = lf == std::string_view::npos ? text.size() : lf;
    piece.append(text, start, stop - start);
    if (lf != std::string_view::npos) piece += "\r\n";
    start = stop + 1;
    if (piece.size() >= kPiece || start >= text.size()) {
      if (std::fwrite(piece.data(), 1, piece.size(), file) != piece.size()) return false;
      piece.clear();
    }
  }
  return true;
}

constexpr size_t kReadChunk = 1 << 16;

}  // namespace

bool WriteTextFile(const std::string& path, std::string_view text, bool append) {
  std::FILE* file = std::fopen(NativePath(path).c_str(), append ? "ab" : "wb");
  if (file == nullptr) return false;
  bool written = WriteWithCrLf(file, text);
  written = std::fflush(file) == 0 && written;
  return std::fclose(file) == 0 && written;
}

TextFileAppender::TextFileAppender(const std::string& path) {
  file_ = std::fopen(NativePath(path).c_str(), "ab");
  if (file_ == nullptr) return;
  // In append mode the position is only defined once it is set to the end. A pipe or a
  // device has none: what is written to it cannot be taken back.
  start_ = std::fseek(file_, 0, SEEK_END) == 0 ? std::ftell(file_) : -1;
}

TextFileAppender::~TextFileAppender() {
  if (file_ != nullptr) std::fclose(file_);
}

bool TextFileAppender::Write(std::string_view text) {
  if (file_ == nullptr || failed_) return false;
  failed_ = !WriteWithCrLf(file_, text);
  return !failed_;
}

bool TextFileAppender::Close() {
  if (file_ == nullptr) return false;
  bool written = std::fflush(file_) == 0 && !failed_;
  written = std::fclose(file_) == 0 && written;
  file_ = nullptr;
  return written;
}

void TextFileAppender::Abandon() {
  if (file_ == nullptr) return;
  std::fflush(file_);
  if (start_ >= 0 && ftruncate(fileno(file_), start_) != 0) failed_ = true;
  std::fclose(file_);
  file_ = nullptr;
}

bool TruncateFile(const std::string& path) {
  std::FILE* file = std::fopen(NativePath(path).c_str(), "wb");
  if (file == nullptr) return false;
  return std::fclose(file) == 0;
}

FileReplacement::FileReplacement(const std::string& target) {
  target_ = NativePath(target);
  char resolved[PATH_MAX];
  if (realpath(target_.c_str(), resolved) != nullptr) target_ = resolved;
  struct stat info;
  bool exists = stat(target_.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    write_path_ = target_;
    return;
  }
  std::string pattern = target_ + ".tmp-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return;
  // mkstemp makes the file private; give it the mode of the file it replaces, or the mode a
  // newly written file would have.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, exists && S_ISREG(info.st_mode) ? info.st_mode & 07777 : 0666 & ~mask);
  close(fd);
  write_path_ = pattern;
  temporary_ = true;
}

FileReplacement::~FileReplacement() {
  if (temporary_ && !committed_) unlink(write_path_.c_str());
}

bool FileReplacement::Commit() {
  if (write_path_.empty()) return false;
  if (!temporary_) return committed_ = true;
  int fd = open(write_path_.c_str(), O_RDONLY);
  bool synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  committed_ = synced && rename(write_path_.c_str(), target_.c_str()) == 0;
  return committed_;
}

LineReader::LineReader(const std::string& path) {
  std::FILE* file = std::fopen(NativePath(path).c_str(), "rb");
  if (file == nullptr) return;
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
    std::fclose(file);
    return;
  }
  file_ = file;
}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
}

bool LineReader::Fill() {
  if (eof_) return false;
  if (begin_ > 0) {
    buffer_.erase(0, begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  buffer_.resize(end_ + kReadChunk);
  size_t got = std::fread(buffer_.data() + end_, 1, kReadChunk, file_);
  end_ += got;
  buffer_.resize(end_);
  if (got < kReadChunk) eof_ = true;
  return got > 0;
}

bool LineReader::NextLine(size_t& start, size_t& length) {
  if (file_ == nullptr) return false;
  size_t scanned = begin_;
  for (;;) {
    const char* lf =
        static_cast<const char*>(std::memchr(buffer_.data() + scanned, '\n', end_ - scanned));
    if (lf != nullptr) {
      size_t stop = lf - buffer_.data();
      start = begin_;
      length = stop - begin_;
      if (length > 0 && buffer_[stop - 1] == '\r') --length;
      begin_ = stop + 1;
      return true;
    }
    scanned = end_ - begin_;  // offset of the unscanned rest, relative to begin_
    if (!Fill()) break;
    scanned += begin_;
  }
  if (begin_ == end_) return false;
  start = begin_;
  length = end_ - begin_;
  begin_ = end_;
  return true;
}

bool LineReader::Next(std::string& line) {
  size_t start, length;
  if (!NextLine(start, length)) return false;
  line.assign(buffer_, start, length);
  return true;
}

bool LineReader::Next(std::string_view& line) {
  size_t start, length;
  if (!NextLine(start, length)) return false;
  line = std::string_view(buffer_.data() + start, length);
  return true;
}

}  // namespace platform

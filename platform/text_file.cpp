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

// Writes `text` with every LF as CR LF, in large pieces so a big section costs no extra copy.
bool WriteWithCrLf(std::FILE* file, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t stop = lf == std::string_view::npos ? text.size() : lf;
    if (stop > start && std::fwrite(text.data() + start, 1, stop - start, file) != stop - start)
      return false;
    if (lf == std::string_view::npos) break;
    if (std::fwrite("\r\n", 1, 2, file) != 2) return false;
    start = lf + 1;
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
  if (stat(target_.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    write_path_ = target_;
    return;
  }
  std::string pattern = target_ + ".tmp-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return;
  // mkstemp makes the file private; give it the mode a newly written file would have.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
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

bool LineReader::Next(std::string& line) {
  if (file_ == nullptr) return false;
  size_t scanned = begin_;
  for (;;) {
    const char* lf =
        static_cast<const char*>(std::memchr(buffer_.data() + scanned, '\n', end_ - scanned));
    if (lf != nullptr) {
      size_t stop = lf - buffer_.data();
      size_t length = stop - begin_;
      if (length > 0 && buffer_[stop - 1] == '\r') --length;
      line.assign(buffer_, begin_, length);
      begin_ = stop + 1;
      return true;
    }
    scanned = end_ - begin_;  // offset of the unscanned rest, relative to begin_
    if (!Fill()) break;
    scanned += begin_;
  }
  if (begin_ == end_) return false;
  line.assign(buffer_, begin_, end_ - begin_);
  begin_ = end_;
  return true;
}

}  // namespace platform

#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_system.h"

namespace platform {

namespace {

// Converted text is written out once this much of it is held.
constexpr size_t kPiece = 1 << 16;

// Appends `text` to `out` with every LF as CR LF.
void AppendWithCrLf(std::string& out, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t stop = lf == std::string_view::npos ? text.size() : lf;
    out.append(text, start, stop - start);
    if (lf != std::string_view::npos) out += "\r\n";
    start = stop + 1;
  }
}

// Writes all `size` bytes, going on after a short write or an interrupted call. Returns 0, or
// the error number of the failure.
int WriteAll(int descriptor, const char* data, size_t size) {
  while (size > 0) {
    ssize_t done = write(descriptor, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (done == 0) return EIO;  // nothing taken: trying again would never end
    data += done;
    size -= static_cast<size_t>(done);
  }
  return 0;
}

// Opens `path` (the Windows form) to be written from its start, or at its end when `append`.
int OpenToWrite(const std::string& path, bool append) {
  return open(NativePath(path).c_str(),
              O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666);
}

}  // namespace

bool WriteTextFile(const std::string& path, std::initializer_list<std::string_view> texts,
                   bool append) {
  size_t size = 0;
  for (std::string_view text : texts)
    size += text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  std::string converted;
  converted.reserve(size);
  for (std::string_view text : texts)
    AppendWithCrLf(converted, text);
  int descriptor = OpenToWrite(path, append);
  if (descriptor < 0) return false;
  bool written = WriteAll(descriptor, converted.data(), converted.size()) == 0;
  return close(descriptor) == 0 && written;
}

TextOutput::TextOutput(const std::string& path, bool append) {
  int descriptor = OpenToWrite(path, append);
  if (descriptor < 0) {
    error_ = errno;
    return;
  }
  Adopt(descriptor);
  // Appending starts at the end; a pipe or a device has none: what is written to it cannot be
  // taken back.
  if (append) start_ = lseek(descriptor_, 0, SEEK_END);
}

TextOutput::~TextOutput() {
  if (descriptor_ >= 0) close(descriptor_);
}

void TextOutput::Adopt(int descriptor) {
  descriptor_ = descriptor;
  start_ = lseek(descriptor_, 0, SEEK_CUR);
  held_.reserve(kPiece + kPiece / 4);
}

bool TextOutput::Fail(int error) {
  if (error_ == 0) error_ = error;
  return false;
}

bool TextOutput::WriteHeld() {
  if (held_.empty()) return error_ == 0;
  int error = WriteAll(descriptor_, held_.data(), held_.size());
  held_.clear();
  return error != 0 ? Fail(error) : error_ == 0;
}

bool TextOutput::Write(std::string_view text) {
  if (descriptor_ < 0 || error_ != 0) return false;
  // Converted a piece at a time, so that a large text costs neither a converted copy of its
  // own nor a write call per line. A line end is one byte, so no cut splits one.
  for (size_t start = 0; start < text.size(); start += kPiece) {
    AppendWithCrLf(held_, text.substr(start, kPiece));
    if (held_.size() >= kPiece && !WriteHeld()) return false;
  }
  return true;
}

bool TextOutput::Flush() {
  return descriptor_ >= 0 && WriteHeld();
}

bool TextOutput::Sync() {
  if (descriptor_ < 0 || !WriteHeld()) return false;
  return fsync(descriptor_) == 0 || Fail(errno);
}

bool TextOutput::Close() {
  if (descriptor_ < 0) return false;
  bool written = WriteHeld();
  if (close(descriptor_) != 0) written = Fail(errno);
  descriptor_ = -1;
  return written;
}

void TextOutput::Abandon() {
  if (descriptor_ < 0) return;
  held_.clear();
  struct stat info;
  if (start_ >= 0 && fstat(descriptor_, &info) == 0 && S_ISREG(info.st_mode) &&
      ftruncate(descriptor_, start_) != 0)
    Fail(errno);
  close(descriptor_);
  descriptor_ = -1;
}

bool TruncateFile(const std::string& path) {
  int descriptor = open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  return close(descriptor) == 0;
}

}  // namespace platform

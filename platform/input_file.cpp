#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/descriptor_names.h"
#include "platform/file_system.h"

namespace platform {

namespace {

// Appends what `fd` gives to its end; false with errno set on a read error.
bool ReadToEnd(int fd, std::string& text, size_t expected) {
  constexpr size_t kChunk = 1 << 16;
  // A regular file is read in one piece of its size; a pipe, a device or a file that grows
  // while it is read goes on in chunks until the end.
  size_t chunk = expected > 0 ? expected + 1 : kChunk;
  for (;;) {
    size_t used = text.size();
    text.resize(used + chunk);
    ssize_t got = read(fd, text.data() + used, chunk);
    if (got < 0) {
      text.resize(used);
      if (errno == EINTR) continue;
      return false;
    }
    text.resize(used + static_cast<size_t>(got));
    if (got == 0) return true;
    chunk = kChunk;
  }
}

}  // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
  const std::string native = NativePath(path);
  // A stream closed at the start holds the tool's /dev/null: reading it would give an empty
  // project to save over the output, where a read from the closed stream fails.
  if (ClosedAtStart(DescriptorNamed(native))) {
    error_ = EBADF;
    return;
  }
  int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    // Windows found no file there either: a missing name, or a path through a plain file.
    state_ = error_ == ENOENT || error_ == ENOTDIR ? State::kMissing : State::kFailed;
    return;
  }
  struct stat info;
  size_t expected = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : 0;
  bool read_whole;
  try {
    read_whole = ReadToEnd(fd, text_, expected);
  } catch (...) {
    close(fd);
    throw;
  }
  error_ = read_whole ? 0 : errno;
  close(fd);
  if (!read_whole) {
    text_ = std::string();
    return;
  }
  state_ = State::kRead;
}

bool LineCursor::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  const void* lf = std::memchr(rest_.data(), '\n', rest_.size());
  size_t length = lf == nullptr ? rest_.size() : static_cast<const char*>(lf) - rest_.data();
  line = rest_.substr(0, length);
  rest_.remove_prefix(lf == nullptr ? length : length + 1);
  if (lf != nullptr && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

}  // namespace platform

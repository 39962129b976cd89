#include "platform/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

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

void IgnoreFileSizeSignal() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

namespace {

// The signals that end a save from outside and that the process may act on: a named temporary
// is removed before the process ends by them.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr size_t kEndingCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

// The named temporary of the replacement under way, as the signal handler reads it: the path
// is complete before the flag is set.
char named_temporary[PATH_MAX];
volatile sig_atomic_t has_named_temporary = 0;
struct sigaction previous_actions[kEndingCount];
bool handled[kEndingCount];

// Async-signal-safe: removes the named temporary, then ends the process by the same signal
// with its default action, so that whoever waits for it sees it killed by that signal.
extern "C" void RemoveTemporaryAndEnd(int signal_number) {
  if (has_named_temporary) unlink(named_temporary);
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  raise(signal_number);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);  // the raised signal ends the process here
}

// Holds back the ending signals while it lives: one that comes meanwhile takes effect at its
// end, when no temporary is left half made or half removed.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : kEndingSignals)
      sigaddset(&set, signal_number);
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

// With the ending signals held. Signals that are ignored or have a handler of their own are
// left as they are.
void RememberNamedTemporary(const std::string& path) {
  std::memcpy(named_temporary, path.c_str(), path.size() + 1);
  has_named_temporary = 1;
  for (size_t i = 0; i < kEndingCount; ++i) {
    if (handled[i] || sigaction(kEndingSignals[i], nullptr, &previous_actions[i]) != 0) continue;
    if ((previous_actions[i].sa_flags & SA_SIGINFO) != 0 ||
        previous_actions[i].sa_handler != SIG_DFL)
      continue;
    struct sigaction cleanup = {};
    cleanup.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&cleanup.sa_mask);
    for (int signal_number : kEndingSignals)
      sigaddset(&cleanup.sa_mask, signal_number);
    handled[i] = sigaction(kEndingSignals[i], &cleanup, nullptr) == 0;
  }
}

// With the ending signals held.
void ForgetNamedTemporary() {
  has_named_temporary = 0;
  for (size_t i = 0; i < kEndingCount; ++i) {
    if (handled[i]) sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
    handled[i] = false;
  }
}

// The directory part of a path, with its last "/"; "" for a name in the working directory.
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The target that a path names, the symbolic links of its last element followed, also when
// the last link names nothing yet. False for a loop of links.
bool FollowLinks(std::string& path) {
  constexpr int kMostLinks = 40;  // as the system follows them
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string link(PATH_MAX, '\0');
    ssize_t size = readlink(path.c_str(), link.data(), link.size());
    if (size <= 0 || static_cast<size_t>(size) >= link.size()) return true;
    link.resize(static_cast<size_t>(size));
    path = link[0] == '/' ? link : DirectoryOf(path) + link;
  }
  return false;
}

// A name for a temporary beside `target_name` that is a legal file name whatever the target's
// length: the target's name, cut where it must be, then ".tmp-" and six random characters.
std::string TemporaryName(const std::string& target_name) {
  static const char kSuffix[] = ".tmp-";
  constexpr size_t kRandom = 6;
  constexpr size_t kRoom = NAME_MAX - (sizeof kSuffix - 1) - kRandom;
  std::string name = target_name.substr(0, std::min(target_name.size(), kRoom));
  name += kSuffix;
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kRandom];
  static unsigned counter = 0;
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    unsigned mixed = static_cast<unsigned>(getpid()) * 2654435761u + ++counter * 40503u;
    for (unsigned char& byte : bytes) {
      byte = static_cast<unsigned char>(mixed);
      mixed = mixed * 1103515245u + 12345u;
    }
  }
  for (unsigned char byte : bytes)
    name += kLetters[byte % (sizeof kLetters - 1)];
  return name;
}

// Tries this many names before a temporary is given up.
constexpr int kNameTries = 100;

}  // namespace

FileReplacement::FileReplacement(const std::string& target) {
  target_ = NativePath(target);
  struct stat info;
  bool exists = stat(target_.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) return;
  // Opened by the path given, as /dev/stdout, a link to "pipe:[...]", opens the pipe.
  if (exists && !S_ISREG(info.st_mode)) {
    int descriptor = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) return;
    kind_ = Kind::kDirect;
    output_.Adopt(descriptor);
    return;
  }
  if (!FollowLinks(target_)) return;
  directory_ = DirectoryOf(target_);
  // A new file takes 0666 less the umask from open; one that replaces a file takes its mode.
  // An unnamed file is linked through /proc at the end; without /proc it gets a name at once.
  static const bool linkable = access("/proc/self/fd", X_OK) == 0;
  int descriptor = linkable ? open(directory_.empty() ? "." : directory_.c_str(),
                                   O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                            : -1;
  if (descriptor >= 0) {
    kind_ = Kind::kUnnamed;
  } else {
    const std::string base = target_.substr(directory_.size());
    bool taken = true;  // the name tried last was another file's
    for (int tries = 0; descriptor < 0 && taken && tries < kNameTries; ++tries) {
      std::string name = directory_ + TemporaryName(base);
      if (name.size() >= sizeof named_temporary) break;
      HeldSignals held;  // the file is never there without the handler knowing its name
      descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      taken = descriptor < 0 && errno == EEXIST;
      if (descriptor >= 0) {
        name_ = name;
        RememberNamedTemporary(name_);
      }
    }
    if (descriptor < 0) return;
    kind_ = Kind::kNamed;
  }
  if (exists) fchmod(descriptor, info.st_mode & 07777);
  output_.Adopt(descriptor);
}

FileReplacement::~FileReplacement() {
  if (kind_ != Kind::kUnnamed && kind_ != Kind::kNamed) return;
  HeldSignals held;
  if (!name_.empty()) unlink(name_.c_str());
  ForgetNamedTemporary();
}

// Gives the unnamed temporary a short name beside the target, to be renamed over it: a link
// cannot replace a file.
bool FileReplacement::LinkUnnamed() {
  const std::string base = target_.substr(directory_.size());
  const std::string by_number = "/proc/self/fd/" + std::to_string(output_.Descriptor());
  for (int tries = 0; tries < kNameTries; ++tries) {
    std::string name = directory_ + TemporaryName(base);
    if (linkat(AT_FDCWD, by_number.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno != EEXIST &&
         linkat(output_.Descriptor(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)) {
      name_ = name;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return false;
}

bool FileReplacement::Commit() {
  if (kind_ == Kind::kNone || committed_) return committed_;
  if (kind_ == Kind::kDirect) return committed_ = output_.Close();
  if (!output_.Sync()) return false;
  // From the link to the rename the temporary has a name: a signal then waits until it has
  // none, or is the target.
  HeldSignals held;
  if (kind_ == Kind::kUnnamed && !LinkUnnamed()) return false;
  committed_ = output_.Close() && rename(name_.c_str(), target_.c_str()) == 0;
  if (!committed_) unlink(name_.c_str());
  name_.clear();
  ForgetNamedTemporary();
  return committed_;
}

}  // namespace platform

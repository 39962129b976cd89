#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/ending_signals.h"
#include "platform/file_system.h"

namespace platform {

namespace {

// The descriptor that a name of an open descriptor names, or -1 for any other path. Such a
// name opened anew would be a new open of the descriptor's file (truncated, or replaced by the
// rename), not the descriptor: `TOOL in /dev/stdout >> run.log` would lose the log.
int DescriptorNamed(const std::string& path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (const char* directory : {"/dev/fd/", "/proc/self/fd/"}) {
    const size_t length = std::strlen(directory);
    if (path.compare(0, length, directory) != 0 || path.size() == length ||
        path.size() - length > 9)
      continue;
    int number = 0;
    for (size_t i = length; i < path.size(); ++i) {
      if (path[i] < '0' || path[i] > '9') return -1;
      number = number * 10 + (path[i] - '0');
    }
    return number;
  }
  return -1;
}

// The directory part of a path, with its last "/"; "" for a name in the working directory.
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether the kernel would follow the link `link` (its lstat) that lies in `directory` when
// opening it: in a sticky, world-writable directory only a link of the caller or of the
// directory's owner is followed, so that no user can plant one for another to write through.
bool MayFollow(const struct stat& link, const std::string& directory) {
  struct stat info;
  if (stat(directory.empty() ? "." : directory.c_str(), &info) != 0) return false;
  bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == geteuid() || link.st_uid == info.st_uid;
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

// Only its owner may read the temporary while it is written: the data file may be private.
constexpr mode_t kTemporaryMode = 0600;

// The mode open would give a new file: 0666 less the umask.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(const std::string& target) {
  target_ = NativePath(target);
  if (!FollowLinks()) return;
  if (int named = DescriptorNamed(target_); named >= 0) {
    WriteDirectly(fcntl(named, F_DUPFD_CLOEXEC, 3));
    return;
  }
  struct stat info;
  replaces_ = stat(target_.c_str(), &info) == 0;
  if (replaces_ && S_ISDIR(info.st_mode)) {
    Fail(EISDIR);
    return;
  }
  if (replaces_ && !S_ISREG(info.st_mode)) {
    WriteDirectly(open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    return;
  }
  // A rename needs only the directory's rights; the file's own say whether it may be written,
  // as for cp or a shell's redirection.
  if (replaces_ && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail(errno);
    return;
  }
  if (replaces_) {
    owner_ = info.st_uid;
    group_ = info.st_gid;
    mode_ = info.st_mode & 07777;
  }
  directory_ = DirectoryOf(target_);
  MakeTemporary();
}

FileReplacement::~FileReplacement() {
  if (kind_ != Kind::kUnnamed && kind_ != Kind::kNamed) return;
  HeldSignals held;
  if (!name_.empty()) unlink(name_.c_str());
  ForgetNamedTemporary();
}

bool FileReplacement::WriteDirectly(int descriptor) {
  if (descriptor < 0) return Fail(errno);
  kind_ = Kind::kDirect;
  output_.Adopt(descriptor);
  return true;
}

bool FileReplacement::Fail(int error) {
  if (failure_.empty()) failure_ = std::strerror(error);
  return false;
}

bool FileReplacement::Fail(const char* why) {
  if (failure_.empty()) failure_ = why;
  return false;
}

std::string FileReplacement::Failure() const {
  if (!failure_.empty()) return failure_;
  return output_.Error() != 0 ? std::strerror(output_.Error()) : std::string();
}

bool FileReplacement::FollowLinks() {
  constexpr int kMostLinks = 40;  // as the system follows them
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info;
    if (DescriptorNamed(target_) >= 0 || lstat(target_.c_str(), &info) != 0 ||
        !S_ISLNK(info.st_mode))
      return true;
    if (!MayFollow(info, DirectoryOf(target_)))
      return Fail(
          "a symbolic link in a sticky directory that others may write, owned neither by the "
          "caller nor by the directory's owner");
    std::string link(PATH_MAX, '\0');
    ssize_t size = readlink(target_.c_str(), link.data(), link.size());
    if (size <= 0 || static_cast<size_t>(size) >= link.size()) return true;
    link.resize(static_cast<size_t>(size));
    target_ = link[0] == '/' ? link : DirectoryOf(target_) + link;
  }
  return Fail(ELOOP);
}

bool FileReplacement::MakeTemporary() {
  // An unnamed file is linked through /proc at the end; without /proc it gets a name at once.
  static const bool linkable = access("/proc/self/fd", X_OK) == 0;
  int descriptor = linkable ? open(directory_.empty() ? "." : directory_.c_str(),
                                   O_TMPFILE | O_WRONLY | O_CLOEXEC, kTemporaryMode)
                            : -1;
  if (descriptor >= 0) {
    kind_ = Kind::kUnnamed;
    output_.Adopt(descriptor);
    return true;
  }
  const std::string base = target_.substr(directory_.size());
  bool taken = true;  // the name tried last was another file's
  for (int tries = 0; descriptor < 0 && taken && tries < kNameTries; ++tries) {
    std::string name = directory_ + TemporaryName(base);
    HeldSignals held;  // the file is never there without the handler knowing its name
    descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kTemporaryMode);
    taken = descriptor < 0 && errno == EEXIST;
    if (descriptor < 0) continue;
    if (!RememberNamedTemporary(name)) {
      unlink(name.c_str());
      close(descriptor);
      return Fail(ENAMETOOLONG);
    }
    name_ = name;
  }
  if (descriptor < 0) return Fail(errno);
  kind_ = Kind::kNamed;
  output_.Adopt(descriptor);
  return true;
}

// What an in-place editor does: the owner and group where the process may give them (root
// may; an owner may give a group of its own), then the mode, whose set-user-ID and
// set-group-ID bits stay only with the owner and group they were set for.
bool FileReplacement::GiveOwnerAndMode() {
  const int descriptor = output_.Descriptor();
  if (!replaces_) return fchmod(descriptor, NewFileMode()) == 0 || Fail(errno);
  if (fchown(descriptor, owner_, group_) != 0)
    (void)fchown(descriptor, static_cast<uid_t>(-1), group_);
  struct stat given;
  if (fstat(descriptor, &given) != 0) return Fail(errno);
  mode_t mode = mode_;
  if (given.st_uid != owner_) mode &= ~S_ISUID;
  if (given.st_gid != group_) mode &= ~S_ISGID;
  return fchmod(descriptor, mode) == 0 || Fail(errno);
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
  return Fail(errno);
}

bool FileReplacement::Commit() {
  if (kind_ == Kind::kNone || committed_) return committed_;
  if (kind_ == Kind::kDirect) return committed_ = output_.Close();
  if (!GiveOwnerAndMode() || !output_.Sync()) return false;
  // From the link to the rename the temporary has a name: a signal then waits until it has
  // none, or is the target.
  HeldSignals held;
  if (kind_ == Kind::kUnnamed && !LinkUnnamed()) return false;
  committed_ = output_.Close() && (rename(name_.c_str(), target_.c_str()) == 0 || Fail(errno));
  if (!committed_) unlink(name_.c_str());
  name_.clear();
  ForgetNamedTemporary();
  return committed_;
}

}  // namespace platform

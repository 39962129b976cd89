#include "platform/file_replacement.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/descriptor_names.h"
#include "platform/ending_signals.h"
#include "platform/file_system.h"

namespace platform {

namespace {

// The directory part of a path, with its last "/"; "" for a name in the working directory.
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether `directory` is one of /proc, whose links are the kernel's own: their text names a
// pipe, a socket or a file that may have no name any more, not a path to walk.
bool IsOnProc(const std::string& directory) {
  struct statfs info;
  return statfs(directory.empty() ? "." : directory.c_str(), &info) == 0 &&
         info.f_type == PROC_SUPER_MAGIC;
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

// A temporary that is to take the rights of the file it replaces is readable by its owner only
// while it is written: the data file may be private. One that makes a new file is created as
// any new file, so that the kernel gives it the umask or the directory's default ACL.
constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kNewFileMode = 0666;

// Whether the file open at `descriptor` takes the private `mode`, as its fstat shows: it is
// first given `mode` less its owner's write bit, so that one of the two changes is a change
// whatever mode the file was made with. Leaves it with `mode`.
bool ModesTake(int descriptor, mode_t mode) {
  auto gives = [descriptor](mode_t given) {
    struct stat info;
    return fchmod(descriptor, given) == 0 && fstat(descriptor, &info) == 0 &&
           (info.st_mode & 07777) == given;
  };
  return gives(mode & ~S_IWUSR) && gives(mode);
}

}  // namespace

FileReplacement::FileReplacement(const std::string& target) : target_(NativePath(target)) {
  // The target: a descriptor it names, or the file at the end of its links.
  int named = -1;
  if (!ResolveTarget(named)) return;

  // The kind: a descriptor, a link of /proc, a device or a pipe is written directly, through
  // one open; a regular file is replaced.
  if (named >= 0) {
    if (ClosedAtStart(named)) {
      Fail(EBADF);  // it holds the tool's /dev/null, not the caller's stream
      return;
    }
    WriteDirectly(fcntl(named, F_DUPFD_CLOEXEC, 3));
    return;
  }
  struct stat info;
  const bool exists = stat(target_.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    Fail(EISDIR);
    return;
  }
  if (kernel_link_ || (exists && !S_ISREG(info.st_mode))) {
    WriteDirectly(open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    return;
  }
  // A rename needs only the directory's rights; the file's own say whether it may be written,
  // as for cp or a shell's redirection.
  if (exists && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail(errno);
    return;
  }

  // The temporary, beside the target; the rights of a file it replaces are taken now and given
  // at the commit.
  if (exists) replaced_.emplace(target_, info);
  directory_ = DirectoryOf(target_);
  MakeTemporary(exists ? kPrivateMode : kNewFileMode);
}

FileReplacement::~FileReplacement() {
  if (kind_ == Kind::kUnnamed || kind_ == Kind::kNamed) DropTemporary();
}

bool FileReplacement::ResolveTarget(int& descriptor) {
  constexpr int kMostLinks = 40;  // as the system follows them
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    descriptor = DescriptorNamed(target_);
    if (descriptor >= 0) return true;
    struct stat info;
    if (lstat(target_.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    const std::string directory = DirectoryOf(target_);
    if (IsOnProc(directory)) {
      kernel_link_ = true;
      return true;
    }
    if (!MayFollow(info, directory))
      return Fail(
          "a symbolic link in a sticky directory that others may write, owned neither by the "
          "caller nor by the directory's owner");
    std::string link(PATH_MAX, '\0');
    ssize_t size = readlink(target_.c_str(), link.data(), link.size());
    if (size <= 0 || static_cast<size_t>(size) >= link.size()) return true;
    link.resize(static_cast<size_t>(size));
    target_ = link[0] == '/' ? link : directory + link;
  }
  return Fail(ELOOP);
}

bool FileReplacement::WriteDirectly(int descriptor) {
  if (descriptor < 0) return Fail(errno);
  kind_ = Kind::kDirect;
  output_.Adopt(descriptor);
  return true;
}

bool FileReplacement::MakeTemporary(mode_t mode) {
  if (!OpenTemporary(mode)) return false;
  // A file system that refuses mode changes (FAT through FUSE, bindfs --chmod-deny) or answers
  // them done and makes none (bindfs --chmod-ignore) keeps the mode a file is made with: the
  // temporary is made again with the permissions of the file it replaces, less the umask, or
  // the saved file would be readable by its owner only.
  if (!replaced_ || ModesTake(output_.Descriptor(), mode)) return true;
  DropTemporary();
  return OpenTemporary(replaced_->Permissions());
}

bool FileReplacement::OpenTemporary(mode_t mode) {
  // An unnamed file is linked through /proc at the end; without /proc it gets a name at once.
  static const bool linkable = access("/proc/self/fd", X_OK) == 0;
  int descriptor = linkable ? open(directory_.empty() ? "." : directory_.c_str(),
                                   O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)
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
    descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    taken = descriptor < 0 && errno == EEXIST;
    if (descriptor < 0) continue;
    if (!RememberNamedTemporary(name)) {
      unlink(name.c_str());
      close(descriptor);
      return Fail(ENAMETOOLONG);
    }
    name_ = name;
  }
  // A writable file in a directory that takes no new file: the line must name what refused.
  if (descriptor < 0 && (errno == EACCES || errno == EPERM))
    return Fail(std::string("cannot make a file in its directory: ") + std::strerror(errno));
  if (descriptor < 0) return Fail(errno);
  kind_ = Kind::kNamed;
  output_.Adopt(descriptor);
  return true;
}

void FileReplacement::DropTemporary() {
  HeldSignals held;
  if (!name_.empty()) unlink(name_.c_str());
  name_.clear();
  ForgetNamedTemporary();
  output_.Abandon();
  kind_ = Kind::kNone;
}

bool FileReplacement::CutWhereTheTextEnds() {
  const int descriptor = output_.Descriptor();
  struct stat info;
  const int flags = fcntl(descriptor, F_GETFL);
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      (flags & O_APPEND) != 0)
    return true;
  const off_t end = lseek(descriptor, 0, SEEK_CUR);
  if (end < 0 || info.st_size <= end) return true;
  return ftruncate(descriptor, end) == 0 || Fail(errno);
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
  if (!output_.Flush()) return false;
  if (kind_ == Kind::kDirect) return committed_ = CutWhereTheTextEnds() && output_.Close();
  // The rights after the last write, which would clear set-ID bits; then the flush to the
  // disk, which takes them along.
  if (replaced_) replaced_->GiveTo(output_.Descriptor());
  if (!output_.Sync()) return false;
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

bool FileReplacement::Fail(int error) {
  if (failure_.empty()) failure_ = std::strerror(error);
  return false;
}

bool FileReplacement::Fail(const std::string& why) {
  if (failure_.empty()) failure_ = why;
  return false;
}

std::string FileReplacement::Failure() const {
  if (!failure_.empty()) return failure_;
  return output_.Error() != 0 ? std::strerror(output_.Error()) : std::string();
}

}  // namespace platform

#include "platform/file_rights.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Where the kernel keeps a file's access ACL, in its own binary form.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// The ACL attribute of the file at `path`; "" when it has none or it cannot be read.
std::string AccessAclOf(const std::string& path) {
  std::string value;
  for (int tries = 0; tries < 3; ++tries) {  // the ACL may grow between the two calls
    ssize_t size = getxattr(path.c_str(), kAccessAcl, nullptr, 0);
    if (size <= 0) return std::string();
    value.resize(static_cast<size_t>(size));
    size = getxattr(path.c_str(), kAccessAcl, value.data(), value.size());
    if (size >= 0) {
      value.resize(static_cast<size_t>(size));
      return value;
    }
    if (errno != ERANGE) return std::string();
  }
  return std::string();
}

}  // namespace

FileRights::FileRights(const std::string& path, const struct stat& info)
    : owner_(info.st_uid),
      group_(info.st_gid),
      mode_(info.st_mode & 07777),
      acl_(AccessAclOf(path)) {}

void FileRights::GiveTo(int descriptor) const {
  if (fchown(descriptor, owner_, group_) != 0)
    (void)fchown(descriptor, static_cast<uid_t>(-1), group_);
  // The ACL before the mode: setting it may drop the set-group-ID bit, and the mode then sets
  // the ACL's mask to the same group bits it had. A file that had none gets none, whatever
  // the directory's default ACL gave the temporary.
  if (!acl_.empty())
    (void)fsetxattr(descriptor, kAccessAcl, acl_.data(), acl_.size(), 0);
  else
    (void)fremovexattr(descriptor, kAccessAcl);
  struct stat given;
  const bool known = fstat(descriptor, &given) == 0;
  mode_t mode = mode_;
  if (!known || given.st_uid != owner_) mode &= ~S_ISUID;
  if (!known || given.st_gid != group_) mode &= ~S_ISGID;
  (void)fchmod(descriptor, mode);
}

}  // namespace platform

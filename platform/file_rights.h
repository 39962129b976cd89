// The rights of a file that a save replaces, handed on to the file that takes its place, as an
// in-place editor hands them on.
#ifndef CORVANE_PLATFORM_FILE_RIGHTS_H
#define CORVANE_PLATFORM_FILE_RIGHTS_H

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace platform {

// Owner, group, mode (set-ID bits included) and access ACL.
class FileRights {
 public:
  // Those of the file at `path`, whose stat is `info`.
  FileRights(const std::string& path, const struct stat& info);

  // Gives them to the file open at `descriptor`, each as far as the process and the file system
  // allow: root may give the owner, an owner a group of its own; a set-user-ID or set-group-ID
  // bit stays only with the owner or group it was set for; a file system that holds no modes
  // or ACLs keeps what it has. Call it after the last write: a write by a process without
  // CAP_FSETID clears the set-ID bits.
  void GiveTo(int descriptor) const;

  // The permission bits of the mode, without the set-ID and sticky bits.
  mode_t Permissions() const { return mode_ & 0777; }

 private:
  uid_t owner_;
  gid_t group_;
  mode_t mode_;
  std::string acl_;  // the value of its ACL attribute; "" when it has none
};

}  // namespace platform

#endif

// A file written whole or not at all.
#ifndef CORVANE_PLATFORM_FILE_REPLACEMENT_H
#define CORVANE_PLATFORM_FILE_REPLACEMENT_H

#include <sys/types.h>

#include <string>

#include "platform/text_file.h"

namespace platform {

// The text goes to a temporary file in the target's directory, which replaces the target on
// Commit; without a Commit the temporary is gone and the target stays as it was.
//
// The temporary has no name while it is written where the file system offers that, so that not
// even a killed process leaves it behind; elsewhere it has a short name that fits beside any
// target, which a signal ending the process during the save removes first. It is made readable
// by its owner only, and takes the owner, group and mode of the file it replaces on Commit, as
// far as the process may give them (set-user-ID and set-group-ID only with the owner and group
// they belong to), or the mode of a new file.
//
// Targets: a name of an open descriptor (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N)
// is written through that descriptor, where it stands; a device or a pipe cannot be replaced and
// is written directly, through one open. A target behind a symbolic link is the file the link
// names (made when it does not exist yet), and the link stays, but a link in a sticky,
// world-writable directory is followed only when it belongs to the caller or to the directory's
// owner, as the kernel follows links in an open. Refused before anything is made: a directory,
// a loop of links, and an existing file that the caller may not write. A target with further
// hard links is replaced under this name only. One replacement at a time per process.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where the text goes; not open when the target was refused or no temporary could be made.
  TextOutput& Output() { return output_; }
  // Flushes the written descriptor to the disk and puts the file in place of the target.
  bool Commit();
  // Why the replacement failed, as one phrase; "" while nothing failed.
  std::string Failure() const;

 private:
  enum class Kind { kNone, kDirect, kUnnamed, kNamed };

  // Follows the symbolic links of the target, as far as they may be followed; false after a
  // failure.
  bool FollowLinks();
  // Takes the descriptor (of an open that may have failed) as the output itself.
  bool WriteDirectly(int descriptor);
  bool MakeTemporary();
  bool LinkUnnamed();
  bool GiveOwnerAndMode();
  bool Fail(int error);
  bool Fail(const char* why);

  std::string target_;     // the file to replace, links followed
  std::string directory_;  // the target's directory, "" for the working directory
  std::string name_;       // of the temporary while it has one
  Kind kind_ = Kind::kNone;
  TextOutput output_;
  bool committed_ = false;
  bool replaces_ = false;  // whether the target exists; then its owner, group and mode follow
  uid_t owner_ = 0;
  gid_t group_ = 0;
  mode_t mode_ = 0;
  std::string failure_;
};

}  // namespace platform

#endif

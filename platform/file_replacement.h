// A file written whole or not at all.
#ifndef CORVANE_PLATFORM_FILE_REPLACEMENT_H
#define CORVANE_PLATFORM_FILE_REPLACEMENT_H

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/file_rights.h"
#include "platform/text_file.h"

namespace platform {

// The text goes to a temporary file in the target's directory, which replaces the target on
// Commit; without a Commit the temporary is gone and the target stays as it was. The steps, in
// their order: the target is resolved, the kind of output chosen, the temporary made, the text
// written, the rights given and the temporary committed.
//
// Targets: a name of an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N, ...) is
// written through that descriptor, where it stands, and a regular file behind it that was not
// opened for appending is cut where the text ends; the name of a standard stream that was
// closed when the tool started is refused (EBADF). A link of /proc (another process's
// descriptor), a device or a pipe cannot be replaced and is written directly, through one open.
// A target behind a symbolic link is the file the link names (made when it does not exist
// yet), and the link stays, but a link in a sticky, world-writable directory is followed only
// when it belongs to the caller or to the directory's owner, as the kernel follows links in an
// open. Refused before anything is made: a directory, a loop of links, and an existing file
// that the caller may not write. A target with further hard links is replaced under this name
// only. One replacement at a time per process.
//
// The temporary has no name while it is written where the file system offers that, so that not
// even a killed process leaves it behind; elsewhere it has a short name that fits beside any
// target, which a signal ending the process during the save removes first. One that replaces a
// file is readable by its owner only while it is written and takes that file's rights after the
// last write (FileRights), unless the file system keeps no mode it is given: it is then made
// with that file's permissions. One that makes a new file has what the kernel gives any new
// file there, the umask or the directory's default ACL. A directory that takes no new file
// fails the save as such ("cannot make a file in its directory: ...").
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where the text goes; not open when the target was refused or no temporary could be made.
  TextOutput& Output() { return output_; }
  // Writes out the text, gives the rights, flushes the file to the disk and puts it in place
  // of the target.
  bool Commit();
  // Why the replacement failed, as one phrase; "" while nothing failed.
  std::string Failure() const;

 private:
  enum class Kind { kNone, kDirect, kUnnamed, kNamed };

  // Sets `descriptor` to the descriptor that the target names, or -1; otherwise follows the
  // target's symbolic links as far as they may be followed, up to a link of /proc. False after
  // a failure.
  bool ResolveTarget(int& descriptor);
  // Takes the descriptor (of an open that may have failed) as the output itself.
  bool WriteDirectly(int descriptor);
  // Makes the temporary with `mode` (less the umask, or as the default ACL says).
  bool MakeTemporary(mode_t mode);
  bool OpenTemporary(mode_t mode);
  // Removes the temporary, named or not, and closes it.
  void DropTemporary();
  // Cuts a regular file written directly, and not appended to, where the text ends: a shorter
  // data file must not keep the tail of the longer one it overwrote.
  bool CutWhereTheTextEnds();
  bool LinkUnnamed();
  bool Fail(int error);
  bool Fail(const std::string& why);

  std::string target_;        // the file to replace, links followed
  bool kernel_link_ = false;  // the target is a link of /proc, opened as it stands
  std::string directory_;     // the target's directory, "" for the working directory
  std::string name_;          // of the temporary while it has one
  Kind kind_ = Kind::kNone;
  TextOutput output_;
  bool committed_ = false;
  std::optional<FileRights> replaced_;  // those of the file replaced, when there is one
  std::string failure_;
};

}  // namespace platform

#endif

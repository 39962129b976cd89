// Paths and directories, standing in for the Windows file-system calls of the original tools.
//
// Paths in the model and on the command line are written in the Windows form, with
// backslashes ("out/" + "HTML\\" + "DATA\\"). Every path that reaches the file system passes
// through NativePath, which reads each backslash as the directory separator, as Windows does.
// Texts written into pages keep their backslashes.
#ifndef CORVANE_PLATFORM_FILE_SYSTEM_H
#define CORVANE_PLATFORM_FILE_SYSTEM_H

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The path with every backslash turned into "/".
std::string NativePath(std::string path);

// True when something exists at the path (a plain file counts, as on Windows). Trailing
// separators are ignored, so "out\\HTML\\" names the same entry as "out/HTML".
bool PathExists(const std::string& path);

// True when the path names a regular file, or a symbolic link to one.
bool IsRegularFile(const std::string& path);

// True when a directory entry's name matches a wildcard pattern ("*", "?", "[...]"), as the
// pattern of a directory listing on Windows matched it. The name is taken as it is.
bool NameMatches(const std::string& pattern, const std::string& name);

// Makes one directory level with mode 0777; missing parents are not made.
bool MakeDirectory(const std::string& path);

struct DirectoryEntry {
  std::string name;
  bool is_directory = false;  // following a symbolic link to its target
};

// The entries of a directory in the order the file system returns them, "." and ".." included.
// False when the directory cannot be opened.
bool ListDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries);

// Identity of a directory (device and inode, links followed), to notice one reached again.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator<(const FileIdentity& other) const {
    return device != other.device ? device < other.device : inode < other.inode;
  }
};
bool GetFileIdentity(const std::string& path, FileIdentity& identity);

// The runtime's split of a path into drive, directory, file name and extension, with "/" and
// "\\" both as separators. The drive is always empty here. The extension is the part of the
// last element from its last dot on, the dot included.
struct PathParts {
  std::string drive;
  std::string directory;
  std::string name;
  std::string extension;
};
PathParts SplitPath(const std::string& path);

}  // namespace platform

#endif

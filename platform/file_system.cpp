/*
 * Carries out the path and directory calls on POSIX: most functions first turn a Windows-form path
 * into its native form through NativePath, then ask stat, mkdir or opendir, while NameMatches and
 * SplitPath work on the strings alone.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace platform {

std::string NativePath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(NativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool NameMatches(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool PathExists(const std::string& path) {
  std::string native = NativePath(path);
  // Trailing separators go, but a lone "/" stays, so "out/HTML/" is looked up as "out/HTML" and
  // the root still exists.
  while (native.size() > 1 && native.back() == '/')
    native.pop_back();
  if (native.empty()) return false;
  struct stat info;
  return stat(native.c_str(), &info) == 0;
}

bool MakeDirectory(const std::string& path) {
  return mkdir(NativePath(path).c_str(), 0777) == 0;
}

bool ListDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries) {
  std::string native = NativePath(directory);
  // An empty directory path lists the working directory.
  DIR* dir = opendir(native.empty() ? "." : native.c_str());
  if (dir == nullptr) return false;
  // A separator is added so that each entry's name joins onto the path: "out" and "x" give
  // "out/x".
  if (!native.empty() && native.back() != '/') native += '/';
  while (const dirent* entry = readdir(dir)) {
    DirectoryEntry item;
    item.name = entry->d_name;
    struct stat info;
    // stat follows links; an entry that cannot be stat'ed counts as no directory.
    item.is_directory = stat((native + item.name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    entries.push_back(std::move(item));
  }
  closedir(dir);
  return true;
}

bool GetFileIdentity(const std::string& path, FileIdentity& identity) {
  struct stat info;
  if (stat(NativePath(path).c_str(), &info) != 0) return false;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  return true;
}

PathParts SplitPath(const std::string& path) {
  PathParts parts;
  size_t slash = path.find_last_of("/\\");
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  parts.directory = path.substr(0, name_start);
  std::string last = path.substr(name_start);
  // Example: "a\\b.c.txt" gives directory "a\\", name "b.c" and extension ".txt"; ".profile" gives
  // an empty name.
  size_t dot = last.rfind('.');
  if (dot == std::string::npos) {
    parts.name = last;
  } else {
    parts.name = last.substr(0, dot);
    parts.extension = last.substr(dot);
  }
  return parts;
}

}  // namespace platform

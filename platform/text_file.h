// Text files with the line ends of the original tools.
//
// The Windows tools wrote through text-mode streams, so every line feed of a data file, page
// or style sheet reached the disk as CR LF. Readers take CR LF and a lone LF alike as a line
// end; a CR right before the LF is not part of the line.
#ifndef CORVANE_PLATFORM_TEXT_FILE_H
#define CORVANE_PLATFORM_TEXT_FILE_H

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// Writes the texts one after the other to the file at `path` (a path in the Windows form, see
// NativePath), each line feed as CR LF, appending or truncating first. The converted texts go
// out in one write call, continued only where the system takes part of it, as a page or style
// sheet was written whole with one write. False when the file cannot be opened or the whole
// text cannot be written and closed.
bool WriteTextFile(const std::string& path, std::initializer_list<std::string_view> texts,
                   bool append);

// Text going to one open file, each line feed as CR LF, written out in pieces of a fixed size
// as it comes, so that a text too large to be built whole first never is. What was written can
// be taken back as long as the file is open.
class TextOutput {
 public:
  // Opens the file to append to, or truncated when `append` is false, creating it when it is
  // missing; a file that cannot be opened leaves the output closed.
  TextOutput(const std::string& path, bool append);
  // Closed; nothing can be written to it.
  TextOutput() = default;
  // Closes the file; what is still held and not yet written is dropped.
  ~TextOutput();
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  // False once anything could not be written.
  bool Write(std::string_view text);
  // Writes out what is still held and flushes the file to the disk; false once anything failed.
  bool Sync();
  // Writes out what is still held and closes the file; false when it was not open or anything
  // failed.
  bool Close();
  // Cuts the file back to the length it had when opened (a pipe or device is left as it is),
  // and closes it.
  void Abandon();

 private:
  friend class FileReplacement;
  // Takes over a descriptor open for writing, at its current position.
  void Adopt(int descriptor);
  bool WriteHeld();
  bool Fail(int error);

  int descriptor_ = -1;
  long long start_ = -1;  // where this output began; -1 where the file cannot be cut back
  std::string held_;
  int error_ = 0;  // of the first failure
};

// Creates the file empty, or cuts it to zero length. False when it cannot be opened.
bool TruncateFile(const std::string& path);

// Lets a write past the file-size limit (ulimit -f) fail, as a full disk does, rather than end
// the process by SIGXFSZ: the save then keeps the earlier file and reports. Call once, at the
// start of a run.
void IgnoreFileSizeSignal();

// A file written whole or not at all. The text goes to a temporary file in the target's
// directory, which replaces the target on Commit; without a Commit the temporary is gone and
// the target stays as it was. The temporary has no name while it is written where the file
// system offers that, so that not even a killed process leaves it behind; elsewhere it has a
// short name that fits beside any target, which a hang-up, interrupt or termination signal
// during the save removes before the process ends by that signal. A target that is a device
// or a pipe cannot be replaced and is written directly, through this one open. A target
// behind a symbolic link is the file the link names (made when it does not exist yet), and
// the link stays; a target with further hard links is replaced under this name only; a
// directory, or a loop of links, is never replaced. The temporary takes the mode of the file
// it replaces, or that of a new file. One replacement at a time per process.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where the text goes; not open when no temporary could be made beside the target.
  TextOutput& Output() { return output_; }
  // Flushes the written descriptor to the disk and puts the file in place of the target.
  bool Commit();

 private:
  enum class Kind { kNone, kDirect, kUnnamed, kNamed };
  bool LinkUnnamed();

  std::string target_;     // the file to replace, links followed
  std::string directory_;  // the target's directory, "" for the working directory
  std::string name_;       // of the temporary while it has one
  Kind kind_ = Kind::kNone;
  TextOutput output_;
  bool committed_ = false;
};

}  // namespace platform

#endif

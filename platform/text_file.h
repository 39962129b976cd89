// Text files with the line ends of the original tools: they wrote through text-mode streams,
// so every line feed of a data file, page or style sheet reached the disk as CR LF.
#ifndef CORVANE_PLATFORM_TEXT_FILE_H
#define CORVANE_PLATFORM_TEXT_FILE_H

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
  // The errno of the first failure of an open, write, flush or close; 0 while none failed.
  int Error() const { return error_; }

  // False once anything could not be written.
  bool Write(std::string_view text);
  // Writes out what is still held; false once anything failed.
  bool Flush();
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

}  // namespace platform

#endif

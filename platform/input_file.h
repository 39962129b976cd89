// A data file read whole through one open, so that every section reader sees one version of
// it: a pipe or FIFO can be read, and a file replaced while it is read (another tool's save
// landing) cannot give a model of two different files.
#ifndef CORVANE_PLATFORM_INPUT_FILE_H
#define CORVANE_PLATFORM_INPUT_FILE_H

#include <string>
#include <string_view>

namespace platform {

class InputFile {
 public:
  enum class State {
    kRead,     // the whole content is here
    kMissing,  // nothing is at the path (a missing file means an empty project)
    kFailed,   // something is there but could not be read: a directory, no right, an I/O error
  };

  // Reads the file at `path` (a path in the Windows form, see NativePath) to its end. Running
  // out of memory throws std::bad_alloc.
  explicit InputFile(const std::string& path);

  const std::string& Path() const { return path_; }
  State GetState() const { return state_; }
  bool IsOpen() const { return state_ == State::kRead; }
  // The content; empty unless read.
  std::string_view Text() const { return text_; }
  // The errno of the failed open or read; 0 when read.
  int Error() const { return error_; }

 private:
  std::string path_;
  std::string text_;
  State state_ = State::kFailed;
  int error_ = 0;
};

// The lines of a text in memory. CR LF and a lone LF both end a line (a CR right before the LF
// is not part of the line); a last line without a line end is a line like any other.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : rest_(text) {}

  // The next line without its line end, as a view into the text; false at its end.
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;
};

}  // namespace platform

#endif

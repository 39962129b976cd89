// Text files with the line ends of the original tools.
//
// The Windows tools wrote through text-mode streams, so every line feed of a data file, page
// or style sheet reached the disk as CR LF. Readers take CR LF and a lone LF alike as a line
// end; a CR right before the LF is not part of the line.
#ifndef CORVANE_PLATFORM_TEXT_FILE_H
#define CORVANE_PLATFORM_TEXT_FILE_H

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Writes `text` to the file at `path` (a path in the Windows form, see NativePath), each line
// feed as CR LF, appending or truncating first. False when the file cannot be opened or the
// whole text cannot be written and closed.
bool WriteTextFile(const std::string& path, std::string_view text, bool append);

// Appends text to a file in pieces, each line feed as CR LF, for a text too large to be
// built whole first. What was appended can be taken back as long as the file is open.
class TextFileAppender {
 public:
  // Opens the file to append to; a file that cannot be opened leaves the appender closed.
  explicit TextFileAppender(const std::string& path);
  ~TextFileAppender();
  TextFileAppender(const TextFileAppender&) = delete;
  TextFileAppender& operator=(const TextFileAppender&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  // False once anything could not be written.
  bool Write(std::string_view text);
  // Closes the file; false when it was not open or anything failed to be written.
  bool Close();
  // Cuts the file back to the length it had when opened (a pipe or device is left as it is),
  // and closes it.
  void Abandon();

 private:
  std::FILE* file_ = nullptr;
  long start_ = 0;
  bool failed_ = false;
};

// Creates the file empty, or cuts it to zero length. False when it cannot be opened.
bool TruncateFile(const std::string& path);

// A file written whole or not at all. Writes go to a new temporary file beside the target,
// which replaces the target on Commit; without a Commit the temporary is removed and the
// target stays as it was. A target that is a device or a pipe cannot be replaced and is
// written directly; a target behind a symbolic link is the file the link names.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Where to write; empty when no temporary file could be made beside the target.
  const std::string& WritePath() const { return write_path_; }
  // Flushes the written file to the disk and puts it in place of the target.
  bool Commit();

 private:
  std::string target_;
  std::string write_path_;
  bool temporary_ = false;
  bool committed_ = false;
};

// Reads a text file line by line, in one buffered pass.
class LineReader {
 public:
  // Opens the file; a missing file, a directory or an unreadable file leaves it closed.
  explicit LineReader(const std::string& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool IsOpen() const { return file_ != nullptr; }

  // The next line without its line end; false at the end of the file or on a read error.
  // A last line without a line end is returned like any other.
  bool Next(std::string& line);
  // The same, as a view into the read buffer that stays valid until the next call.
  bool Next(std::string_view& line);

 private:
  bool Fill();
  // Finds the next line in the buffer: where it starts and how long it is.
  bool NextLine(size_t& start, size_t& length);

  std::FILE* file_ = nullptr;
  std::string buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
};

}  // namespace platform

#endif

// What all sections of the project data file share: the line grammar, the write helpers and
// the read loop.
//
// A line of a section is its five-character tag, then items "key:value,", then ";". A value
// runs from the first ":" of its item to the next ","; nothing is escaped. A section is written
// to an open output, so that the controller's save puts all seven through one open; the same
// writing on a file that it opens itself appends or replaces one section. The readers pass
// over the whole file for the lines of their own tag.
#ifndef CORVANE_MODEL_SECTION_FILE_H
#define CORVANE_MODEL_SECTION_FILE_H

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/strings.h"
#include "model/unit.h"
#include "platform/input_file.h"

namespace platform {
class TextOutput;
}

// Appends `text` as the value of an item, each CR, LF and "," as one blank: written raw they
// would end the item or the record, and the next reader would take what follows for data no
// one wrote. False when a byte had to be replaced; the caller reports it with ReportBlanked.
bool AppendValueText(std::string& out, std::string_view text);

// Reports once that the value of `item` in a line of `section` (its tag) held CR, LF or ",":
// `where` names the unit (its "KEY" and the datum's category) or the kind of line.
void ReportBlanked(std::string_view section, std::string_view where, const char* item);

// Writes `text` and one line end to the open output. False when it cannot be written; an
// exception is reported under `signature` (each section class has its own text).
bool WriteSectionText(platform::TextOutput& output, std::string_view text, const char* signature);

// Renders a section and writes it with WriteSectionText. False when the rendering reported a
// failure (its text would be cut short: the section is not written as if it were whole) or
// the writing failed.
bool SaveRendered(platform::TextOutput& output, const char* signature,
                  const std::function<std::string()>& render);

// What a section's Save(object, tag, path, mode) does with its Save to an open output: runs
// `save` on the file, opened for appending when `mode` is exactly "add" (nothing more) and
// truncated for any other mode. A save that fails takes back what it wrote. False when the
// file cannot be opened or `save` fails.
bool SaveToFile(const std::string& path, const std::string& mode,
                const std::function<bool(platform::TextOutput&)>& save);

// Appends `text` and one line end to the file. False when it cannot be opened or written;
// an exception is reported under `signature`.
bool WriteTextAppend(const std::string& path, std::string_view text, const char* signature);
// Replaces the file by `text` and one line end; otherwise as WriteTextAppend.
bool WriteTextNew(const std::string& path, std::string_view text, const char* signature);

// One item of a section line: the key without blanks and tabs, the value without tabs. The
// texts are valid only during the call that hands the item on.
struct SectionItem {
  std::string_view key;
  std::string_view value;
};

// The datum collected from the ACT, CAT and VAL items of one line.
struct LineDatum {
  std::string act, cat, val;

  // Keeps the value of an "ACT", "CAT" or "VAL" item and says whether it was one; a later
  // item of the same key replaces an earlier one.
  bool Take(const SectionItem& item);
  // Applies the datum to `unit` at the end of its line, unless the category is empty. Lines
  // are applied in file order: a category met again takes the later value and act.
  void ApplyTo(cUnit* unit) const;
};

// Reads the lines of one tag from a data file read whole. A line is taken only when it is
// longer than the tag and begins with it; every other line is passed over.
class SectionReader {
 public:
  SectionReader(const platform::InputFile& file, const std::string& tag)
      : open_(file.IsOpen()), lines_(file.Text()), tag_(tag) {}

  // False when the file was not read: the reader then has no lines.
  bool IsOpen() const { return open_; }
  const std::string& Tag() const { return tag_; }
  // The next taken line, after its tag; false at the end of the file. `rest` points into the
  // file's text.
  bool NextLine(std::string_view& rest);
  // The line of the file (from 1, every line counted) that NextLine gave last; 0 before it.
  int LineNumber() const { return line_number_; }

 private:
  bool open_;
  platform::LineCursor lines_;
  std::string tag_;
  int line_number_ = 0;
};

// A section that a reader could not read whole: its tag, the line of the file the reader was
// at (0 before its first line), and what failed there (the item at fault, or what the failure
// says). The reader still returns its neutral result, so that it behaves the same when called
// alone; the controller's load takes the loss after each reader and ends the run rather than
// save a project without that section.
struct SectionLoss {
  std::string section;
  int line = 0;
  std::string fault;

  // "[UL_] line 5: UnitNumber:O4 is no number of int range"
  std::string Describe() const;
};

// Notes the loss of `reader`'s section. Called from the handler of the failure, whose text
// names the fault. A reader of a file that was not read loses nothing and notes nothing.
void NoteSectionLoss(const SectionReader& reader);
// The loss noted since the last call, if any; the note is gone after it.
std::optional<SectionLoss> TakeSectionLoss();

// The start of every section reader: whether `reader` has the file's lines. When the file was
// not read, writes `class_name` + "失敗" on the error stream, as the original readers did.
bool SectionOpened(const SectionReader& reader, const char* class_name);

// Cuts the rest of a line into its items, in order, calling `item` for each. Items are the
// texts before each ","; what follows the last "," is no item; an item without ":" is passed
// over. Linear in the line, also for a very long one.
template <typename OnItem>
void ForEachItem(std::string_view rest, OnItem&& item);

// Reads the value of a number item as ReadStreamInt does. Throws when it holds no number or
// one that does not fit a signed 32-bit integer, which fails the whole section; the failure's
// text names the item, e.g. "UnitNumber:O4 is no number of int range".
int ReadNumberItem(const SectionItem& item);

template <typename OnItem>
void ForEachItem(std::string_view rest, OnItem&& item) {
  // Keys and values point into the line; only a text that holds a byte to remove is copied.
  std::string key_without, value_without;
  size_t start = 0;
  for (;;) {
    size_t comma = rest.find(',', start);
    if (comma == std::string_view::npos) return;
    std::string_view text = rest.substr(start, comma - start);
    start = comma + 1;
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) continue;
    SectionItem current{text.substr(0, colon), text.substr(colon + 1)};
    if (current.key.find_first_of(" \t") != std::string_view::npos) {
      key_without.assign(current.key);
      EraseByte(key_without, '\t');
      EraseByte(key_without, ' ');
      current.key = key_without;
    }
    if (current.value.find('\t') != std::string_view::npos) {
      value_without.assign(current.value);
      EraseByte(value_without, '\t');
      current.value = value_without;
    }
    item(current);
  }
}

#endif

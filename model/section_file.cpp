/*
 * Implements the data file's shared helpers: item value escaping, section writing, the read loop
 * and the loss note. Writes go through a TextOutput that SaveToFile opens and then closes, or
 * abandons when the save fails. SaveRendered renders a whole section before any byte is written. A
 * reader's failure handler calls NoteSectionLoss, which keeps one loss in a program-wide note
 * until TakeSectionLoss hands it out.
 */
#include "model/section_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "model/guard.h"
#include "model/keywords.h"
#include "platform/error_box.h"
#include "platform/text_file.h"

bool WriteSectionText(platform::TextOutput& output, std::string_view text, const char* signature) {
  return Guarded(signature, false, [&] { return output.Write(text) && output.Write("\n"); });
}

bool SaveRendered(platform::TextOutput& output, const char* signature,
                  const std::function<std::string()>& render) {
  // A failure reported while rendering means the text may be cut short, so a changed count keeps
  // the section from being written at all.
  int failures = ReportedFailures();
  std::string text = render();
  if (ReportedFailures() != failures) return false;
  return WriteSectionText(output, text, signature);
}

bool SaveToFile(const std::string& path, const std::string& mode,
                const std::function<bool(platform::TextOutput&)>& save) {
  platform::TextOutput output(path, /*append=*/mode == "add");
  if (!output.IsOpen()) return false;
  if (!save(output)) {
    output.Abandon();
    return false;
  }
  // The result of Close is the result of the save, so a failure at closing fails the save too.
  return output.Close();
}

bool WriteTextAppend(const std::string& path, std::string_view text, const char* signature) {
  return SaveToFile(path, "add", [&](platform::TextOutput& output) {
    return WriteSectionText(output, text, signature);
  });
}

bool WriteTextNew(const std::string& path, std::string_view text, const char* signature) {
  return SaveToFile(path, "", [&](platform::TextOutput& output) {
    return WriteSectionText(output, text, signature);
  });
}

bool AppendValueText(std::string& out, std::string_view text) {
  size_t start = out.size();
  out += text;
  bool whole = true;
  // Only the appended part is scanned, so earlier text in `out` keeps its bytes: appending "a,b"
  // to "x:" gives "x:a b" and false.
  for (size_t i = start; i < out.size(); ++i) {
    char& c = out[i];
    if (c == ',' || c == '\n' || c == '\r') {
      c = ' ';
      whole = false;
    }
  }
  return whole;
}

void ReportBlanked(std::string_view section, std::string_view where, const char* item) {
  std::string text(section);
  text += ' ';
  for (char c : where)  // the report stays one line, whatever the names hold
    text += c == '\r' || c == '\n' ? ' ' : c;
  text += ": ";
  text += item;
  text += " held CR, LF or \",\", written as a blank each\n";
  platform::ShowErrorBox(text);
}

bool LineDatum::Take(const SectionItem& item) {
  if (item.key == kw::item::ACT) {
    act = item.value;
  } else if (item.key == kw::item::CAT) {
    cat = item.value;
  } else if (item.key == kw::item::VAL) {
    val = item.value;
  } else {
    return false;
  }
  return true;
}

void LineDatum::ApplyTo(cUnit* unit) const {
  if (!cat.empty()) unit->SetDatum(cat, val, act);
}

bool SectionOpened(const SectionReader& reader, const char* class_name) {
  if (reader.IsOpen()) return true;
  std::cerr << class_name << "失敗" << std::endl;
  return false;
}

bool SectionReader::NextLine(std::string_view& rest) {
  // Every reader passes over the lines of all sections: those of other tags are only looked at
  // where they lie in the file's text, never copied.
  std::string_view line;
  while (lines_.Next(line)) {
    ++line_number_;
    if (line.size() > tag_.size() && line.compare(0, tag_.size(), tag_) == 0) {
      rest = line.substr(tag_.size());
      return true;
    }
  }
  return false;
}

namespace {

// The value as a report shows it: on one line, and short whatever the file holds.
std::string ShownValue(std::string_view value) {
  // A value of 100 bytes shows its first 64 and "..."; each CR becomes a blank.
  constexpr size_t kShown = 64;
  std::string shown;
  for (char c : value.substr(0, kShown))
    shown += c == '\r' ? ' ' : c;
  if (value.size() > kShown) shown += "...";
  return shown;
}

// One note shared by every reader: a second loss noted before a take replaces the first.
std::optional<SectionLoss> noted_loss;

}  // namespace

int ReadNumberItem(const SectionItem& item) {
  int number = 0;
  // The report shows the value through ShownValue, so a huge item gives a short message.
  if (!ReadStreamInt(item.value, number)) {
    throw std::invalid_argument(std::string(item.key) + ":" + ShownValue(item.value) +
                                " is no number of int range");
  }
  return number;
}

std::string SectionLoss::Describe() const {
  std::string text = section;
  // A line of 0 names no line, e.g. "[PL_]: fault" for a reader that failed before its first line.
  if (line > 0) text += " line " + std::to_string(line);
  return text + ": " + fault;
}

void NoteSectionLoss(const SectionReader& reader) {
  if (!reader.IsOpen()) return;
  std::string fault = "a failure of no known kind";
  try {
    // Rethrows the exception being handled only to read its text; outside a handler the pointer is
    // null and the default fault stays.
    if (std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
  } catch (const std::exception& failure) {
    fault = failure.what();
  } catch (...) {
  }
  noted_loss = SectionLoss{reader.Tag(), reader.LineNumber(), fault};
}

std::optional<SectionLoss> TakeSectionLoss() {
  // exchange hands out the note and leaves none, so each loss is taken once.
  return std::exchange(noted_loss, std::nullopt);
}

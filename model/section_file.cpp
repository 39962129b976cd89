#include "model/section_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iostream>
#include <stdexcept>

#include "model/guard.h"
#include "model/keywords.h"
#include "platform/error_box.h"
#include "platform/text_file.h"

namespace {

bool WriteText(const std::string& path, std::string text, bool append, const char* signature) {
  return Guarded(signature, false, [&] {
    text += '\n';
    return platform::WriteTextFile(path, text, append);
  });
}

}  // namespace

bool WriteTextAppend(const std::string& path, std::string text, const char* signature) {
  return WriteText(path, std::move(text), true, signature);
}

bool WriteTextNew(const std::string& path, std::string text, const char* signature) {
  return WriteText(path, std::move(text), false, signature);
}

bool WriteSection(const std::string& path, std::string text, const std::string& mode,
                  const char* signature) {
  if (mode == "add") return WriteTextAppend(path, std::move(text), signature);
  return WriteTextNew(path, std::move(text), signature);
}

bool SaveRendered(const std::string& path, const std::string& mode, const char* signature,
                  const std::function<std::string()>& render) {
  int failures = ReportedFailures();
  std::string text = render();
  if (ReportedFailures() != failures) return false;
  return WriteSection(path, std::move(text), mode, signature);
}

bool AppendValueText(std::string& out, std::string_view text) {
  size_t start = out.size();
  out += text;
  bool whole = true;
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
    if (line.size() > tag_.size() && line.compare(0, tag_.size(), tag_) == 0) {
      rest = line.substr(tag_.size());
      return true;
    }
  }
  return false;
}

int ReadNumberItem(std::string_view value) {
  int number = 0;
  if (!ReadStreamInt(value, number)) throw std::invalid_argument(std::string(value));
  return number;
}

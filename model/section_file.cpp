#include "model/section_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>

#include "model/guard.h"
#include "model/keywords.h"
#include "platform/text_file.h"

bool WriteSectionText(platform::TextOutput& output, std::string_view text, const char* signature) {
  return Guarded(signature, false, [&] { return output.Write(text) && output.Write("\n"); });
}

bool SaveRendered(platform::TextOutput& output, const char* signature,
                  const std::function<std::string()>& render) {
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

// SetData(cat, val) and then SetActData(cat, act), with one search of the unit's data: a new
// datum that SetData appends is found again by SetActData and given the act.
void LineDatum::ApplyTo(cUnit* unit) const {
  if (cat.empty()) return;
  Guarded("void cUnit::SetData(string cat, string val)", [&] {
    if (cInfo* hit = const_cast<cInfo*>(unit->Find(cat))) {
      hit->val = val;
      hit->act = act;
      return;
    }
    unit->AddInfo(new cInfo(act, cat, val));
  });
}

struct SectionReader::Impl {
  explicit Impl(const std::string& path) : lines(path) {}
  platform::LineReader lines;
};

SectionReader::SectionReader(const std::string& path, const std::string& tag)
    : impl_(new Impl(path)), tag_(tag) {}

SectionReader::~SectionReader() {
  delete impl_;
}

bool SectionReader::IsOpen() const {
  return impl_->lines.IsOpen();
}

bool SectionReader::NextLine(std::string_view& rest) {
  // Every reader passes over the lines of all sections: those of other tags are only looked at
  // where they lie in the read buffer, never copied.
  std::string_view line;
  while (impl_->lines.Next(line)) {
    if (line.size() > tag_.size() && line.compare(0, tag_.size(), tag_) == 0) {
      rest = line.substr(tag_.size());
      return true;
    }
  }
  return false;
}

void EraseByte(std::string& text, char c) {
  if (text.find(c) == std::string::npos) return;
  text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

int ReadNumberItem(std::string_view value) {
  size_t i = 0;
  while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i])))
    ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  size_t digits_start = i;
  long long number = 0;
  while (i < value.size() && value[i] >= '0' && value[i] <= '9') {
    number = number * 10 + (value[i] - '0');
    if (number > static_cast<long long>(INT_MAX) + 1) throw std::out_of_range(std::string(value));
    ++i;
  }
  if (i == digits_start) throw std::invalid_argument(std::string(value));
  if (negative) number = -number;
  if (number > INT_MAX || number < INT_MIN) throw std::out_of_range(std::string(value));
  return static_cast<int>(number);
}
